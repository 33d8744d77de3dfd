#pragma once
// Itaú (bank 341) remittance: a CNAB 240 file written by the lot writer, with Itaú's headers, its account block and
// PIX fields in segment A, PIX transfers and QR-code payments, bills by their typeable line (segment O) and tax
// guides without bar code (segment N in five variants, each followed by a segment B), and a lot trailer in the
// form of the lot's last segment. The export is a row of the table of exports (frame/Exportacoes.cpp).
#include "remittance/EscritorLotes.h"

namespace darvo::fin::itau {

const DeclaracaoLotes& declaracao();

}  // namespace darvo::fin::itau
