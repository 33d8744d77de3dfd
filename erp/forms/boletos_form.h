#pragma once
// The host's side of the invoice boletos: the boleto dataset Q_Impressao_Boleto of the ERP's invoice-printing
// forms for one invoice, and the list of invoices that have titles to print.
// Tests that drive the exports build the same dataset.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/db/database.h"
#include "platform/db/query.h"

namespace darvo::host {

// Q_Impressao_Boleto: one row per open title of an invoice (parameter :sequencial_nota_saida), in order of due
// date, with every column the boleto forms read; :numero_primeiro_boleto comes back on every row.
std::string sqlImpressaoBoleto();
// The invoices of the session's company that have open titles: number, key, issue date, customer, how many
// titles and how many of them were printed.
std::string sqlNotas();

// Sets Q_Impressao_Boleto's statement and parameters for an invoice; the dataset stays closed (the export opens it).
void preparaImpressaoBoleto(db::Query& Q_Impressao_Boleto, std::int64_t sequencialNotaSaida,
                            std::int64_t numeroPrimeiroBoleto);
// The key of the session company's invoice with this number, if there is one.
std::optional<std::int64_t> sequencialNotaSaida(db::Database& database, std::int64_t notaSaida);

}  // namespace darvo::host
