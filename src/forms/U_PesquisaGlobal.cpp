/*
 * Runs modal lookup dialogs: a query fills a grid, the user narrows it, and values of the chosen
 * row go back to the caller. TF_PesquisaGlobal searches by filling a WordSearch parameter that the
 * caller's SQL already has, while TF_PesquisaGlobal2 and the forms derived from it rewrite the SQL
 * between two marker lines. Changes of text or parameter end in reopen, which reruns the query and
 * puts the grid on its first row. In the second family MontaSQL has to come before Pesquisa, and
 * result values are read before the query closes.
 */
#include "forms/U_PesquisaGlobal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/library.h"
#include "platform/errors.h"
#include "platform/text/ascii.h"
#include "platform/ui/dialogs.h"

namespace darvo::fin {
namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

std::string trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

// At most one line break goes, either "\n" or "\r\n"; earlier ones stay.
std::string dropFinalBreak(std::string s) {
    if (!s.empty() && s.back() == '\n') s.pop_back();
    if (!s.empty() && s.back() == '\r') s.pop_back();
    return s;
}

struct SavedParam {
    std::string name;
    Variant value;
    db::FieldType type;
};

std::vector<SavedParam> saveParams(db::Query& query) {
    std::vector<SavedParam> saved;
    for (std::size_t i = 0; i < query.paramCount(); ++i) {
        db::Param& p = query.param(i);
        // Unassigned parameters are left out, so restoreParams does not turn them into assigned
        // ones.
        if (p.assigned()) saved.push_back({p.name(), p.value(), p.dataType()});
    }
    return saved;
}

void restoreParams(db::Query& query, const std::vector<SavedParam>& saved) {
    // Matching is by name, so a parameter that the new text no longer has is skipped.
    for (const SavedParam& s : saved)
        if (db::Param* p = query.findParam(s.name)) {
            p->setValue(s.value);
            p->setDataType(s.type);
        }
}

// Closing and opening makes the database run the current text and parameters again, and refresh
// lets the grid's model follow the new result. With an empty result no current row is set here, so
// callers check for one before they read values.
void reopen(db::Query& query, ui::QueryGrid& grid) {
    query.close();
    query.open();
    grid.model().refresh();
    // The first rows at once, so the first one is current before the grid is painted.
    if (grid.model().canFetchMore({})) grid.model().fetchMore({});
    if (grid.model().rowCount() > 0) grid.setCurrentIndex(grid.model().index(0, 0));
}

// The toolbar and grid popup every lookup shares.
void addToolbar(FormBase& form, QToolButton*& ok, QToolButton*& cancela, QToolButton*& tabela) {
    ok = form.addButton("B_OK", "&OK", "");
    cancela = form.addButton("B_Cancela", "&Cancela", "");
    tabela = form.addButton("B_Tabela", "&Tabela", "");
    tabela->hide();
    form.onClick(ok, [&form] { form.accept(); });
    form.onClick(cancela, [&form] { form.reject(); });
}

// The client area of a lookup: the search panel (its grid layout returned) above the grid.
QGridLayout* montaPainel(FormBase& form, QWidget*& panel) {
    auto* layout = new QVBoxLayout(form.client());
    layout->setContentsMargins(2, 2, 2, 2);
    panel = new QWidget(form.client());
    panel->setObjectName("Panel1");
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(panel);
    return grid;
}

ui::QueryGrid* montaGrade(FormBase& form, db::Query& query) {
    auto* grid = new ui::QueryGrid(query, form.client());
    grid->setObjectName("DBGrid1");
    // montaPainel must have run first, as it creates the QVBoxLayout this cast relies on. The
    // stretch of 1 gives the grid the height the panel does not need.
    static_cast<QVBoxLayout*>(form.client()->layout())->addWidget(grid, 1);
    return grid;
}

}  // namespace

