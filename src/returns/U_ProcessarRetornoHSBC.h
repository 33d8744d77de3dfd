#pragma once
// HSBC's return: CNAB 240 records. The file header says whether the file answers a consistency check (181 = 1,
// "Consistência de Arquivo") or confirms payments; each batch header says whether its details are transfer items
// (service "50") or payment items, and gives TIPO_DOCUMENTO and FORMA_PAGAMENTO. Only segments A and J are read
// (a J-52 as a J), only IR1 decides, amounts are an integer part and its cents. The export is a row of
// frame/Exportacoes.cpp.
#include "returns/LeiauteCNAB240.h"

namespace darvo::retorno::hsbc {

using namespace cnab240;

// File header: the return kind; batch header: the service type.
inline constexpr Field TipoRetorno{"Tipo_Retorno", 181, 181, FieldKind::Code};  // 1 = file consistency
inline constexpr Field Servico{"TIPO_DOCUMENTO (serviço; 50: transferências)", 10, 11, FieldKind::Number};

// Segment A: the document number in 74-89, both dates in 94-101, the amount in 122-132 and its cents.
inline constexpr Field DocumentoA{"NUMERO_PAGAMENTO (documento)", fin::campos240::hsbc::DocumentoA, FieldKind::Text};
inline constexpr Field ValorA{"VALOR_DOCUMENTO e VALOR_PAGAMENTO", fin::parte(fin::campos240::hsbc::ValorA, 1, 11), FieldKind::AmountWhole};
inline constexpr Field CentavosA{"VALOR centavos", fin::parte(fin::campos240::hsbc::ValorA, 12, 13), FieldKind::AmountCents};
// Segment J: the amount in 155-165 and its cents.
inline constexpr Field ValorJ{"VALOR_DOCUMENTO e VALOR_PAGAMENTO", fin::parte(fin::campos240::hsbc::ValorJ, 1, 11), FieldKind::AmountWhole};
inline constexpr Field CentavosJ{"VALOR centavos", fin::parte(fin::campos240::hsbc::ValorJ, 12, 13), FieldKind::AmountCents};

inline constexpr Field kIR1[] = {IR1};
inline constexpr Field kCamposHeader[] = {CodigoBanco, TipoRegistro, TipoRetorno};
inline constexpr Field kCamposLote[] = {CodigoBanco, TipoRegistro, Servico, FormaLancamento};
inline constexpr Field kCamposA[] = {CodigoBanco, TipoRegistro, CodigoSegmento, BancoA, AgenciaA, ContaA, DigitoContaA,
                                     FornecedorA, DocumentoA, DataA, ValorA, CentavosA, IR1};
inline constexpr Field kCamposJ[] = {CodigoBanco, TipoRegistro, CodigoSegmento, BancoJ, FornecedorJ, VencimentoJ,
                                     EfetivaJ, ValorJ, CentavosJ, DocumentoJ, IR1};
inline constexpr RecordLayout Header{"header de arquivo", 240, kCamposHeader};
inline constexpr RecordLayout Lote{"header de lote", 240, kCamposLote};
inline constexpr RecordLayout RegistroA{"segmento A (HSBC)", 240, kCamposA};
inline constexpr RecordLayout RegistroJ{"segmento J (HSBC)", 240, kCamposJ};
inline constexpr const RecordLayout* kRegistros[] = {&Header, &Lote, &RegistroA, &RegistroJ, &NaoConsiderado};

// A payment item, its number read as it stands; IR1 only; TIPO_DOCUMENTO from the batch (Regras).
constexpr Segmento doHSBC(Segmento s) {
    s = detalhe(s);
    s.busca.conversao = Numero::Direto;
    s.ocorrencias = kIR1;
    return s;
}
inline constexpr Segmento SegmentoA = doHSBC({.codigo = "A",
                                              .busca = {.numero = &DocumentoA},
                                              .fornecedor = &FornecedorA,
                                              .banco = &BancoA,
                                              .conta = {.agencia = &AgenciaA, .numero = &ContaA, .digito = &DigitoContaA},
                                              .valorDocumento = {&ValorA, &CentavosA},
                                              .valorPagamento = {&ValorA, &CentavosA},
                                              .vencimento = &DataA,
                                              .efetiva = &DataA,
                                              .registro = &RegistroA});
inline constexpr Segmento SegmentoJ = doHSBC({.codigo = "J",
                                              .busca = {.numero = &DocumentoJ},
                                              .fornecedor = &FornecedorJ,
                                              .banco = &BancoJ,
                                              .campoTotal = CampoTotal::BancoFornecedor,
                                              .valorDocumento = {&ValorJ, &CentavosJ},
                                              .valorPagamento = {&ValorJ, &CentavosJ},
                                              .vencimento = &VencimentoJ,
                                              .efetiva = &EfetivaJ,
                                              .registro = &RegistroJ});
inline constexpr Segmento kSegmentos[] = {SegmentoA, SegmentoJ};

// A batch of service "50" holds transfer items.
inline bool loteDeTransferencias(const Contexto& contexto) { return contexto.lote().is(Servico, "50"); }

// A detail of a transfer batch is a transfer item found by 74-89, whatever its segment.
inline std::optional<Busca> buscaTransferencia(const Contexto& contexto, const ReturnLine&, const Segmento&) {
    if (!loteDeTransferencias(contexto)) return std::nullopt;
    return Busca{ConsultaItem::TransferenciaChave, &DocumentoA, Numero::Direto};
}
// The batch's service type is the row's TIPO_DOCUMENTO; a transfer is listed as "T", numbered by its segment.
inline void doLote(const Contexto& contexto, const ReturnLine& linha, const Segmento& segmento, LinhaRetorno& row) {
    row.tipoDocumento = contexto.lote().number(Servico);
    if (!loteDeTransferencias(contexto)) return;
    row.tipo = "T";
    row.numeroPagamento = linha.text(*segmento.busca.numero);
}

// A consistency file accepts by "BD" and remembers a rejection; a payment confirmation pays by "00".
inline constexpr std::string_view kPago[] = {"00"};
inline constexpr std::string_view kConsistente[] = {"BD"};
inline constexpr Politica Confirmacao{.cabecalho = Cabecalho::DoHeader,
                                      .tipoRetorno = &TipoRetorno,
                                      .legendaTipo1 = kConsistenciaArquivo,
                                      .sucesso = {kPago, /*soPrimeiro=*/true},
                                      .sucessoAgendamento = {kConsistente, /*soPrimeiro=*/true},
                                      .botao = Botao::TipoOuRejeicao};

inline constexpr Leitura Layout = [] {
    Leitura l = leitura("hsbc", "/*PRG# 7328*/", kSegmentos, kRegistros, ComplementoJ::Considerado, Confirmacao);
    l.header = &Header;
    l.lote = &Lote;
    l.regras = {buscaTransferencia, doLote};
    return l;
}();

}  // namespace darvo::retorno::hsbc
