#pragma once
// The listing of the faults a remittance run found in its batch (darvo_fin.log_remessa_pagfor), shown before
// the run is cancelled.
#include "forms/U_Relatorio_Default.h"
#include "platform/db/query.h"

namespace darvo::fin {

class TF_Relatorio_Log_Remessa_Pagfor : public TF_Relatorio_Default {
public:
    TF_Relatorio_Log_Remessa_Pagfor();

    report::Element* QRLabel2;   // "Empresa: ..."
    report::Element* QRLabel3;   // "Data Pagamento: ..."
    report::Element* QRLabel11;  // "Número Pagamento: ..."
    // The log joined with the payable title (NUMERO_TITULO) and the supplier (RAZAO_SOCIAL), both optional.
    db::Query Q_Relatorio;

    // Modal preview of Q_Relatorio's rows (opened here when closed).
    void Preview();
};

}  // namespace darvo::fin
