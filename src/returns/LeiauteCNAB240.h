#pragma once
// FEBRABAN CNAB 240 return as the generic, Banco do Brasil, Bradesco CNAB 240 and Banco Real exports read it.
// Records of 240 positions: position 8 is the record type, 14 the segment of a detail; a batch header gives the
// form of entry of the details that follow it. Segments A, J, O and N are read; each bank states its differences
// in a Variante. No Qt and no database here: the run that lists the lines is in RetornoCNAB240.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "returns/ReturnLayout.h"

namespace darvo::retorno::cnab240 {

// Every record.
inline constexpr Field CodigoBanco{"CODIGO_BANCO", 1, 3, FieldKind::Number};
inline constexpr Field TipoRegistro{"tipo de registro", 8, 8, FieldKind::Code};  // 0 1 3 5 9
inline constexpr Field CodigoSegmento{"segmento", 14, 14, FieldKind::Code};

// Batch header (record type 1): the form of entry, written into FORMA_PAGAMENTO of the details that follow.
inline constexpr Field FormaLancamento{"FORMA_PAGAMENTO", 12, 13, FieldKind::Number};

// The complementary J record (J-52): blank in 15, "52" in 18-19.
inline constexpr Field BrancoJ52{"branco no J-52", 15, 15, FieldKind::Code};
inline constexpr Field IdentificacaoJ52{"registro opcional (52)", 18, 19, FieldKind::Code};

// Occurrence codes of every detail.
inline constexpr Field IR1{"IR1", 231, 232, FieldKind::Code};
inline constexpr Field IR2{"IR2", 233, 234, FieldKind::Code};
inline constexpr Field IR3{"IR3", 235, 236, FieldKind::Code};
inline constexpr Field IR4{"IR4", 237, 238, FieldKind::Code};
inline constexpr Field IR5{"IR5", 239, 240, FieldKind::Code};
inline constexpr Field kOcorrencias[] = {IR1, IR2, IR3, IR4, IR5};

// Segment A: transfer or credit in account.
inline constexpr Field BancoA{"BANCO", 21, 23, FieldKind::Number};
inline constexpr Field AgenciaA{"AGENCIA", 24, 28, FieldKind::Text};
inline constexpr Field DigitoAgenciaA{"DIGITO_AGENCIA", 29, 29, FieldKind::Text};
inline constexpr Field ContaA{"CONTA_CORRENTE", 30, 41, FieldKind::Number};
inline constexpr Field DigitoContaA{"DIGITO_CONTA_CORRENTE", 42, 42, FieldKind::Text};
inline constexpr Field FornecedorA{"FORNECEDOR", 44, 73, FieldKind::Text};
inline constexpr Field DocumentoA{"NUMERO_PAGAMENTO (documento)", 74, 93, FieldKind::Text};
inline constexpr Field DataA{"DATA_VENCIMENTO (data do pagamento)", 94, 101, FieldKind::DateDMY};
inline constexpr Field EfetivaA{"DATA_PAGAMENTO (data efetiva)", 155, 162, FieldKind::DateDMY};
inline constexpr Field ValorEfetivoA{"VALOR_DOCUMENTO e VALOR_PAGAMENTO", 163, 177, FieldKind::Amount};

// Segment J: bar-code title.
inline constexpr Field BancoJ{"BANCO (código de barras)", 18, 20, FieldKind::Number};
inline constexpr Field FornecedorJ{"FORNECEDOR", 62, 91, FieldKind::Text};
inline constexpr Field VencimentoJ{"DATA_VENCIMENTO", 92, 99, FieldKind::DateDMY};
inline constexpr Field EfetivaJ{"DATA_PAGAMENTO", 145, 152, FieldKind::DateDMY};
inline constexpr Field ValorJ{"VALOR_DOCUMENTO e VALOR_PAGAMENTO", 153, 167, FieldKind::Amount};
inline constexpr Field DocumentoJ{"NUMERO_PAGAMENTO (documento)", 183, 202, FieldKind::Text};

// Segment O: utility bill or tax with bar code. A bar code of bank 356 carries agency and account.
inline constexpr Field BancoO{"BANCO (código de barras)", 18, 20, FieldKind::Number};
inline constexpr Field AgenciaO{"AGENCIA (código de barras 356)", 38, 41, FieldKind::Text};
inline constexpr Field ContaO{"CONTA_CORRENTE (código de barras 356)", 42, 48, FieldKind::Number};
inline constexpr Field FornecedorO{"FORNECEDOR", 62, 91, FieldKind::Text};
inline constexpr Field VencimentoO{"DATA_VENCIMENTO", 92, 99, FieldKind::DateDMY};
inline constexpr Field EfetivaO{"DATA_PAGAMENTO", 100, 107, FieldKind::DateDMY};
inline constexpr Field ValorO{"VALOR_DOCUMENTO e VALOR_PAGAMENTO", 108, 122, FieldKind::Amount};
inline constexpr Field DocumentoO{"NUMERO_PAGAMENTO (documento)", 123, 142, FieldKind::Text};
inline constexpr std::int64_t kBancoContaNoCodigoBarras = 356;

// Segment N: tax without bar code. BANCO is the file's bank code (positions 1-3); one date is both the due date
// and the payment date.
inline constexpr Field DocumentoN{"NUMERO_PAGAMENTO (documento)", 18, 37, FieldKind::Text};
inline constexpr Field FornecedorN{"FORNECEDOR", 58, 87, FieldKind::Text};
inline constexpr Field DataN{"DATA_VENCIMENTO e DATA_PAGAMENTO", 88, 95, FieldKind::DateDMY};
inline constexpr Field ValorN{"VALOR_DOCUMENTO e VALOR_PAGAMENTO", 96, 110, FieldKind::Amount};

// How a segment fills the account columns and CAMPO_TOTAL.
enum class Conta : std::uint8_t {
    DaLinha,          // the four account columns, and the full form
    BancoFornecedor,  // no account; BANCO/FORNECEDOR
    CodigoBarras,     // bank 356: agency and account from the bar code and the full form; else BANCO/FORNECEDOR
    Vazia,            // no account; the full form (BANCO/-/-)
};

// What a segment reads, by role.
struct Segmento {
    char letra;
    const Field* banco;
    const Field* fornecedor;
    const Field* documento;   // the company's document number: the payment item
    const Field* vencimento;  // DATA_VENCIMENTO
    const Field* efetiva;     // the verdict's date, DATA_PAGAMENTO
    const Field* valor;       // VALOR_DOCUMENTO and VALOR_PAGAMENTO
    Conta conta;
    RecordLayout registro;    // every field it reads, for explaining a line
};

inline constexpr Field kCamposA[] = {CodigoBanco, TipoRegistro, CodigoSegmento, BancoA, AgenciaA, DigitoAgenciaA,
                                     ContaA, DigitoContaA, FornecedorA, DocumentoA, DataA, EfetivaA, ValorEfetivoA,
                                     IR1, IR2, IR3, IR4, IR5};
inline constexpr Field kCamposJ[] = {CodigoBanco, TipoRegistro, CodigoSegmento, BrancoJ52, BancoJ, FornecedorJ,
                                     VencimentoJ, EfetivaJ, ValorJ, DocumentoJ, IR1, IR2, IR3, IR4, IR5};
inline constexpr Field kCamposO[] = {CodigoBanco, TipoRegistro, CodigoSegmento, BancoO, AgenciaO, ContaO, FornecedorO,
                                     VencimentoO, EfetivaO, ValorO, DocumentoO, IR1, IR2, IR3, IR4, IR5};
inline constexpr Field kCamposN[] = {CodigoBanco, TipoRegistro, CodigoSegmento, DocumentoN, FornecedorN, DataN, ValorN,
                                     IR1, IR2, IR3, IR4, IR5};

inline constexpr Segmento SegmentoA{'A', &BancoA, &FornecedorA, &DocumentoA, &DataA, &EfetivaA, &ValorEfetivoA,
                                    Conta::DaLinha, {"segmento A", 240, kCamposA}};
inline constexpr Segmento SegmentoJ{'J', &BancoJ, &FornecedorJ, &DocumentoJ, &VencimentoJ, &EfetivaJ, &ValorJ,
                                    Conta::BancoFornecedor, {"segmento J", 240, kCamposJ}};
inline constexpr Segmento SegmentoO{'O', &BancoO, &FornecedorO, &DocumentoO, &VencimentoO, &EfetivaO, &ValorO,
                                    Conta::CodigoBarras, {"segmento O", 240, kCamposO}};
inline constexpr Segmento SegmentoN{'N', &CodigoBanco, &FornecedorN, &DocumentoN, &DataN, &DataN, &ValorN,
                                    Conta::Vazia, {"segmento N", 240, kCamposN}};

// Records read only for their kind, and everything a reading passes over.
inline constexpr Field kCamposHeaderArquivo[] = {CodigoBanco, TipoRegistro};
inline constexpr Field kCamposHeaderLote[] = {CodigoBanco, TipoRegistro, FormaLancamento};
inline constexpr Field kCamposNaoLido[] = {CodigoBanco, TipoRegistro, CodigoSegmento, BrancoJ52, IdentificacaoJ52};
inline constexpr RecordLayout HeaderArquivo{"header de arquivo (não examinado)", 240, kCamposHeaderArquivo};
inline constexpr RecordLayout HeaderLote{"header de lote", 240, kCamposHeaderLote};
inline constexpr RecordLayout NaoConsiderado{"registro não considerado", 240, kCamposNaoLido};

// When a J segment is the J-52 complement and is passed over.
enum class ComplementoJ : std::uint8_t {
    BrancoE52,   // position 15 blank and 18-19 "52"
    Apenas52,    // 18-19 "52", position 15 not looked at
    Considerado, // never: every J is read
};

// How the document number becomes the lookup number and NUMERO_PAGAMENTO.
enum class NumeroDocumento : std::uint8_t {
    ApenasDigitos,  // its digits read as a number; NUMERO_PAGAMENTO the digits, leading zeros kept
    ValorDigitos,   // its digits read as a number, 0 when none; NUMERO_PAGAMENTO that number
    Direto,         // the trimmed field read as a number (any non-digit: no match); NUMERO_PAGAMENTO unchanged
};

// What one bank's reading makes different.
struct Variante {
    ComplementoJ complemento;
    NumeroDocumento numero;
    const Segmento* segmentoA;
    bool brancosSemData;    // an effective date of eight blanks is no date (else converted like any date)
    bool marcaAgendamento;  // AGENDAMENTO: 1 for "BD", 0 for the rest; else left as inserted
};

// The generic reading (also Banco do Brasil's).
inline constexpr Variante Generica{ComplementoJ::BrancoE52, NumeroDocumento::ApenasDigitos, &SegmentoA,
                                   /*brancosSemData=*/true, /*marcaAgendamento=*/true};

// The segment a detail line is read as, or nullptr when the reading passes the line over (it does not count).
const Segmento* segmentoConsiderado(const ReturnLine& linha, const Variante& variante);

// The record that explains a line.
const RecordLayout* registroDe(const ReturnLine& linha, const Variante& variante);

// The payment item a segment points at: no sequencial, no match.
struct Documento {
    std::optional<std::int64_t> sequencial;
    std::string numeroPagamento;
};
Documento documento(const ReturnLine& linha, const Segmento& segmento, const Variante& variante);

// A considered segment's values, converted. Text is UTF-8 as in the line (the dataset cuts it to its widths).
struct Detalhe {
    std::optional<std::int64_t> banco;
    std::string fornecedor;
    bool temConta = false;  // the account columns are filled
    std::string agencia, digitoAgencia, digitoConta;
    std::optional<std::int64_t> conta;
    bool campoTotalCompleto = true;  // CAMPO_TOTAL as the full account form, else BANCO/FORNECEDOR
    std::optional<Date> vencimento;
    Money valor;
    std::array<std::string, 5> ocorrencias;
    std::optional<std::int64_t> codigoBanco;
    // The verdict: only a dated line has one. Only IR1 decides.
    std::optional<Date> efetiva;
    bool aceito = false;    // IR1 "00" or "BD"
    bool agendado = false;  // IR1 "BD"
};
// A malformed amount or effective date (or a number that is not one) is a ConversionError naming the line.
Detalhe leDetalhe(const ReturnLine& linha, const Segmento& segmento, const Variante& variante);

}  // namespace darvo::retorno::cnab240
