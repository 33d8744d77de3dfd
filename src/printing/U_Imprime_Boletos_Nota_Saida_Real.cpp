// Boletos of an outgoing invoice on Banco Real's pre-printed form.
#include "frame/jobs.h"
#include "printing/boletos.h"

namespace darvo::fin {

void ImprimeBoletosNotaSaidaReal(db::Query& Q_Impressao_Boleto, print::TRDprint& RDprint) {
    boletos::ImprimeBoletos(Q_Impressao_Boleto, RDprint, boletos::FormularioReal());
}

}  // namespace darvo::fin
