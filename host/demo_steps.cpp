/*
 * Holds the demo's table of jobs, each a title paired with a function from one of the cmd_
 * modules. The entries are plain function pointers, so a job receives what it works on through the
 * session and folder passed to it. A new job needs its module's header here and a function with
 * the exact signature of DemoStep::run.
 */
#include "demo_steps.h"

#include "cmd_boletos.h"
#include "cmd_cheques.h"
#include "cmd_duplicatas.h"
#include "cmd_remessa.h"
#include "cmd_retorno.h"
#include "cmd_transferencias.h"

namespace darvo::host {

const std::vector<DemoStep>& demoSteps() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The position of a row is its place in the run.
    static const std::vector<DemoStep> steps = {
        {"remittances of the demo batches (remessa/*.REM), through the host's sending form", demoRemessa},
        {"returns on their demo files (retorno/*.ret), through the host's return form", demoRetornos},
        {"boletos of invoice 1234 on every bank's form, of invoice 2201 on Moraxim's and of invoice 9121 (a customer "
         "with an alphanumeric CNPJ) on Bradesco's, to PDF (boletos-*.pdf)",
         demoBoletos},
        {"duplicatas: Corvamilha's Dup.txt of invoice 2001 (printer data in duplicatas-corvamilha.prn), Brunazelo's of "
         "invoices 2101, 2102 and 9121 to PDF (duplicatas-brunazelo.pdf)",
         demoDuplicatas},
        {"bank transfers: the stored ones listed, and their list opened beside the host until the library unloads",
         demoTransferencias},
        {"cheques: the Banco do Brasil account's pending cheques numbered from 1001 and printed (cheques.prn), their "
         "backs (cheques-verso.prn), copies from 1 (Cheque.txt, printer data in cheques-copia.prn), the list "
         "(cheques-relacao.pdf) and the receipts (cheques-recibos.pdf)",
         demoCheques},
    };
    return steps;
}

}  // namespace darvo::host
