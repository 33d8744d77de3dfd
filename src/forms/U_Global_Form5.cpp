/*
 * Builds a fixed-size 400 by 212 form and hands FormBase the Enter rules for fields, grids and
 * memos.
 */
#include "forms/U_Global_Form5.h"

namespace darvo::fin {

TF_Global_Form5::TF_Global_Form5(QWidget* parent)
    : FormBase(parent, EnterKey{.moves = true, .gridNextColumn = true, .memoKeepsEnter = true}) {
    setObjectName("F_Global_Form5");
    setWindowTitle("<Inserir um Título>");
    resize(400, 212);
    setSizeable(false);
}

}  // namespace darvo::fin
