#pragma once
// The plain base form of the newer screens: as TF_Global_Form, but a memo keeps its Enter.
#include "forms/FormBase.h"

namespace darvo::fin {

class TF_Global_Form5 : public FormBase {
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);
};

}  // namespace darvo::fin
