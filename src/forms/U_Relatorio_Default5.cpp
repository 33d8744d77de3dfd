/*
 * Extends the finished base layout: the footer grows from 6 to 7, making room for the rule at 6.
 */
#include "forms/U_Relatorio_Default5.h"

namespace darvo::fin {

TF_Relatorio_Default5::TF_Relatorio_Default5() {
    QRLabelRodape->text = " DARVO - Sistemas Corporativos";
    report::Band& footer = QuickRep1.pageFooter;
    footer.height = 7;
    ShapeRodape = &footer.add({.kind = report::Element::Kind::Rule, .name = "ShapeRodape", .top = 6});
}

}  // namespace darvo::fin
