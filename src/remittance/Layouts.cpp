// The registry of remittance layouts: one row per bank module, for the tests that run over every layout and for
// the field-by-field dumps.
#include "remittance/RecordLayout.h"
#include "remittance/U_GeraPagamentoEletronicoBradesco.h"
#include "remittance/U_GeraPagamentoEletronicoCNAB240.h"

namespace darvo::fin {

const std::vector<LayoutRecords>& remittanceLayouts() {
    static const std::vector<LayoutRecords> layouts = {
        {"bradesco", &registrosDe<DeclaracaoPlano, bradesco::declaracao>, &registroDaLinhaPlano},
        {"cnab240", &registrosDe<DeclaracaoLotes, cnab240::declaracao>, &registroDaLinhaLotes},
    };
    return layouts;
}

}  // namespace darvo::fin
