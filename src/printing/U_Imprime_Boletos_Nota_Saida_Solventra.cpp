// Boletos of an outgoing invoice on the Solventra credit cooperative's pre-printed form.
#include "frame/jobs.h"
#include "printing/boletos.h"

namespace darvo::fin {

void ImprimeBoletosNotaSaidaSolventra(db::Query& Q_Impressao_Boleto, print::TRDprint& RDprint) {
    boletos::ImprimeBoletos(Q_Impressao_Boleto, RDprint, boletos::FormularioSolventra());
}

}  // namespace darvo::fin
