/*
 * Lets the user compose a WHERE condition and an ordering, and turns them into a SELECT around the
 * caller's SQL. The caller sets the base SQL, criterion, extra condition and order, then calls
 * Filtro, which copies the query's parameters and fills the field lists. Operator buttons append
 * text to the criterion, and the order lists exchange fields. B_OKClick joins the parts and runs
 * the statement with a condition that returns no rows; only if that succeeds does the text become
 * the result.
 */
#include "forms/U_FiltroGlobal.h"

#include <optional>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "forms/U_PesquisaGlobal.h"
#include "frame/Rotinas.h"
#include "platform/errors.h"
#include "platform/text/ascii.h"
#include "platform/ui/dialogs.h"
#include "platform/values/datetime.h"

namespace darvo::fin {
namespace {

// Empty text counts as blank too, which keeps an unused condition from adding empty parentheses to
// the WHERE.
bool blank(std::string_view s) { return s.find_first_not_of(" \t\r\n") == std::string_view::npos; }

QString q(const std::string& s) { return QString::fromStdString(s); }

// A typed text value as an SQL literal: quotes doubled inside.
std::string literal(std::string_view text) {
    // For example, d'agua becomes 'd''agua', so the quote inside does not end the literal.
    std::string out = "'";
    for (char c : text) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out + "'";
}

// "-12", "3,50", "3.50": a number as SQL (decimal point), or nothing.
std::optional<std::string> number(std::string_view typed) {
    std::string t = TiraEspacos(typed);
    std::string out;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) out += t[i++];
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            out += c;
            digits = true;
        } else if ((c == ',' || c == '.') && !point && digits) {
            // Comma and point both become a point, but only once and only after a digit: "3,50"
            // gives 3.50, while ",5" and "1.234,50" are refused.
            out += '.';
            point = true;
        } else {
            return std::nullopt;
        }
    }
    // Refuses a lone sign and a trailing separator such as "3,". Testing digits first also keeps
    // back() off an empty string.
    if (!digits || out.back() == '.') return std::nullopt;
    return out;
}

// Must stay identical to the marker that TF_EntryGrid2::Ordena searches for; otherwise a title
// click would wrap the filtered text, old ordering included, instead of replacing that ordering.
const char* const kOrderMarker = "/* Clausula ORDER BY */";

}  // namespace

