#pragma once
// Bradesco PagFor return: records of 500 positions, one header, detail lines, one trailer.
// Only the fields below are read; the run itself is ProcessarRetornoBradesco (frame/jobs.h).
#include "returns/ReturnLayout.h"

namespace darvo::retorno::bradesco {

// Header (first line).
inline constexpr Field TipoRetorno{"Tipo_Retorno", 68, 68, FieldKind::Code};  // 1 = scheduling confirmation
inline constexpr Field Sentido{"remessa (0) ou retorno", 106, 106, FieldKind::Code};

// Detail line.
inline constexpr Field CGC{"CGC", 3, 17, FieldKind::Text};
inline constexpr Field Fornecedor{"FORNECEDOR", 18, 47, FieldKind::Text};
inline constexpr Field Banco{"BANCO", 96, 98, FieldKind::Number};
inline constexpr Field Agencia{"AGENCIA", 99, 103, FieldKind::Text};
inline constexpr Field DigitoAgencia{"DIGITO_AGENCIA", 104, 104, FieldKind::Text};
inline constexpr Field ContaCorrente{"CONTA_CORRENTE", 105, 117, FieldKind::Number};
inline constexpr Field DigitoContaCorrente{"DIGITO_CONTA_CORRENTE", 118, 119, FieldKind::Text};
inline constexpr Field Marcador{"TIPO (T transferência, D item)", 120, 120, FieldKind::Code};
inline constexpr Field NumeroSemMarcador{"número (sem marcador)", 120, 135, FieldKind::Text};
inline constexpr Field NumeroComMarcador{"número (após o marcador)", 121, 135, FieldKind::Text};
inline constexpr Field DataVencimento{"DATA_VENCIMENTO", 166, 173, FieldKind::DateYMD};
inline constexpr Field ValorDocumento{"VALOR_DOCUMENTO", 195, 202, FieldKind::AmountWhole};
inline constexpr Field CentavosDocumento{"VALOR_DOCUMENTO centavos", 203, 204, FieldKind::AmountCents};
inline constexpr Field ValorPagamento{"VALOR_PAGAMENTO", 205, 217, FieldKind::AmountWhole};
inline constexpr Field CentavosPagamento{"VALOR_PAGAMENTO centavos", 218, 219, FieldKind::AmountCents};
inline constexpr Field TipoDocumento{"TIPO_DOCUMENTO", 250, 251, FieldKind::Number};
inline constexpr Field Modalidade{"FORMA_PAGAMENTO", 264, 265, FieldKind::Number};  // "30": tracking code
inline constexpr Field DataEfetiva{"DATA_PAGAMENTO", 266, 273, FieldKind::DateYMD};
inline constexpr Field IR1{"IR1", 279, 280, FieldKind::Code};
inline constexpr Field IR2{"IR2", 281, 282, FieldKind::Code};
inline constexpr Field IR3{"IR3", 283, 284, FieldKind::Code};
inline constexpr Field IR4{"IR4", 285, 286, FieldKind::Code};
inline constexpr Field IR5{"IR5", 287, 288, FieldKind::Code};
inline constexpr Field NumeroTitulo{"NUMERO_TITULO", 416, 450, FieldKind::Text};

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

// Line 1 is the header, the last line the trailer, every line between a detail line.
inline const RecordLayout* recordFor(const ReturnLine& line, std::int64_t count) {
    if (line.number() == 1) return &Header;
    if (line.number() >= count) return &Trailer;
    return &Detalhe;
}
inline constexpr const RecordLayout* kRecords[] = {&Header, &Detalhe, &Trailer};
inline constexpr FileLayout Layout{"bradesco", recordFor, kRecords};

}  // namespace darvo::retorno::bradesco
