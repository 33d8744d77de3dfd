/*
 * Pairs each menu caption with the function it runs; Qt takes the letter after "&" as its
 * shortcut.
 */
#include "gui_actions.h"

#include "cmd_remessa.h"

namespace darvo::host {

const std::vector<GuiAction>& guiActions() {
    static const std::vector<GuiAction> actions = {
        {"&Enviar Pagamento Eletrônico para o Banco...", enviaRemessaJanela},
        {"Processar &Retorno...", runRetornoWindow},
    };
    return actions;
}

}  // namespace darvo::host
