#pragma once
// The job routines behind the entry points. Each entry point passes the host's objects on unchanged; the bank
// exports' runs are in frame/Exportacoes.h.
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
