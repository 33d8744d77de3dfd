// The desk's backs, copies, list of cheques issued and receipts: not built yet. Each says so and returns, so the
// printing of a batch still takes it off the pending list.
#include "platform/ui/dialogs.h"
#include "treasury/U_Impressao_Cheque_Ravonel.h"

namespace darvo::fin {
namespace {
void indisponivel(const char* servico) {
    ui::showInformation(std::string("O serviço ") + servico + " não está disponível nesta versão da biblioteca.");
}
}  // namespace

void TF_Impressao_Cheque_Ravonel::Impressao_Verso() { indisponivel("Impressao_Verso"); }
void TF_Impressao_Cheque_Ravonel::Imprime_Copia() { indisponivel("Imprime_Copia"); }
void TF_Impressao_Cheque_Ravonel::Imprime_Relacao() { indisponivel("Imprime_Relacao"); }
void TF_Impressao_Cheque_Ravonel::Imprime_Recibo() { indisponivel("Imprime_Recibo"); }

}  // namespace darvo::fin
