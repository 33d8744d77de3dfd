// The register of return layouts, by the name of their export.
#include "returns/ReturnLayout.h"
#include "returns/U_ProcessarRetornoBradesco.h"

namespace darvo::retorno {

std::span<const FileLayout* const> fileLayouts() {
    static const FileLayout* const layouts[] = {&bradesco::Layout};
    return layouts;
}

}  // namespace darvo::retorno