TF_FiltroGlobal::TF_FiltroGlobal(QWidget* parent) : FormBase(parent, EnterKey{.moves = false}) {
    setObjectName("F_FiltroGlobal");
    setWindowTitle("Filtro");
    resize(477, 348);
    B_OK = addButton("B_OK", "&OK", "");
    B_Cancela = addButton("B_Cancela", "&Cancela", "");
    onClick(B_OK, [this] { B_OKClick(); });
    onClick(B_Cancela, [this] { reject(); });

    auto* layout = new QVBoxLayout(client());
    layout->setContentsMargins(2, 2, 2, 2);
    PageControl1 = new QTabWidget(client());
    PageControl1->setObjectName("PageControl1");
    layout->addWidget(PageControl1);

    // Created without a parent because addTab hands the page to the tab widget, which then owns
    // it.
    auto* criterio = new QWidget;
    auto* grid = new QGridLayout(criterio);
    grid->addWidget(new QLabel("Campos disponíveis", criterio), 0, 0);
    grid->addWidget(new QLabel("Critério", criterio), 0, 1);
    ListFieldWhere = new QListWidget(criterio);
    ListFieldWhere->setObjectName("ListFieldWhere");
    grid->addWidget(ListFieldWhere, 1, 0);
    MemoWhere = new QPlainTextEdit(criterio);
    MemoWhere->setObjectName("MemoWhere");
    grid->addWidget(MemoWhere, 1, 1);
    auto* memoButtons = new QHBoxLayout;
    SpeedButton1 = new QToolButton(criterio);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setText("&Limpar");
    SpeedButton2 = new QToolButton(criterio);
    SpeedButton2->setObjectName("SpeedButton2");
    SpeedButton2->setText("&Restaurar");
    memoButtons->addWidget(SpeedButton1);
    memoButtons->addWidget(SpeedButton2);
    memoButtons->addStretch(1);
    grid->addLayout(memoButtons, 2, 1);
    onClick(SpeedButton1, [this] { MemoWhere->clear(); });
    // Returns to the criterion as it was when Filtro was called, dropping what was typed since.
    onClick(SpeedButton2, [this] { MemoWhere->setPlainText(q(StrWhere)); });

    auto* operadores = new QGroupBox("Operadores", criterio);
    auto* ops = new QGridLayout(operadores);
    struct Botao {
        const char* caption;
        const char* hint;
    };
    // The captions are also the keys that Operador compares, so a caption changed here must be
    // changed there too.
    static const Botao kBotoes[] = {{"=", "Igual"},          {"(", "Abre Parênteses"}, {")", "Fecha Parênteses"},
                                    {"<>", "Diferente"},     {"Iniciado por", ""},     {"OU", ""},
                                    {"E", ""},               {"Finalizado por", ""},   {"Contendo", ""},
                                    {"Período", ""},         {"<=", "Menor ou Igual"}, {"<", "Menor"},
                                    {">=", "Maior ou Igual"}, {">", "Maior"}};
    int n = 0;
    for (const Botao& b : kBotoes) {
        auto* button = new QToolButton(operadores);
        button->setText(QString::fromUtf8(b.caption));
        button->setToolTip(QString::fromUtf8(b.hint));
        button->setObjectName(QString("Operador_") + QString::fromUtf8(b.caption));
        const std::string caption = b.caption;
        onClick(button, [this, caption] { Operador(caption); });
        // Seven buttons to a row: the fourteen fill two rows, and n = 8 ("Contendo") lands in row
        // 1, column 1.
        ops->addWidget(button, n / 7, n % 7);
        ++n;
    }
    grid->addWidget(operadores, 3, 0, 1, 2);
    PageControl1->addTab(criterio, "Critério de Seleção");

    auto* classificacao = new QWidget;
    auto* order = new QGridLayout(classificacao);
    order->addWidget(new QLabel("Campos disponíveis", classificacao), 0, 0);
    order->addWidget(new QLabel("Classificar por", classificacao), 0, 2);
    ListFieldOrder = new QListWidget(classificacao);
    ListFieldOrder->setObjectName("ListFieldOrder");
    ListFieldOrderSelect = new QListWidget(classificacao);
    ListFieldOrderSelect->setObjectName("ListFieldOrderSelect");
    auto* middle = new QVBoxLayout;
    B_adiciona = new QPushButton("&Adiciona >>", classificacao);
    B_adiciona->setObjectName("B_adiciona");
    B_Remove = new QPushButton("<< &Remove", classificacao);
    B_Remove->setObjectName("B_Remove");
    ckDesc = new QCheckBox("Decrescente", classificacao);
    ckDesc->setObjectName("ckDesc");
    middle->addStretch(1);
    middle->addWidget(B_adiciona);
    middle->addWidget(B_Remove);
    middle->addWidget(ckDesc);
    middle->addStretch(1);
    order->addWidget(ListFieldOrder, 1, 0);
    order->addLayout(middle, 1, 1);
    order->addWidget(ListFieldOrderSelect, 1, 2);
    PageControl1->addTab(classificacao, "Classificação");
    connectGuarded(B_adiciona, &QPushButton::clicked, this, [this] { MoveParaOrdem(); });
    connectGuarded(B_Remove, &QPushButton::clicked, this, [this] { RemoveDaOrdem(); });
    // A double click does the same as the button beside the list.
    connectGuarded(ListFieldOrder, &QListWidget::itemDoubleClicked, this, [this] { MoveParaOrdem(); });
    connectGuarded(ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this, [this] { RemoveDaOrdem(); });
}

std::string TF_FiltroGlobal::criterio() const { return MemoWhere->toPlainText().toStdString(); }

