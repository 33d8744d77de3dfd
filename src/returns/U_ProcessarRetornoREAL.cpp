#include "returns/U_ProcessarRetornoREAL.h"

#include "frame/jobs.h"
#include "returns/Retorno.h"
#include "returns/RetornoCNAB240.h"

namespace darvo::fin {

void ProcessarRetornoREAL(host::TF_Processar_Retorno& form) {
    retorno::cnab240::ProcessaRetornoCNAB240(form, retorno::real::Leitura, retorno::kPRG7967);
}

}  // namespace darvo::fin
