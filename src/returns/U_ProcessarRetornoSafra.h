#pragma once
// Safra return: records of 400 positions, one header, detail lines, one trailer; the answer to the Safra
// remittance. Position 108 tells the kind of payment ("C", "L", "K" or other), which fields a line fills; the
// marker at 38 whether it points at a transfer. The occurrence codes are built from a status and a complement
// text, which declarations cannot say: two small rules below. The export is a row of the table of exports
// (frame/Exportacoes.cpp).
#include <array>
#include <string>

#include "platform/text/cp1252.h"
#include "returns/Leitura.h"

namespace darvo::retorno::safra {

// Header (first line).
inline constexpr Field Operacao{"remessa (1) ou retorno", 2, 2, FieldKind::Code};

// Detail line, common fields.
inline constexpr Field Marcador{"TIPO (T transferência)", 38, 38, FieldKind::Code};
inline constexpr Field NumeroPagamento{"NUMERO_PAGAMENTO", 39, 62, FieldKind::Text};
inline constexpr Field CGC{"CGC", 63, 76, FieldKind::Text};
inline constexpr Field NumeroTitulo{"NUMERO_TITULO", 80, 89, FieldKind::Text};
inline constexpr Field Tipo{"tipo de pagamento (C, L, K)", 108, 108, FieldKind::Code};
inline constexpr Field Situacao{"situação (IR1)", 109, 110, FieldKind::Code};
inline constexpr Field NumeroTransferencia{"número da transferência", 121, 135, FieldKind::Text};
inline constexpr Field DataVencimento{"DATA_VENCIMENTO", 147, 152, FieldKind::DateDMY6};
inline constexpr Field Codigo2{"IR2", 166, 168, FieldKind::Code};
inline constexpr Field Complemento{"IR3 a IR5 (complemento)", 169, 273, FieldKind::Text};
inline constexpr Field Fornecedor{"FORNECEDOR", 296, 325, FieldKind::Text};

// By kind: "C" a credit.
inline constexpr Field BancoC{"BANCO", 127, 129, FieldKind::Number};
inline constexpr Field ValorC{"VALOR_DOCUMENTO e VALOR_PAGAMENTO", 153, 165, FieldKind::AmountOrZero};
inline constexpr Field AgenciaC{"AGENCIA", 346, 352, FieldKind::Text};
inline constexpr Field ContaC{"CONTA_CORRENTE", 353, 362, FieldKind::Number};
// "L".
inline constexpr Field ValorDocumentoL{"VALOR_DOCUMENTO", 153, 165, FieldKind::AmountOrZero};
inline constexpr Field ValorPagamentoL{"VALOR_PAGAMENTO", 218, 230, FieldKind::AmountOrZero};
inline constexpr Field BancoL{"BANCO", 247, 249, FieldKind::Number};
inline constexpr Field AgenciaL{"AGENCIA", 250, 256, FieldKind::Text};
inline constexpr Field ContaL{"CONTA_CORRENTE", 260, 269, FieldKind::Number};
inline constexpr Field EfetivaL{"DATA_PAGAMENTO", 385, 390, FieldKind::DateDMY6};
// "K".
inline constexpr Field ValorK{"VALOR_DOCUMENTO e VALOR_PAGAMENTO", 358, 370, FieldKind::AmountOrZero};
inline constexpr Field EfetivaK{"DATA_PAGAMENTO", 371, 376, FieldKind::DateDMY6};

inline constexpr Field kHeaderFields[] = {Operacao};
inline constexpr Field kCamposC[] = {Marcador, NumeroPagamento, CGC, NumeroTitulo, Tipo, Situacao, NumeroTransferencia,
                                     BancoC, DataVencimento, ValorC, Codigo2, Complemento, Fornecedor, AgenciaC, ContaC};
inline constexpr Field kCamposL[] = {Marcador, NumeroPagamento, CGC, NumeroTitulo, Tipo, Situacao, NumeroTransferencia,
                                     DataVencimento, ValorDocumentoL, Codigo2, Complemento, ValorPagamentoL, BancoL,
                                     AgenciaL, ContaL, Fornecedor, EfetivaL};
inline constexpr Field kCamposK[] = {Marcador, NumeroPagamento, CGC, NumeroTitulo, Tipo, Situacao, NumeroTransferencia,
                                     DataVencimento, Codigo2, Complemento, Fornecedor, ValorK, EfetivaK};
inline constexpr Field kCamposOutro[] = {Marcador, NumeroPagamento, CGC, NumeroTitulo, Tipo, Situacao,
                                         NumeroTransferencia, DataVencimento, Codigo2, Complemento, Fornecedor};

inline constexpr RecordLayout Header{"header", 400, kHeaderFields};
inline constexpr RecordLayout DetalheC{"detalhe C (crédito)", 400, kCamposC};
inline constexpr RecordLayout DetalheL{"detalhe L", 400, kCamposL};
inline constexpr RecordLayout DetalheK{"detalhe K", 400, kCamposK};
inline constexpr RecordLayout DetalheOutro{"detalhe (outro tipo)", 400, kCamposOutro};
inline constexpr RecordLayout Trailer{"trailer (não lido)", 400, {}};
inline constexpr const RecordLayout* kRecords[] = {&Header, &DetalheC, &DetalheL, &DetalheK, &DetalheOutro, &Trailer};

// A payment item by the number at 39-62; the rule below says when a line is looked up otherwise, or not at all.
inline constexpr Segmento C{.codigo = "C",
                            .busca = {ConsultaItem::Pagamento, &NumeroPagamento, Numero::Direto},
                            .cgc = &CGC,
                            .fornecedor = &Fornecedor,
                            .banco = &BancoC,
                            .conta = {.agencia = &AgenciaC, .numero = &ContaC},
                            .campoTotal = CampoTotal::BancoAgenciaConta,
                            .valorDocumento = {&ValorC},
                            .valorPagamento = {&ValorC},
                            .vencimento = &DataVencimento,
                            .numeroTitulo = &NumeroTitulo,
                            .registro = &DetalheC};
inline constexpr Segmento L = [] {
    Segmento s = C;
    s.codigo = "L";
    s.banco = &BancoL;
    s.conta = {.agencia = &AgenciaL, .numero = &ContaL};
    s.valorDocumento = {&ValorDocumentoL};
    s.valorPagamento = {&ValorPagamentoL};
    s.efetiva = &EfetivaL;
    s.registro = &DetalheL;
    return s;
}();
inline constexpr Segmento K = [] {
    Segmento s = C;
    s.codigo = "K";
    s.banco = nullptr;
    s.conta = {};
    s.campoTotal = CampoTotal::BancoFornecedor;
    s.valorDocumento = {&ValorK};
    s.valorPagamento = {&ValorK};
    s.efetiva = &EfetivaK;
    s.registro = &DetalheK;
    return s;
}();
// Any other kind carries no account, amount or date.
inline constexpr Segmento Outro = [] {
    Segmento s = C;
    s.codigo = "";
    s.banco = nullptr;
    s.conta = {};
    s.campoTotal = CampoTotal::Nenhum;
    s.valorDocumento = {};
    s.valorPagamento = {};
    s.registro = &DetalheOutro;
    return s;
}();
inline constexpr Segmento kSegmentos[] = {C, L, K, Outro};

// The payment number at 39-62; 0 when it is no number.
inline std::int64_t numeroPagamento(const ReturnLine& linha) { return linha.lookupNumber(NumeroPagamento).value_or(0); }

// A transfer ("T" at 38) by 121-135. Otherwise a payment item, unless the number is 0, the line is a "K" of status
// "11" or its kind is "A": those are not looked up, so never listed.
inline std::optional<Busca> busca(const Contexto&, const ReturnLine& linha, const Segmento&) {
    if (linha.is(Marcador, "T")) return Busca{ConsultaItem::Transferencia, &NumeroTransferencia, Numero::Direto};
    if (numeroPagamento(linha) <= 0 || (linha.is(Tipo, "K") && linha.is(Situacao, "11")) || linha.is(Tipo, "A"))
        return Busca{ConsultaItem::Pagamento, nullptr, Numero::Direto};
    return std::nullopt;
}

// The statuses of a problem: the status, the second code and up to three codes of the complement say what.
inline constexpr std::string_view kProblemas = "11,12,13,14,15,16,19,20,21";

// The occurrence codes, NUMERO_PAGAMENTO, TIPO and the verdict. Codes not read stay "00"; with a problem status
// only the codes read count toward "OK", so an unread code never passes a line the bank refused.
inline void ajusta(const Contexto&, const ReturnLine& linha, const Segmento& segmento, LinhaRetorno& row) {
    std::array<std::string, 5> codigos{"00", "00", "00", "00", "00"};
    bool ok = true;  // a status outside the list: every code "00"
    const std::string_view status = linha.cut(Situacao);
    if (!status.empty() && kProblemas.find(status) != std::string_view::npos) {
        std::size_t lidos = 2;
        codigos[0] = linha.text(Situacao);
        codigos[1] = linha.text(Codigo2);
        const std::string_view complemento = linha.cut(Complemento);
        if (!complemento.empty()) codigos[2] = cp1252::toUtf8(complemento.substr(0, 3)), lidos = 3;
        if (complemento.size() > 5) codigos[3] = cp1252::toUtf8(complemento.substr(3, 3)), lidos = 4;
        if (complemento.size() > 8) codigos[4] = cp1252::toUtf8(complemento.substr(6, 3)), lidos = 5;
        ok = false;
        for (std::size_t i = 0; i < lidos; ++i) ok = ok || codigos[i] == "00";
    }
    for (std::size_t i = 0; i < codigos.size(); ++i) row.ocorrencias[i] = codigos[i];
    row.formaPagamento = 0;
    row.numeroPagamento = std::to_string(numeroPagamento(linha));
    row.tipo = row.idTituloPagarModalidade.value_or(0) == 0 ? std::string("X") : linha.text(Marcador);
    if (!row.valorDocumento) row.valorDocumento = Money();
    if (!row.valorPagamento) row.valorPagamento = Money();
    // Judged only when the kind carries an effective date and the line has one.
    if (row.situacao) {
        row.situacao = ok ? "OK" : "REJEITADO";
        row.dataPagamento = ok ? linha.effectiveDate(*segmento.efetiva) : std::nullopt;
    }
}

// The kind of file is fixed: a confirmation of payments, which the host may process.
inline constexpr Politica Confirmacao{.remessa = &Operacao,
                                      .codigoRemessa = "1",
                                      .cabecalho = Cabecalho::Pagamentos,
                                      .botao = Botao::TipoDiferenteDe1};

inline constexpr Leitura Layout{.name = "safra",
                                .tag = "/*PRG# 7327*/",
                                .estrutura = Estrutura::Plana,
                                .seletor = &Tipo,
                                .segmentos = kSegmentos,
                                .politica = Confirmacao,
                                .header = &Header,
                                .outro = &Trailer,
                                .records = kRecords,
                                .regras = {busca, ajusta}};

}  // namespace darvo::retorno::safra