void TF_FiltroGlobal::setCriterio(const std::string& text) { MemoWhere->setPlainText(q(text)); }

// Writes the chosen order as comma text that setOrdem can read back. An item with a space is
// quoted, so NOME and DATA desc give NOME,"DATA desc".
std::string TF_FiltroGlobal::ordem() const {
    std::string out;
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i) {
        std::string item = ListFieldOrderSelect->item(i)->text().toStdString();
        if (item.find(' ') != std::string::npos) item = "\"" + item + "\"";
        out += (i ? "," : "") + item;
    }
    return out;
}

void TF_FiltroGlobal::setOrdem(const std::string& commaText) {
    ListFieldOrderSelect->clear();
    std::string item;
    bool quoted = false;
    // Ends one item: quotes are removed, and an empty name is dropped, so empty text leaves the
    // order list empty.
    auto flush = [&] {
        std::string name;
        for (char c : item)
            if (c != '"') name += c;
        name = TiraEspacos(name);
        if (!name.empty()) ListFieldOrderSelect->addItem(q(name));
        item.clear();
    };
    for (char c : commaText) {
        if (c == '"') quoted = !quoted;
        // A comma inside quotes belongs to the name and does not split it.
        if (c == ',' && !quoted) flush();
        else item += c;
    }
    // The last item has no comma after it and would be lost without this call.
    flush();
}

// Needs the criterion and the order set beforehand, since it reads both. On success text receives
// the new statement, otherwise the query's present SQL, so the caller can compare the two.
void TF_FiltroGlobal::Filtro(db::Query& query, bool hidden, std::string& text) {
    MTable = &query;
    // Copied by value so that the test query here and the caller's query afterwards can be given
    // the same parameters by name.
    ParametersValues.clear();
    for (std::size_t i = 0; i < query.paramCount(); ++i) {
        db::Param& p = query.param(i);
        ParametersValues.push_back({p.value(), p.name(), p.dataType()});
    }
    ParametersCount = static_cast<int>(ParametersValues.size());
    ListFieldWhere->clear();
    ListFieldOrder->clear();
    for (const std::string& name : query.fieldNames()) {
        ListFieldWhere->addItem(q(name));
        // A field already in the order, with or without " desc", is left out of the available
        // ones, so it cannot be picked twice. MatchFixedString ignores case.
        const bool chosen = !ListFieldOrderSelect->findItems(q(name), Qt::MatchFixedString).isEmpty() ||
                            !ListFieldOrderSelect->findItems(q(name + " desc"), Qt::MatchFixedString).isEmpty();
        if (!chosen) ListFieldOrder->addItem(q(name));
    }
    StrWhere = criterio();
    if (hidden) {
        // No window is shown, but the statement is still tested, and B_OKClick leaves its verdict
        // in result().
        B_OKClick();
        text = result() == Accepted ? ResultCommand : query.sql().text();
        return;
    }
    if (ui::dialogs().showModal(*this) == ui::ModalResult::OK) text = ResultCommand;
    else text = query.sql().text();
}

// Gives null when no field is selected or Filtro has not yet set the table, so callers have to
// test it.
db::Field* TF_FiltroGlobal::CampoSelecionado() {
    QListWidgetItem* item = ListFieldWhere->currentItem();
    if (!item || !MTable) return nullptr;
    return MTable->findField(item->text().toStdString());
}

// Turns typed text into an SQL value that suits the field's type. On bad input it tells the user
// and returns false with out unchanged, so callers just stop.
bool TF_FiltroGlobal::Formata(db::Field& field, const std::string& typed, std::string& out) {
    switch (field.dataType()) {
    case db::FieldType::DateTime: {
        try {
            const Date d = Variant(TiraEspacos(typed)).toDate();
            // The mask has to agree with the day, month, year order that shortDate writes.
            out = "TO_DATE('" + shortDate(d) + "', 'DD-MM-YYYY')";
            return true;
        } catch (const Error&) {
            ui::showError("Data Inválida!\nEstilo válido : DD/MM/AAAA");
            return false;
        }
    }
    case db::FieldType::Integer:
    case db::FieldType::Money:
    case db::FieldType::Float:
        if (auto n = number(typed)) {
            out = *n;
            return true;
        }
        ui::showError("Valor numérico inválido!\nInforme apenas números.");
        return false;
    // Other types are taken as text and cannot fail here.
    default: out = literal(typed); return true;
    }
}

