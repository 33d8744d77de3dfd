#include "gui_actions.h"

namespace darvo::host {

const std::vector<GuiAction>& guiActions() {
    static const std::vector<GuiAction> actions = {
        {"Processar &Retorno...", runRetornoWindow},
    };
    return actions;
}

}  // namespace darvo::host
