#pragma once
// The run every return export shares: empty the host's result, count the file's lines, judge the header, read
// the detail lines, look each one up among the open items, list the matches with the bank's verdict, and set the
// host's caption, return kind and button. A return run only reads the database.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/variant.h"
#include "returns/ReturnLayout.h"

namespace darvo::db { class Query; }
namespace darvo::host { class TF_Processar_Retorno; }

namespace darvo::retorno {

// Captions of Label8.
inline constexpr std::string_view kConfirmacaoPagamentos = "Confirmação de Pagamentos";
inline constexpr std::string_view kConfirmacaoAgendamento = "Confirmação de Agendamento";
inline constexpr std::string_view kConsistenciaArquivo = "Consistência de Arquivo";
inline constexpr std::string_view kAvisoArquivoRemessa =
    "Atenção! Não pode ser processado no Retorno um arquivo de Remessa!";

// Program tags as each unit's statements spell them.
inline constexpr std::string_view kPRG7327 = "/*PRG# 7327*/";  // Bradesco PagFor, Itaú, Safra
inline constexpr std::string_view kPRG7328 = "/*PRG# 7328*/";  // HSBC
inline constexpr std::string_view kPRG8027 = "/*PRG #8027*/";  // CNAB 240, Banco do Brasil, Bradesco CNAB 240
inline constexpr std::string_view kPRG7967 = "/*PRG #7967*/";  // Real
inline constexpr std::string_view kPRG7973 = "/*PRG #7973*/";  // Unibanco

// The lookup statements, as lines.
using Consulta = std::vector<std::string>;
// Payment item by :sequencial, with the title's key (CNAB 240 layouts).
Consulta ConsultaItemPagamentoTitulo(std::string_view tag);
// Payment item by :sequencial, modality key only (Bradesco PagFor, Safra).
Consulta ConsultaItemPagamento(std::string_view tag);
// Transfer item by :sequencial.
Consulta ConsultaItemTransferencia(std::string_view tag);
// A title's payment modality by :codigo_rastreamento (Bradesco PagFor, modality 30).
Consulta ConsultaTituloRastreamento(std::string_view tag);

// What a matching lookup row holds (columns the statement does not select stay empty).
struct ItemLocalizado {
    std::optional<std::int64_t> sequencialTituloPagar;
    std::int64_t idTituloPagarModalidade = 0;
    std::optional<std::int64_t> idItemPagamentoTransf;
};

// A row of Q_Retorno being filled: added when made, posted by grava(), cancelled if left unposted (a conversion
// error on the way leaves no half row behind).
class LinhaResultado {
public:
    LinhaResultado(db::Query& resultado, std::int64_t id);
    ~LinhaResultado();
    LinhaResultado(const LinhaResultado&) = delete;
    LinhaResultado& operator=(const LinhaResultado&) = delete;

    // Text is UTF-8; the dataset cuts it to the column's width.
    void texto(std::string_view coluna, std::string_view valor);
    // A field of the line, trimmed.
    void texto(std::string_view coluna, const ReturnLine& linha, const Field& campo);
    void numero(std::string_view coluna, std::optional<std::int64_t> valor);
    void numero(std::string_view coluna, const ReturnLine& linha, const Field& campo);
    void valor(std::string_view coluna, Money valor);
    void data(std::string_view coluna, std::optional<Date> valor);
    // The value stored, as text ("" for Null).
    std::string lido(std::string_view coluna) const;

    // CAMPO_TOTAL from the values just stored: BANCO/AGENCIA-DIGITO_AGENCIA/CONTA_CORRENTE-DIGITO_CONTA_CORRENTE.
    void campoTotalCompleto();
    // CAMPO_TOTAL for bar-code payments: BANCO/FORNECEDOR.
    void campoTotalBancoFornecedor();
    // The common verdict. No effective date: SITUACAO and DATA_PAGAMENTO stay as they are. Otherwise "OK" with
    // DATA_PAGAMENTO = the date when `sucesso`, else "REJEITADO" with DATA_PAGAMENTO emptied.
    void veredito(std::optional<Date> efetiva, bool sucesso);

    void grava();

private:
    db::Query& resultado_;
    bool gravada_ = false;
};

class ProcessamentoRetorno;

// What a layout adds to the common run.
class LeituraRetorno {
public:
    virtual ~LeituraRetorno() = default;
    // The first line: refuse a remittance (ProcessamentoRetorno::recusaRemessa), set the return kind.
    virtual void header(const ReturnLine& linha, ProcessamentoRetorno& run) = 0;
    // A line after the header. Returns whether it is a detail line of interest (it counts, matched or not);
    // a matching one is listed through run.novaLinha().
    virtual bool detalhe(const ReturnLine& linha, ProcessamentoRetorno& run) = 0;
    // After the last line: whether b_processa is enabled.
    virtual bool habilitaProcessa(const ProcessamentoRetorno& run) = 0;
    // The loop normally stops after n - 2 considered lines (the last line is the trailer); some layouts read
    // to the end of the file.
    virtual bool leAteOFim() const { return false; }
};

class ProcessamentoRetorno {
public:
    explicit ProcessamentoRetorno(host::TF_Processar_Retorno& form);
    ~ProcessamentoRetorno();
    ProcessamentoRetorno(const ProcessamentoRetorno&) = delete;
    ProcessamentoRetorno& operator=(const ProcessamentoRetorno&) = delete;

    host::TF_Processar_Retorno& form;

    // The ID of the line being read: considered lines before it, plus one.
    std::int64_t idAtual() const { return considerados_ + 1; }
    // The lookup of one line: one statement run per line, prepared once per statement for the whole run. No row,
    // or any error (a value that does not convert, a database error), is no match.
    std::optional<ItemLocalizado> localiza(const Consulta& consulta, std::string_view parametro, const Variant& valor);
    // Inserts the row of the current line into Q_Retorno.
    LinhaResultado novaLinha();
    // The remittance warning, then the silent abort.
    [[noreturn]] void recusaRemessa() const;

private:
    friend void ProcessaRetorno(host::TF_Processar_Retorno&, LeituraRetorno&);
    db::Query& consulta(const Consulta& linhas);

    std::int64_t considerados_ = 0;
    std::vector<std::pair<Consulta, std::unique_ptr<db::Query>>> consultas_;
};

// The common run of a return export over the host's form.
void ProcessaRetorno(host::TF_Processar_Retorno& form, LeituraRetorno& leitura);

}  // namespace darvo::retorno
