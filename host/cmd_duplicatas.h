#pragma once
// The duplicata exports in the demo run and the window, and the Moraxim boleto in the demo run.
#include <cstdint>
#include <filesystem>
#include <span>

#include "host_session.h"

namespace darvo::host {

// Corvamilha's file (Dup.txt in dir, its printer data to duplicatas-corvamilha.prn), Brunazelo's duplicatas to
// duplicatas-brunazelo.pdf, the Moraxim boletos to boletos-moraxim.pdf.
void demoDuplicatas(HostSession& session, const std::filesystem::path& dir);

struct LeiauteDuplicata {
    const char* nome;     // --layout
    const char* titulo;   // the window's menu item
    const char* entrada;  // the export
};
std::span<const LeiauteDuplicata> leiautesDuplicata();

// The window's job: the invoice's duplicatas through the export (Corvamilha's file to the raw printer, Brunazelo's
// pages to the preview); its failures go to the caller.
void imprimeDuplicataJanela(HostSession& session, const LeiauteDuplicata& leiaute, std::int64_t nota);

}  // namespace darvo::host
