// The entry points: each passes the host's objects unchanged to its job routine.
#include "darvo/exports.h"

#include "frame/jobs.h"
#include "frame/lifecycle.h"

#define DARVO_REMITTANCE(entry, job) \
    DARVO_REMITTANCE_ENTRY(entry) { darvo::fin::job(**form, *confirmation); }
#define DARVO_RETURN(entry, job) \
    DARVO_RETURN_ENTRY(entry) { darvo::fin::job(**form); }
#define DARVO_BOLETO(entry, job) \
    DARVO_BOLETO_ENTRY(entry) { darvo::fin::job(**Q_Impressao_Boleto, **printer); }
#define DARVO_DUPLICATA(entry, job) \
    DARVO_DUPLICATA_ENTRY(entry) { darvo::fin::job(**form); }

DARVO_EXPORT void DBSync(void*, void* handle, void*) { darvo::fin::DBSync(handle); }
DARVO_EXPORT void LibExit() { darvo::fin::LibExit(); }

DARVO_REMITTANCE(ex_gera_pagamento_eletronico_bradesco, GeraPagamentoEletronicoBradesco)
DARVO_REMITTANCE(ex_gera_pagamento_eletronico_itau, GeraPagamentoEletronicoItau)
DARVO_REMITTANCE(ex_gera_pagamento_eletronico_cnab240, GeraPagamentoEletronicoCNAB240)
DARVO_REMITTANCE(ex_gera_pagamento_eletronico_bradescocnab240, GeraPagamentoEletronicoBradescoCNAB240)
DARVO_REMITTANCE(ex_gera_pagamento_eletronico_santander, GeraPagamentoEletronicoSantander)
DARVO_REMITTANCE(ex_gera_pagamento_eletronico_brasil, GeraPagamentoEletronicoBrasil)
DARVO_REMITTANCE(ex_gera_pagamento_eletronico_hsbc, GeraPagamentoEletronicoHSBC)
DARVO_REMITTANCE(ex_gera_pagamento_eletronico_real, GeraPagamentoEletronicoReal)
DARVO_REMITTANCE(ex_gera_pagamento_eletronico_unibanco, GeraPagamentoEletronicoUnibanco)
DARVO_REMITTANCE(ex_gera_pagamento_eletronico_safra, GeraPagamentoEletronicoSafra)
DARVO_REMITTANCE(ex_gera_pagamento_eletronico_citibank, GeraPagamentoEletronicoCitiBank)

DARVO_RETURN(ex_processar_retorno_bradesco, ProcessarRetornoBradesco)
DARVO_RETURN(ex_processar_retorno_itau, ProcessarRetornoItau)
DARVO_RETURN(ex_processar_retorno_cnab240, ProcessarRetornoCNAB240)
DARVO_RETURN(ex_processar_retorno_santander, ProcessarRetornoSantander)
DARVO_RETURN(ex_processar_retorno_brasil, ProcessarRetornoBrasil)
DARVO_RETURN(ex_processar_retorno_hsbc, ProcessarRetornoHSBC)
DARVO_RETURN(ex_processar_retorno_real, ProcessarRetornoREAL)
DARVO_RETURN(ex_processar_retorno_unibanco, ProcessarRetornoUnibanco)
DARVO_RETURN(ex_processar_retorno_bradescocnab240, ProcessarRetornoBradescoCNAB240)
DARVO_RETURN(ex_processar_retorno_safra, ProcessarRetornoSafra)

DARVO_BOLETO(ex_imprime_boletos_nota_saida_banco_do_brasil, ImprimeBoletosNotaSaidaBancoDoBrasil)
DARVO_BOLETO(ex_imprime_boletos_nota_saida_bradesco, ImprimeBoletosNotaSaidaBradesco)
DARVO_BOLETO(ex_imprime_boletos_nota_saida_solventra, ImprimeBoletosNotaSaidaSolventra)
DARVO_BOLETO(ex_imprime_boletos_nota_saida_real, ImprimeBoletosNotaSaidaReal)
DARVO_BOLETO(ex_impressao_boleto_moraxim, ImpressaoBoletoMoraxim)

DARVO_DUPLICATA(ex_impressao_duplicata_corvamilha, ImpressaoDuplicataCorvamilha)
DARVO_DUPLICATA(ex_impressao_duplicata_brunazelo, ImpressaoDuplicataBrunazelo)

DARVO_EXPORT void ex_impressao_cheque_ravonel(void*, unsigned char modal) { darvo::fin::AbreImpressaoChequeRavonel(modal != 0); }
DARVO_EXPORT void ex_transferencia(void*, unsigned char modal) { darvo::fin::AbreTransferencia(modal != 0); }
