#pragma once
// Santander's CNAB 240 return. Differences from the generic reading: a file header with "1" in 143 is a
// remittance file, refused; a fifth segment, I, is read; A takes its document value from 120-134, and I, J and O
// take BANCO from the file's bank code (1-3) and list no account; the item lookup is the statement without
// program tag. The file starts as a scheduling confirmation (Tipo_Retorno 1, caption untouched); a line with "00"
// among its five codes makes it a payment confirmation, is "OK", and enables b_processa at the end. The run is
// ProcessarRetornoSantander (frame/jobs.h).
#include "returns/LeiauteCNAB240.h"

namespace darvo::retorno::santander {

using namespace cnab240;

inline constexpr Field CodigoRemessa{"remessa (1) ou retorno", 143, 143, FieldKind::Code};
inline constexpr Field kCamposHeader[] = {CodigoBanco, TipoRegistro, CodigoRemessa};
inline constexpr RecordLayout Header{"header de arquivo", 240, kCamposHeader};

// Segment I: an order of credit. One date and one amount stand for both.
inline constexpr Field FornecedorI{"FORNECEDOR", 33, 72, FieldKind::Text};
inline constexpr Field ValorI{"VALOR_DOCUMENTO e VALOR_PAGAMENTO", 113, 127, FieldKind::Amount};
inline constexpr Field DataI{"DATA_VENCIMENTO e DATA_PAGAMENTO", 128, 135, FieldKind::DateDMY};
inline constexpr Field DocumentoI{"NUMERO_PAGAMENTO (documento)", 136, 155, FieldKind::Text};
inline constexpr Field kCamposI[] = {CodigoBanco, TipoRegistro, CodigoSegmento, FornecedorI, ValorI, DataI,
                                     DocumentoI, IR1, IR2, IR3, IR4, IR5};
inline constexpr RecordLayout RegistroI{"segmento I", 240, kCamposI};

inline constexpr Field kCamposJ[] = {CodigoBanco, TipoRegistro, CodigoSegmento, BrancoJ52, FornecedorJ, VencimentoJ,
                                     ValorDocumentoJ, EfetivaJ, ValorPagamentoJ, DocumentoJ, IR1, IR2, IR3, IR4, IR5};
inline constexpr RecordLayout RegistroJ{"segmento J (Santander)", 240, kCamposJ};

inline constexpr Field kCamposO[] = {CodigoBanco, TipoRegistro, CodigoSegmento, FornecedorO, VencimentoO, EfetivaO,
                                     ValorO, DocumentoO, IR1, IR2, IR3, IR4, IR5};
inline constexpr RecordLayout RegistroO{"segmento O (Santander)", 240, kCamposO};

// The family's segment looked up by the statement without program tag.
constexpr Segmento semTag(Segmento s) {
    s.busca.consulta = ConsultaItem::PagamentoTituloSemTag;
    return s;
}
// A segment without account: BANCO is the file's bank code, CAMPO_TOTAL BANCO/FORNECEDOR.
constexpr Segmento semConta(Segmento s, const RecordLayout& registro) {
    s.banco = &CodigoBanco;
    s.conta = {};
    s.campoTotal = CampoTotal::BancoFornecedor;
    s.registro = &registro;
    return semTag(s);
}

inline constexpr Segmento SegmentoA = [] {
    Segmento s = semTag(cnab240::SegmentoA);
    s.valorDocumento = {&ValorDocumentoA};
    s.valorPagamento = {&ValorPagamentoA};
    s.registro = &RegistroAValores;
    return s;
}();
inline constexpr Segmento SegmentoI = semConta(detalhe({.codigo = "I",
                                                        .busca = {.numero = &DocumentoI},
                                                        .fornecedor = &FornecedorI,
                                                        .valorDocumento = {&ValorI},
                                                        .valorPagamento = {&ValorI},
                                                        .vencimento = &DataI,
                                                        .efetiva = &DataI}),
                                               RegistroI);
inline constexpr Segmento SegmentoJ = [] {
    Segmento s = semConta(cnab240::SegmentoJ, RegistroJ);
    s.valorDocumento = {&ValorDocumentoJ};
    s.valorPagamento = {&ValorPagamentoJ};
    return s;
}();
inline constexpr Segmento SegmentoO = semConta(cnab240::SegmentoO, RegistroO);

inline constexpr Segmento kSegmentos[] = {SegmentoA, SegmentoI, SegmentoJ, semTag(cnab240::SegmentoN), SegmentoO};
inline constexpr const RecordLayout* kRegistros[] = {&Header,    &HeaderLote, &RegistroAValores, &RegistroI,
                                                     &RegistroJ, &RegistroN,  &RegistroO, &NaoConsiderado};

inline constexpr std::string_view kPago[] = {"00"};
inline constexpr Politica Confirmacao{.remessa = &CodigoRemessa,
                                      .codigoRemessa = "1",
                                      .cabecalho = Cabecalho::Agendamento,
                                      .classificacao = Classificacao::SoPagamento,
                                      .sucesso = {kPago},
                                      .botao = Botao::PagamentoVisto};

inline constexpr Leitura Layout = [] {
    Leitura l = leitura("santander", "", kSegmentos, kRegistros, ComplementoJ::BrancoE52, Confirmacao);
    l.header = &Header;
    return l;
}();

}  // namespace darvo::retorno::santander
