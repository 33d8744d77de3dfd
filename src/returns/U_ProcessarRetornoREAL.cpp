/*
 * Hands the form to the shared return reader together with Banco Real's layout.
 */
#include "returns/U_ProcessarRetornoREAL.h"

#include "frame/jobs.h"
#include "returns/Retorno.h"

namespace darvo::fin {

void ProcessarRetornoREAL(host::TF_Processar_Retorno& form) {
    retorno::ProcessaRetorno(form, retorno::real::Layout);
}

}  // namespace darvo::fin
