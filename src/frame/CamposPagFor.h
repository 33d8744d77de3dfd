#pragma once
// Where the Bradesco PagFor records (500 positions) keep what the remittance writes and the return reads back: one
// declaration of the positions for both sides. What each side does with a field stays with that side.
#include "frame/Posicoes.h"

namespace darvo::fin::campos500 {

// Header: 0 in a remittance, 1 in a return.
inline constexpr Posicoes Sentido{106, 106};

// Detail.
inline constexpr Posicoes Inscricao{3, 17};
inline constexpr Posicoes Favorecido{18, 47};
inline constexpr Posicoes Banco{96, 98};
inline constexpr Posicoes Agencia{99, 103};
inline constexpr Posicoes DigitoAgencia{104, 104};
inline constexpr Posicoes Conta{105, 117};
inline constexpr Posicoes DigitoConta{118, 119};
inline constexpr Posicoes NumeroPagamento{120, 135};  // "T" first for a transfer
inline constexpr Posicoes DataVencimento{166, 173};
inline constexpr Posicoes ValorDocumento{195, 204};
inline constexpr Posicoes ValorPagamento{205, 219};
inline constexpr Posicoes TipoDocumento{250, 251};
inline constexpr Posicoes Modalidade{264, 265};
inline constexpr Posicoes DataPagamento{266, 273};
inline constexpr Posicoes NumeroTitulo{416, 450};

}  // namespace darvo::fin::campos500
