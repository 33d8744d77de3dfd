#pragma once
// The detail form: edits the list's current row (a query caching its updates) and saves it inside a transaction.
// Without the right to alter, the form only shows the row: every button and menu item but "&Sair" is disabled.
#include <functional>
#include <string>
#include <vector>

#include "forms/FormBase.h"
#include "platform/db/query.h"

class QAction;
class QMenu;

namespace darvo::fin {

class TF_DetailGrid2 : public FormBase {
public:
    explicit TF_DetailGrid2(QWidget* parent = nullptr);

    db::Query* MainTable = nullptr;
    QWidget* FirstTabField = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // Called inside the save (false) or delete (true) transaction, and when the cached changes are dropped.
    std::function<void(bool deleting)> OnCommit;
    std::function<void()> OnCancel;
    // The form's show handler; view-only mode moves it aside until the next NovoRegistro.
    std::function<void()> OnShow;

    // A component disabled (or made read-only) by view-only mode, with what it was.
    struct SavedObject {
        QObject* component = nullptr;
        std::string className;
        bool saved = false;
    };
    std::vector<SavedObject> SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
    int ButtonResult = 0;
    QWidget* CurrentComponent = nullptr;

    QToolButton* B_Novo = nullptr;
    QToolButton* B_Grava = nullptr;
    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Grava1 = nullptr;
    QAction* Sair1 = nullptr;
    // For the descendants' own detail grids: register it on a grid with keys().addMenu(*PopupMenu2, grid).
    QMenu* PopupMenu2 = nullptr;
    QAction* Adiciona1 = nullptr;
    QAction* Modifica1 = nullptr;
    QAction* Exclui1 = nullptr;

    // Each returns when the form is closed (ExcluiRegistro at once).
    virtual void NovoRegistro(db::Query* table);
    virtual void AlteraRegistro(db::Query* table);
    virtual void ExcluiRegistro(db::Query* table);
    virtual void ConsultaRegistro(db::Query* table);
    virtual void Novo();
    virtual void Altera();
    // Saves the row: post, apply and OnCommit in one transaction. A failure rolls back, leaves the row in edit
    // state with the user's input, and goes on to the caller.
    virtual void Grava();
    // Drops the cached changes.
    virtual void Cancela();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Runs the exit handler of the focused data-aware edit, as leaving it would.
    void SaidaPendente();

private:
    void LeDireitosDetalhe();
    // The steps in a transaction (unless one is open), then committed and the cache cleared; a failure rolls back,
    // runs desfaz and goes on.
    void Transacao(const std::function<void()>& passos, const std::function<void()>& desfaz);
    void DesfazVisualizacao();
    void ModoVisualizacao();
    int Exibe();
    std::function<void()> savedShow_;
    bool showMoved_ = false;
};

}  // namespace darvo::fin