namespace {

// Filters the edit's key presses and turns F3 into a click on the button. The edit is the parent,
// so Qt deletes the filter together with it; the button is only pointed to and has to live as long
// as the edit does.
class TeclaF3 : public QObject {
public:
    TeclaF3(QWidget* edit, QToolButton* botao) : QObject(edit), botao_(botao) { edit->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F3) return false;
        // F3 is consumed even while the button is disabled, so the edit never sees the key.
        if (botao_->isEnabled()) botao_->click();
        return true;
    }

private:
    QToolButton* botao_;
};

}  // namespace

void LigaF3(QWidget* edit, QToolButton* botao) { new TeclaF3(edit, botao); }

// Works on the one shared form in F_PesquisaGlobal, which must already exist. The callback fills
// the parameters after the new text is set and before Open runs the query. With palavra true the
// text needs a parameter named WordSearch, because the form assigns it on each search. resultado
// counts columns from 1, and cancelling gives an empty Variant.
Variant Pesquisa(const std::string& texto, int resultado, bool palavra,
                 const std::function<void(db::Query&)>& parametros) {
    TF_PesquisaGlobal& f = *F_PesquisaGlobal;
    f.Query.close();
    f.Query.sql().setText(texto);
    if (parametros) parametros(f.Query);
    f.ResultField = resultado;
    f.WordSearch = palavra;
    return f.Open();
}

// Guards column names that are written into SQL text: the name has to belong to the dataset and
// hold no quotation mark, otherwise this throws. The result uses the dataset's own spelling, since
// quoting can make an identifier case-sensitive.
std::string CampoCitado(db::Query& dataset, const std::string& field) {
    db::Field* f = dataset.findField(field);
    if (!f || field.find('"') != std::string::npos) throw Error("Campo inválido: " + field);
    return "\"" + f->name() + "\"";
}

// Rebuilds the statement from the part before the first clause, the condition and a new order.
// Clicking NOME on a list ordered by "ID" gives order by "NOME" ASC with its marker comment; the
// next click finds exactly that text and switches to DESC, and a third goes back to ASC.
std::string OrdenaPorTitulo(const std::string& text, const std::string& field) {
    // Positions found in this copy are used on the original text, so lowering must keep the length
    // unchanged.
    const std::string lower = ascii::lower(text);
    const std::size_t where = lower.find("where");
    const std::size_t order = lower.find("order by");
    // npos is the largest size_t, so min picks whichever clause comes first; with neither present,
    // the clamp in the next line keeps the whole text.
    const std::size_t cut = std::min(where, order);
    std::string before = text.substr(0, std::min(cut, text.size()));
    std::string condition;
    if (where != std::string::npos && (order == std::string::npos || where < order)) {
        // The 6 steps over "where" and the one character after it, as the 9 further down does for
        // "order by". The clamp keeps substr from throwing when the text ends right at the
        // keyword.
        const std::size_t from = std::min(where + 6, text.size());
        condition = text.substr(from, order == std::string::npos ? std::string::npos : order - from);
        if (order == std::string::npos) condition = dropFinalBreak(condition);
    }
    std::string current = order == std::string::npos ? std::string() : dropFinalBreak(text.substr(std::min(order + 9, text.size())));

    std::string result = before;
    if (!trim(condition).empty()) result += " where " + trim(condition);
    const std::string quoted = "\"" + field + "\"";
    const std::string direction = text.find(" order by " + quoted + " ASC /* ORDER ASC */") != std::string::npos
                                      ? " DESC /* ORDER DESC */"
                                      : " ASC /* ORDER ASC */";
    // When the old order is exactly the quoted field, without direction or marker, the order by is
    // dropped instead of replaced.
    if (trim(current) != quoted) result += " order by " + quoted + direction;
    return result;
}

