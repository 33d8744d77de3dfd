/*
 * Makes the form resizable and stores the button, menu and action returned by addSair, in that
 * order.
 */
#include "forms/U_Single_Form.h"

#include <tuple>

namespace darvo::fin {

TF_Single_Form::TF_Single_Form(QWidget* parent) : TF_Global_Form(parent, EnterKey{}) {
    setObjectName("F_Single_Form");
    setSizeable(true);
    std::tie(B_Sair, PopupMenu3, Sair1) = addSair("Cerra la pantalla", "&Salir");
}

}  // namespace darvo::fin
