#pragma once
// Itaú's CNAB 240 return (SISPAG), the answer to its remittance. Differences from the generic reading: every J is
// read, the J-52 complement too; segments A, J, O and N stand at Itaú's positions, with document and paid values
// apart; the document number is the trimmed field read as a number and listed unchanged; an O of bank 341 carries
// agency and account in its bar code. The file starts as a scheduling confirmation (Tipo_Retorno 1); each line is
// judged by its own five codes: with a "00" it is a payment ("OK" with the date) and the file a payment
// confirmation, without one a scheduling ("OK" only with a "BD"). Eight blanks in an effective date are converted
// like any date. The export is a row of the table of exports (frame/Exportacoes.cpp).
#include "returns/LeiauteCNAB240.h"

namespace darvo::retorno::itau {

using namespace cnab240;
namespace em = fin::campos240::itau;  // positions its remittance writes

// Segment J, the J-52 complement read as one.
inline constexpr Field kCamposJ[] = {CodigoBanco, TipoRegistro, CodigoSegmento, BancoJ, FornecedorJ, VencimentoJ,
                                     ValorDocumentoJ, EfetivaJ, ValorPagamentoJ, DocumentoJ, IR1, IR2, IR3, IR4, IR5};
inline constexpr RecordLayout RegistroJ{"segmento J (Itaú)", 240, kCamposJ};

// Segment O: the typeable line from 18; one of bank 341 carries agency and account.
inline constexpr Field AgenciaO{"AGENCIA (código de barras 341)", fin::parte(em::LinhaDigitavelO, 21, 24), FieldKind::Text};
inline constexpr Field ContaO{"CONTA_CORRENTE (código de barras 341)", fin::parte(em::LinhaDigitavelO, 25, 31), FieldKind::Number};
inline constexpr Field FornecedorO{"FORNECEDOR", em::FavorecidoO, FieldKind::Text};
inline constexpr Field VencimentoO{"DATA_VENCIMENTO", em::VencimentoO, FieldKind::DateDMY};
inline constexpr Field ValorO{"VALOR_DOCUMENTO e VALOR_PAGAMENTO", em::ValorPagamentoO, FieldKind::Amount};
inline constexpr Field EfetivaO{"DATA_PAGAMENTO", em::DataPagamentoO, FieldKind::DateDMY};
inline constexpr Field DocumentoO{"NUMERO_PAGAMENTO (documento)", em::DocumentoO, FieldKind::Text};
inline constexpr Field kCamposO[] = {CodigoBanco, TipoRegistro, CodigoSegmento, BancoO, AgenciaO, ContaO, FornecedorO,
                                     VencimentoO, ValorO, EfetivaO, DocumentoO, IR1, IR2, IR3, IR4, IR5};
inline constexpr RecordLayout RegistroO{"segmento O (Itaú)", 240, kCamposO};

// Segment N: one date is both the due date and the payment date. Its amounts have fourteen digits, as the
// remittance writes them: the paid amount ends where the date begins (100).
inline constexpr Field ValorDocumentoN{"VALOR_DOCUMENTO", em::ValorInssN, FieldKind::Amount};
inline constexpr Field ValorPagamentoN{"VALOR_PAGAMENTO", em::ValorTotalInssN, FieldKind::Amount};
inline constexpr Field DataN{"DATA_VENCIMENTO e DATA_PAGAMENTO", em::DataPagamentoInssN, FieldKind::DateDMY};
inline constexpr Field FornecedorN{"FORNECEDOR", em::ContribuinteN, FieldKind::Text};
inline constexpr Field DocumentoN{"NUMERO_PAGAMENTO (documento)", em::DocumentoN, FieldKind::Text};
inline constexpr Field kCamposN[] = {CodigoBanco, TipoRegistro, CodigoSegmento, ValorDocumentoN, ValorPagamentoN,
                                     DataN, FornecedorN, DocumentoN, IR1, IR2, IR3, IR4, IR5};
inline constexpr RecordLayout RegistroN{"segmento N (Itaú)", 240, kCamposN};

// The family's segment with the document number read as it stands.
constexpr Segmento direto(Segmento s, const RecordLayout& registro) {
    s.busca.conversao = Numero::Direto;
    s.registro = &registro;
    return s;
}

inline constexpr Segmento SegmentoA = [] {
    Segmento s = direto(cnab240::SegmentoA, RegistroAValores);
    s.valorDocumento = {&ValorDocumentoA};
    s.valorPagamento = {&ValorPagamentoA};
    return s;
}();
inline constexpr Segmento SegmentoJ = [] {
    Segmento s = direto(cnab240::SegmentoJ, RegistroJ);
    s.valorDocumento = {&ValorDocumentoJ};
    s.valorPagamento = {&ValorPagamentoJ};
    return s;
}();
inline constexpr std::int64_t kBancoItau = 341;
inline constexpr Segmento SegmentoO = direto(detalhe({.codigo = "O",
                                                      .busca = {.numero = &DocumentoO},
                                                      .fornecedor = &FornecedorO,
                                                      .banco = &BancoO,
                                                      .conta = {.agencia = &AgenciaO,
                                                                .numero = &ContaO,
                                                                .doBanco = kBancoItau},
                                                      .valorDocumento = {&ValorO},
                                                      .valorPagamento = {&ValorO},
                                                      .vencimento = &VencimentoO,
                                                      .efetiva = &EfetivaO}),
                                             RegistroO);
inline constexpr Segmento SegmentoN = [] {
    Segmento s = direto(cnab240::SegmentoN, RegistroN);
    s.busca.numero = &DocumentoN;
    s.fornecedor = &FornecedorN;
    s.valorDocumento = {&ValorDocumentoN};
    s.valorPagamento = {&ValorPagamentoN};
    s.vencimento = s.efetiva = &DataN;
    return s;
}();

inline constexpr Segmento kSegmentos[] = {SegmentoA, SegmentoJ, SegmentoO, SegmentoN};
inline constexpr const RecordLayout* kRegistros[] = {&HeaderArquivo, &HeaderLote, &RegistroAValores, &RegistroJ,
                                                     &RegistroO,     &RegistroN,  &NaoConsiderado};

inline constexpr std::string_view kPago[] = {"00"};
inline constexpr std::string_view kAgendado[] = {"BD"};
inline constexpr Politica Confirmacao{.cabecalho = Cabecalho::Agendamento,
                                      .classificacao = Classificacao::PorLinha,
                                      .sucesso = {kPago},
                                      .sucessoAgendamento = {kAgendado},
                                      .botao = Botao::PagamentoVisto};

inline constexpr Leitura Layout =
    leitura("itau", "/*PRG# 7327*/", kSegmentos, kRegistros, ComplementoJ::Considerado, Confirmacao);

}  // namespace darvo::retorno::itau
