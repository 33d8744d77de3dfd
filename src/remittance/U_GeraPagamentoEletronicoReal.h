#pragma once
// Banco Real (356) payment remittance: a CNAB 240 variant on the lot writer. Its records are the family's with
// the fields that differ replaced; its lots carry version "010" or "030" by the modality.
#include "remittance/EscritorLotes.h"

namespace darvo::fin::real {

const DeclaracaoLotes& declaracao();

}  // namespace darvo::fin::real
