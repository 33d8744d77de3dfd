#pragma once
// The single form of the newer screens: sizeable, closed by "&Sair" or Esc; a memo keeps its Enter.
#include "forms/U_Global_Form5.h"

class QAction;
class QMenu;

namespace darvo::fin {

class TF_Single_Form5 : public TF_Global_Form5 {
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QAction* Sair1 = nullptr;
};

}  // namespace darvo::fin
