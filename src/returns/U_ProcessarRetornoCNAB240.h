#pragma once
// FEBRABAN CNAB 240 return, the generic reading: J-52 complements passed over, the document number's digits are
// the payment item and are listed as they stand, AGENDAMENTO marks a "BD". The run is ProcessarRetornoCNAB240
// (frame/jobs.h).
#include "returns/LeiauteCNAB240.h"

namespace darvo::retorno::cnab240 {

inline constexpr const RecordLayout* kRegistros[] = {&HeaderArquivo, &HeaderLote,      &SegmentoA.registro,
                                                     &SegmentoJ.registro, &SegmentoO.registro, &SegmentoN.registro,
                                                     &NaoConsiderado};

inline const RecordLayout* recordFor(const ReturnLine& line, std::int64_t) { return registroDe(line, Generica); }
inline constexpr FileLayout Layout{"cnab240", recordFor, kRegistros};

}  // namespace darvo::retorno::cnab240
