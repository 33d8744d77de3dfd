#pragma once
// The job routines behind the entry points. Each entry point passes the host's objects on unchanged.
namespace darvo::db { class Query; }
namespace darvo::print { class TRDprint; }
namespace darvo::host {
class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
class TF_Processar_Retorno;
class TF_Nota_Faturada;
}

namespace darvo::fin {

using SendingForm = host::TF_Enviar_Pagamento_Banco;
using ConfirmationForm = host::TF_Enviar_Pagamento_Banco_Senha;

void GeraPagamentoEletronicoBradesco(SendingForm& form, ConfirmationForm& confirmation);
void GeraPagamentoEletronicoItau(SendingForm& form, ConfirmationForm& confirmation);
void GeraPagamentoEletronicoCNAB240(SendingForm& form, ConfirmationForm& confirmation);
void GeraPagamentoEletronicoBradescoCNAB240(SendingForm& form, ConfirmationForm& confirmation);
void GeraPagamentoEletronicoSantander(SendingForm& form, ConfirmationForm& confirmation);
void GeraPagamentoEletronicoBrasil(SendingForm& form, ConfirmationForm& confirmation);
void GeraPagamentoEletronicoHSBC(SendingForm& form, ConfirmationForm& confirmation);
void GeraPagamentoEletronicoReal(SendingForm& form, ConfirmationForm& confirmation);
void GeraPagamentoEletronicoUnibanco(SendingForm& form, ConfirmationForm& confirmation);
void GeraPagamentoEletronicoSafra(SendingForm& form, ConfirmationForm& confirmation);
void GeraPagamentoEletronicoCitiBank(SendingForm& form, ConfirmationForm& confirmation);

void ProcessarRetornoBradesco(host::TF_Processar_Retorno& form);
void ProcessarRetornoItau(host::TF_Processar_Retorno& form);
void ProcessarRetornoCNAB240(host::TF_Processar_Retorno& form);
void ProcessarRetornoSantander(host::TF_Processar_Retorno& form);
void ProcessarRetornoBrasil(host::TF_Processar_Retorno& form);
void ProcessarRetornoHSBC(host::TF_Processar_Retorno& form);
void ProcessarRetornoREAL(host::TF_Processar_Retorno& form);
void ProcessarRetornoUnibanco(host::TF_Processar_Retorno& form);
void ProcessarRetornoBradescoCNAB240(host::TF_Processar_Retorno& form);
void ProcessarRetornoSafra(host::TF_Processar_Retorno& form);

void ImprimeBoletosNotaSaidaBancoDoBrasil(db::Query& Q_Impressao_Boleto, print::TRDprint& printer);
void ImprimeBoletosNotaSaidaBradesco(db::Query& Q_Impressao_Boleto, print::TRDprint& printer);
void ImprimeBoletosNotaSaidaSolventra(db::Query& Q_Impressao_Boleto, print::TRDprint& printer);
void ImprimeBoletosNotaSaidaReal(db::Query& Q_Impressao_Boleto, print::TRDprint& printer);
void ImpressaoBoletoMoraxim(db::Query& Q_Impressao_Boleto, print::TRDprint& printer);

void ImpressaoDuplicataCorvamilha(host::TF_Nota_Faturada& form);
void ImpressaoDuplicataBrunazelo(host::TF_Nota_Faturada& form);

// The two form entry points: create the list form and show it through ExibeFormulario.
void AbreImpressaoChequeRavonel(bool modal);
void AbreTransferencia(bool modal);

}  // namespace darvo::fin
