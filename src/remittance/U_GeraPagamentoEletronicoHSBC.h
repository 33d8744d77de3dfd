#pragma once
// HSBC remittance (bank 399): CNAB 240 in the bank's own flavour. One lot per purpose and modality; boleto lots
// ("30", "31") carry one segment J per item, every other lot segments A and B (and D for the INSS modality "34"),
// the records of one item on one sequence number and counted once. Amounts in cents. The export is a row of
// frame/Exportacoes.cpp.
#include "remittance/EscritorLotes.h"

namespace darvo::fin::hsbc {

// The layout's declarations: checks, modality table, records.
const DeclaracaoLotes& declaracao();

}  // namespace darvo::fin::hsbc
