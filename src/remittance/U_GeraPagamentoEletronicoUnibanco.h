#pragma once
// Unibanco (409) payment remittance: 320-character records without lots, on the flat writer. A header, one detail
// per item (type "1" for the bank's own slips, type "2" in one variant per modality for every other payment), a
// trailer; most details carry a control number the database computes. The export is a row of
// frame/Exportacoes.cpp.
#include "remittance/EscritorPlano.h"

namespace darvo::fin::unibanco {

const DeclaracaoPlano& declaracao();

// The eighteen digits of the control number: (favoured-party number + amount in cents) times the operation
// type, evaluated by the database in whole numbers. Of a longer result the leading eighteen digits are kept; an
// empty favoured-party number gives eighteen zeros.
std::string NumeroControle(const std::string& favorecido, const std::string& valor, const std::string& tipoOperacao);

}  // namespace darvo::fin::unibanco