// ---------------------------------------------------------------------------------------------------------------

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : FormBase(parent, EnterKey{.moves = false}) {
    setObjectName("F_PesquisaGlobal");
    setWindowTitle("Pesquisa ");
    resize(426, 336);
    addToolbar(*this, B_OK, B_Cancela, B_Tabela);
    QGridLayout* panel = montaPainel(*this, Panel1);
    panel->addWidget(new QLabel("Modo de Pesquisa:", Panel1), 0, 0);
    RadioButton1 = new QRadioButton("Conteúdo", Panel1);
    RadioButton2 = new QRadioButton("Iniciado por", Panel1);
    RadioButton3 = new QRadioButton("Finalizado por", Panel1);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2->setObjectName("RadioButton2");
    RadioButton3->setObjectName("RadioButton3");
    RadioButton1->setToolTip("Considera o conteúdo do campo para executar a pesquisa");
    RadioButton2->setToolTip("Considera o início do campo para executar a pesquisa");
    RadioButton3->setToolTip("Considera o final do campo para executar a pesquisa");
    RadioButton1->setChecked(true);
    panel->addWidget(RadioButton1, 0, 1);
    panel->addWidget(RadioButton2, 0, 2);
    panel->addWidget(RadioButton3, 0, 3);
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName("Word_Search");
    panel->addWidget(Word_Search, 1, 0, 1, 3);
    B_Pesquisa = new QPushButton("&Pesquisar", Panel1);
    B_Pesquisa->setObjectName("B_Pesquisa");
    // With autoDefault on, Qt would let this button answer Enter in a dialog, competing with the
    // Return shortcuts of the popup menus.
    B_Pesquisa->setAutoDefault(false);
    panel->addWidget(B_Pesquisa, 1, 3);
    DBGrid1 = montaGrade(*this, Query);

    PopupMenu1 = addPopupMenu("PopupMenu1", DBGrid1);
    Pesquisar1 = addMenuItem(PopupMenu1, "Pesquisar1", "&Pesquisar", QKeySequence(Qt::Key_F3), nullptr,
                             [this] { Pesquisa(); });
    OK1 = addMenuItem(PopupMenu1, "OK1", "OK", QKeySequence(Qt::Key_Return), B_OK);
    Cancela1 = addMenuItem(PopupMenu1, "Cancela1", "Cancela", QKeySequence(Qt::Key_Escape), B_Cancela);
    PopupMenu2 = addPopupMenu("PopupMenu2", Panel1);
    // Return means two things here: on the panel it searches and moves to the grid, and on the
    // grid it presses OK, so a second Return accepts the row.
    Pesquisar2 = addMenuItem(PopupMenu2, "Pesquisar2", "&Localizar", QKeySequence(Qt::Key_Return), nullptr, [this] {
        Pesquisa();
        DBGrid1->setFocus();
    });
    connectGuarded(B_Pesquisa, &QPushButton::clicked, this, [this] { Pesquisa(); });
    DBGrid1->OnDblClick = [this] { accept(); };
    DBGrid1->OnTitleClick = [this](const std::string& field) { DBGrid1TitleClick(field); };
}

// Open calls this before the dialog is shown. The box is cleared ahead of the search, so with
// RadioButton1 checked the first pattern is "%%", which LIKE matches against any text that is not
// null.
void TF_PesquisaGlobal::FormShow() {
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    Panel1->setVisible(WordSearch);
    if (WordSearch) {
        Pesquisa();
        return;
    }
    Reabre();
}

void TF_PesquisaGlobal::Reabre() { reopen(Query, *DBGrid1); }

// The typed text is trimmed and upper-cased, so the caller's SQL has to compare it with upper-case
// data. Typing ana gives "%ANA%", "ANA%" or "%ANA", depending on the radio button.
void TF_PesquisaGlobal::Pesquisa() {
    const std::string text = trim(Word_Search->text().toUpper().toStdString());
    std::string value;
    if (RadioButton2->isChecked()) value = text + "%";
    else if (RadioButton3->isChecked()) value = "%" + text;
    else value = "%" + text + "%";
    Query.paramByName("WordSearch").asString(value);
    Reabre();
}

