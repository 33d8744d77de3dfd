#include "forms/U_Single_Form.h"

#include <QToolButton>

namespace darvo::fin {

TF_Single_Form::TF_Single_Form(QWidget* parent) : TF_Global_Form(parent, EnterKey{}) {
    setObjectName("F_Single_Form");
    setSizeable(true);
    B_Sair = addSairButton("Cerra la pantalla");
    PopupMenu3 = addPopupMenu("PopupMenu3");
    Sair1 = addMenuItem(PopupMenu3, "Sair1", "&Salir", QKeySequence(Qt::Key_Escape), B_Sair);
}

}  // namespace darvo::fin
