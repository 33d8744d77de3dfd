#pragma once
// What the two customer duplicata layouts share: the printed mark of a title.
#include <cstdint>

namespace darvo::fin::duplicatas {

// Marks the title's duplicata printed ('G' to 'I'); a title in any other state is left as it is.
void MarcaImpressa(std::int64_t sequencialTituloReceber);

}  // namespace darvo::fin::duplicatas
