#pragma once
// The return exports in the demo run.
#include <filesystem>

#include "host_session.h"

namespace darvo::host {

// Every return export on its demo files (written under dir), with a summary of each run.
void demoRetornos(HostSession& session, const std::filesystem::path& dir);

}  // namespace darvo::host
