#pragma once
// Bradesco's CNAB 240 return: the generic reading, except that any J whose 18-19 hold "52" is the J-52
// complement, and that the document number is its digits read as a number, listed without leading zeros. The
// export is a row of the table of exports (frame/Exportacoes.cpp).
#include "returns/U_ProcessarRetornoCNAB240.h"

namespace darvo::retorno::bradescocnab240 {

using namespace cnab240;

// The generic segment with the document number read as its digits' value.
constexpr Segmento porValor(Segmento s) {
    s.busca.conversao = Numero::ValorDigitos;
    return s;
}
inline constexpr Segmento kSegmentos[] = {porValor(SegmentoA), porValor(SegmentoJ), porValor(SegmentoO),
                                          porValor(SegmentoN)};

inline constexpr Leitura Layout =
    leitura("bradescocnab240", "/*PRG #8027*/", kSegmentos, kRegistros, ComplementoJ::Apenas52, Confirmacao);

}  // namespace darvo::retorno::bradescocnab240
