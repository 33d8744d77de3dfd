#include "returns/U_ProcessarRetornoBradescoCNAB240.h"

#include "frame/jobs.h"
#include "returns/Retorno.h"
#include "returns/RetornoCNAB240.h"

namespace darvo::fin {

void ProcessarRetornoBradescoCNAB240(host::TF_Processar_Retorno& form) {
    retorno::cnab240::ProcessaRetornoCNAB240(form, retorno::bradescocnab240::Leitura, retorno::kPRG8027);
}

}  // namespace darvo::fin
