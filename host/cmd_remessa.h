#pragma once
// The host's remittance side: the sending form run through the loaded library, from the command line, the demo
// and the window.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "host_session.h"
#include "platform/db/query.h"

namespace darvo::host {

// Sends one approved batch through the export `nome`, as the sending form does: the batch picked, the export
// called with the sending and confirmation forms. `diretorio` overrides the account's remittance directory for
// this run only. Returns the exit status of the job (0 done, 1 error, 2 cancelled).
int enviaRemessa(HostSession& session, const std::string& nome, std::int64_t sequencialPagamento,
                 const std::optional<std::filesystem::path>& diretorio);

// The demo's remittance step: each built export on its demo batch, into dir/remessa.
void demoRemessa(HostSession& session, const std::filesystem::path& dir);

// The approved batches (or the sent ones) as the sending form lists them, one row each with the export that
// suits its bank and layout (column "exportacao"); a cached dataset on its first row.
std::unique_ptr<db::Query> listaPagamentos(db::Database& database, bool enviados = false);

// The window's job: sends the batch with the export that suits its bank and layout; a batch that is not approved,
// or that no export suits, is told in a message. The job's failures go to the caller.
void enviaRemessaSelecionada(HostSession& session, std::int64_t lote);

}  // namespace darvo::host
