#pragma once
// The host's side of the duplicatas: the ERP's invoice list form TF_Nota_Faturada with its statements, and the
// keys it lists in darvo.clausula_in before calling a duplicata export. Tests that drive the exports use the same.
#include <cstdint>
#include <string>
#include <vector>

#include "darvo/host.h"

namespace darvo::host {

// What darvo.clausula_in lists for a duplicata export.
constexpr int kChaveNotas = 0;    // invoice keys
constexpr int kChaveTitulos = 2;  // title keys

// Sets the form's statements and the duplicata form's page on its print component.
void montaNotaFaturada(TF_Nota_Faturada& form);
// Replaces the keys listed under `chave`.
void listaClausulaIn(db::Database& database, int chave, const std::vector<std::int64_t>& numeros);
// Opens the invoice list on the current invoice (the first of `notas`, by key) and lists the invoices under key 0
// and their open titles under key 2.
void selecionaNotas(TF_Nota_Faturada& form, const std::vector<std::int64_t>& sequenciaisNotaSaida);

}  // namespace darvo::host