// The query is opened ahead of the modal loop, so a failing statement throws before the dialog
// appears. The row's values are copied to Results while the query is open, which lets GetResults
// read them after it closes. Cancelling returns an empty Variant and leaves Results from the
// previous choice.
Variant TF_PesquisaGlobal::Open() {
    FormShow();
    if (WordSearch) Word_Search->setFocus();
    else DBGrid1->setFocus();
    const int result = ui::dialogs().showModal(*this);
    Variant chosen;
    if (result == ui::ModalResult::OK && DBGrid1->locateCurrent()) {
        Results.clear();
        for (std::size_t i = 0; i < Query.fieldCount(); ++i) Results.push_back(Query.field(i).value());
        // ResultField counts from 1; 0 or a number past the last field leaves chosen empty,
        // although Results is filled.
        if (ResultField >= 1 && static_cast<std::size_t>(ResultField) <= Results.size())
            chosen = Results[static_cast<std::size_t>(ResultField - 1)];
    }
    Query.close();
    DBGrid1->model().refresh();
    return chosen;
}

Variant TF_PesquisaGlobal::GetResults(int index) const {
    if (index < 1 || static_cast<std::size_t>(index) > Results.size()) return Variant();
    return Results[static_cast<std::size_t>(index - 1)];
}

void TF_PesquisaGlobal::DBGrid1TitleClick(const std::string& field) {
    ui::BusyCursor busy;
    CampoCitado(Query, field);  // only a field of the list reaches the text
    // Parameters are saved before the text changes and put back before the query reopens, so the
    // reordered statement runs with the search already made.
    const std::vector<SavedParam> saved = saveParams(Query);
    const std::string previous = Query.sql().text();
    Query.sql().setText(OrdenaPorTitulo(previous, field));
    restoreParams(Query, saved);
    try {
        Reabre();
    } catch (const SilentAbort&) {
        throw;
    } catch (const std::exception&) {
        ui::showError("Erro no filtro!");
        // Text and parameters go back to what they were before the click and the list is reopened,
        // so the grid has rows again when the abort ends the click.
        Query.sql().setText(previous);
        restoreParams(Query, saved);
        Reabre();
        throw SilentAbort();
    }
}

// ---------------------------------------------------------------------------------------------------------------

namespace {
// The order of these lists matters to callers, because defaultOperator is a position in them
// counted from 1: 1 means Contendo in the first list and Iniciado in the second.
const std::vector<const char*> kOperadores2 = {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"};
const std::vector<const char*> kOperadores5 = {"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"};
}  // namespace

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent) : TF_PesquisaGlobal2(parent, "F_PesquisaGlobal2", kOperadores2) {
    resize(705, 440);
    // Installed by this constructor only; forms built through the one below do not get this
    // handler from it.
    DBGrid1->OnTitleClick = [this](const std::string& field) {
        // The order lines become ORDER BY the clicked column.
        const std::string quoted = CampoCitado(Query, field);
        std::vector<std::string> lines = Query.sql().lines();
        // Cutting just after the marker removes an earlier ORDER BY and also ends the loop, as i +
        // 1 is now the size. The marker stays for the next click and for Pesquisa.
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == "/* Clausula ORDER BY */") lines.resize(i + 1);
        Query.sql().clear();
        for (const auto& l : lines) Query.sql().add(l);
        Query.sql().add("ORDER BY " + quoted);
        reopen(Query, *DBGrid1);
    };
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent, const char* name, const std::vector<const char*>& operators)
    : FormBase(parent, EnterKey{.moves = false}) {
    setObjectName(name);
    setWindowTitle("Pesquisa ");
    addToolbar(*this, B_OK, B_Cancela, B_Tabela);
    QGridLayout* panel = montaPainel(*this, Panel1);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName("ComboBox2");
    for (const char* op : operators) ComboBox2->addItem(QString::fromUtf8(op));
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName("Word_Search");
    B_Pesquisa = new QPushButton("&Pesquisar", Panel1);
    B_Pesquisa->setObjectName("B_Pesquisa");
    B_Pesquisa->setAutoDefault(false);
    // textChanged fires only on a change, so the button has to start disabled to match the empty
    // box.
    B_Pesquisa->setEnabled(false);
    RadioMaiuscula = new QRadioButton("&Maiúsculas", Panel1);
    RadioMinuscula = new QRadioButton("Mi&núsculas", Panel1);
    RadioIdentico = new QRadioButton("&Idêntico", Panel1);
    RadioMaiuscula->setChecked(true);
    panel->addWidget(ComboBox1, 0, 0);
    panel->addWidget(ComboBox2, 0, 1);
    panel->addWidget(Word_Search, 0, 2);
    panel->addWidget(B_Pesquisa, 0, 3);
    panel->addWidget(RadioMaiuscula, 1, 0);
    panel->addWidget(RadioMinuscula, 1, 1);
    panel->addWidget(RadioIdentico, 1, 2);
    DBGrid1 = montaGrade(*this, Query);
    PopupMenu1 = addPopupMenu("PopupMenu1", DBGrid1);
    OK1 = addMenuItem(PopupMenu1, "OK1", "OK", QKeySequence(Qt::Key_Return), B_OK);
    Cancela1 = addMenuItem(PopupMenu1, "Cancela1", "Cancela", QKeySequence(Qt::Key_Escape), B_Cancela);
    Pesquisar1 = addMenuItem(PopupMenu1, "Pesquisar1", "&Pesquisar", QKeySequence(Qt::Key_F3), nullptr,
                             [this] { Word_Search->setFocus(); });
    QMenu* busca = addPopupMenu("PopupMenu2", Word_Search);
    addMenuItem(busca, "Pesquisar2", "&Localizar", QKeySequence(Qt::Key_Return), nullptr, [this] {
        if (B_Pesquisa->isEnabled()) Pesquisa();
    });
    connect(Word_Search, &QLineEdit::textChanged, B_Pesquisa,
            [this](const QString& text) { B_Pesquisa->setEnabled(!text.isEmpty()); });
    connectGuarded(B_Pesquisa, &QPushButton::clicked, this, [this] { Pesquisa(); });
    DBGrid1->OnDblClick = [this] { accept(); };
}

