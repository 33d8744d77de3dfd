#pragma once
// The bank transfers in the demo run.
#include <filesystem>

#include "host_session.h"

namespace darvo::host {

// Lists the stored transfers and opens the transfer list beside the host, where it stays until the library is
// unloaded (which frees it first).
void demoTransferencias(HostSession& session, const std::filesystem::path& dir);

}  // namespace darvo::host
