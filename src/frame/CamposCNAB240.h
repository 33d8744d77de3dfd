#pragma once
// Where the CNAB 240 records keep what the remittance writes and the return reads back: one declaration of the
// positions for both sides, so the writer and the reader of a segment cannot drift apart. What each side does with
// a field (its picture, its value, its conversion) stays with that side.
#include "frame/Posicoes.h"

namespace darvo::fin::campos240 {

// Every record.
inline constexpr Posicoes CodigoBanco{1, 3};
inline constexpr Posicoes TipoRegistro{8, 8};
inline constexpr Posicoes Segmento{14, 14};

// Lot header: the form of entry (the lot's modality).
inline constexpr Posicoes FormaLancamento{12, 13};

// Segment A: credit in account and transfers.
inline constexpr Posicoes BancoFavorecidoA{21, 23};
inline constexpr Posicoes AgenciaFavorecidoA{24, 28};
inline constexpr Posicoes DigitoAgenciaA{29, 29};
inline constexpr Posicoes ContaFavorecidoA{30, 41};
inline constexpr Posicoes DigitoContaA{42, 42};
inline constexpr Posicoes FavorecidoA{44, 73};
inline constexpr Posicoes DocumentoA{74, 93};
inline constexpr Posicoes DataPagamentoA{94, 101};
inline constexpr Posicoes ValorPagamentoA{120, 134};
inline constexpr Posicoes DataRealA{155, 162};
inline constexpr Posicoes ValorRealA{163, 177};

// Segment J: bar-code title.
inline constexpr Posicoes CodigoBarrasJ{18, 61};
inline constexpr Posicoes FavorecidoJ{62, 91};
inline constexpr Posicoes VencimentoJ{92, 99};
inline constexpr Posicoes ValorDocumentoJ{100, 114};
inline constexpr Posicoes DataPagamentoJ{145, 152};
inline constexpr Posicoes ValorPagamentoJ{153, 167};
inline constexpr Posicoes DocumentoJ{183, 202};

// Segment O: utility bill or tax with bar code.
inline constexpr Posicoes CodigoBarrasO{18, 61};
inline constexpr Posicoes FavorecidoO{62, 91};
inline constexpr Posicoes VencimentoO{92, 99};
inline constexpr Posicoes DataPagamentoO{100, 107};
inline constexpr Posicoes ValorPagamentoO{108, 122};
inline constexpr Posicoes DocumentoO{123, 142};

// Segment N: tax without bar code.
inline constexpr Posicoes DocumentoN{18, 37};
inline constexpr Posicoes ContribuinteN{58, 87};
inline constexpr Posicoes DataPagamentoN{88, 95};
inline constexpr Posicoes ValorPagamentoN{96, 110};

// HSBC: segment A's document and amount, segment J's amount.
namespace hsbc {
inline constexpr Posicoes DocumentoA{74, 89};
inline constexpr Posicoes ValorA{122, 134};
inline constexpr Posicoes ValorJ{155, 167};
}  // namespace hsbc

// Itaú: segment O from the typeable line on, and segment N's name and document (and the INSS variant's amounts
// and date, which its return reads).
namespace itau {
inline constexpr Posicoes LinhaDigitavelO{18, 65};
inline constexpr Posicoes FavorecidoO{66, 95};
inline constexpr Posicoes VencimentoO{96, 103};
inline constexpr Posicoes ValorPagamentoO{122, 136};
inline constexpr Posicoes DataPagamentoO{137, 144};
inline constexpr Posicoes DocumentoO{175, 194};
inline constexpr Posicoes ValorInssN{44, 57};
inline constexpr Posicoes ValorTotalInssN{86, 99};
inline constexpr Posicoes DataPagamentoInssN{100, 107};
inline constexpr Posicoes ContribuinteN{166, 195};
inline constexpr Posicoes DocumentoN{196, 215};
}  // namespace itau

}  // namespace darvo::fin::campos240