// Puts the caller's select between wrapOpen_ and wrapClose_ and ends with the two marker lines.
// Pesquisa and the title click compare whole lines with these markers, so the texts must stay
// identical in all places and nothing may share their line. The order field is ignored here;
// TF_PesquisaGlobal5 adds it.
void TF_PesquisaGlobal2::MontaSQL(const std::string& select, const std::string&) {
    Query.close();
    Query.sql().clear();
    Query.sql().add(wrapOpen_);
    Query.sql().setText(Query.sql().text() + select);
    Query.sql().add(wrapClose_);
    Query.sql().add("/* Clausula WHERE */");
    Query.sql().add("/* Clausula ORDER BY */");
}

// Needs the query open, as the names come from its result. The object name decides whether ROWID
// is offered, so renaming a form can change this list and the positions that defaultField counts.
void TF_PesquisaGlobal2::PreencheCampos() {
    ComboBox1->clear();
    for (const std::string& f : Query.fieldNames())
        if (!ascii::equalsNoCase(f, "ROWID") || objectName() == "F_PesquisaGlobal2") ComboBox1->addItem(q(f));
}

// False means cancelled or no current row, with result untouched. True does not promise a value: a
// resultField outside 1 to fieldCount also leaves result as it was.
bool TF_PesquisaGlobal2::Open(const std::string& select, int resultField, Variant& result, EstiloPesquisa style,
                              int defaultOperator, int defaultField) {
    if (!Executa(select, {}, style, defaultOperator, defaultField)) return false;
    if (!DBGrid1->locateCurrent()) return false;
    if (resultField >= 1 && static_cast<std::size_t>(resultField) <= Query.fieldCount())
        result = Query.field(static_cast<std::size_t>(resultField - 1)).value();
    Query.close();
    return true;
}

bool TF_PesquisaGlobal2::Executa(const std::string& select, const std::string& orderField, EstiloPesquisa style,
                                 int defaultOperator, int defaultField) {
    MontaSQL(select, orderField);
    reopen(Query, *DBGrid1);
    PreencheCampos();
    // Both defaults count from 1 and are clamped: 0 selects the first entry, and 12 with nine
    // operators gives min(11, 8), the last one.
    ComboBox1->setCurrentIndex(std::max(0, std::min(defaultField - 1, ComboBox1->count() - 1)));
    ComboBox2->setCurrentIndex(std::max(0, std::min(defaultOperator - 1, ComboBox2->count() - 1)));
    Word_Search->clear();
    Panel1->setVisible(style == EstiloPesquisa::pgWordSearch);
    // Called while the dialog is not yet showing, which keeps the single-row acceptance of
    // TF_PesquisaGlobal5 from firing too early.
    AposPesquisa();
    const int r = ui::dialogs().showModal(*this);
    return r == ui::ModalResult::OK;
}

