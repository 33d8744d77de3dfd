#pragma once
// The run of the CNAB 240 return exports (generic, Banco do Brasil, Bradesco CNAB 240, Banco Real): every file is
// a payment confirmation, each considered segment is looked up by its document number, and the button is always
// enabled. A remittance file is not refused: its lines carry no effective date or match nothing.
#include <string_view>

#include "returns/LeiauteCNAB240.h"

namespace darvo::host { class TF_Processar_Retorno; }

namespace darvo::retorno::cnab240 {

// tag: the program tag of the unit's payment-item lookup.
void ProcessaRetornoCNAB240(host::TF_Processar_Retorno& form, const Variante& variante, std::string_view tag);

}  // namespace darvo::retorno::cnab240
