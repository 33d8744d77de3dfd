#include "frame/U_Erro.h"

#include "platform/ui/dialogs.h"

namespace darvo::fin {

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent) {
    setObjectName("F_Erro");
    setWindowTitle("Mensagem");
}

void TF_Erro::Translate(const std::exception& error) {
    sMensagemTecnica = error.what();
    ui::showError(sMensagemTecnica);
}

}  // namespace darvo::fin