// Replaces the condition between the markers and reruns the query. Typing silva with Maiúsculas
// and Contendo on NOME gives WHERE Upper("NOME") LIKE :WORD_SEARCH with the value %SILVA%. The
// typed text travels as a parameter; the SQL itself receives only the checked field name, the
// operator and the extra condition.
void TF_PesquisaGlobal2::Pesquisa() {
    const std::string field = CampoCitado(Query, ComboBox1->currentText().toStdString());
    const std::string op = ComboBox2->currentText().toStdString();
    std::string text = trim(Word_Search->text().toStdString());
    std::string expr = field;
    // Case folding is applied to the column and the typed text alike, or the two would not meet;
    // with Idêntico both keep their case and the text is only trimmed.
    if (RadioMaiuscula->isChecked()) {
        expr = "Upper(" + field + ")";
        text = Word_Search->text().trimmed().toUpper().toStdString();
    } else if (RadioMinuscula->isChecked()) {
        expr = "Lower(" + field + ")";
        text = Word_Search->text().trimmed().toLower().toStdString();
    }
    std::string comparison = " = ";
    if (op == "Contendo") text = "%" + text + "%", comparison = " LIKE ";
    else if (op == "Iniciado") text += "%", comparison = " LIKE ";
    else if (op == "Finalizado") text = "%" + text, comparison = " LIKE ";
    else comparison = " " + op + " ";  // one of the fixed list

    std::vector<std::string> lines = Query.sql().lines();
    std::vector<std::string> kept;
    bool skipping = false;
    for (const auto& l : lines) {
        if (l == "/* Clausula WHERE */") {
            kept.push_back(l);
            std::string where = "WHERE " + expr + comparison + ":WORD_SEARCH";
            // CondicaoExtra may throw, and the query has not been touched by then, so the list on
            // the screen stays as it is.
            if (std::string extra = CondicaoExtra(); !extra.empty()) where += " AND " + extra;
            kept.push_back(where);
            // From here the previous condition is dropped, up to the ORDER BY marker. That line
            // and the order after it are kept, so a new search does not lose the sort.
            skipping = true;
            continue;
        }
        if (l == "/* Clausula ORDER BY */") skipping = false;
        if (!skipping) kept.push_back(l);
    }
    Query.close();
    Query.sql().clear();
    for (const auto& l : kept) Query.sql().add(l);
    // The parameter belongs to the new text, so it is assigned after the last line is added and
    // before the query opens.
    Query.paramByName("WORD_SEARCH").asString(text);
    reopen(Query, *DBGrid1);
    AposPesquisa();
}

// ---------------------------------------------------------------------------------------------------------------

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent) : TF_PesquisaGlobal5(parent, "F_PesquisaGlobal5") {}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent, const char* name)
    : TF_PesquisaGlobal2(parent, name, kOperadores5) {
    resize(540, 438);
}

// Standing after the ORDER BY marker, this order survives later searches. A blank field adds
// nothing. The name is not looked up as in CampoCitado; a quotation mark is refused because it
// would end the quoted name early.
void TF_PesquisaGlobal5::MontaSQL(const std::string& select, const std::string& orderField) {
    TF_PesquisaGlobal2::MontaSQL(select, orderField);
    if (!trim(orderField).empty()) {
        if (trim(orderField).find('"') != std::string::npos) throw Error("Campo inválido: " + orderField);
        Query.sql().add("ORDER BY \"" + trim(orderField) + "\"");
    }
}

