/*
 * Runs the shared return processing on the caller's form, driven by Bradesco's compile-time
 * 500-position table.
 */
#include "returns/U_ProcessarRetornoBradesco.h"

#include "frame/jobs.h"
#include "returns/Retorno.h"

namespace darvo::fin {

void ProcessarRetornoBradesco(host::TF_Processar_Retorno& form) {
    retorno::ProcessaRetorno(form, retorno::bradesco::Layout);
}

}  // namespace darvo::fin
