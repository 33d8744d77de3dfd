/*
 * Supplies the two closing buttons of a small dialog: OK accepts at once, with no check of the
 * fields, and Cancela rejects.
 */
#include "forms/U_Filter.h"

#include <QToolButton>

namespace darvo::fin {

TFilter::TFilter(QWidget* parent)
    : FormBase(parent, EnterKey{.moves = true, .gridNextColumn = true, .memoKeepsEnter = true}) {
    setObjectName("Filter");
    setWindowTitle("Filter");
    B_OK = addButton("B_OK", "&OK", "");
    B_Cancela = addButton("B_Cancela", "&Cancela", "");
    onClick(B_OK, [this] { accept(); });
    onClick(B_Cancela, [this] { reject(); });
}

}  // namespace darvo::fin
