// The entry points: each passes the host's objects unchanged to its job routine; a bank's export finds its
// layout in the table of exports (Exportacoes.cpp).
#include "darvo/exports.h"

#include "frame/Exportacoes.h"
#include "frame/jobs.h"
#include "frame/lifecycle.h"

// The suffix is used twice: pasted into the exported name and, as text, as the key of the layout.
// DARVO_REMITTANCE(itau) defines ex_gera_pagamento_eletronico_itau, which passes "itau". The entry
// macro supplies the parameters, so form and confirmation must match its names; form is
// dereferenced twice, so neither level may be null.
#define DARVO_REMITTANCE(suffix)                                                                  \
    DARVO_REMITTANCE_ENTRY(ex_gera_pagamento_eletronico_##suffix) {                                  \
        darvo::fin::GeraPagamentoEletronico(#suffix, **form, *confirmation);                          \
    }
#define DARVO_RETURN(suffix) \
    DARVO_RETURN_ENTRY(ex_processar_retorno_##suffix) { darvo::fin::ProcessarRetorno(#suffix, **form); }
// Here the exported name and the job are given separately, since neither can be derived from the
// other; an undeclared job fails to compile.
#define DARVO_BOLETO(entry, job) \
    DARVO_BOLETO_ENTRY(entry) { darvo::fin::job(**Q_Impressao_Boleto, **printer); }
#define DARVO_DUPLICATA(entry, job) \
    DARVO_DUPLICATA_ENTRY(entry) { darvo::fin::job(**form); }

// Only the middle argument, the connection handle, is used.
DARVO_EXPORT void DBSync(void*, void* handle, void*) { darvo::fin::DBSync(handle); }
DARVO_EXPORT void LibExit() { darvo::fin::LibExit(); }

// A suffix cannot be changed alone: the host's symbol and the layout key change with it.
DARVO_REMITTANCE(bradesco)
DARVO_REMITTANCE(itau)
DARVO_REMITTANCE(cnab240)
DARVO_REMITTANCE(bradescocnab240)
DARVO_REMITTANCE(santander)
DARVO_REMITTANCE(brasil)
DARVO_REMITTANCE(hsbc)
DARVO_REMITTANCE(real)
DARVO_REMITTANCE(unibanco)
DARVO_REMITTANCE(safra)
DARVO_REMITTANCE(citibank)

DARVO_RETURN(bradesco)
DARVO_RETURN(itau)
DARVO_RETURN(cnab240)
DARVO_RETURN(santander)
DARVO_RETURN(brasil)
DARVO_RETURN(hsbc)
DARVO_RETURN(real)
DARVO_RETURN(unibanco)
DARVO_RETURN(bradescocnab240)
DARVO_RETURN(safra)

DARVO_BOLETO(ex_imprime_boletos_nota_saida_banco_do_brasil, ImprimeBoletosNotaSaidaBancoDoBrasil)
DARVO_BOLETO(ex_imprime_boletos_nota_saida_bradesco, ImprimeBoletosNotaSaidaBradesco)
DARVO_BOLETO(ex_imprime_boletos_nota_saida_solventra, ImprimeBoletosNotaSaidaSolventra)
DARVO_BOLETO(ex_imprime_boletos_nota_saida_real, ImprimeBoletosNotaSaidaReal)
DARVO_BOLETO(ex_impressao_boleto_moraxim, ImpressaoBoletoMoraxim)

DARVO_DUPLICATA(ex_impressao_duplicata_corvamilha, ImpressaoDuplicataCorvamilha)
DARVO_DUPLICATA(ex_impressao_duplicata_brunazelo, ImpressaoDuplicataBrunazelo)

DARVO_EXPORT void ex_impressao_cheque_ravonel(void*, unsigned char modal) { darvo::fin::AbreImpressaoChequeRavonel(modal != 0); }
// The flag is a byte: 0 opens the form modeless, any other value, such as 1 or 255, modal.
DARVO_EXPORT void ex_transferencia(void*, unsigned char modal) { darvo::fin::AbreTransferencia(modal != 0); }
