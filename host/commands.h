#pragma once
// One handler per command of darvo-host. Exit status: 0 done, 1 error (message on stderr), 2 cancelled.
#include <string>
#include <vector>

#include "options.h"

namespace darvo::host {

int cmdDemo(const Options& options);
int cmdInitDemo(const Options& options);
int cmdPagamentos(const Options& options);
int cmdRemessa(const Options& options);
int cmdRetorno(const Options& options);
int cmdNotas(const Options& options);
int cmdBoletos(const Options& options);
int cmdDuplicatas(const Options& options);
int cmdTransferencias(const Options& options);
int cmdCheques(const Options& options);
int cmdGui(const Options& options);
int cmdExplica(const Options& options);
int cmdValida(const Options& options);

// The layouts explica knows (remittance and return declarations), by the suffix of their export.
std::vector<std::string> leiautesExplicaveis();
// The layouts valida checks (remittance declarations).
std::vector<std::string> leiautesValidaveis();

}  // namespace darvo::host
