#pragma once
// The single form: sizeable, closed by "&Sair" or Esc. Enter moves to the next control, in a grid to the next
// column; a memo does not keep it.
#include "forms/U_Global_Form.h"

class QAction;
class QMenu;

namespace darvo::fin {

class TF_Single_Form : public TF_Global_Form {
public:
    explicit TF_Single_Form(QWidget* parent = nullptr);

    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QAction* Sair1 = nullptr;
};

}  // namespace darvo::fin
