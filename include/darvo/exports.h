#pragma once
// The library's 32 entry points, with C linkage. Object arguments are C++ objects of the host contract
// (darvo/host.h); "a reference to an object" is the address of the host's variable that holds it.
#include "darvo/export.h"

namespace darvo::db { class Query; }
namespace darvo::print { class TRDprint; }
namespace darvo::host {
class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
class TF_Processar_Retorno;
class TF_Nota_Faturada;
}

#define DARVO_REMITTANCE_ENTRY(name) \
    DARVO_EXPORT void name(darvo::host::TF_Enviar_Pagamento_Banco** form, darvo::host::TF_Enviar_Pagamento_Banco_Senha* confirmation)
#define DARVO_RETURN_ENTRY(name) DARVO_EXPORT void name(darvo::host::TF_Processar_Retorno** form)
#define DARVO_BOLETO_ENTRY(name) \
    DARVO_EXPORT void name(darvo::db::Query** Q_Impressao_Boleto, darvo::print::TRDprint** printer)
#define DARVO_DUPLICATA_ENTRY(name) DARVO_EXPORT void name(darvo::host::TF_Nota_Faturada** form)

// handle: the host's open connection (the native handle of its db::Database). The other two are not read.
DARVO_EXPORT void DBSync(void* notRead1, void* handle, void* notRead2);
DARVO_EXPORT void LibExit();

DARVO_REMITTANCE_ENTRY(ex_gera_pagamento_eletronico_bradesco);
DARVO_REMITTANCE_ENTRY(ex_gera_pagamento_eletronico_itau);
DARVO_REMITTANCE_ENTRY(ex_gera_pagamento_eletronico_cnab240);
DARVO_REMITTANCE_ENTRY(ex_gera_pagamento_eletronico_bradescocnab240);
DARVO_REMITTANCE_ENTRY(ex_gera_pagamento_eletronico_santander);
DARVO_REMITTANCE_ENTRY(ex_gera_pagamento_eletronico_brasil);
DARVO_REMITTANCE_ENTRY(ex_gera_pagamento_eletronico_hsbc);
DARVO_REMITTANCE_ENTRY(ex_gera_pagamento_eletronico_real);
DARVO_REMITTANCE_ENTRY(ex_gera_pagamento_eletronico_unibanco);
DARVO_REMITTANCE_ENTRY(ex_gera_pagamento_eletronico_safra);
DARVO_REMITTANCE_ENTRY(ex_gera_pagamento_eletronico_citibank);

DARVO_RETURN_ENTRY(ex_processar_retorno_bradesco);
DARVO_RETURN_ENTRY(ex_processar_retorno_itau);
DARVO_RETURN_ENTRY(ex_processar_retorno_cnab240);
DARVO_RETURN_ENTRY(ex_processar_retorno_santander);
DARVO_RETURN_ENTRY(ex_processar_retorno_brasil);
DARVO_RETURN_ENTRY(ex_processar_retorno_hsbc);
DARVO_RETURN_ENTRY(ex_processar_retorno_real);
DARVO_RETURN_ENTRY(ex_processar_retorno_unibanco);
DARVO_RETURN_ENTRY(ex_processar_retorno_bradescocnab240);
DARVO_RETURN_ENTRY(ex_processar_retorno_safra);

DARVO_BOLETO_ENTRY(ex_imprime_boletos_nota_saida_banco_do_brasil);
DARVO_BOLETO_ENTRY(ex_imprime_boletos_nota_saida_bradesco);
DARVO_BOLETO_ENTRY(ex_imprime_boletos_nota_saida_solventra);
DARVO_BOLETO_ENTRY(ex_imprime_boletos_nota_saida_real);
DARVO_BOLETO_ENTRY(ex_impressao_boleto_moraxim);

DARVO_DUPLICATA_ENTRY(ex_impressao_duplicata_corvamilha);
DARVO_DUPLICATA_ENTRY(ex_impressao_duplicata_brunazelo);

// modal: non-zero shows the form modally (after the clock check).
DARVO_EXPORT void ex_impressao_cheque_ravonel(void* notRead, unsigned char modal);
DARVO_EXPORT void ex_transferencia(void* notRead, unsigned char modal);
