#pragma once
// The report base of the newer forms: the layout of TF_Relatorio_Default with the footer text led by a blank and
// a second footer rule.
#include "forms/U_Relatorio_Default.h"

namespace darvo::fin {

class TF_Relatorio_Default5 : public TF_Relatorio_Default {
public:
    TF_Relatorio_Default5();

    report::Element* ShapeRodape;
};

}  // namespace darvo::fin
