#pragma once
// Bradesco's CNAB 240 return: the generic reading, except that any J whose 18-19 hold "52" is the J-52
// complement, and that the document number is its digits read as a number (ValorDigitos), listed without
// leading zeros. The run is ProcessarRetornoBradescoCNAB240 (frame/jobs.h).
#include "returns/U_ProcessarRetornoCNAB240.h"

namespace darvo::retorno::bradescocnab240 {

inline constexpr cnab240::Variante Leitura{cnab240::ComplementoJ::Apenas52, cnab240::NumeroDocumento::ValorDigitos, &cnab240::SegmentoA,
                                           /*brancosSemData=*/true, /*marcaAgendamento=*/true};

inline const RecordLayout* recordFor(const ReturnLine& line, std::int64_t) {
    return cnab240::registroDe(line, Leitura);
}
inline constexpr FileLayout Layout{"bradescocnab240", recordFor, cnab240::kRegistros};

}  // namespace darvo::retorno::bradescocnab240
