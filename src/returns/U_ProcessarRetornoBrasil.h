#pragma once
// Banco do Brasil's CNAB 240 return: the generic reading, unchanged. The export is a row of
// the table of exports (frame/Exportacoes.cpp).
#include "returns/U_ProcessarRetornoCNAB240.h"

namespace darvo::retorno::brasil {

inline constexpr Leitura Layout = [] {
    auto l = cnab240::Layout;
    l.name = "brasil";
    return l;
}();

}  // namespace darvo::retorno::brasil
