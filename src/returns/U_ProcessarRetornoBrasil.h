#pragma once
// Banco do Brasil's CNAB 240 return: the generic reading, unchanged. The run is ProcessarRetornoBrasil
// (frame/jobs.h).
#include "returns/U_ProcessarRetornoCNAB240.h"

namespace darvo::retorno::brasil {

inline constexpr const cnab240::Variante& Leitura = cnab240::Generica;

inline const RecordLayout* recordFor(const ReturnLine& line, std::int64_t) {
    return cnab240::registroDe(line, Leitura);
}
inline constexpr FileLayout Layout{"brasil", recordFor, cnab240::kRegistros};

}  // namespace darvo::retorno::brasil