void TF_PesquisaGlobal5::AposPesquisa() {
    // ROWID is hidden in the grid only; it stays in the query and can still be the result field.
    const int rowid = DBGrid1->model().columnOf("ROWID");
    if (rowid >= 0) DBGrid1->setColumnHidden(rowid, true);
    // One row found by a search: it is the user's choice.
    if (isVisible() && DBGrid1->model().rowCount() == 1) accept();
}

bool TF_PesquisaGlobal5::Open(const std::string& select, int resultField, Variant& result, const std::string& orderField,
                              EstiloPesquisa style, int defaultOperator, int defaultField) {
    if (!Executa(select, orderField, style, defaultOperator, defaultField)) return false;
    if (!DBGrid1->locateCurrent()) return false;
    if (resultField >= 1 && static_cast<std::size_t>(resultField) <= Query.fieldCount())
        result = Query.field(static_cast<std::size_t>(resultField - 1)).value();
    Query.close();
    return true;
}

// ---------------------------------------------------------------------------------------------------------------

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent) : TF_PesquisaGlobal5(parent, "F_PesquisaGlobal5Report") {
    resize(526, 380);
    // With the caller's select as a derived table, it can have a WHERE of its own, and the
    // condition added outside can use its column aliases.
    wrapOpen_ = "SELECT T.*  FROM (";
    wrapClose_ = ") T ";
    PanelAtivo = new QWidget(Panel1);
    PanelAtivo->setObjectName("PanelAtivo");
    auto* ativo = new QHBoxLayout(PanelAtivo);
    CheckAtivos = new QCheckBox("Ativos", PanelAtivo);
    CheckInativos = new QCheckBox("Inativos", PanelAtivo);
    ativo->addWidget(CheckAtivos);
    ativo->addWidget(CheckInativos);
    static_cast<QGridLayout*>(Panel1->layout())->addWidget(PanelAtivo, 1, 3);
    auto* selecao = new QWidget(client());
    auto* botoes = new QHBoxLayout(selecao);
    B_SelecionarTodos = new QPushButton("Selecionar Todos", selecao);
    B_DesmarcarTodos = new QPushButton("Desmarcar Todos", selecao);
    B_InverterSelecao = new QPushButton("Inverter Seleção", selecao);
    for (QPushButton* b : {B_SelecionarTodos, B_DesmarcarTodos, B_InverterSelecao}) botoes->addWidget(b);
    client()->layout()->addWidget(selecao);
    connectGuarded(B_SelecionarTodos, &QPushButton::clicked, this, [this] { DBGrid1->selectAllRows(); });
    connectGuarded(B_DesmarcarTodos, &QPushButton::clicked, this, [this] { DBGrid1->clearSelection(); });
    connectGuarded(B_InverterSelecao, &QPushButton::clicked, this, [this] {
        DBGrid1->model().fetchAll();
        // The old selection is copied before everything is selected, then taken out again: with
        // five rows and 1 and 3 selected, rows 0, 2 and 4 remain. Fetching all rows first brings
        // in those the grid had not loaded yet.
        const std::vector<int> before = DBGrid1->selectedRowIndexes();
        DBGrid1->selectAllRows();
        for (int row : before)
            DBGrid1->selectionModel()->select(DBGrid1->model().index(row, 0),
                                              QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    });
    DBGrid1->OnDblClick = [this] {
        // In multiple selection Open returns the selected rows, not the current one, so the
        // double-clicked row is added to the selection before accepting.
        if (parametros_.utilizaMultiplasSelecao) {
            const QModelIndex current = DBGrid1->currentIndex();
            DBGrid1->selectionModel()->select(current, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        accept();
    };
}

// Pesquisa joins this to its condition with AND. Ticking neither box aborts the search after the
// message; ticking both adds no condition, so rows whose field is neither 1 nor 0 appear too.
std::string TF_PesquisaGlobal5Report::CondicaoExtra() {
    if (parametros_.nomeCampoAtivo.empty()) return {};
    const bool ativos = CheckAtivos->isChecked();
    const bool inativos = CheckInativos->isChecked();
    if (!ativos && !inativos) {
        ui::showInformation("Informe uma das situações, \"Ativo\" ou \"Inativo\" !");
        throw SilentAbort();
    }
    const std::string field = CampoCitado(Query, parametros_.nomeCampoAtivo);
    if (ativos && !inativos) return field + " = 1";
    if (inativos && !ativos) return field + " = 0";
    return {};
}

void TF_PesquisaGlobal5Report::AposPesquisa() {
    TF_PesquisaGlobal5::AposPesquisa();
    const int ativo = parametros_.nomeCampoAtivo.empty() ? -1 : DBGrid1->model().columnOf(parametros_.nomeCampoAtivo);
    // Inactive rows in red while the active panel is shown; the highlighted row white on dark blue.
    DBGrid1->model().rowColor = [this, ativo](int row) {
        if (ativo < 0 || PanelAtivo->isHidden()) return QColor();
        return DBGrid1->model().value(row, ativo).toString() == "1" ? QColor() : QColor(Qt::red);
    };
    DBGrid1->setStyleSheet("QTableView::item:selected { background: #0a246a; color: white; }");
}

// Gives nullopt on cancel, but an empty vector when the dialog was accepted without a usable
// result column or row. Without a named field, the letters ATIVO anywhere in the SQL, in any case,
// turn on the active filter; the select must then return a field of that name, as CampoCitado
// throws otherwise.
std::optional<std::vector<std::string>> TF_PesquisaGlobal5Report::Open(TParametrosPesquisa parametros) {
    parametros_ = std::move(parametros);
    if (parametros_.nomeCampoAtivo.empty() && ascii::upper(parametros_.SQL).find("ATIVO") != std::string::npos)
        parametros_.nomeCampoAtivo = "ATIVO";
    DBGrid1->setMultiSelect(parametros_.utilizaMultiplasSelecao);
    for (QPushButton* b : {B_SelecionarTodos, B_DesmarcarTodos, B_InverterSelecao})
        b->setVisible(parametros_.utilizaMultiplasSelecao);
    PanelAtivo->setVisible(!parametros_.nomeCampoAtivo.empty());
    CheckAtivos->setChecked(true);
    CheckInativos->setChecked(false);
    MontaSQL(parametros_.SQL, {});
    // The unfiltered query has to open first, because the field list and the name checks in
    // Pesquisa depend on its fields.
    reopen(Query, *DBGrid1);
    PreencheCampos();
    ComboBox1->setCurrentIndex(std::max(0, std::min(parametros_.DefaultField - 1, ComboBox1->count() - 1)));
    ComboBox2->setCurrentIndex(std::max(0, std::min(parametros_.DefaultOperator - 1, ComboBox2->count() - 1)));
    Word_Search->clear();
    // The Ativos and Inativos boxes sit inside Panel1, so an active field forces the panel to show
    // whatever the style.
    Panel1->setVisible(parametros_.Style == EstiloPesquisa::pgWordSearch || !parametros_.nomeCampoAtivo.empty());
    if (!parametros_.nomeCampoAtivo.empty()) Pesquisa();  // at once, active rows only
    AposPesquisa();
    if (ui::dialogs().showModal(*this) != ui::ModalResult::OK) return std::nullopt;
    const int column = parametros_.ResultField - 1;
    if (column < 0 || column >= DBGrid1->model().columnCount()) return std::vector<std::string>{};
    std::vector<std::string> out;
    DBGrid1->model().fetchAll();
    std::vector<int> rows;
    // A single row counts as chosen even when it is not selected, which covers the automatic
    // acceptance after a search that finds one row. fetchAll comes first so that rowCount covers
    // the whole result.
    if (parametros_.utilizaMultiplasSelecao)
        rows = DBGrid1->model().rowCount() == 1 ? std::vector<int>{0} : DBGrid1->selectedRowIndexes();
    else if (DBGrid1->currentRowIndex() >= 0)
        rows = {DBGrid1->currentRowIndex()};
    for (int row : rows) out.push_back(DBGrid1->model().value(row, column).toString());
    Query.close();
    return out;
}

}  // namespace darvo::fin
