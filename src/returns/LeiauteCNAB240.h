#pragma once
// FEBRABAN CNAB 240 return as the generic, Banco do Brasil, Bradesco CNAB 240 and Banco Real exports read it.
// Records of 240 positions: position 8 is the record type, 14 the segment of a detail; a batch header gives the
// form of entry of the details that follow it. Segments A, J, O and N are read. The readings themselves are
// declared in U_ProcessarRetornoCNAB240.h and beside it.
#include <cstdint>

#include "frame/CamposCNAB240.h"
#include "returns/Leitura.h"

namespace darvo::retorno::cnab240 {

namespace at = fin::campos240;

// Every record.
inline constexpr Field CodigoBanco{"CODIGO_BANCO", at::CodigoBanco, FieldKind::Number};
inline constexpr Field TipoRegistro{"tipo de registro", at::TipoRegistro, FieldKind::Code};  // 0 1 3 5 9
inline constexpr Field CodigoSegmento{"segmento", at::Segmento, FieldKind::Code};

// Batch header (record type 1): the form of entry, written into FORMA_PAGAMENTO of the details that follow.
inline constexpr Field FormaLancamento{"FORMA_PAGAMENTO", at::FormaLancamento, FieldKind::Number};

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
inline constexpr Field BancoA{"BANCO", at::BancoFavorecidoA, FieldKind::Number};
inline constexpr Field AgenciaA{"AGENCIA", at::AgenciaFavorecidoA, FieldKind::Text};
inline constexpr Field DigitoAgenciaA{"DIGITO_AGENCIA", at::DigitoAgenciaA, FieldKind::Text};
inline constexpr Field ContaA{"CONTA_CORRENTE", at::ContaFavorecidoA, FieldKind::Number};
inline constexpr Field DigitoContaA{"DIGITO_CONTA_CORRENTE", at::DigitoContaA, FieldKind::Text};
inline constexpr Field FornecedorA{"FORNECEDOR", at::FavorecidoA, FieldKind::Text};
inline constexpr Field DocumentoA{"NUMERO_PAGAMENTO (documento)", at::DocumentoA, FieldKind::Text};
inline constexpr Field DataA{"DATA_VENCIMENTO (data do pagamento)", at::DataPagamentoA, FieldKind::DateDMY};
inline constexpr Field EfetivaA{"DATA_PAGAMENTO (data efetiva)", at::DataRealA, FieldKind::DateDMY};
inline constexpr Field ValorEfetivoA{"VALOR_DOCUMENTO e VALOR_PAGAMENTO", at::ValorRealA, FieldKind::Amount};

// Segment A of the readings that list the document value apart from the effective amount.
inline constexpr Field ValorDocumentoA{"VALOR_DOCUMENTO", at::ValorPagamentoA, FieldKind::Amount};
inline constexpr Field ValorPagamentoA{"VALOR_PAGAMENTO", at::ValorRealA, FieldKind::Amount};

// Segment J: bar-code title.
inline constexpr Field BancoJ{"BANCO (código de barras)", fin::parte(at::CodigoBarrasJ, 1, 3), FieldKind::Number};
inline constexpr Field FornecedorJ{"FORNECEDOR", at::FavorecidoJ, FieldKind::Text};
inline constexpr Field VencimentoJ{"DATA_VENCIMENTO", at::VencimentoJ, FieldKind::DateDMY};
inline constexpr Field EfetivaJ{"DATA_PAGAMENTO", at::DataPagamentoJ, FieldKind::DateDMY};
inline constexpr Field ValorJ{"VALOR_DOCUMENTO e VALOR_PAGAMENTO", at::ValorPagamentoJ, FieldKind::Amount};
inline constexpr Field DocumentoJ{"NUMERO_PAGAMENTO (documento)", at::DocumentoJ, FieldKind::Text};
// ... and of segment J.
inline constexpr Field ValorDocumentoJ{"VALOR_DOCUMENTO", at::ValorDocumentoJ, FieldKind::Amount};
inline constexpr Field ValorPagamentoJ{"VALOR_PAGAMENTO", at::ValorPagamentoJ, FieldKind::Amount};

// Segment O: utility bill or tax with bar code. A bar code of bank 356 carries agency and account.
inline constexpr Field BancoO{"BANCO (código de barras)", fin::parte(at::CodigoBarrasO, 1, 3), FieldKind::Number};
inline constexpr Field AgenciaO{"AGENCIA (código de barras 356)", fin::parte(at::CodigoBarrasO, 21, 24), FieldKind::Text};
inline constexpr Field ContaO{"CONTA_CORRENTE (código de barras 356)", fin::parte(at::CodigoBarrasO, 25, 31), FieldKind::Number};
inline constexpr Field FornecedorO{"FORNECEDOR", at::FavorecidoO, FieldKind::Text};
inline constexpr Field VencimentoO{"DATA_VENCIMENTO", at::VencimentoO, FieldKind::DateDMY};
inline constexpr Field EfetivaO{"DATA_PAGAMENTO", at::DataPagamentoO, FieldKind::DateDMY};
inline constexpr Field ValorO{"VALOR_DOCUMENTO e VALOR_PAGAMENTO", at::ValorPagamentoO, FieldKind::Amount};
inline constexpr Field DocumentoO{"NUMERO_PAGAMENTO (documento)", at::DocumentoO, FieldKind::Text};

// Segment N: tax without bar code. BANCO is the file's bank code (positions 1-3); one date is both the due date
// and the payment date.
inline constexpr Field DocumentoN{"NUMERO_PAGAMENTO (documento)", at::DocumentoN, FieldKind::Text};
inline constexpr Field FornecedorN{"FORNECEDOR", at::ContribuinteN, FieldKind::Text};
inline constexpr Field DataN{"DATA_VENCIMENTO e DATA_PAGAMENTO", at::DataPagamentoN, FieldKind::DateDMY};
inline constexpr Field ValorN{"VALOR_DOCUMENTO e VALOR_PAGAMENTO", at::ValorPagamentoN, FieldKind::Amount};

inline constexpr Field kCamposA[] = {CodigoBanco, TipoRegistro, CodigoSegmento, BancoA, AgenciaA, DigitoAgenciaA,
                                     ContaA, DigitoContaA, FornecedorA, DocumentoA, DataA, EfetivaA, ValorEfetivoA,
                                     IR1, IR2, IR3, IR4, IR5};
inline constexpr Field kCamposJ[] = {CodigoBanco, TipoRegistro, CodigoSegmento, BrancoJ52, BancoJ, FornecedorJ,
                                     VencimentoJ, EfetivaJ, ValorJ, DocumentoJ, IR1, IR2, IR3, IR4, IR5};
inline constexpr Field kCamposO[] = {CodigoBanco, TipoRegistro, CodigoSegmento, BancoO, AgenciaO, ContaO, FornecedorO,
                                     VencimentoO, EfetivaO, ValorO, DocumentoO, IR1, IR2, IR3, IR4, IR5};
inline constexpr Field kCamposN[] = {CodigoBanco, TipoRegistro, CodigoSegmento, DocumentoN, FornecedorN, DataN, ValorN,
                                     IR1, IR2, IR3, IR4, IR5};
inline constexpr RecordLayout RegistroA{"segmento A", 240, kCamposA};
inline constexpr Field kCamposAValores[] = {CodigoBanco, TipoRegistro, CodigoSegmento, BancoA, AgenciaA,
                                            DigitoAgenciaA, ContaA, DigitoContaA, FornecedorA, DocumentoA, DataA,
                                            ValorDocumentoA, EfetivaA, ValorPagamentoA, IR1, IR2, IR3, IR4, IR5};
inline constexpr RecordLayout RegistroAValores{"segmento A (valor do documento e valor pago)", 240, kCamposAValores};
inline constexpr RecordLayout RegistroJ{"segmento J", 240, kCamposJ};
inline constexpr RecordLayout RegistroO{"segmento O", 240, kCamposO};
inline constexpr RecordLayout RegistroN{"segmento N", 240, kCamposN};

// What every considered segment of the family fills alike: a payment item with its title's key found by the
// digits of its document number, TIPO "D", TIPO_DOCUMENTO "00", the batch header's form of entry, the occurrence
// codes and the file's bank code.
constexpr Segmento detalhe(Segmento s) {
    s.busca.consulta = ConsultaItem::PagamentoTitulo;
    s.busca.conversao = Numero::ApenasDigitos;
    s.tipo = "D";
    s.ocorrencias = kOcorrencias;
    s.codigoBanco = &CodigoBanco;
    return s;
}

inline constexpr Segmento SegmentoA = detalhe({.codigo = "A",
                                               .busca = {.numero = &DocumentoA},
                                               .fornecedor = &FornecedorA,
                                               .banco = &BancoA,
                                               .conta = {&AgenciaA, &DigitoAgenciaA, &ContaA, &DigitoContaA},
                                               .valorDocumento = {&ValorEfetivoA},
                                               .valorPagamento = {&ValorEfetivoA},
                                               .vencimento = &DataA,
                                               .efetiva = &EfetivaA,
                                               .registro = &RegistroA});

inline constexpr Segmento SegmentoJ = detalhe({.codigo = "J",
                                               .busca = {.numero = &DocumentoJ},
                                               .fornecedor = &FornecedorJ,
                                               .banco = &BancoJ,
                                               .campoTotal = CampoTotal::BancoFornecedor,
                                               .valorDocumento = {&ValorJ},
                                               .valorPagamento = {&ValorJ},
                                               .vencimento = &VencimentoJ,
                                               .efetiva = &EfetivaJ,
                                               .registro = &RegistroJ});

inline constexpr std::int64_t kBancoContaNoCodigoBarras = 356;
inline constexpr Segmento SegmentoO = detalhe({.codigo = "O",
                                               .busca = {.numero = &DocumentoO},
                                               .fornecedor = &FornecedorO,
                                               .banco = &BancoO,
                                               .conta = {.agencia = &AgenciaO,
                                                         .numero = &ContaO,
                                                         .doBanco = kBancoContaNoCodigoBarras},
                                               .valorDocumento = {&ValorO},
                                               .valorPagamento = {&ValorO},
                                               .vencimento = &VencimentoO,
                                               .efetiva = &EfetivaO,
                                               .registro = &RegistroO});

inline constexpr Segmento SegmentoN = detalhe({.codigo = "N",
                                               .busca = {.numero = &DocumentoN},
                                               .fornecedor = &FornecedorN,
                                               .banco = &CodigoBanco,
                                               .valorDocumento = {&ValorN},
                                               .valorPagamento = {&ValorN},
                                               .vencimento = &DataN,
                                               .efetiva = &DataN,
                                               .registro = &RegistroN});

// Records read only for their kind, and everything a reading passes over.
inline constexpr Field kCamposHeaderArquivo[] = {CodigoBanco, TipoRegistro};
inline constexpr Field kCamposHeaderLote[] = {CodigoBanco, TipoRegistro, FormaLancamento};
inline constexpr Field kCamposNaoLido[] = {CodigoBanco, TipoRegistro, CodigoSegmento, BrancoJ52, IdentificacaoJ52};
inline constexpr RecordLayout HeaderArquivo{"header de arquivo (não examinado)", 240, kCamposHeaderArquivo};
inline constexpr RecordLayout HeaderLote{"header de lote", 240, kCamposHeaderLote};
inline constexpr RecordLayout NaoConsiderado{"registro não considerado", 240, kCamposNaoLido};

// A reading of the family: these segments, this J-52 rule and this policy; records as the family has them.
constexpr Leitura leitura(std::string_view name, std::string_view tag, std::span<const Segmento> segmentos,
                          std::span<const RecordLayout* const> records, ComplementoJ complementoJ,
                          const Politica& politica) {
    return {.name = name,
            .tag = tag,
            .estrutura = Estrutura::Cnab240,
            .seletor = &CodigoSegmento,
            .segmentos = segmentos,
            .politica = politica,
            .complementoJ = complementoJ,
            .formaDoLote = &FormaLancamento,
            .header = &HeaderArquivo,
            .outro = &NaoConsiderado,
            .lote = &HeaderLote,
            .records = records};
}

}  // namespace darvo::retorno::cnab240
