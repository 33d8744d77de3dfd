#pragma once
// Santander (bank 033) remittance: a CNAB 240 file written by the lot writer, its records the family's with
// Santander's fields in their place, its own segments I and N, a lot header only before a lot's first item,
// the file named ".TXT". The export is a row of the table of exports (frame/Exportacoes.cpp).
#include "remittance/EscritorLotes.h"

namespace darvo::fin::santander {

const DeclaracaoLotes& declaracao();

}  // namespace darvo::fin::santander
