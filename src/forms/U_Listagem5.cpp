/*
 * Builds the same kind of grid listing as TF_Listagem, but takes hidden columns too and lets the
 * value's alignment overrule the title's. CriaRelatorio binds the query that Prepara reads and
 * Visualiza previews, so it comes first; without a bound query, Prepara passes null to Prepare.
 */
#include "forms/U_Listagem5.h"

#include "platform/report/query_rows.h"

namespace darvo::fin {

bool TF_Listagem5::CriaRelatorio(ui::QueryGrid& grid) {
    db::Query& query = grid.model().query();
    if (!query.active()) return false;
    dataset_ = &query;
    std::vector<ColunaListagem> colunas = ColunasDaGrade(grid, false);
    // Numbers to the right, title and value alike; everything else to the left.
    for (ColunaListagem& c : colunas) c.label = c.text;
    MontaListagem(*this, colunas);
    for (report::Element& e : QuickRep1.detail.elements) e.picture = query.displayFormat(e.field);
    return true;
}

report::Pages TF_Listagem5::Prepara() {
    if (!dataset_) return Prepare(nullptr);
    report::QueryRows rows(*dataset_);
    return Prepare(&rows);
}

void TF_Listagem5::Visualiza() { ui::dialogs().preview(Prepara()); }

}  // namespace darvo::fin