// Adds at the end of the criterion, not at the cursor; setPlainText also clears the editor's undo
// history.
void TF_FiltroGlobal::Adiciona(const std::string& text) { MemoWhere->setPlainText(MemoWhere->toPlainText() + q(text)); }

// Appends one piece of the condition for the button pressed. The pieces are joined as they come,
// and their syntax is checked only when B_OKClick runs the statement.
void TF_FiltroGlobal::Operador(const std::string& button) {
    if (button == "E") return Adiciona(" AND ");
    if (button == "OU") return Adiciona(" OR ");
    if (button == "(") return Adiciona(" ( ");
    if (button == ")") return Adiciona(" ) ");
    static const std::pair<const char*, const char*> kComparacoes[] = {
        {"=", "Valor igual a"},    {"<>", "Diferente de"},         {"<", "Menor que"},
        {">", "Maior que"},        {"<=", "Menor ou igual a"},     {">=", "Maior ou igual a"}};
    for (const auto& [op, titulo] : kComparacoes) {
        if (button != op) continue;
        db::Field* field = CampoSelecionado();
        if (!field) return ui::showError("Selecione um campo disponível!");
        const std::string typed = ui::dialogs().inputBox(titulo, field->name(), "");
        // An empty answer adds nothing to the criterion.
        if (typed.empty()) return;
        std::string value;
        if (!Formata(*field, typed, value)) return;
        // With "=" and 3,50 typed for a numeric field, this adds the quoted field name followed by
        // = 3.50.
        return Adiciona(" " + CampoCitado(*MTable, field->name()) + " " + op + " " + value);
    }
    if (button == "Iniciado por" || button == "Contendo" || button == "Finalizado por") {
        db::Field* field = CampoSelecionado();
        if (!field) throw Error("Nenhum campo foi selecionado !");
        const std::string typed = ui::dialogs().inputBox(button, field->name(), "");
        if (typed.empty()) return;
        std::string value = TiraEspacos(typed);
        // Typing abc gives 'abc%' for a beginning, '%abc' for an ending and '%abc%' for text
        // anywhere. The value goes in as a text literal whatever the field's type.
        if (button == "Iniciado por") value += "%";
        else if (button == "Finalizado por") value = "%" + value;
        else value = "%" + value + "%";
        return Adiciona(" " + CampoCitado(*MTable, field->name()) + " like " + literal(value));
    }
    if (button == "Período") {
        db::Field* field = CampoSelecionado();
        if (!field) return ui::showError("Selecione um campo disponível!");
        const std::string inicial = ui::dialogs().inputBox("Valor Inicial", field->name(), "");
        const std::string final_ = ui::dialogs().inputBox("Valor Final", field->name(), "");
        std::string a, b;
        // Both ends must be valid before anything is added. For a numeric field, 1 and 10 give
        // BETWEEN 1 AND 10, which includes both ends.
        if (!Formata(*field, inicial, a) || !Formata(*field, final_, b)) return;
        return Adiciona(" " + CampoCitado(*MTable, field->name()) + " BETWEEN " + a + " AND " + b);
    }
}

void TF_FiltroGlobal::MoveParaOrdem() {
    QListWidgetItem* item = ListFieldOrder->currentItem();
    if (!item) return;
    std::string name = item->text().toStdString();
    // The direction is kept as a suffix in the item's text, which RemoveDaOrdem and OrdemSQL look
    // for.
    if (ckDesc->isChecked()) name += " desc";
    ListFieldOrderSelect->addItem(q(name));
    // takeItem gives up ownership of the item, so it must be deleted here; its text was copied
    // beforehand.
    delete ListFieldOrder->takeItem(ListFieldOrder->row(item));
}

