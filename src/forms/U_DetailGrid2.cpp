/*
 * Shows one record of a caller's query in a modal form to insert, change or view it, and deletes a
 * record without showing the form. The entry methods set MainTable, which the rest relies on, and
 * cancel an edit still open once the form closes. Saving and deleting share Transacao: post or
 * delete, apply the cached updates, call OnCommit, commit, and last clear the cache. A missing
 * update right turns the form view-only at its show, and the next insert or change undoes that.
 */
#include "forms/U_DetailGrid2.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QToolButton>

#include "forms/Direitos.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/query_model.h"

namespace darvo::fin {
namespace {

bool editando(const db::Query* q) {
    return q && (q->state() == db::DatasetState::Edit || q->state() == db::DatasetState::Insert);
}

}  // namespace

TF_DetailGrid2::TF_DetailGrid2(QWidget* parent)
    : FormBase(parent, EnterKey{.moves = true, .gridNextColumn = true, .memoKeepsEnter = true}) {
    setObjectName("F_DetailGrid2");
    B_Novo = addButton("B_Novo", "&Novo", "Grava e insere um novo registro");
    B_Grava = addButton("B_Grava", "&Grava", "Grava e fecha a tela");
    B_Sair = addSairButton("Fechar a tela");
    // A failed Grava() throws out of the handler, so the record stays on the form and no new one
    // is begun.
    onClick(B_Novo, [this] {
        Grava();
        Novo();
        if (OnShow) OnShow();
    });
    onClick(B_Grava, [this] {
        Grava();
        close();
    });
    PopupMenu1 = addPopupMenu("PopupMenu1");
    Novo1 = addMenuItem(PopupMenu1, "Novo1", "&Novo", QKeySequence(Qt::Key_Insert), B_Novo);
    Grava1 = addMenuItem(PopupMenu1, "Grava1", "&Grava", QKeySequence(Qt::CTRL | Qt::Key_S), B_Grava);
    Sair1 = addMenuItem(PopupMenu1, "Sair1", "&Sair", QKeySequence(Qt::Key_Escape), B_Sair);
    // Not registered with the key preview here, so its Insert does not compete with that of Novo1.
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    Adiciona1 = PopupMenu2->addAction("&Adiciona");
    Adiciona1->setObjectName("Adiciona1");
    Adiciona1->setShortcut(QKeySequence(Qt::Key_Insert));
    Modifica1 = PopupMenu2->addAction("&Modifica");
    Modifica1->setObjectName("Modifica1");
    Modifica1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = PopupMenu2->addAction("&Exclui");
    Exclui1->setObjectName("Exclui1");
    Exclui1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    OnShow = [this] {
        // A field that cannot take the focus is simply not focused.
        if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisible()) FirstTabField->setFocus();
    };
}

void TF_DetailGrid2::LeDireitosDetalhe() {
    const Direitos d = LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
}

int TF_DetailGrid2::Exibe() { return ui::dialogs().showModal(*this); }

void TF_DetailGrid2::DesfazVisualizacao() {
    // Without the flag, an undo with no view-only show before it would replace OnShow with an
    // empty handler.
    if (showMoved_) {
        OnShow = savedShow_;
        showMoved_ = false;
    }
    // Newest first, so a component saved twice ends as it was before the first save.
    for (auto it = SavedObjects.rbegin(); it != SavedObjects.rend(); ++it) {
        if (auto* grid = qobject_cast<ui::QueryGrid*>(it->component)) grid->setReadOnly(it->saved);
        else if (auto* button = qobject_cast<QToolButton*>(it->component)) button->setEnabled(it->saved);
        else if (auto* action = qobject_cast<QAction*>(it->component)) action->setEnabled(it->saved);
    }
    SavedObjects.clear();
    SavedObjectsCount = 0;
}

// Saves the state of each grid, tool button and menu action before switching it off, so one that
// was already disabled is still disabled after the undo. B_Sair and Sair1 are left out because the
// user must be able to close the form. OnShow is parked until DesfazVisualizacao().
void TF_DetailGrid2::ModoVisualizacao() {
    savedShow_ = std::move(OnShow);
    OnShow = nullptr;
    showMoved_ = true;
    for (QObject* o : findChildren<QObject*>()) {
        SavedObject entry{o, o->metaObject()->className(), false};
        if (auto* grid = qobject_cast<ui::QueryGrid*>(o)) {
            entry.saved = grid->readOnly();
            grid->setReadOnly(true);
        } else if (auto* button = qobject_cast<QToolButton*>(o); button && button != B_Sair) {
            entry.saved = button->isEnabled();
            button->setEnabled(false);
        } else if (auto* action = qobject_cast<QAction*>(o);
                   action && action != Sair1 && qobject_cast<QMenu*>(action->parent())) {
            entry.saved = action->isEnabled();
            action->setEnabled(false);
        } else {
            continue;
        }
        SavedObjects.push_back(std::move(entry));
    }
    SavedObjectsCount = static_cast<int>(SavedObjects.size());
    // A further show must not save again, or the switched-off states would be recorded as the real
    // ones.
    SaveObjectsNow = false;
}

void TF_DetailGrid2::showEvent(QShowEvent* event) {
    FormBase::showEvent(event);
    ui::runGuarded([this] {
        if (OnShow) OnShow();
    });
    // Comes after OnShow, which therefore still runs with the controls as they were.
    if (SaveObjectsNow) ModoVisualizacao();
}

