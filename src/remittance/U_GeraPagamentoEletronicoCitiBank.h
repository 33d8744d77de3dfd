#pragma once
// Citibank remittance (bank 745): no header, one "PAY" record of 600 characters per item, one "TRL" trailer of
// 100. The export is a row of frame/Exportacoes.cpp.
#include "remittance/EscritorPlano.h"

namespace darvo::fin::citibank {

// The layout's declarations: checks, records.
const DeclaracaoPlano& declaracao();

}  // namespace darvo::fin::citibank
