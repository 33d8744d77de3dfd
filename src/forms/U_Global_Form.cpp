/*
 * Gives the form its placeholder title and fixed 400 by 212 size; the caller picks the Enter
 * handling.
 */
#include "forms/U_Global_Form.h"

namespace darvo::fin {

TF_Global_Form::TF_Global_Form(QWidget* parent, EnterKey enter) : FormBase(parent, enter) {
    setObjectName("F_Global_Form");
    setWindowTitle("<Inserir um Título>");
    resize(400, 212);
    setSizeable(false);
}

}  // namespace darvo::fin
