// Jobs not built yet: each raises a clear error instead of succeeding silently.
// A job's module removes its line here when it lands.
#include "frame/jobs.h"

#include <string>

#include "platform/errors.h"

namespace darvo::fin {
namespace {
[[noreturn]] void unavailable(const char* job) {
    throw Error(std::string("O serviço ") + job + " não está disponível nesta versão da biblioteca.");
}
}  // namespace

void GeraPagamentoEletronicoItau(SendingForm&, ConfirmationForm&) { unavailable("GeraPagamentoEletronicoItau"); }
void GeraPagamentoEletronicoBradescoCNAB240(SendingForm&, ConfirmationForm&) { unavailable("GeraPagamentoEletronicoBradescoCNAB240"); }
void GeraPagamentoEletronicoSantander(SendingForm&, ConfirmationForm&) { unavailable("GeraPagamentoEletronicoSantander"); }
void GeraPagamentoEletronicoBrasil(SendingForm&, ConfirmationForm&) { unavailable("GeraPagamentoEletronicoBrasil"); }
void GeraPagamentoEletronicoHSBC(SendingForm&, ConfirmationForm&) { unavailable("GeraPagamentoEletronicoHSBC"); }
void GeraPagamentoEletronicoReal(SendingForm&, ConfirmationForm&) { unavailable("GeraPagamentoEletronicoReal"); }
void GeraPagamentoEletronicoUnibanco(SendingForm&, ConfirmationForm&) { unavailable("GeraPagamentoEletronicoUnibanco"); }
void GeraPagamentoEletronicoSafra(SendingForm&, ConfirmationForm&) { unavailable("GeraPagamentoEletronicoSafra"); }
void GeraPagamentoEletronicoCitiBank(SendingForm&, ConfirmationForm&) { unavailable("GeraPagamentoEletronicoCitiBank"); }
void ProcessarRetornoItau(host::TF_Processar_Retorno&) { unavailable("ProcessarRetornoItau"); }
void ProcessarRetornoSantander(host::TF_Processar_Retorno&) { unavailable("ProcessarRetornoSantander"); }
void ProcessarRetornoHSBC(host::TF_Processar_Retorno&) { unavailable("ProcessarRetornoHSBC"); }
void ProcessarRetornoUnibanco(host::TF_Processar_Retorno&) { unavailable("ProcessarRetornoUnibanco"); }
void ProcessarRetornoSafra(host::TF_Processar_Retorno&) { unavailable("ProcessarRetornoSafra"); }
void AbreImpressaoChequeRavonel(bool) { unavailable("AbreImpressaoChequeRavonel"); }

}  // namespace darvo::fin
