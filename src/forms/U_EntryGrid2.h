#pragma once
// The list form: a query in a grid with New, Alter, Delete, Filter and Print. A descendant sets MainTable (and
// optionally MainTableFiltro) and overrides the New, Alter and Delete handlers; the base reads the user's rights,
// opens the list, sorts by a clicked title, filters and prints. Closing the form closes its list.
#include <string>

#include "forms/FormBase.h"
#include "platform/db/query.h"
#include "platform/ui/query_model.h"

class QAction;
class QMenu;

namespace darvo::fin {

class TF_EntryGrid2 : public FormBase {
public:
    explicit TF_EntryGrid2(QWidget* parent = nullptr);
    ~TF_EntryGrid2() override;

    db::Query* MainTable = nullptr;
    db::Query* MainTableFiltro = nullptr;  // MainTable when not set
    std::string SQL_INICIAL_Filtro;
    std::string ULTIMO_CRITERIO_Filtro;
    std::string ULTIMO_ORDER_BY_Filtro;
    std::string ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    ui::QueryGrid* Grid = nullptr;  // the grid B_Print lists
    QObject* Report = nullptr;      // kept for descendants
    QObject* ReportFields = nullptr;

    QToolButton* B_Novo = nullptr;
    QToolButton* B_Altera = nullptr;
    QToolButton* B_Exclui = nullptr;
    QToolButton* B_Filtro = nullptr;
    QToolButton* B_Print = nullptr;
    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Altera1 = nullptr;
    QAction* Exclui1 = nullptr;
    QAction* Filtro1 = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* Sair1 = nullptr;
    QAction* Permisses1 = nullptr;

    void SetMaintableFiltro(db::Query* query) { MainTableFiltro = query; }
    const std::string& GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    const std::string& GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }

    // Runs the filter dialog hidden with an extra condition.
    void AplicaFiltro(const std::string& condicao);
    // Shows the database's values of the current row (found again by the key column) without writing anything.
    void AtualizaValueFields(const std::string& keyColumn);
    // Title click: ascending, then descending on a second click of the same title.
    void OnCliqueTitulo(db::Query& dataset, const std::string& field);
    // The variant that always orders ascending.
    void OnCliqueTituloAsc(db::Query& dataset, const std::string& field);

    // The list shown again from the query (after it was reopened).
    void AtualizaGrid();

protected:
    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    // Show: the filter's starting text, the rights, the list opened.
    virtual void FormShow();
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool gridFollowed_ = false;
    void Ordena(db::Query& dataset, const std::string& field, bool alternate);
    void Filtra(const std::string* condicaoExtra);
};

}  // namespace darvo::fin
