#pragma once
// FEBRABAN CNAB 240 return, the generic reading: J-52 complements passed over, the document number's digits are
// the payment item and are listed as they stand, only IR1 decides ("00" or "BD"), AGENDAMENTO marks a "BD", the
// button always enabled. The export is a row of frame/Exportacoes.cpp.
#include "returns/LeiauteCNAB240.h"

namespace darvo::retorno::cnab240 {

inline constexpr Segmento kSegmentos[] = {SegmentoA, SegmentoJ, SegmentoO, SegmentoN};
inline constexpr const RecordLayout* kRegistros[] = {&HeaderArquivo, &HeaderLote, &RegistroA, &RegistroJ,
                                                     &RegistroO,     &RegistroN,  &NaoConsiderado};

inline constexpr std::string_view kPagoOuAgendado[] = {"00", "BD"};
inline constexpr Politica Confirmacao{.sucesso = {kPagoOuAgendado, /*soPrimeiro=*/true},
                                      .agendado = "BD",
                                      .brancosSemData = true};

inline constexpr Leitura Layout =
    leitura("cnab240", "/*PRG #8027*/", kSegmentos, kRegistros, ComplementoJ::BrancoE52, Confirmacao);

}  // namespace darvo::retorno::cnab240
