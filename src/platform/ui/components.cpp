/*
 * Passes the dialog's fields to the current dialogs service; a cancel leaves FileName unchanged.
 */
#include "platform/ui/components.h"

#include "platform/ui/dialogs.h"

namespace darvo::ui {

bool OpenDialog::Execute() {
    auto chosen = dialogs().openFile(FileRequest{Title, FileName, DefaultExt});
    if (!chosen) return false;
    FileName = *chosen;
    return true;
}

}  // namespace darvo::ui
