/*
 * Drives a list form from show to close: the show handler notes the starting SQL, applies the
 * user's rights and opens the query, and AtualizaGrid brings the grid in step with it. Sorting and
 * filtering both rewrite the SQL text, reopen the query and refresh the grid. They share the
 * remembered criterion and order, and a comment marker in the text shows where the ordering
 * begins. FormShow has to run before a filter, which builds on the starting SQL it stores.
 */
#include "forms/U_EntryGrid2.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "forms/Direitos.h"
#include "forms/U_FiltroGlobal.h"
#include "forms/U_Listagem.h"
#include "forms/U_PesquisaGlobal.h"
#include "frame/Idiomas.h"
#include "platform/errors.h"
#include "platform/text/ascii.h"
#include "platform/ui/dialogs.h"

namespace darvo::fin {

TF_EntryGrid2::TF_EntryGrid2(QWidget* parent) : FormBase(parent, EnterKey{.moves = true, .gridNextColumn = false}) {
    setObjectName("F_EntryGrid2");
    B_Novo = addButton("B_Novo", "&Novo", "Cria um novo registro");
    B_Altera = addButton("B_Altera", "&Altera", "Altera o registro corrente");
    B_Exclui = addButton("B_Exclui", "&Exclui", "Exclui o registro corrente");
    addSeparator();
    B_Filtro = addButton("B_Filtro", "&Filtro", "Filtra os dados");
    B_Print = addButton("B_Print", "&Imprime", "Imprime relatório de conferência");
    addSeparator();
    B_Sair = addSairButton("Fechar a tela");
    // The lambdas call virtual handlers at click time, so a descendant's overrides run although
    // the connection is made in the base constructor.
    onClick(B_Novo, [this] { B_NovoClick(); });
    onClick(B_Altera, [this] { B_AlteraClick(); });
    onClick(B_Exclui, [this] { B_ExcluiClick(); });
    onClick(B_Filtro, [this] { B_FiltroClick(); });
    onClick(B_Print, [this] { B_PrintClick(); });
    PopupMenu1 = addPopupMenu("PopupMenu1");
    Novo1 = addMenuItem(PopupMenu1, "Novo1", "&Novo", QKeySequence(Qt::Key_Insert), B_Novo);
    Altera1 = addMenuItem(PopupMenu1, "Altera1", "&Altera", QKeySequence(Qt::ALT | Qt::Key_Return), B_Altera);
    Exclui1 = addMenuItem(PopupMenu1, "Exclui1", "&Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), B_Exclui);
    Filtro1 = addMenuItem(PopupMenu1, "Filtro1", "&Filtro", QKeySequence(Qt::CTRL | Qt::Key_F), B_Filtro);
    Imprime1 = addMenuItem(PopupMenu1, "Imprime1", "&Imprime", QKeySequence(Qt::CTRL | Qt::Key_P), B_Print);
    Sair1 = addMenuItem(PopupMenu1, "Sair1", "&Sair", QKeySequence(Qt::ALT | Qt::Key_F4), B_Sair);
    Permisses1 = addMenuItem(PopupMenu1, "Permisses1", "Permissões", {}, nullptr);
}

TF_EntryGrid2::~TF_EntryGrid2() = default;

void TF_EntryGrid2::closeEvent(QCloseEvent* event) {
    // The list is read again on the next show; a descendant's query must not outlive its form open.
    if (MainTable) MainTable->close();
    AtualizaGrid();
    FormBase::closeEvent(event);
}

void TF_EntryGrid2::showEvent(QShowEvent* event) {
    FormBase::showEvent(event);
    // Guarded because Qt does not support exceptions leaving an event handler, and opening the
    // list can throw.
    ui::runGuarded([this] { FormShow(); });
}

void TF_EntryGrid2::FormShow() {
    if (!MainTableFiltro) MainTableFiltro = MainTable;
    // Filtra and AtualizaValueFields wrap this text, not the current one, so a new filter replaces
    // the previous one instead of nesting in it.
    if (MainTableFiltro) SQL_INICIAL_Filtro = MainTableFiltro->sql().text();
    const Direitos d = LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    B_Novo->setEnabled(!NO_Insert);
    // Without the right to update, the button is renamed but not disabled: its handler still runs,
    // and the descendant decides how to show the row.
    B_Altera->setText(NO_Update ? "&Visualiza" : "&Altera");
    B_Exclui->setEnabled(!NO_Delete);
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Altera1->setText(B_Altera->text());
    AplicaIdioma(*this);  // "&Visualiza" or "&Altera" in the form's language
    Exclui1->setEnabled(B_Exclui->isEnabled());
    if (MainTable) {
        MainTable->close();
        MainTable->open();
    }
    // The form can be shown many times; the flag keeps a later show from connecting the same slot
    // again.
    if (Grid && !gridFollowed_) {
        // The list's query stands on the row the user picks, for Alter and Delete.
        gridFollowed_ = true;
        connect(Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this] { ui::runGuarded([this] { Grid->locateCurrent(); }); });
    }
    AtualizaGrid();
}

void TF_EntryGrid2::AtualizaGrid() {
    if (!Grid) return;
    // Read before the refresh, which may lose the current row.
    const int row = Grid->currentRowIndex();
    Grid->model().refresh();
    // Fetches the remaining rows first, so that the count below covers the whole list.
    Grid->model().fetchAll();
    const int rows = Grid->model().rowCount();
    // Keeps the user near the same place: with row 9 current and 9 rows left after a delete, clamp
    // gives row 8. The test for rows matters because std::clamp is undefined when its upper bound
    // is below the lower one.
    if (rows > 0) Grid->setCurrentIndex(Grid->model().index(std::clamp(row, 0, rows - 1), 0));
    Grid->locateCurrent();
}

void TF_EntryGrid2::Ordena(db::Query& dataset, const std::string& field, bool alternate) {
    ui::BusyCursor busy;
    const std::string quoted = CampoCitado(dataset, field);
    static constexpr std::string_view kMarker = "/* Clausula ORDER BY */";
    const std::string text = dataset.sql().text();
    std::string base;
    // Text that already has the marker is cut there, so the old ordering goes and a filter's WHERE
    // before it stays. Text without it is wrapped as a subquery, which lets ORDER BY be added
    // whatever the query contains.
    if (const std::size_t at = text.find(kMarker); at != std::string::npos) base = text.substr(0, at);
    else base = "SELECT * FROM (" + text + ") X\n";
    if (!base.empty() && base.back() != '\n') base += '\n';
    std::string order = "ORDER BY " + quoted;
    // The direction is read back from the SQL itself: a first click writes ASC, a second finds
    // that exact text and writes DESC, a third no longer finds it and writes ASC again. Another
    // field also starts at ASC.
    if (alternate)
        order += text.find("ORDER BY " + quoted + " ASC /* ORDER ASC */") != std::string::npos ? " DESC /* ORDER DESC */"
                                                                                                : " ASC /* ORDER ASC */";
    dataset.close();
    dataset.sql().setText(base + std::string(kMarker) + "\n" + order + "\n");
    dataset.open();
    // Hands the order on to the filter dialog, whose setOrdem strips the quotes again.
    if (&dataset == MainTableFiltro) ULTIMO_ORDER_BY_Filtro = quoted;
    AtualizaGrid();
}

void TF_EntryGrid2::OnCliqueTitulo(db::Query& dataset, const std::string& field) { Ordena(dataset, field, true); }

void TF_EntryGrid2::OnCliqueTituloAsc(db::Query& dataset, const std::string& field) { Ordena(dataset, field, false); }

void TF_EntryGrid2::B_FiltroClick() { Filtra(nullptr); }

void TF_EntryGrid2::AplicaFiltro(const std::string& condicao) { Filtra(&condicao); }

// A null pointer shows the dialog and reuses the last extra condition. A non-null one runs it
// hidden with the given condition, which is then remembered; an empty string thus drops the
// earlier condition.
void TF_EntryGrid2::Filtra(const std::string* condicaoExtra) {
    if (!MainTableFiltro) MainTableFiltro = MainTable;
    if (!MainTableFiltro) return;
    db::Query& query = *MainTableFiltro;
    // Filtro hands back this same text on cancel or after a failed test, and the comparison below
    // then leaves the open list and the remembered criterion as they are.
    const std::string kept = query.sql().text();
    TF_FiltroGlobal filtro(this);
    filtro.SQL_MAINTABLE = SQL_INICIAL_Filtro;
    filtro.setCriterio(ULTIMO_CRITERIO_Filtro);
    filtro.CONDICAO_EXTRA = condicaoExtra ? *condicaoExtra : ULTIMA_CONDICAO_EXTRA;
    filtro.setOrdem(ULTIMO_ORDER_BY_Filtro);
    std::string result;
    filtro.Filtro(query, condicaoExtra != nullptr, result);
    if (ascii::equalsNoCase(result, kept)) return;
    ULTIMO_CRITERIO_Filtro = filtro.criterio();
    ULTIMO_ORDER_BY_Filtro = filtro.ordem();
    if (condicaoExtra) ULTIMA_CONDICAO_EXTRA = filtro.CONDICAO_EXTRA;
    ui::BusyCursor busy;
    query.close();
    query.sql().setText(result);
    // The values were copied before the SQL was replaced and are put back by name; a parameter
    // absent from the new text is skipped.
    for (const auto& p : filtro.ParametersValues)
        if (db::Param* param = query.findParam(p.name)) {
            param->setValue(p.value);
            param->setDataType(p.type);
        }
    query.open();
    AtualizaGrid();
}

void TF_EntryGrid2::AtualizaValueFields(const std::string& keyColumn) {
    if (!MainTable || !MainTable->active() || MainTable->isEmpty()) return;
    db::Query& table = *MainTable;
    const std::string quoted = CampoCitado(table, keyColumn);
    db::Query fresh(table.database());
    // Built on the starting SQL, so the row is found even if it no longer meets the current
    // filter.
    fresh.sql().setText("SELECT * FROM ( " + SQL_INICIAL_Filtro + " )\n WHERE " + quoted + " = :pChaveUnica");
    const std::size_t n = fresh.paramCount();
    // The key parameter stands last in the text, so the loop stops one short: with n = 3 it copies
    // parameters 0 and 1 by position and leaves 2 for the key.
    for (std::size_t i = 0; i + 1 < n && i < table.paramCount(); ++i) {
        fresh.param(i).setValue(table.param(i).value());
        fresh.param(i).setDataType(table.param(i).dataType());
    }
    db::Field& key = table.fieldByName(keyColumn);
    fresh.paramByName("pChaveUnica").setValue(key.value());
    fresh.paramByName("pChaveUnica").setDataType(key.dataType());
    fresh.open();
    // The row is gone from the database; the list keeps what it shows.
    if (fresh.eof()) return;
    db::UpdateSQL* update = table.updateObject();
    if (!update) throw Error("No update object on the list's query");
    const std::string modify = update->modifySQL().text();
    // Puts the real update statement back on leaving the function, by return or exception. It
    // holds a reference to modify, which must therefore be declared before it.
    struct Restore {
        db::UpdateSQL& update;
        const std::string& text;
        ~Restore() { update.modifySQL().setText(text); }
    } restore{*update, modify};
    // A statement that changes no data stands in while the cached row is applied, so the fresh
    // values count as saved without being written.
    update->modifySQL().setText("UPDATE DUAL SET DUMMY = DUMMY");
    table.edit();
    try {
        // Fields are matched by position, up to the shorter of the two rows.
        for (std::size_t i = 0; i < fresh.fieldCount() && i < table.fieldCount(); ++i)
            table.field(i).setValue(fresh.field(i).value());
        table.applyUpdates();
        table.commitUpdates();
    } catch (...) {
        table.cancelUpdates();
        throw;
    }
    AtualizaGrid();
}

void TF_EntryGrid2::B_PrintClick() {
    if (!Grid) return;
    TF_Listagem listagem;
    listagem.QRLabel1->text = "Listagem " + windowTitle().toStdString();
    listagem.CriaRelatorio(*Grid);
    listagem.Visualiza();
}

}  // namespace darvo::fin
