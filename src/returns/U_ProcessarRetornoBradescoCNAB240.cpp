/*
 * Runs the shared processing with Bradesco's CNAB 240 table, which takes its Confirmacao from the
 * generic reading.
 */
#include "returns/U_ProcessarRetornoBradescoCNAB240.h"

#include "frame/jobs.h"
#include "returns/Retorno.h"

namespace darvo::fin {

void ProcessarRetornoBradescoCNAB240(host::TF_Processar_Retorno& form) {
    retorno::ProcessaRetorno(form, retorno::bradescocnab240::Layout);
}

}  // namespace darvo::fin
