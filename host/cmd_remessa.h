#pragma once
// The host's remittance side: the sending form run through the loaded library, from the command line, the demo
// and the window.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "host_session.h"

class QMainWindow;

namespace darvo::host {

// Sends one approved batch through the export `nome`, as the sending form does: the batch picked, the export
// called with the sending and confirmation forms. `diretorio` overrides the account's remittance directory for
// this run only. Returns the exit status of the job (0 done, 1 error, 2 cancelled).
int enviaRemessa(HostSession& session, const std::string& nome, std::int64_t sequencialPagamento,
                 const std::optional<std::filesystem::path>& diretorio);

// The demo's remittance step: each built export on its demo batch, into dir/remessa.
void demoRemessa(HostSession& session, const std::filesystem::path& dir);

// The window's action: sends the selected batch with the export that suits its bank and layout.
void enviaRemessaJanela(HostSession& session, QMainWindow& window, int batch);

}  // namespace darvo::host
