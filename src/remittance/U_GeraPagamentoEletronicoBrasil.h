#pragma once
// Banco do Brasil remittance (bank 001): the CNAB 240 writer with the bank's code, its constants, its checks of
// modality against service, its clearing codes, its own item reference and the tax guides it pays. The export is
// a row of the table of exports (frame/Exportacoes.cpp).
#include "remittance/EscritorLotes.h"

namespace darvo::fin::brasil {

const DeclaracaoLotes& declaracao();

}  // namespace darvo::fin::brasil
