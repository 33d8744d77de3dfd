/*
 * Runs the shared processing with a copy of the generic layout, only its name changed.
 */
#include "returns/U_ProcessarRetornoBrasil.h"

#include "frame/jobs.h"
#include "returns/Retorno.h"

namespace darvo::fin {

void ProcessarRetornoBrasil(host::TF_Processar_Retorno& form) {
    retorno::ProcessaRetorno(form, retorno::brasil::Layout);
}

}  // namespace darvo::fin
