#pragma once
// The boleto exports in the demo run and the window.
#include <cstdint>
#include <filesystem>

#include "bancos.h"
#include "host_session.h"

namespace darvo::host {

// The demo invoice's boletos on every form, each to a PDF under dir.
void demoBoletos(HostSession& session, const std::filesystem::path& dir);

// The window's job: the invoice's boletos through the export, to the preview; its failures go to the caller.
void imprimeBoletosJanela(HostSession& session, const ExportacaoBoleto& exportacao, std::int64_t notaSaida,
                          std::int64_t primeiro);

}  // namespace darvo::host
