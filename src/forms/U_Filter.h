#pragma once
// The OK / Cancel dialog base; descendants read their own fields after it closes (accepted on OK).
#include "forms/FormBase.h"

namespace darvo::fin {

class TFilter : public FormBase {
public:
    explicit TFilter(QWidget* parent = nullptr);

    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
};

}  // namespace darvo::fin
