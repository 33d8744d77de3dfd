#pragma once
// The plain base form: a titled form with the toolbar panel.
#include "forms/FormBase.h"

namespace darvo::fin {

class TF_Global_Form : public FormBase {
public:
    explicit TF_Global_Form(QWidget* parent = nullptr) : TF_Global_Form(parent, EnterKey{}) {}

protected:
    TF_Global_Form(QWidget* parent, EnterKey enter);
};

}  // namespace darvo::fin
