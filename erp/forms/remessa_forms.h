#pragma once
// The host's side of a remittance: the sending form with its datasets over the demo database (the ERP's own
// statements, tag "/*PRG# 3613*/") and the confirmation form.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "darvo/host.h"

namespace darvo::host {

// The statements of the sending form's datasets.
std::string sqlPagamentos();  // Q_Pagamento, parameter :situacao ("A" approved, "E" sent)
std::string sqlParametro();   // Q_Parametro, parameter :SEQUENCIAL_CONTA_CORRENTE
// SQL_Arquivo, parameters :sequencial_pagamento and :data_pagamento; the order stated for an engine that reads
// without one (Capability::UnorderedReads).
std::string sqlArquivo(bool ordemDeclarada);
std::string sqlRemessa();     // Q_Remessa, parameter :data
std::string sqlLote();        // Q_Lote, parameter :sequencial_pagamento

// The sending form with the statements of its datasets set, nothing open.
std::unique_ptr<TF_Enviar_Pagamento_Banco> criaFormEnvio(db::Database& database);

// Opens Q_Pagamento on the approved batches (or the sent ones).
void abrePagamentos(TF_Enviar_Pagamento_Banco& form, bool enviados = false);
// Positions Q_Pagamento on the batch (sequencial_pagamento) and opens Q_Parametro on its account, as the form does
// when the user picks a row. False when the list has no such batch.
bool selecionaPagamento(TF_Enviar_Pagamento_Banco& form, std::int64_t sequencialPagamento);

}  // namespace darvo::host
