#pragma once
// Bradesco PagFor remittance (bank 237, "CNAB 500"): one header, one detail per item, one trailer, every record
// 500 characters. The export is a row of frame/Exportacoes.cpp.
#include "remittance/EscritorPlano.h"

namespace darvo::fin::bradesco {

// The layout's declarations: checks, records.
const DeclaracaoPlano& declaracao();

}  // namespace darvo::fin::bradesco
