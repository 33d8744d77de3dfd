#pragma once
// The boleto exports in the demo run.
#include <filesystem>

#include "host_session.h"

namespace darvo::host {

// The demo invoice's boletos on every form, each to a PDF under dir.
void demoBoletos(HostSession& session, const std::filesystem::path& dir);

}  // namespace darvo::host
