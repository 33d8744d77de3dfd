// The filter dialog over a list form (condition, operator buttons, order, the test statement) and the listings of
// a grid (columns, alignment, the landscape switch).
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "forms/U_EntryGrid2.h"
#include "forms/U_FiltroGlobal.h"
#include "forms/U_Listagem.h"
#include "forms/U_Listagem5.h"
#include "forms_fixture.h"
#include "platform/errors.h"

namespace darvo::fin {
namespace {

using testing_forms::FormsFixture;

// Selects four columns and takes one parameter, empresa. The expected texts below are built from
// this constant plus a newline, because sql().text() ends each added line with one.
const char* const kSelect = "select codigo, nome, abertura, saldo from darvo_fin.banco_teste where empresa = :empresa";

class Lista : public TF_EntryGrid2 {
public:
    Lista() {
        setWindowTitle("Bancos");
        Q_Banco.sql().add(kSelect);
        // With empresa bound to 1 the list shows three of the fixture's four rows; row 4 belongs
        // to empresa 2. The filter wraps the statement instead of replacing it, so this limit has
        // to hold after filtering too.
        Q_Banco.paramByName("empresa").asInteger(1);
        MainTable = &Q_Banco;
        Grid = new ui::QueryGrid(Q_Banco, client());
        (new QVBoxLayout(client()))->addWidget(Grid);
    }
    db::Query Q_Banco{"Data_Base"};
};

class FiltroTest : public FormsFixture {
protected:
    // Picks a field of the criterion page and presses an operator button.
    static void operador(TF_FiltroGlobal& f, const char* field, const char* button) {
        // A null field leaves the selection as it is, which the "no field chosen" case and the
        // E/OU buttons rely on. For a name that is not in the list, value(0) gives a null item and
        // the selection is cleared.
        if (field) f.ListFieldWhere->setCurrentItem(f.ListFieldWhere->findItems(field, Qt::MatchExactly).value(0));
        // The buttons are found by object name, "Operador_" plus the operator's text. The text is
        // read as UTF-8 so that an accented name such as "Período" matches.
        f.findChild<QToolButton*>(QString("Operador_") + QString::fromUtf8(button))->click();
    }
    static std::string memo(TF_FiltroGlobal& f) { return f.MemoWhere->toPlainText().toStdString(); }
};

TEST_F(FiltroTest, OperatorButtonsQuoteValuesAndRefuseWhatDoesNotSuitTheField) {
    Lista lista;
    lista.show();
    const std::string original = std::string(kSelect) + "\n";
    // The lambda runs while the dialog is open, which happens at the B_Filtro click further down,
    // so all answers must be queued before that click. The messages and inputs after the lambda
    // are listed in the order in which its button presses ask for them.
    dialogs.expectModal("F_FiltroGlobal", [&](QWidget& w) {
        auto& f = static_cast<TF_FiltroGlobal&>(w);
        EXPECT_EQ(f.ListFieldWhere->count(), 4);
        operador(f, nullptr, "=");  // no field chosen
        operador(f, "abertura", "=");
        EXPECT_EQ(memo(f), " \"abertura\" = TO_DATE('31/12/2024', 'DD-MM-YYYY')");
        operador(f, "abertura", ">");
        EXPECT_EQ(memo(f), " \"abertura\" = TO_DATE('31/12/2024', 'DD-MM-YYYY')");  // not a date: nothing added
        operador(f, "saldo", ">");
        operador(f, "saldo", "<");
        EXPECT_EQ(memo(f), " \"abertura\" = TO_DATE('31/12/2024', 'DD-MM-YYYY')");  // a number only
        // The connectors need no field and ask for no value. They add " OR " or " AND ", and since
        // a criterion starts with a space of its own, two spaces follow the connector in the
        // expected text.
        operador(f, nullptr, "OU");
        operador(f, "nome", "Contendo");
        // The typed " D'Avila " is trimmed, its quote is doubled and the percent signs go inside
        // the literal, which gives '%D''Avila%'.
        EXPECT_EQ(memo(f), " \"abertura\" = TO_DATE('31/12/2024', 'DD-MM-YYYY') OR  \"nome\" like '%D''Avila%'");
        const std::string kept = memo(f);
        operador(f, nullptr, "E");
        operador(f, "saldo", "Período");
        // A period asks for two values, one after the other. The decimal comma of "10,5" becomes a
        // point, since a comma would not be read as part of a number in SQL.
        EXPECT_EQ(memo(f), kept + " AND  \"saldo\" BETWEEN 5 AND 10.5");
        f.SpeedButton2->click();  // back to the condition the dialog opened with
        EXPECT_EQ(memo(f), "");
        // Puts back the condition as it was before the period was added, so OK applies just the
        // date and the name parts.
        f.MemoWhere->setPlainText(QString::fromStdString(kept));
        f.B_OK->click();
        return f.result();
    });
    dialogs.expectMessage(ui::MessageKind::Error, "Selecione um campo disponível!");
    dialogs.expectInput("Valor igual a", "31/12/2024");
    dialogs.expectInput("Maior que", "31/13/2024");
    dialogs.expectMessage(ui::MessageKind::Error, "Data Inválida!\nEstilo válido : DD/MM/AAAA");
    dialogs.expectInput("Maior que", "1) or (1=1");
    dialogs.expectMessage(ui::MessageKind::Error, "Valor numérico inválido!\nInforme apenas números.");
    dialogs.expectInput("Menor que", std::nullopt);  // cancelled: nothing added
    dialogs.expectInput("Contendo", " D'Avila ");
    dialogs.expectInput("Valor Inicial", "5");
    dialogs.expectInput("Valor Final", "10,5");
    lista.B_Filtro->click();
    // The original statement becomes the subquery X and the condition goes into parentheses after
    // "where". The parentheses keep the OR together as one condition.
    EXPECT_EQ(lista.Q_Banco.sql().text(),
              "SELECT * FROM ( " + original +
                  ") X where ( \"abertura\" = TO_DATE('31/12/2024', 'DD-MM-YYYY') OR  \"nome\" like '%D''Avila%')\n");
    // Row 1 matches by its date and row 3 by its name, while "Caixa Norte" matches neither part.
    // "Outra Empresa" stays out because the inner statement still has empresa bound to 1.
    EXPECT_EQ(column(lista.Q_Banco, "nome"), (std::vector<std::string>{"Banco Sul", "Banco D'Avila"}));
    EXPECT_EQ(lista.Grid->model().rowCount(), 2);
    // The list remembers the bare condition, without the "where" and the parentheses that the
    // statement adds.
    EXPECT_EQ(lista.GetCriterioFiltro(), " \"abertura\" = TO_DATE('31/12/2024', 'DD-MM-YYYY') OR  \"nome\" like '%D''Avila%'");
}

TEST_F(FiltroTest, AWrongConditionKeepsTheDialogOpenAndCancelChangesNothing) {
    Lista lista;
    lista.show();
    const std::string before = lista.Q_Banco.sql().text();
    dialogs.expectModal("F_FiltroGlobal", [&](QWidget& w) {
        auto& f = static_cast<TF_FiltroGlobal&>(w);
        // The first text is an unfinished comparison. The other two close the parenthesis that the
        // filter opens and then start a second statement, so they test that a condition cannot
        // grow beyond the one SELECT.
        for (const char* wrong : {"nome = ", "1 = 1); DELETE FROM darvo_fin.banco_teste; SELECT (1",
                                  "1 = 1) X; UPDATE darvo_fin.banco_teste SET nome = 'x' --"}) {
            f.MemoWhere->setPlainText(wrong);
            f.B_OK->click();
            EXPECT_TRUE(f.isVisible()) << wrong;
        }
        // This condition is valid, so the unchanged statement checked below is due to Cancel and
        // not to a refused text.
        f.MemoWhere->setPlainText("codigo = 1");
        f.B_Cancela->click();
        return f.result();
    });
    const std::string erro = "Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n";
    // Inside the wrapper the text reads "where (nome = )", so the closing parenthesis is the first
    // thing the engine cannot parse.
    dialogs.expectMessage(ui::MessageKind::Error, erro + "near \")\": syntax error");
    for (int i = 0; i < 2; ++i)  // a second statement, a write: refused like any wrong condition
        dialogs.expectMessage(ui::MessageKind::Error, erro + "SQL: one statement at a time (a ';' inside the text)");
    lista.B_Filtro->click();
    // The three refused attempts and the cancelled one must leave the list's statement, the stored
    // rows and the remembered condition as they were.
    EXPECT_EQ(lista.Q_Banco.sql().text(), before);
    EXPECT_EQ(stored().size(), 4u);
    EXPECT_TRUE(lista.GetCriterioFiltro().empty());
}

TEST_F(FiltroTest, EmptyConditionOrderPageAndTheHiddenFilter) {
    Lista lista;
    lista.show();
    const std::string original = std::string(kSelect) + "\n";
    TF_FiltroGlobal f;
    // Used without a list form here, the dialog has to be given the statement to wrap by hand.
    f.SQL_MAINTABLE = original;
    dialogs.expectModal("F_FiltroGlobal", [&](QWidget&) {
        f.B_OK->click();
        return f.result();
    });
    std::string text;
    f.Filtro(lista.Q_Banco, false, text);
    // An empty condition still wraps the statement but adds no "where". The text comes back
    // through the last argument without the final newline that sql().text() shows elsewhere.
    EXPECT_EQ(text, "SELECT * FROM ( " + original + ") X");

    // Order: a field moved with "Decrescente", then the list's title sort handed to the next use.
    dialogs.expectModal("F_FiltroGlobal", [&](QWidget& w) {
        auto& d = static_cast<TF_FiltroGlobal&>(w);
        d.PageControl1->setCurrentIndex(1);
        // The box must be ticked before the field is moved, because "desc" is added to the item at
        // that moment.
        d.ckDesc->setChecked(true);
        d.ListFieldOrder->setCurrentItem(d.ListFieldOrder->findItems("saldo", Qt::MatchExactly).value(0));
        d.B_adiciona->click();
        EXPECT_EQ(d.ListFieldOrderSelect->item(0)->text().toStdString(), "saldo desc");
        // The field is moved, not copied, so the list of available fields drops from four to
        // three.
        EXPECT_EQ(d.ListFieldOrder->count(), 3);
        d.B_OK->click();
        return d.result();
    });
    lista.B_Filtro->click();
    EXPECT_EQ(lista.Q_Banco.sql().text(),
              "SELECT * FROM ( " + original + ") X/* Clausula ORDER BY */ order by \"saldo\" desc\n");
    // By descending saldo the rows are 100.5, 20 and 7, which are codigo 1, 2 and 3.
    EXPECT_EQ(column(lista.Q_Banco, "codigo"), (std::vector<std::string>{"1", "2", "3"}));
    // The remembered order quotes the whole list item, direction included, while the statement
    // quotes just the field name and leaves desc outside.
    EXPECT_EQ(lista.ULTIMO_ORDER_BY_Filtro, "\"saldo desc\"");

    // Applies a condition without opening the dialog. The order chosen before has to survive, so
    // the new statement carries both the condition and the earlier order clause.
    lista.AplicaFiltro("codigo <> 2");
    EXPECT_EQ(column(lista.Q_Banco, "codigo"), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(lista.ULTIMA_CONDICAO_EXTRA, "codigo <> 2");
    EXPECT_NE(lista.Q_Banco.sql().text().find("where (codigo <> 2)/* Clausula ORDER BY */ order by \"saldo\" desc"),
              std::string::npos);
}

class ListagemTest : public FormsFixture {
protected:
    // Gives a label's text or, for other elements, the field name. Header and detail bands can
    // then be compared with the same list of names.
    static std::vector<std::string> captions(const report::Band& band) {
        std::vector<std::string> out;
        for (const auto& e : band.elements) out.push_back(e.kind == report::Element::Kind::Label ? e.text : e.field);
        return out;
    }
};

TEST_F(ListagemTest, AWideGridTurnsLandscapeOnceAndLeavesOutWhatStillDoesNotFit) {
    Lista lista;
    lista.show();
    ui::QueryGrid& grid = *lista.Grid;
    grid.setColumnWidth(0, 200);
    grid.setColumnWidth(1, 400);  // 200 + 400 pixels fit a portrait page (about 718)
    grid.setColumnWidth(2, 300);  // turns the page
    // The first three columns need 200 + 400 + 300 = 900 pixels, which fit in 1047; the fourth
    // would make it 1100.
    grid.setColumnWidth(3, 200);  // does not fit even in landscape (about 1047)

    TF_Listagem portrait;
    lista.Grid->setColumnHidden(2, true);
    lista.Grid->setColumnHidden(3, true);
    ASSERT_TRUE(portrait.CriaRelatorio(grid));
    EXPECT_EQ(portrait.QuickRep1.page.orientation, report::Orientation::Portrait);
    EXPECT_EQ(captions(portrait.QuickRep1.columnHeader), (std::vector<std::string>{"codigo", "nome"}));

    lista.Grid->setColumnHidden(2, false);
    lista.Grid->setColumnHidden(3, false);
    TF_Listagem listagem;
    // The positions are read before the report is built, as the base for measuring how far the
    // page turn moves these two elements.
    const double emissao = listagem.QRLabelEmissao->left;
    const double pagina = listagem.QRSysData2->left;
    ASSERT_TRUE(listagem.CriaRelatorio(grid));
    EXPECT_EQ(listagem.QuickRep1.page.orientation, report::Orientation::Landscape);
    EXPECT_EQ(captions(listagem.QuickRep1.columnHeader), (std::vector<std::string>{"codigo", "nome", "abertura"}));
    EXPECT_EQ(captions(listagem.QuickRep1.detail), (std::vector<std::string>{"codigo", "nome", "abertura"}));
    // The pages differ by 328 pixels, at 96 per inch about 86.8 mm. Shifting again for a further
    // column would double that distance.
    EXPECT_NEAR(listagem.QRLabelEmissao->left - emissao, 328 * 25.4 / 96, 1e-9);  // moved once
    EXPECT_NEAR(listagem.QRSysData2->left - pagina, 328 * 25.4 / 96, 1e-9);
    const report::Element& nome = listagem.QuickRep1.detail.elements[1];
    // Columns are laid side by side in millimetres: nome starts where the 200 pixels of codigo
    // end, at about 52.9 mm, and is about 105.8 mm wide.
    EXPECT_NEAR(nome.left, 200 * 25.4 / 96, 1e-9);
    EXPECT_NEAR(nome.width, 400 * 25.4 / 96, 1e-9);
    EXPECT_TRUE(listagem.QuickRep1.columnHeader.elements[1].font->bold);
    EXPECT_EQ(listagem.QuickRep1.detail.elements[0].align, report::Align::Right);  // a number column
    EXPECT_EQ(listagem.QuickRep1.columnHeader.elements[0].align, report::Align::Left);  // as its title

    report::Pages pages = listagem.Prepara();
    const std::string text = pages.pageText(0);
    EXPECT_NE(text.find("Banco D'Avila"), std::string::npos);
    EXPECT_EQ(text.find("Outra Empresa"), std::string::npos);

    // The newer listing takes hidden columns too and aligns numbers right, title and value.
    lista.Grid->setColumnHidden(1, true);
    TF_Listagem5 listagem5;
    ASSERT_TRUE(listagem5.CriaRelatorio(grid));
    // The hidden nome still takes its 400 pixels, so the sum is again 900 and saldo is left out as
    // before.
    EXPECT_EQ(captions(listagem5.QuickRep1.columnHeader), (std::vector<std::string>{"codigo", "nome", "abertura"}));
    EXPECT_EQ(listagem5.QuickRep1.columnHeader.elements[0].align, report::Align::Right);
    EXPECT_EQ(listagem5.QuickRep1.columnHeader.elements[1].align, report::Align::Left);

    // The list form prints its grid under its own caption.
    dialogs.expectPreview("Listagem Bancos");
    lista.B_Print->click();
}

}  // namespace
}  // namespace darvo::fin