void TF_FiltroGlobal::RemoveDaOrdem() {
    QListWidgetItem* item = ListFieldOrderSelect->currentItem();
    if (!item) return;
    std::string name = item->text().toStdString();
    // "DATA desc" goes back to the available fields as DATA. The length test keeps at least one
    // character of the name.
    if (name.size() > 5 && ascii::equalsNoCase(std::string_view(name).substr(name.size() - 5), " desc"))
        name.resize(name.size() - 5);
    ListFieldOrder->addItem(q(name));
    delete ListFieldOrderSelect->takeItem(ListFieldOrderSelect->row(item));
}

std::string TF_FiltroGlobal::OrdemSQL() {
    // Each item is a field of the list, quoted; " desc" stays outside the quotes.
    std::string out;
    // NOME and DATA desc become the quoted NOME, a comma, then the quoted DATA followed by desc.
    // Quoting the suffix with the name would ask for a field called "DATA desc".
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i) {
        std::string name = ListFieldOrderSelect->item(i)->text().toStdString();
        bool desc = false;
        if (name.size() > 5 && ascii::equalsNoCase(std::string_view(name).substr(name.size() - 5), " desc")) {
            name.resize(name.size() - 5);
            desc = true;
        }
        out += (i ? "," : "") + CampoCitado(*MTable, TiraEspacos(name)) + (desc ? " desc" : "");
    }
    return out;
}

void TF_FiltroGlobal::B_OKClick() {
    // Starts from a refusal, because the hidden path reads result() and an earlier acceptance must
    // not survive a failed test.
    setResult(Rejected);
    const std::string memo = criterio();
    std::string c;
    // The parentheses keep an OR inside its own part: A = 1 OR B = 2 with the extra C = 3 gives (A
    // = 1 OR B = 2) AND (C = 3). Without them AND would bind first and C = 3 would limit only B =
    // 2.
    if (!blank(memo) && !blank(CONDICAO_EXTRA)) c = "(" + memo + ") AND (" + CONDICAO_EXTRA + ")";
    else if (!blank(memo)) c = "(" + memo + ")";
    else if (!blank(CONDICAO_EXTRA)) c = "(" + CONDICAO_EXTRA + ")";
    const std::string base = "SELECT * FROM ( " + SQL_MAINTABLE + ") X";
    try {
        std::string o;
        // With no order chosen the marker is left out too, and a later title click wraps the whole
        // text as a subquery.
        if (ListFieldOrderSelect->count() > 0) o = std::string(kOrderMarker) + " order by " + OrdemSQL();
        // The false condition lets the database check the syntax, names and parameters without
        // returning rows.
        SQLCommand = base + (c.empty() ? " where 1 = 0" : " where " + c + " and 1 = 0") + o;
        // One statement that reads: the test refuses a second statement or a write like any wrong condition.
        Query1.close();
        Query1.sql().setText(SQLCommand);
        // Filled in after the text is set; names not found in the statement are passed over.
        for (const Parametro& p : ParametersValues)
            if (db::Param* param = Query1.findParam(p.name)) {
                param->setValue(p.value);
                param->setDataType(p.type);
            }
        Query1.open();
        Query1.close();
        // The tested statement without its false condition; it is assigned only once the test has
        // passed.
        ResultCommand = base + (c.empty() ? std::string() : " where " + c) + o;
    } catch (const std::exception& e) {
        Query1.close();
        ui::showError(std::string("Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n") + e.what());
        // The result stays Rejected and a visible dialog stays open, so the user can correct the
        // criterion.
        return;
    }
    // A dialog on screen has to be closed with acceptance; in the hidden run there is nothing to
    // close, so only the result is set.
    if (isVisible()) accept();
    else setResult(Accepted);
}

}  // namespace darvo::fin
