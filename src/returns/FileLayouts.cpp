// The register of return readings, by the name of their export.
#include "returns/Leitura.h"
#include "returns/U_ProcessarRetornoBradesco.h"
#include "returns/U_ProcessarRetornoBradescoCNAB240.h"
#include "returns/U_ProcessarRetornoBrasil.h"
#include "returns/U_ProcessarRetornoCNAB240.h"
#include "returns/U_ProcessarRetornoREAL.h"

namespace darvo::retorno {

std::span<const Leitura* const> fileLayouts() {
    static const Leitura* const layouts[] = {&bradesco::Layout,        &cnab240::Layout, &brasil::Layout,
                                             &bradescocnab240::Layout, &real::Layout};
    return layouts;
}

}  // namespace darvo::retorno
