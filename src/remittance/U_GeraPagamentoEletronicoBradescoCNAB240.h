#pragma once
// Bradesco CNAB 240 remittance (bank 237): the CNAB 240 writer with the bank's code in every record, its
// constants, PIX transfers and PIX QR-code payments, the state tax guides, the full FGTS segment and its own
// account-credit segments. The export is a row of the table of exports (frame/Exportacoes.cpp).
#include "remittance/EscritorLotes.h"

namespace darvo::fin::bradescocnab240 {

const DeclaracaoLotes& declaracao();

}  // namespace darvo::fin::bradescocnab240
