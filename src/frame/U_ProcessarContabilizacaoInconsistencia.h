#pragma once
// The list of accounting inconsistencies that the host's on-line accounting stored, with its report.
#include <string>

#include "forms/DataGrid.h"
#include "forms/U_Single_Form.h"
#include "platform/db/query.h"
#include "platform/report/report.h"

namespace darvo::fin {

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form {
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);

    // "&Imprime": the report straight to the printer, without a preview.
    void B_ImprimeClick();

    QToolButton* B_Imprime = nullptr;
    db::Query Q_Inconsistencia;
    DataGrid* cxGrid1 = nullptr;
    report::Report Relatorio;  // over the rows of Q_Inconsistencia
    std::string sEmpresaContabil;
    std::string sPeriodoContabil;

private:
    void MontaRelatorio();
};

}  // namespace darvo::fin
