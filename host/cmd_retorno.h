#pragma once
// The return exports in the demo run and the window.
#include <filesystem>

#include "bancos.h"
#include "host_session.h"

class QWidget;

namespace darvo::host {

// Every return export on its demo files (written under dir/retorno), with a summary of each run.
void demoRetornos(HostSession& session, const std::filesystem::path& dir);

// The window's job: a file chosen in the file dialog, read through the bank's return export, its rows shown in
// the return form (modal). Nothing happens when the dialog is cancelled.
void processaRetornoJanela(HostSession& session, QWidget& parent, const Banco& banco);

}  // namespace darvo::host
