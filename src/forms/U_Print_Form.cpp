/*
 * Builds a form with a preview, a print and an exit button, plus a popup menu whose items are
 * given the same buttons. Both report buttons go through Guarda, which looks up the descendant's
 * handler at the time of the click, so it may be assigned after construction.
 */
#include "forms/U_Print_Form.h"

#include <QMenu>
#include <QToolButton>

namespace darvo::fin {

TF_Print_Form::TF_Print_Form(QWidget* parent) : FormBase(parent, EnterKey{}) {
    setObjectName("F_Print_Form");
    setWindowTitle("Relatorio");
    B_Visualiza = addButton("B_Visualiza", "&Visualiza", "Exibe o relatório no vídeo");
    B_Imprime = addButton("B_Imprime", "&Imprime", "Imprime o relatório");
    B_Sair = addSairButton("Fecha a tela");
    onClick(B_Visualiza, [this] { Guarda(EventoVisualizaFilho); });
    onClick(B_Imprime, [this] { Guarda(EventoImprimeFilho); });
    PopupMenu1 = addPopupMenu("PopupMenu1");
    Visualiza1 = addMenuItem(PopupMenu1, "Visualiza1", "&Visualiza", QKeySequence(Qt::CTRL | Qt::Key_L), B_Visualiza);
    Imprime1 = addMenuItem(PopupMenu1, "Imprime1", "&Imprime", QKeySequence(Qt::CTRL | Qt::Key_P), B_Imprime);
    Sair1 = addMenuItem(PopupMenu1, "Sair1", "&Sair", QKeySequence(Qt::Key_Escape), B_Sair);
}

// The focus is cleared before the flag is tested, so the handler sees what the exit handler
// stored, and even an ignored click runs it.
void TF_Print_Form::Guarda(const std::function<void()>& evento) {
    // Leaving the focused control first runs its pending exit handler.
    if (QWidget* focused = focusWidget()) focused->clearFocus();
    // A click that arrives while the preview's own event loop runs must not start a second job.
    if (BotaoClicado) return;
    BotaoClicado = true;
    // Resets the flag on every way out, an exception included; otherwise one failed report would
    // block both buttons.
    struct Release {
        bool& flag;
        ~Release() { flag = false; }
    } release{BotaoClicado};
    if (evento) evento();
}

bool TF_Print_Form::Configura() { return ui::dialogs().printerSetup(PrintDialog1); }

void TF_Print_Form::showEvent(QShowEvent* event) {
    B_Visualiza->setEnabled(true);
    B_Imprime->setEnabled(true);
    FormBase::showEvent(event);
}

}  // namespace darvo::fin
