#pragma once
// The cheque desk on the command line and in the demo run.
#include <filesystem>
#include <string>

#include "host_session.h"

namespace darvo::host {

struct PedidoCheques {
    std::string banco, agencia, conta;  // agency and account empty: the bank's default account
    std::string inicial, final_;        // empty: the desk's proposal and its 999999
    std::string saida;                  // the printed cheques by extension; empty: the preview
};

// Opens the desk beside the host through the loaded library (it stays until the library unloads), fills its
// fields as a person would, presses "&Cheque" and lists the account's cheque movements. The Yes/No answers are
// the installed dialogs'. Returns the exit status: 2 when the desk refused an input (its message shown).
int imprimeCheques(HostSession& session, const PedidoCheques& pedido);

// The demo: the Banco do Brasil account's cheques from number 1001, printer data in cheques.prn.
void demoCheques(HostSession& session, const std::filesystem::path& dir);

}  // namespace darvo::host
