/*
 * Runs the shared processing with the generic layout; changing that layout also changes Banco do
 * Brasil's copy.
 */
#include "returns/U_ProcessarRetornoCNAB240.h"

#include "frame/jobs.h"
#include "returns/Retorno.h"

namespace darvo::fin {

void ProcessarRetornoCNAB240(host::TF_Processar_Retorno& form) {
    retorno::ProcessaRetorno(form, retorno::cnab240::Layout);
}

}  // namespace darvo::fin
