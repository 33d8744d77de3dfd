#pragma once
// The run every return export shares: empty the host's result, count the file's lines, judge the header, read
// the detail lines by the bank's reading, look each one up among the open items, list the matches with the
// bank's verdict, and set the host's caption, return kind and button. A return run only reads the database.
#include <string>
#include <string_view>
#include <vector>

#include "returns/Leitura.h"

namespace darvo::host { class TF_Processar_Retorno; }

namespace darvo::retorno {

inline constexpr std::string_view kAvisoArquivoRemessa =
    "Atenção! Não pode ser processado no Retorno um arquivo de Remessa!";

// The lookup statements, as lines, with the unit's program tag.
using Consulta = std::vector<std::string>;
Consulta consultaItem(ConsultaItem consulta, std::string_view tag);

// The common run of a return export over the host's form.
void ProcessaRetorno(host::TF_Processar_Retorno& form, const Leitura& leitura);

}  // namespace darvo::retorno
