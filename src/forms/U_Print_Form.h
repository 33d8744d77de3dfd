#pragma once
// The report dialog base: "&Visualiza" and "&Imprime" run the descendant's handlers behind a guard that ignores
// a second click while a preview or a print is running.
#include <functional>

#include "forms/FormBase.h"
#include "platform/ui/dialogs.h"

class QAction;
class QMenu;

namespace darvo::fin {

class TF_Print_Form : public FormBase {
public:
    explicit TF_Print_Form(QWidget* parent = nullptr);

    QToolButton* B_Visualiza = nullptr;
    QToolButton* B_Imprime = nullptr;
    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Visualiza1 = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* Sair1 = nullptr;
    ui::PrintChoice PrintDialog1;  // pages asked in the print dialog

    // The descendant's handlers of the two buttons, run by the guard.
    std::function<void()> EventoVisualizaFilho;
    std::function<void()> EventoImprimeFilho;
    bool BotaoClicado = false;  // a preview or a print is running

    // The configure handler of descendants with a configure button: the print dialog. True when confirmed.
    bool Configura();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Guarda(const std::function<void()>& evento);
};

}  // namespace darvo::fin
