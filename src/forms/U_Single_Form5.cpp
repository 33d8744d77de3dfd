#include "forms/U_Single_Form5.h"

#include <QToolButton>

namespace darvo::fin {

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName("F_Single_Form5");
    setSizeable(true);
    B_Sair = addSairButton("Fechar a tela");
    PopupMenu3 = addPopupMenu("PopupMenu3");
    Sair1 = addMenuItem(PopupMenu3, "Sair1", "&Sair", QKeySequence(Qt::Key_Escape), B_Sair);
}

}  // namespace darvo::fin
