#include "returns/U_ProcessarRetornoBrasil.h"

#include "frame/jobs.h"
#include "returns/Retorno.h"
#include "returns/RetornoCNAB240.h"

namespace darvo::fin {

void ProcessarRetornoBrasil(host::TF_Processar_Retorno& form) {
    retorno::cnab240::ProcessaRetornoCNAB240(form, retorno::brasil::Leitura, retorno::kPRG8027);
}

}  // namespace darvo::fin
