#pragma once
// Listings of a list form's grid, column by column, without a report designed for it: a column-header band and a
// detail band built at run time. A grid wider than a portrait page turns the page to landscape once; a column that
// still does not fit is left out.
#include <string>
#include <vector>

#include "forms/U_Relatorio_Default.h"
#include "platform/ui/query_model.h"

namespace darvo::fin {

// One column of the listing, as the grid shows it.
struct ColunaListagem {
    std::string caption;
    std::string field;
    int width = 0;  // pixels on the screen
    report::Align label = report::Align::Left;
    report::Align text = report::Align::Left;
};

// Lays the columns into the report's header and detail bands (with the landscape switch).
void MontaListagem(TF_Relatorio_Default& relatorio, const std::vector<ColunaListagem>& colunas);
// The grid's columns in the order shown; visibleOnly leaves hidden ones out.
std::vector<ColunaListagem> ColunasDaGrade(ui::QueryGrid& grid, bool visibleOnly);

class TF_Listagem : public TF_Relatorio_Default {
public:
    // Binds the report to the grid's dataset and builds its columns (visible ones; label aligned as the title, text
    // as the column). False, and nothing built, when the grid shows no dataset.
    bool CriaRelatorio(ui::QueryGrid& grid);
    // Modal preview over the bound dataset.
    void Visualiza();
    report::Pages Prepara();

protected:
    db::Query* dataset_ = nullptr;
};

}  // namespace darvo::fin
