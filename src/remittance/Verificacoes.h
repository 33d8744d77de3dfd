#pragma once
// The item checks several layouts share, with their messages, written once. A layout states when each applies
// (its modalities) and calls them in its order; a failing check logs its message with the item's keys and the
// visit goes on. A check never throws for a bad value: an unreadable value fails it.
#include <initializer_list>
#include <string>

namespace darvo::fin {

class Coluna;
class ContextoRemessa;

class Verificacao {
public:
    explicit Verificacao(const ContextoRemessa& item);

    // The supplier's bank is 237: by its number, and by its text (the bar-code checks compare the text).
    bool banco237() const;
    bool banco237Texto() const;

    // "Modalidade de pagamento inválida ou não preenchida!": a blank modality, or one the layout cannot write.
    void modalidade(bool escrita) const;
    // "Código banco fornecedor incorreto!"
    void bancoFornecedor() const;
    // The agency and its digit (or the agency alone).
    void agencia(bool comDigito = true) const;
    // The agency, its digit, the account and its digit (or all but the agency's digit).
    void contaCompleta(bool comDigitoAgencia = true) const;
    // The agency, the account and its digit.
    void agenciaConta() const;
    // A slip of bank 237: its portfolio, its own number. `modalidades` is how the message names them.
    void carteira(const char* modalidades = "31") const;
    void nossoNumero() const;
    // A slip's bar-code parts: the free field (the own number for bank 237, by text) longer than four
    // characters, its digit and its index.
    void codigoBarras() const;
    void fatorVencimento() const;
    // A title of modality "01" with document type "01" or "03": the title number must convert to a decimal.
    void numeroTitulo() const;
    // The account's layout version and recording density (CNAB 240).
    void leiauteBanco() const;
    // An item without a purpose belongs to no lot and would never be written (CNAB 240 family); not logged again
    // for a title whose blank "Tipo de Serviço" is logged already.
    void finalidade() const;
    // A title's modality and service type (its purpose), and the digitable line its modality "13", "19" or "28"
    // cannot do without.
    void modalidadeLancamento() const;
    void tipoServico() const;
    void linhaDigitavel() const;
    // The three above in their order: the checks of the layouts that state only these.
    void lancamentoServicoLinha() const;
    // Bradesco's checks of a modality's account and slip, in its order (PagFor and CNAB 240 alike): the
    // modalities listed credit an account at another bank (bank, agency and account); "01" and "05" an account at
    // Bradesco, "02" an agency; "31" a slip (of bank 237: account, portfolio, own number); the title number, and a
    // slip's bar-code parts.
    void documentosBradesco(const std::string& modalidade, std::initializer_list<std::string_view> outroBanco) const;
    // A check only one layout makes: its message, logged with the item's keys.
    void falha(const std::string& mensagem) const;

private:
    void exige(Coluna coluna, const char* campo, const char* modalidades = "31") const;

    const ContextoRemessa& c_;
    mutable bool semTipoServico_ = false;
};

// lancamentoServicoLinha as a layout's checks.
void VerificaLancamentoServicoLinha(const ContextoRemessa& item, const Verificacao& v);

}  // namespace darvo::fin
