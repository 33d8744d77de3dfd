/*
 * Checks one payment item and logs a message for each rule it breaks. The checks read the item's
 * columns through the context given at construction and report through falha, so one fault does
 * not keep the next check from running. Larger checks are sequences of small ones, and their order
 * is the order of the messages. One flag is shared: tipoServico sets it and finalidade reads it.
 */
#include "remittance/Verificacoes.h"

#include "frame/Rotinas.h"
#include "platform/text/utf8.h"
#include "remittance/ContextoRemessa.h"
#include "remittance/NumeroTitulo.h"
#include "remittance/Remessa.h"

namespace darvo::fin {
namespace {

const char* const kContaCompleta = "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!";

}  // namespace

// Only a reference is kept, so the context must outlive this object.
Verificacao::Verificacao(const ContextoRemessa& item) : c_(item) {}

void Verificacao::falha(const std::string& mensagem) const { c_.remessa.logItem(mensagem); }

bool Verificacao::banco237() const { return NumeroBanco(c_.s(col.codigo_banco_fornecedor)) == 237; }
bool Verificacao::banco237Texto() const { return c_.aparado(col.codigo_banco_fornecedor) == "237"; }

void Verificacao::modalidade(bool escrita) const {
    if (c_.modalidade.empty() || !escrita) falha("Modalidade de pagamento inválida ou não preenchida!");
}

void Verificacao::bancoFornecedor() const {
    if (c_.vazio(col.codigo_banco_fornecedor)) falha("Código banco fornecedor incorreto!");
}

void Verificacao::agencia(bool comDigito) const {
    const ColunasItem& k = col;
    if (c_.vazio(k.codigo_agencia_fornecedor) || (comDigito && c_.vazio(k.digito_agencia_fornecedor)))
        falha("Verifique a Agencia e dígito da Agência!");
}

void Verificacao::contaCompleta(bool comDigitoAgencia) const {
    const ColunasItem& k = col;
    // The four fields share one message, so several blanks in the same item still give a single
    // log line.
    if (c_.vazio(k.codigo_agencia_fornecedor) || (comDigitoAgencia && c_.vazio(k.digito_agencia_fornecedor)) ||
        c_.vazio(k.conta_corrente) ||
        c_.vazio(k.digito_conta_corrente))
        falha(kContaCompleta);
}

void Verificacao::agenciaConta() const {
    const ColunasItem& k = col;
    if (c_.vazio(k.codigo_agencia_fornecedor) || c_.vazio(k.conta_corrente) || c_.vazio(k.digito_conta_corrente))
        falha("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!");
}

// A field a slip of modality "31" cannot do without.
void Verificacao::exige(Coluna coluna, const char* campo, const char* modalidades) const {
    if (c_.vazio(coluna))
        falha(std::string("O campo \"") + campo + "\" não pode ser zero, para títulos com modalidade pagamento " +
              modalidades + "!");
}

void Verificacao::carteira(const char* modalidades) const { exige(col.carteira, "carteira", modalidades); }
void Verificacao::nossoNumero() const { exige(col.nosso_numero, "Nosso Número"); }

void Verificacao::codigoBarras() const {
    const ColunasItem& k = col;
    // At least five characters are needed, counted after trimming. Bank 237 is matched by text
    // here, whereas documentosBradesco picks its slips by number.
    const Coluna livre = banco237Texto() ? k.nosso_numero : k.campo_livre;
    if (utf8::length(c_.aparado(livre)) <= 4 || c_.vazio(k.digito_codigo_barra) || c_.vazio(k.codigo_indice))
        falha("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!");
}

void Verificacao::fatorVencimento() const { exige(col.fator_vencimento, "Fator Vencimento"); }

void Verificacao::numeroTitulo() const {
    const ColunasItem& k = col;
    if (c_.titulo && c_.modalidade == "01" && UmaDe(c_.aparado(k.tipo_documento), {"01", "03"}) &&
        !EhNumeroDecimal(NumeroTituloSemSeparadores(c_.s(k.numero_titulo))))
        falha("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!");
}

void Verificacao::leiauteBanco() const {
    db::Query& par = c_.Q_Parametro;
    // The parameter fields are read only when the query is open and on a row; otherwise the check
    // fails and its message ends without a bank code.
    const bool temParametro = par.active() && !par.eof();
    if (!temParametro || TiraEspacos(par.fieldByName("VERSAO_LEIAUTE_ARQUIVO_PAGFOR").asString()).empty() ||
        TiraEspacos(par.fieldByName("DENSIDADE_GRAVACAO_PAGFOR").asString()).empty())
        falha("Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão preenchidos "
              "corretamente no Cadastro do Banco " +
              (temParametro ? par.fieldByName("codigo_banco").asString() : std::string()));
}

void Verificacao::finalidade() const {
    // tipoServico has to run first on the same object; in the reverse order a title with a blank
    // purpose is logged twice.
    if (!semTipoServico_ && c_.vazio(col.finalidade_doc)) falha("Finalidade do pagamento não preenchida!");
}

void Verificacao::modalidadeLancamento() const {
    if (c_.titulo && c_.modalidade.empty()) falha("Modalidade/Lançamento de pagamento inválida ou não preenchida!");
}

void Verificacao::tipoServico() const {
    if (!c_.titulo || !c_.vazio(col.finalidade_doc)) return;
    // The flag is never cleared, so one object serves one item. An item that is not a title has
    // returned above without setting it, which leaves its blank purpose to finalidade.
    semTipoServico_ = true;
    falha("\"Tipo de Serviço\" inválido ou não preenchido!");
}

void Verificacao::linhaDigitavel() const {
    if (c_.titulo && UmaDe(c_.modalidade, {"13", "19", "28"}) && c_.vazio(col.linha_digitavel_boleto))
        falha("\"Pagamento\" obriga que seja informado a linha digitável do boleto!");
}

void Verificacao::lancamentoServicoLinha() const {
    modalidadeLancamento();
    tipoServico();
    linhaDigitavel();
}

// The context parameter goes unread because v already holds the item's context.
void VerificaLancamentoServicoLinha(const ContextoRemessa&, const Verificacao& v) { v.lancamentoServicoLinha(); }

void Verificacao::documentosBradesco(const std::string& m, std::initializer_list<std::string_view> outroBanco) const {
    // A slip of bank 237 is checked for account, portfolio and own number before its bar-code
    // parts; a slip of another bank skips those three. outroBanco must not list "01" or "05", or
    // their account would be checked twice and a blank one logged twice.
    const bool boleto237 = m == "31" && banco237();
    if (m == "31" || UmaDe(m, outroBanco)) bancoFornecedor();
    if (boleto237) contaCompleta();
    if (m == "02") agencia();
    if (m == "01" || m == "05") contaCompleta();
    if (UmaDe(m, outroBanco)) agenciaConta();
    if (boleto237) {
        carteira();
        nossoNumero();
    }
    // Called whatever m is, but it tests the context's modality and not m, so the two have to
    // agree.
    numeroTitulo();
    if (m == "31") {
        codigoBarras();
        fatorVencimento();
    }
}

}  // namespace darvo::fin
