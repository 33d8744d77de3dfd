#pragma once
// Bradesco PagFor return: records of 500 positions, one header, detail lines, one trailer. A line points at a
// transfer item (marker "T"), a payment item or (modality 30) a title by its tracking code; the header says whether
// the file confirms payments or schedulings. Only the fields below are read; the export is a row
// of the table of exports (frame/Exportacoes.cpp).
#include "frame/CamposPagFor.h"
#include "returns/Leitura.h"

namespace darvo::retorno::bradesco {

namespace at = fin::campos500;

// Header (first line).
inline constexpr Field TipoRetorno{"Tipo_Retorno", 68, 68, FieldKind::Code};  // 1 = scheduling confirmation
inline constexpr Field Sentido{"remessa (0) ou retorno", at::Sentido, FieldKind::Code};

// Detail line.
inline constexpr Field CGC{"CGC", at::Inscricao, FieldKind::Text};
inline constexpr Field Fornecedor{"FORNECEDOR", at::Favorecido, FieldKind::Text};
inline constexpr Field Banco{"BANCO", at::Banco, FieldKind::Number};
inline constexpr Field Agencia{"AGENCIA", at::Agencia, FieldKind::Text};
inline constexpr Field DigitoAgencia{"DIGITO_AGENCIA", at::DigitoAgencia, FieldKind::Text};
inline constexpr Field ContaCorrente{"CONTA_CORRENTE", at::Conta, FieldKind::Number};
inline constexpr Field DigitoContaCorrente{"DIGITO_CONTA_CORRENTE", at::DigitoConta, FieldKind::Text};
inline constexpr Field Marcador{"TIPO (T transferência, D item)", fin::parte(at::NumeroPagamento, 1, 1), FieldKind::Code};
inline constexpr Field NumeroSemMarcador{"número (sem marcador)", at::NumeroPagamento, FieldKind::Text};
inline constexpr Field NumeroComMarcador{"número (após o marcador)", fin::parte(at::NumeroPagamento, 2, 16), FieldKind::Text};
inline constexpr Field DataVencimento{"DATA_VENCIMENTO", at::DataVencimento, FieldKind::DateYMD};
inline constexpr Field ValorDocumento{"VALOR_DOCUMENTO", fin::parte(at::ValorDocumento, 1, 8), FieldKind::AmountWhole};
inline constexpr Field CentavosDocumento{"VALOR_DOCUMENTO centavos", fin::parte(at::ValorDocumento, 9, 10), FieldKind::AmountCents};
inline constexpr Field ValorPagamento{"VALOR_PAGAMENTO", fin::parte(at::ValorPagamento, 1, 13), FieldKind::AmountWhole};
inline constexpr Field CentavosPagamento{"VALOR_PAGAMENTO centavos", fin::parte(at::ValorPagamento, 14, 15), FieldKind::AmountCents};
inline constexpr Field TipoDocumento{"TIPO_DOCUMENTO", at::TipoDocumento, FieldKind::Number};
inline constexpr Field Modalidade{"FORMA_PAGAMENTO", at::Modalidade, FieldKind::Number};  // "30": tracking code
inline constexpr Field DataEfetiva{"DATA_PAGAMENTO", at::DataPagamento, FieldKind::DateYMD};
inline constexpr Field IR1{"IR1", 279, 280, FieldKind::Code};
inline constexpr Field IR2{"IR2", 281, 282, FieldKind::Code};
inline constexpr Field IR3{"IR3", 283, 284, FieldKind::Code};
inline constexpr Field IR4{"IR4", 285, 286, FieldKind::Code};
inline constexpr Field IR5{"IR5", 287, 288, FieldKind::Code};
inline constexpr Field NumeroTitulo{"NUMERO_TITULO", at::NumeroTitulo, FieldKind::Text};

inline constexpr Field kHeaderFields[] = {TipoRetorno, Sentido};
inline constexpr Field kDetalheFields[] = {
    CGC, Fornecedor, Banco, Agencia, DigitoAgencia, ContaCorrente, DigitoContaCorrente, Marcador,
    NumeroSemMarcador, NumeroComMarcador, DataVencimento, ValorDocumento, CentavosDocumento, ValorPagamento,
    CentavosPagamento, TipoDocumento, Modalidade, DataEfetiva, IR1, IR2, IR3, IR4, IR5, NumeroTitulo,
};
inline constexpr Field kOcorrencias[] = {IR1, IR2, IR3, IR4, IR5};

inline constexpr RecordLayout Header{"header", 500, kHeaderFields};
inline constexpr RecordLayout Detalhe{"detalhe", 500, kDetalheFields};
inline constexpr RecordLayout Trailer{"trailer (não lido)", 500, {}};
inline constexpr const RecordLayout* kRecords[] = {&Header, &Detalhe, &Trailer};

// A payment item by the number after the marker "D".
inline constexpr Segmento Pagamento{.codigo = "D",
                                    .busca = {ConsultaItem::Pagamento, &NumeroComMarcador, Numero::Direto},
                                    .tipo = "D",
                                    .cgc = &CGC,
                                    .fornecedor = &Fornecedor,
                                    .banco = &Banco,
                                    .conta = {&Agencia, &DigitoAgencia, &ContaCorrente, &DigitoContaCorrente},
                                    .valorDocumento = {&ValorDocumento, &CentavosDocumento},
                                    .valorPagamento = {&ValorPagamento, &CentavosPagamento},
                                    .vencimento = &DataVencimento,
                                    .efetiva = &DataEfetiva,
                                    .ocorrencias = kOcorrencias,
                                    .tipoDocumento = &TipoDocumento,
                                    .formaPagamento = &Modalidade,
                                    .numeroTitulo = &NumeroTitulo,
                                    .registro = &Detalhe};
// A transfer item by the number after the marker "T".
inline constexpr Segmento Transferencia = [] {
    Segmento s = Pagamento;
    s.codigo = "T";
    s.tipo = "T";
    s.busca.consulta = ConsultaItem::Transferencia;
    return s;
}();
// Any other marker: 120-135 is one number, listed as "X".
inline constexpr Segmento SemMarcador = [] {
    Segmento s = Pagamento;
    s.codigo = "";
    s.tipo = "X";
    s.busca.numero = &NumeroSemMarcador;
    return s;
}();
inline constexpr Segmento kSegmentos[] = {Pagamento, Transferencia, SemMarcador};

// Modality 30: a line that is not a transfer finds its title by the tracking code.
inline std::optional<Busca> buscaRastreamento(const Contexto&, const ReturnLine& linha, const Segmento& segmento) {
    if (segmento.busca.consulta == ConsultaItem::Transferencia || !linha.is(Modalidade, "30")) return std::nullopt;
    return Busca{ConsultaItem::Rastreamento, segmento.busca.numero, Numero::Texto};
}
// Modality 30 numbers the line by the modality's payment item, a transfer line (key 0) too.
inline void numeroDaModalidade(const Contexto&, const ReturnLine& linha, const Segmento&, LinhaRetorno& row) {
    row.numeroDaModalidade = linha.is(Modalidade, "30");
}

// "BW" pays; "HF" pays in any file and has a scheduling line judged as a payment; "BD" and "HA" confirm a
// scheduling. A scheduling confirmation in which every dated line was accepted leaves nothing to process.
inline constexpr std::string_view kPago[] = {"BW", "HF"};
inline constexpr std::string_view kAgendado[] = {"BD", "HA"};
inline constexpr std::string_view kPagoSempre[] = {"HF"};
inline constexpr Politica Confirmacao{.remessa = &Sentido,
                                      .codigoRemessa = "0",
                                      .cabecalho = Cabecalho::DoHeader,
                                      .tipoRetorno = &TipoRetorno,
                                      .legendaTipo1 = kConfirmacaoAgendamento,
                                      .sucesso = {kPago},
                                      .sucessoAgendamento = {kAgendado},
                                      .pagamentoSempre = {kPagoSempre},
                                      .botao = Botao::TipoOuRejeicao};

inline constexpr Leitura Layout{.name = "bradesco",
                                .tag = "/*PRG# 7327*/",
                                .estrutura = Estrutura::Plana,
                                .seletor = &Marcador,
                                .segmentos = kSegmentos,
                                .politica = Confirmacao,
                                .header = &Header,
                                .outro = &Trailer,
                                .records = kRecords,
                                .regras = {buscaRastreamento, numeroDaModalidade}};

}  // namespace darvo::retorno::bradesco
