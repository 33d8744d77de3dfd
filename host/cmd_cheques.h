#pragma once
// The cheque desk on the command line and in the demo run.
#include <filesystem>
#include <string>

#include "host_session.h"

namespace darvo::host {

struct PedidoCheques {
    std::string banco, agencia, conta;  // agency and account empty: the bank's default account
    std::string inicial, final_;        // empty: the desk's proposal and its 999999
    std::string saida;                  // the printed cheques by extension (their backs beside it, name + "-verso");
                                        // empty: the preview
    std::string copia;                  // the first copy number; empty: the copies are cancelled
    std::string relatorio;              // PDF of the list of cheques issued
    std::string recibos;                // PDF of the receipts of every pending cheque, made before "&Cheque"
};

// Opens the desk beside the host through the loaded library (it stays until the library unloads), fills its
// fields as a person would, with `recibos` selects every row and presses "Reci&bo", then presses "&Cheque"
// (whose questions run the backs, the copies in Cheque.txt and the list) and lists the account's cheque
// movements. Yes/No questions take Yes unless `nao`. Returns the exit status: 2 when the desk refused an input
// (its message shown).
int imprimeCheques(HostSession& session, const PedidoCheques& pedido, bool nao = false);

// The demo: the Banco do Brasil account's cheques from number 1001, printer data in cheques.prn and
// cheques-verso.prn, Cheque.txt in dir (its printer data in cheques-copia.prn), the list and the receipts as PDFs.
void demoCheques(HostSession& session, const std::filesystem::path& dir);

}  // namespace darvo::host
