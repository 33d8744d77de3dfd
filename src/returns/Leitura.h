#pragma once
// A return reading as data: the segments a bank's file carries, each with the fields it fills, and a small policy
// for what differs between banks (header, verdict, return kind, caption, button). One reader runs every reading:
// it picks the segment of a line, says which item the line points at, and fills a typed row that the run posts.
// No Qt and no database here: the run that looks items up and lists the rows is in Retorno.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "returns/ReturnLayout.h"

namespace darvo::retorno {

// An amount: digits with two implied decimals in one field, or an integer part whose cents stand in a second one.
struct Valor {
    const Field* campo = nullptr;
    const Field* centavos = nullptr;
};

// The statement that finds the item a line points at (texts in Retorno).
enum class ConsultaItem : std::uint8_t {
    Pagamento,        // payment item, modality key only
    PagamentoTitulo,  // payment item with its title's key
    Transferencia,    // transfer item
    TransferenciaChave,  // transfer item with its key
    Rastreamento,     // a title's payment modality by its tracking code (text)
    PagamentoTituloSemTag,  // PagamentoTitulo in the statement's form without program tag (last: it sizes the
                            // run's table of lookups)
};

// How the number field becomes the lookup value and NUMERO_PAGAMENTO.
enum class Numero : std::uint8_t {
    ApenasDigitos,  // its digits read as a number; NUMERO_PAGAMENTO the digits, leading zeros kept
    ValorDigitos,   // its digits read as a number, 0 when none; NUMERO_PAGAMENTO that number
    Direto,         // the trimmed field read as a number (any non-digit: no match); NUMERO_PAGAMENTO unchanged
    Texto,          // the trimmed field as text; NUMERO_PAGAMENTO unchanged
};

// No number field: the line is not looked up (and not listed).
struct Busca {
    ConsultaItem consulta;
    const Field* numero;  // none: the line is considered and never matches
    Numero conversao;
};

// How CAMPO_TOTAL is formed from the values just stored.
enum class CampoTotal : std::uint8_t {
    Completo,         // BANCO/AGENCIA-DIGITO_AGENCIA/CONTA_CORRENTE-DIGITO_CONTA_CORRENTE
    BancoFornecedor,  // BANCO/FORNECEDOR
    BancoAgenciaConta,  // BANCO/AGENCIA/CONTA_CORRENTE (a layout without check digits)
    BancoContaFornecedor,  // BANCO/AGENCIA/CONTA_CORRENTE-DIGITO_CONTA_CORRENTE/FORNECEDOR
    BancoDarfFornecedor,   // BANCO/DARF/FORNECEDOR
    BancoGpsFornecedor,    // BANCO/GPS/FORNECEDOR
    Nenhum,           // not set
};

// The account columns. With doBanco, read only when BANCO is that bank (else CAMPO_TOTAL BANCO/FORNECEDOR and no
// account); a segment with an agency lists the check digits it does not carry as empty.
struct Conta {
    const Field* agencia = nullptr;
    const Field* digitoAgencia = nullptr;
    const Field* numero = nullptr;
    const Field* digito = nullptr;
    std::optional<std::int64_t> doBanco;
};

// One kind of detail line, picked by its code (a segment letter or an item marker). A field left null is a
// column the segment does not fill.
struct Segmento {
    std::string_view codigo;  // "" in a layout's list: any code the others do not take
    Busca busca;
    std::string_view tipo;    // TIPO
    const Field* cgc = nullptr;
    const Field* fornecedor = nullptr;
    const Field* banco = nullptr;
    Conta conta;
    CampoTotal campoTotal = CampoTotal::Completo;
    Valor valorDocumento;
    Valor valorPagamento;
    const Field* vencimento = nullptr;  // DATA_VENCIMENTO: empty when zero or invalid
    const Field* efetiva = nullptr;     // the verdict's date, DATA_PAGAMENTO; none: no verdict
    std::span<const Field> ocorrencias;  // IR1 ... IR5, in order
    const Field* tipoDocumento = nullptr;   // null: 0 ("00", the layout carries none)
    const Field* formaPagamento = nullptr;  // null: the batch header's form of entry, where the layout has one
    const Field* numeroTitulo = nullptr;    // null: the matched item's title key (a transfer's own key)
    const Field* codigoBanco = nullptr;     // CODIGO_BANCO
    const RecordLayout* registro = nullptr;  // every field it reads, for explaining a line
};

// Codes that mean success: in IR1 only, or in any of the five.
struct Codigos {
    std::span<const std::string_view> lista;
    bool soPrimeiro = false;
};

// What the header says.
enum class Cabecalho : std::uint8_t {
    Pagamentos,  // Tipo_Retorno 0 and "Confirmação de Pagamentos", the header not examined
    DoHeader,    // Tipo_Retorno is the header's digit (tipoRetorno); 1 takes the caption legendaTipo1
    Agendamento, // Tipo_Retorno 1, the caption left as it is; the lines decide (classificacao)
    Nenhum,      // neither is touched
};

// How a considered line classifies the file before its lookup.
enum class Classificacao : std::uint8_t {
    Nenhuma,
    PorLinha,     // a "00" among the codes: payment (Tipo_Retorno 0); none: scheduling (1); caption follows
    SoPagamento,  // a "00" among the codes: payment (Tipo_Retorno 0, caption follows); none: nothing changes
};

// When b_processa is enabled at the end.
enum class Botao : std::uint8_t {
    Sempre,
    TipoOuRejeicao,   // Tipo_Retorno is not 1, or a line was rejected under the scheduling rule
    PagamentoVisto,   // a payment line was seen (Tipo_Retorno ends 0), or a scheduling was rejected (ends 1)
    TipoDiferenteDe1, // Tipo_Retorno is not 1
};

struct Politica {
    // The header field and code of a remittance file, refused; no field: never refused.
    const Field* remessa = nullptr;
    std::string_view codigoRemessa;
    Cabecalho cabecalho = Cabecalho::Pagamentos;
    const Field* tipoRetorno = nullptr;  // Cabecalho::DoHeader
    std::string_view legendaTipo1;       // Label8 when Tipo_Retorno is 1
    Classificacao classificacao = Classificacao::Nenhuma;
    // The verdict of a dated line: "OK" with the date when its codes show success, else "REJEITADO".
    Codigos sucesso;
    // When Tipo_Retorno is 1: success by these codes instead (none: as above), a rejection remembered.
    Codigos sucessoAgendamento;
    // Codes that have a line judged as a payment whatever the file.
    Codigos pagamentoSempre;
    // AGENDAMENTO of a dated line: 1 when IR1 is this code, else 0; empty: not set.
    std::string_view agendado;
    bool brancosSemData = false;  // an effective date of blanks is no date (else converted like any date)
    Botao botao = Botao::Sempre;
    bool leAteOFim = false;       // read every line (else n - 2 considered lines: the last one is the trailer)
};

// How lines are told apart.
enum class Estrutura : std::uint8_t {
    Cnab240,  // record type in 8 ("1" batch header, "3" detail), segment letter in 14
    Plana,    // the first line the header, the last the trailer, every line between a detail
};

// When a CNAB 240 J segment is the J-52 complement, passed over.
enum class ComplementoJ : std::uint8_t {
    BrancoE52,    // position 15 blank and 18-19 "52"
    Apenas52,     // 18-19 "52", position 15 not looked at
    Considerado,  // never: every J is read
};

// One row of Q_Retorno, typed. A column left empty stays as inserted (Null).
struct LinhaRetorno {
    std::optional<std::string> situacao, cgc, fornecedor, agencia, digitoAgencia, digitoConta, numeroPagamento,
        tipo, numeroTitulo;
    std::optional<std::int64_t> banco, conta, tipoDocumento, formaPagamento, codigoBanco, idTituloPagarModalidade,
        agendamento, processar;
    std::optional<Money> valorDocumento, valorPagamento;
    std::optional<Date> dataVencimento, dataPagamento;
    std::array<std::optional<std::string>, 5> ocorrencias;
    std::optional<CampoTotal> campoTotal;
    // NUMERO_PAGAMENTO is the payment item of the matched modality, asked of the host's Q_LocalizaPagamento.
    bool numeroDaModalidade = false;
};

// What the lookup found.
struct ItemLocalizado {
    std::optional<std::int64_t> sequencialTituloPagar;
    std::int64_t idTituloPagarModalidade = 0;
    std::optional<std::int64_t> idItemPagamentoTransf;
};

// The lookup a considered line asks for.
struct Pedido {
    ConsultaItem consulta;
    std::int64_t numero = 0;  // the parameter, unless the statement takes text
    std::string texto;
    std::string numeroPagamento;
};

class Contexto;

// Where a bank states a rule that the declarations cannot say. Either may be null.
struct Regras {
    // The lookup of a considered line, in place of its segment's.
    std::optional<Busca> (*busca)(const Contexto& contexto, const ReturnLine& linha,
                                  const Segmento& segmento) = nullptr;
    // After the row is filled and judged.
    void (*ajusta)(const Contexto& contexto, const ReturnLine& linha, const Segmento& segmento,
                   LinhaRetorno& row) = nullptr;
};

// A bank's reading: its records, its segments, its policy and its rules.
struct Leitura {
    std::string_view name;  // the export's suffix: "bradesco", "cnab240", ...
    std::string_view tag;   // the program tag of its statements
    Estrutura estrutura;
    const Field* seletor;  // the field whose code picks the segment
    std::span<const Segmento> segmentos;
    Politica politica;
    ComplementoJ complementoJ = ComplementoJ::Considerado;
    const Field* formaDoLote = nullptr;  // Cnab240: the batch header's form of entry
    // Records for explaining lines: the header, the trailer (Plana) or a record passed over (Cnab240), the
    // batch header (Cnab240).
    const RecordLayout* header = nullptr;
    const RecordLayout* outro = nullptr;
    const RecordLayout* lote = nullptr;
    std::span<const RecordLayout* const> records;  // every record it declares
    Regras regras = {};
    // Plana: a sub-type after the code; a segment whose code is both texts together takes the line before a
    // segment of the code alone.
    const Field* subSeletor = nullptr;

