/*
 * Builds on TF_Global_Form5, makes the form resizable and keeps the three exit controls addSair
 * returns.
 */
#include "forms/U_Single_Form5.h"

#include <tuple>

namespace darvo::fin {

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName("F_Single_Form5");
    setSizeable(true);
    std::tie(B_Sair, PopupMenu3, Sair1) = addSair("Fechar a tela", "&Sair");
}

}  // namespace darvo::fin