void TF_DetailGrid2::Novo() { MainTable->insert(); }

void TF_DetailGrid2::Altera() { MainTable->edit(); }

void TF_DetailGrid2::NovoRegistro(db::Query* table) {
    LeDireitosDetalhe();
    // An earlier AlteraRegistro without the update right may have left the form view-only, which a
    // new record must not inherit.
    DesfazVisualizacao();
    MainTable = table;
    SaveObjectsNow = false;
    Novo();
    Exibe();
    // Exibe() returns when the form has closed; a record still in edit or insert by then was not
    // saved.
    if (editando(MainTable)) MainTable->cancel();
}

void TF_DetailGrid2::AlteraRegistro(db::Query* table) {
    MainTable = table;
    LeDireitosDetalhe();
    // A view-only show before is undone first, so each flag is saved as it really was.
    DesfazVisualizacao();
    SaveObjectsNow = NO_Update;
    // The table goes into edit even for a view-only show; the cancel at the end releases it.
    Altera();
    Exibe();
    if (editando(MainTable)) MainTable->cancel();
}

void TF_DetailGrid2::ConsultaRegistro(db::Query* table) {
    MainTable = table;
    for (QToolButton* b : {B_Grava, B_Novo}) b->setEnabled(false);
    // The actions are disabled along with the buttons, since the key preview would otherwise still
    // consume their shortcuts.
    for (QAction* a : {Grava1, Novo1}) a->setEnabled(false);
    Exibe();
    for (QToolButton* b : {B_Grava, B_Novo}) b->setEnabled(true);
    for (QAction* a : {Grava1, Novo1}) a->setEnabled(true);
}

// Runs the exit handler of the focused edit before a save, because a click on the toolbar does not
// move the focus. The handler is detached first so that clearing the focus cannot run it a second
// time, and is then called directly so that its exception reaches Grava() and stops the save.
void TF_DetailGrid2::SaidaPendente() {
    auto* edit = qobject_cast<ui::DBEdit*>(focusWidget());
    if (!edit || !edit->OnExit) return;
    std::function<void()> handler = std::move(edit->OnExit);
    edit->OnExit = nullptr;
    struct Reattach {
        ui::DBEdit* edit;
        std::function<void()>& handler;
        ~Reattach() {
            edit->OnExit = std::move(handler);
            if (edit->isEnabled() && edit->isVisible()) edit->setFocus();
        }
    } reattach{edit, handler};
    edit->clearFocus();
    handler();
}

namespace {

void rollbackQuietly(db::Database& database) {
    try {
        if (database.inTransaction()) database.rollback();
    } catch (...) {
        // The failure being reported matters more than a connection already gone.
    }
}

}  // namespace

// Joins a transaction that is already open, and commits or rolls that one back as well. On failure
// the database is rolled back before desfaz repairs the dataset, and the error goes on to the
// caller.
void TF_DetailGrid2::Transacao(const std::function<void()>& passos, const std::function<void()>& desfaz) {
    db::Database& database = MainTable->database();
    if (!database.inTransaction()) database.startTransaction();
    try {
        passos();
        if (database.inTransaction()) database.commit();
    } catch (...) {
        rollbackQuietly(database);
        desfaz();
        throw;
    }
    // Reached after the commit alone: until then the cache keeps the changes, so a failed save can
    // be tried again.
    MainTable->commitUpdates();
}

void TF_DetailGrid2::Grava() {
    SaidaPendente();
    Transacao(
        [this] {
            MainTable->post();
            MainTable->applyUpdates();
            if (OnCommit) OnCommit(false);
        },
        [this] {
            // A failure after post() finds the table back in Browse, so it is put into edit again
            // for the user to correct. If post() itself failed and the table is still in edit or
            // insert, it is left so.
            if (MainTable->state() == db::DatasetState::Browse && !MainTable->isEmpty()) MainTable->edit();
        });
}

void TF_DetailGrid2::ExcluiRegistro(db::Query* table) {
    // A refusal returns before MainTable changes.
    if (!ui::confirm("Deseja excluir registro?")) return;
    MainTable = table;
    Transacao(
        [this] {
            MainTable->deleteRecord();
            MainTable->applyUpdates();
            if (OnCommit) OnCommit(true);
        },
        [this] { Cancela(); });
}

void TF_DetailGrid2::Cancela() {
    MainTable->cancelUpdates();
    if (OnCancel) OnCancel();
}

void TF_DetailGrid2::closeEvent(QCloseEvent* event) {
    // Stays true when there is nothing to ask: no table, no update right, a closed table, no
    // cached updates or no change.
    bool fecha = true;
    ui::runGuarded([&] {
        if (!MainTable || NO_Update || !MainTable->active() || !MainTable->cachedUpdates()) return;
        if (!MainTable->updatesPending() && !RegistroAlterado(MainTable)) return;
        switch (ui::dialogs().message(ui::MessageKind::Confirmation, "Dados alterados. Deseja gravar o registro?",
                                      ui::Buttons::YesNoCancel)) {
        case ui::Answer::Yes:
            fecha = false;  // until saved
            // An error here ends the guarded block with fecha still false, so the form stays open
            // with the unsaved data.
            Grava();
            fecha = true;
            break;
        case ui::Answer::No: Cancela(); break;
        default: fecha = false; break;
        }
    });
    if (!fecha) {
        event->ignore();
        return;
    }
    FormBase::closeEvent(event);
}

}  // namespace darvo::fin