    // The record that explains the line at 1-based `number` of `count` lines; nullptr for a line it passes over.
    const RecordLayout* recordFor(const ReturnLine& line, std::int64_t count) const;
};

// The state of one reading of a file, and the reader's steps. Conversion failures are ConversionError naming the
// line; nothing else throws.
class Contexto {
public:
    // tipoRetorno: the host's, kept by a reading that does not set it.
    explicit Contexto(const Leitura& leitura, int tipoRetorno = 0) : leitura(leitura), tipoRetorno(tipoRetorno) {}

    const Leitura& leitura;
    int tipoRetorno;
    std::optional<std::string_view> legenda;  // Label8, once the reading sets it
    bool pagamentoVisto = false;
    bool agendamentoRejeitado = false;

    // The first line: true when it is a remittance file (refused). Sets the return kind and caption.
    bool recusaRemessa(const ReturnLine& header) const;
    void leHeader(const ReturnLine& header);
    // A line after the header: its segment when the reading considers it (it counts), else nullptr. A batch
    // header is kept for the details that follow.
    const Segmento* considera(const ReturnLine& linha);
    // The lookup of a considered line; nothing when it cannot match.
    std::optional<Pedido> pedido(const ReturnLine& linha, const Segmento& segmento) const;
    // The row of a matched line, judged.
    LinhaRetorno linha(const ReturnLine& linha, const Segmento& segmento, const Pedido& pedido,
                       const ItemLocalizado& item);
    // After the last line: sets the final return kind; whether b_processa is enabled.
    bool habilitaProcessa();
    // The last batch header read (Cnab240), empty before the first.
    ReturnLine lote() const { return ReturnLine(lote_, arquivo_, loteLinha_); }

private:
    void classifica(const ReturnLine& linha, const Segmento& segmento);
    std::optional<std::int64_t> formaDoLote() const;

    std::string lote_;  // the last batch header, whole
    std::int64_t loteLinha_ = 0;
    std::string_view arquivo_;
};

// Captions of Label8.
inline constexpr std::string_view kConfirmacaoPagamentos = "Confirmação de Pagamentos";
inline constexpr std::string_view kConfirmacaoAgendamento = "Confirmação de Agendamento";
inline constexpr std::string_view kConsistenciaArquivo = "Consistência de Arquivo";

// Every reading the library has, for explaining files and for checks that run over all of them.
std::span<const Leitura* const> fileLayouts();
const Leitura* findFileLayout(std::string_view name);

}  // namespace darvo::retorno
