#pragma once
// The duplicata exports and the Moraxim boleto in the demo run.
#include <filesystem>

#include "host_session.h"

namespace darvo::host {

// Corvamilha's file (Dup.txt in dir, its printer data to duplicatas-corvamilha.prn), Brunazelo's duplicatas to
// duplicatas-brunazelo.pdf, the Moraxim boletos to boletos-moraxim.pdf.
void demoDuplicatas(HostSession& session, const std::filesystem::path& dir);

}  // namespace darvo::host
