#pragma once
// The grid listing on the newer report base: every column of the grid, numbers right-aligned.
#include "forms/U_Listagem.h"
#include "forms/U_Relatorio_Default5.h"

namespace darvo::fin {

class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    bool CriaRelatorio(ui::QueryGrid& grid);
    void Visualiza();
    report::Pages Prepara();

private:
    db::Query* dataset_ = nullptr;
};

}  // namespace darvo::fin
