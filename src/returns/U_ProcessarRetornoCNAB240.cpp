#include "returns/U_ProcessarRetornoCNAB240.h"

#include "frame/jobs.h"
#include "returns/Retorno.h"
#include "returns/RetornoCNAB240.h"

namespace darvo::fin {

void ProcessarRetornoCNAB240(host::TF_Processar_Retorno& form) {
    retorno::cnab240::ProcessaRetornoCNAB240(form, retorno::cnab240::Generica, retorno::kPRG8027);
}

}  // namespace darvo::fin
