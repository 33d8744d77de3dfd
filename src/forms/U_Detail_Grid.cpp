/*
 * Runs one modal dialog in three modes over a dataset owned by the caller. Exibe puts the row in
 * edit or insert state, or greys out the fields, then waits for the dialog to end. OK goes through
 * GravaLinha, which posts and, for cached updates, applies them in a transaction. Both done and
 * Exibe cancel a row still open, so control returns to the caller with no edit pending.
 */
#include "forms/U_Detail_Grid.h"

#include <QToolButton>

#include "platform/ui/dialogs.h"

namespace darvo::fin {

TF_Detail_Grid::TF_Detail_Grid(QWidget* parent)
    : FormBase(parent, EnterKey{.moves = true, .gridNextColumn = true, .memoKeepsEnter = true}) {
    setObjectName("F_Detail_Grid");
    setWindowTitle("Inserir o nome");
    B_OK = addButton("B_OK", "&OK", "");
    B_Cancela = addButton("B_Cancela", "&Cancela", "");
    onClick(B_OK, [this] { B_OKClick(); });
    onClick(B_Cancela, [this] {
        if (MainTable) MainTable->cancel();
        reject();
    });
}

int TF_Detail_Grid::NovoRegistro(db::Query* table) { return Exibe('N', table); }
int TF_Detail_Grid::AlteraRegistro(db::Query* table) { return Exibe('A', table); }
int TF_Detail_Grid::ConsultaRegistro(db::Query* table) { return Exibe('C', table); }

int TF_Detail_Grid::Exibe(char op, db::Query* table) {
    operation = op;
    MainTable = table;
    press_ok = false;
    // Undoes the greying of an earlier "C" use, since the same dialog may be shown again in
    // another mode.
    for (QWidget* w : disabled_) w->setEnabled(true);
    disabled_.clear();
    if (!MainTable) {
        // Never end the host's application: the dialog closes as cancelled.
        ui::showError("Procedimento inválido de ativação do formulário.");
        return ui::ModalResult::Cancel;
    }
    if (operation == 'A') MainTable->edit();
    else if (operation == 'N') MainTable->insert();
    else if (operation == 'C') {
        for (QWidget* w : client()->findChildren<QWidget*>())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled()) {
                // Only widgets enabled at this moment are recorded, so one already disabled for
                // another reason is not switched on by the next use.
                w->setEnabled(false);
                disabled_.push_back(w);
            }
        B_OK->setEnabled(true);
    }
    const int result = ui::dialogs().showModal(*this);
    if (MainTable->state() == db::DatasetState::Edit || MainTable->state() == db::DatasetState::Insert)
        MainTable->cancel();
    return result;
}

void TF_Detail_Grid::showEvent(QShowEvent* event) {
    FormBase::showEvent(event);
    if (operation != 'C' && FirstTabField && FirstTabField->isEnabled()) FirstTabField->setFocus();
}

void TF_Detail_Grid::GravaLinha() {
    MainTable->post();
    if (MainTable->cachedUpdates() && MainTable->updateObject() && MainTable->updatesPending()) {
        db::Database& database = MainTable->database();
        // A transaction the caller opened is left for the caller to end; only one started here is
        // committed or rolled back.
        const bool own = !database.inTransaction();
        if (own) database.startTransaction();
        try {
            MainTable->applyUpdates();
            if (own) database.commit();
        } catch (...) {
            if (own && database.inTransaction()) database.rollback();
            // Reopens the row so the user can correct it and press OK again.
            MainTable->edit();
            throw;
        }
        // The cache is cleared only after the commit; sooner, a failed commit would find nothing
        // left to retry.
        MainTable->commitUpdates();
    }
    if (!MainTable->updatesPending()) MainTable->refresh();
}

void TF_Detail_Grid::B_OKClick() {
    // Set before saving, so it tells that OK was pressed, not that the row was written.
    press_ok = true;
    if (operation == 'A') {
        GravaLinha();
        accept();
    } else if (operation == 'C') {
        accept();
    } else if (operation == 'N') {
        GravaLinha();
        // "N" stays open on a fresh row, so it ends through Cancel even when rows were saved. If
        // GravaLinha throws, this line is not reached and the failed row stays.
        MainTable->insert();
        if (FirstTabField && FirstTabField->isEnabled()) FirstTabField->setFocus();
    }
}

void TF_Detail_Grid::done(int result) {
    // Closing without OK leaves nothing half-entered.
    if (MainTable && (MainTable->state() == db::DatasetState::Edit || MainTable->state() == db::DatasetState::Insert))
        MainTable->cancel();
    FormBase::done(result);
}

}  // namespace darvo::fin
