#include "demo_steps.h"

#include "cmd_boletos.h"
#include "cmd_remessa.h"
#include "cmd_retorno.h"

namespace darvo::host {

const std::vector<DemoStep>& demoSteps() {
    static const std::vector<DemoStep> steps = {
        {"remittances of the demo batches (remessa/*.REM), through the host's sending form", demoRemessa},
        {"returns on their demo files (retorno/*.ret), through the host's return form", demoRetornos},
        {"boletos of invoice 1234 on every form, to PDF (boletos-*.pdf)", demoBoletos},
    };
    return steps;
}

}  // namespace darvo::host
