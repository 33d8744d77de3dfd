#pragma once
// Safra remittance (bank 422, "CNAB 400"): one header, one detail per item, one trailer, every record 400
// characters. The export is a row of frame/Exportacoes.cpp.
#include "remittance/EscritorPlano.h"

namespace darvo::fin::safra {

// The layout's declarations: checks, records.
const DeclaracaoPlano& declaracao();

}  // namespace darvo::fin::safra
