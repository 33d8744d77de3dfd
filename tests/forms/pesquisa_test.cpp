// The lookup dialogs: results, search modes, keys, and the title-click sort that keeps the caller's condition.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "forms/U_PesquisaGlobal.h"
#include "forms_fixture.h"
#include "platform/errors.h"

namespace darvo::fin {
namespace {

using testing_forms::FormsFixture;

// Each test prepares a lookup, queues a handler with dialogs.expectModal and only then calls Open.
// The handler runs while the dialog is up, so the checks inside it see the live grid and buttons,
// and what it returns closes the dialog. Checks written after Open see what a caller gets back. A
// handler queued after Open would come too late, because Open does not return until the dialog is
// done.
class PesquisaTest : public FormsFixture {
protected:
    // The grid's column of the dialog's list, top to bottom.
    static std::vector<std::string> shown(ui::QueryGrid& grid, int column) {
        std::vector<std::string> out;
        // Fetching everything first makes rowCount cover the complete result, not just the rows
        // loaded so far, so comparing whole lists is meaningful.
        grid.model().fetchAll();
        for (int r = 0; r < grid.model().rowCount(); ++r) out.push_back(grid.model().value(r, column).toString());
        return out;
    }
    // Emits the header's own signal instead of moving a mouse, so the test does not depend on
    // pixel positions. The number is the logical column from 0: in a list of codigo and nome, 1 is
    // nome.
    static void clickTitle(ui::QueryGrid& grid, int column) { emit grid.horizontalHeader()->sectionClicked(column); }
};

TEST_F(PesquisaTest, TitleClicksAlternateAndKeepTheCallersConditionAndParameter) {
    TF_PesquisaGlobal f;
    f.Query.sql().add("SELECT codigo \"Código\", nome \"Nome\" FROM darvo_fin.banco_teste");
    f.Query.sql().add("WHERE empresa = :codigo_empresa");
    f.Query.paramByName("codigo_empresa").asInteger(1);
    // Result fields count from 1, unlike grid columns: 1 makes Open return codigo, and
    // GetResults(2) below reads nome.
    f.ResultField = 1;
    // Without a word search the search panel stays hidden and its action disabled, which the
    // handler checks first.
    f.WordSearch = false;
    dialogs.expectModal("F_PesquisaGlobal", [&](QWidget&) {
        EXPECT_FALSE(f.Panel1->isVisible());
        EXPECT_FALSE(f.Pesquisar1->isEnabled());
        clickTitle(*f.DBGrid1, 1);
        EXPECT_EQ(shown(*f.DBGrid1, 1), (std::vector<std::string>{"Banco D'Avila", "Banco Sul", "Caixa Norte"}));
        clickTitle(*f.DBGrid1, 1);
        EXPECT_EQ(shown(*f.DBGrid1, 1), (std::vector<std::string>{"Caixa Norte", "Banco Sul", "Banco D'Avila"}));
        // The caller wrote WHERE in capitals on a line of its own, and the rebuilt text has it in
        // lower case after a blank. The condition must come before the order, with :codigo_empresa
        // still a named parameter and not its value.
        EXPECT_NE(f.Query.sql().text().find(" where empresa = :codigo_empresa order by \"Nome\" DESC /* ORDER DESC */"),
                  std::string::npos)
            << f.Query.sql().text();
        // A third click on the same title goes back to ascending, so the order alternates between
        // two states.
        clickTitle(*f.DBGrid1, 1);
        EXPECT_EQ(shown(*f.DBGrid1, 1), (std::vector<std::string>{"Banco D'Avila", "Banco Sul", "Caixa Norte"}));
        // Two changes of direction have rewritten the statement by now, and the bound value has to
        // survive them, or the reopened query would lose the caller's company.
        EXPECT_EQ(f.Query.paramByName("codigo_empresa").value().toInteger(), 1);
        // Row 1 is Banco Sul only because the third click left the list ascending, with Banco
        // D'Avila in row 0. Changing the number of clicks above changes the row to pick.
        f.DBGrid1->setCurrentIndex(f.DBGrid1->model().index(1, 0));  // Banco Sul
        f.B_OK->click();
        return f.result();
    });
    const Variant chosen = f.Open();
    EXPECT_EQ(chosen.toInteger(), 1);
    EXPECT_EQ(f.GetResults(2).toString(), "Banco Sul");
    // The dataset is closed once the lookup is over, so callers take further columns from
    // GetResults and not from the query's current row.
    EXPECT_FALSE(f.Query.active());
}

TEST_F(PesquisaTest, AFailingSortShowsTheErrorAndRestoresTheText) {
    TF_PesquisaGlobal f;
    // A literal "where" in the select list: the split makes a text the database refuses.
    f.Query.sql().add("SELECT codigo \"Código\", 'where' \"Onde\" FROM darvo_fin.banco_teste ORDER BY 1");
    // Saved before the dialog opens, so the comparison in the handler covers the whole text, line
    // ends included.
    const std::string text = f.Query.sql().text();
    dialogs.expectModal("F_PesquisaGlobal", [&](QWidget&) {
        clickTitle(*f.DBGrid1, 0);
        EXPECT_EQ(f.Query.sql().text(), text);
        // Restoring the text is not enough: the query must also be open again with its four rows,
        // so the user can go on after the error.
        EXPECT_TRUE(f.Query.active());
        EXPECT_EQ(shown(*f.DBGrid1, 0).size(), 4u);
        f.B_Cancela->click();
        return f.result();
    });
    // Queued after the modal because the error box appears while the lookup is still open, raised
    // by the title click inside the handler.
    dialogs.expectMessage(ui::MessageKind::Error, "Erro no filtro!");
    EXPECT_TRUE(f.Open().isNull());
}

TEST_F(PesquisaTest, SearchModesEnterAndEsc) {
    TF_PesquisaGlobal f;
    f.Query.sql().add("SELECT codigo \"Código\", nome \"Nome\" FROM darvo_fin.banco_teste");
    // The caller places :WordSearch in its own statement and the dialog only binds a pattern to
    // it. The upper() matters, because the bound patterns are in capitals.
    f.Query.sql().add("WHERE upper(nome) LIKE :WordSearch ORDER BY codigo");
    f.WordSearch = true;
    f.ResultField = 2;
    dialogs.expectModal("F_PesquisaGlobal", [&](QWidget&) {
        EXPECT_TRUE(f.Panel1->isVisible());
        // An empty search box is bound as "%%", which matches any name that is not null, so the
        // dialog starts with all four rows.
        EXPECT_EQ(f.Query.paramByName("WordSearch").value().toString(), "%%");
        EXPECT_EQ(shown(*f.DBGrid1, 1).size(), 4u);
        f.Word_Search->setFocus();
        // The trailing blank is typed on purpose. The pattern becomes "%BANCO%", not "%BANCO %",
        // so the text is trimmed as well as put in capitals.
        QTest::keyClicks(f.Word_Search, "banco ");
        QTest::keyClick(f.Word_Search, Qt::Key_Return);  // searches, then the grid has the focus
        EXPECT_EQ(f.Query.paramByName("WordSearch").value().toString(), "%BANCO%");
        EXPECT_EQ(shown(*f.DBGrid1, 1), (std::vector<std::string>{"Banco Sul", "Banco D'Avila"}));
        EXPECT_EQ(f.focusWidget(), f.DBGrid1);
        // This mode anchors the text at the end: "norte" becomes "%NORTE", which fits Caixa Norte.
        f.RadioButton3->setChecked(true);
        f.Word_Search->setText("norte");
        f.B_Pesquisa->click();
        EXPECT_EQ(f.Query.paramByName("WordSearch").value().toString(), "%NORTE");
        EXPECT_EQ(shown(*f.DBGrid1, 1), (std::vector<std::string>{"Caixa Norte"}));
        // The next two searches pin this mode down as a match at the start. "nort" finds nothing
        // although Caixa Norte contains it, and "caixa" finds that row although it is not the
        // whole name.
        f.RadioButton2->setChecked(true);
        f.Word_Search->setText("nort");
        f.B_Pesquisa->click();
        EXPECT_TRUE(shown(*f.DBGrid1, 1).empty());
        f.Word_Search->setText("caixa");
        f.B_Pesquisa->click();
        // Return means different things by focus: in the search box it searches, in the grid it
        // confirms. The focus is therefore set before the key is sent.
        f.DBGrid1->setFocus();
        QTest::keyClick(f.DBGrid1, Qt::Key_Return);  // confirms
        return f.result();
    });
    EXPECT_EQ(f.Open().toString(), "Caixa Norte");

    // Esc in the grid cancels: Null, and the last results stay.
    dialogs.expectModal("F_PesquisaGlobal", [&](QWidget&) {
        EXPECT_TRUE(f.Word_Search->text().isEmpty());  // cleared on each show
        f.DBGrid1->setFocus();
        QTest::keyClick(f.DBGrid1, Qt::Key_Escape);
        return f.result();
    });
    EXPECT_TRUE(f.Open().isNull());
    // The 2 is the code of Caixa Norte, chosen in the first round. A cancelled lookup returns Null
    // but does not wipe the earlier results.
    EXPECT_EQ(f.GetResults(1).toInteger(), 2);
}

TEST_F(PesquisaTest, OnlyAFieldOfTheListReachesTheSort) {
    TF_PesquisaGlobal f;
    f.Query.sql().add("SELECT codigo FROM darvo_fin.banco_teste");
    // Opened directly, with no dialog, so the query has a field list against which the title can
    // be checked.
    f.Query.open();
    // The name carries a quote that would end the quoted identifier and add its own SQL. As it is
    // no field of the list it is refused with an Error, and the next check shows that the
    // statement was not touched.
    EXPECT_THROW(f.DBGrid1TitleClick("codigo\" desc, (select 1) --"), Error);
    EXPECT_EQ(f.Query.sql().text(), "SELECT codigo FROM darvo_fin.banco_teste\n");
    // The text alone: an order that is exactly the clicked field is dropped, as the sort always did.
    EXPECT_EQ(OrdenaPorTitulo("select a \"A\" from t\norder by \"A\"\n", "A"), "select a \"A\" from t\n");
}

TEST_F(PesquisaTest, RicherLookupsSearchWithABoundValue) {
    TF_PesquisaGlobal2 f2;
    dialogs.expectModal("F_PesquisaGlobal2", [&](QWidget&) {
        EXPECT_EQ(f2.ComboBox2->itemText(0).toStdString(), "Contendo");
        // The first box picks the field to search, the second the way of comparing.
        f2.ComboBox1->setCurrentText("nome");
        f2.Word_Search->setText("d'avila");  // upper-cased, and never written into the statement
        f2.B_Pesquisa->click();
        EXPECT_EQ(f2.DBGrid1->model().rowCount(), 1);
        EXPECT_EQ(f2.Query.sql().text().find("avila"), std::string::npos);
        // Here one hit is not taken by itself: the row is selected and OK pressed, unlike in the
        // newer lookup further down.
        f2.DBGrid1->setCurrentIndex(f2.DBGrid1->model().index(0, 0));
        f2.B_OK->click();
        return f2.result();
    });
    Variant codigo;
    // The return value says whether something was chosen, and the value itself comes back in
    // codigo. The ASSERT stops the test before an unset codigo is read.
    ASSERT_TRUE(f2.Open("select codigo, nome from darvo_fin.banco_teste", 1, codigo, EstiloPesquisa::pgWordSearch, 1, 2));
    EXPECT_EQ(codigo.toInteger(), 3);

    // The newer lookup confirms by itself when a search finds one row.
    TF_PesquisaGlobal5 f5;
    dialogs.expectModal("F_PesquisaGlobal5", [&](QWidget&) {
        EXPECT_EQ(f5.ComboBox2->currentText().toStdString(), "Iniciado");
        f5.ComboBox1->setCurrentText("nome");
        f5.Word_Search->setText("caixa");
        f5.B_Pesquisa->click();
        return f5.result();
    });
    // Result field 2 is nome, so the same variable that held the number 3 now receives a text.
    ASSERT_TRUE(f5.Open("select codigo, nome from darvo_fin.banco_teste", 2, codigo, "nome", EstiloPesquisa::pgWordSearch));
    EXPECT_EQ(codigo.toString(), "Caixa Norte");

    // The report variant: several rows at once.
    TF_PesquisaGlobal5Report fr;
    dialogs.expectModal("F_PesquisaGlobal5Report", [&](QWidget&) {
        fr.B_SelecionarTodos->click();
        fr.B_OK->click();
        return fr.result();
    });
    auto codigos = fr.Open({.SQL = "select codigo from darvo_fin.banco_teste where empresa = 1 order by codigo",
                            .utilizaMultiplasSelecao = true});
    ASSERT_TRUE(codigos);
    // Rows come back as text even for a numeric column. The table's fourth row belongs to another
    // company and is left out by the statement's own condition.
    EXPECT_EQ(*codigos, (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(PesquisaTest, ReportLookupFiltersByTheActiveColumn) {
    TF_PesquisaGlobal5Report f;
    dialogs.expectModal("F_PesquisaGlobal5Report", [&](QWidget&) {
        // isHidden looks at the panel's own flag, so the answer does not depend on whether its
        // parents are on screen.
        EXPECT_FALSE(f.PanelAtivo->isHidden());
        EXPECT_EQ(shown(*f.DBGrid1, 0), (std::vector<std::string>{"1", "3", "4"}));  // active ones at once
        f.CheckAtivos->setChecked(false);
        // A click on a disabled button does nothing in Qt, so the button is enabled first to be
        // sure that the search is really tried with neither box ticked.
        f.B_Pesquisa->setEnabled(true);
        f.B_Pesquisa->click();  // neither box: the user is told, nothing else
        f.CheckInativos->setChecked(true);
        // Caixa Norte neither starts nor ends with "a", so this hit needs a match inside the name,
        // which the default field and operator passed to Open provide.
        f.Word_Search->setText("a");
        f.B_Pesquisa->click();
        EXPECT_EQ(shown(*f.DBGrid1, 0), (std::vector<std::string>{"2"}));
        const QModelIndex cell = f.DBGrid1->model().index(0, 1);
        EXPECT_EQ(f.DBGrid1->model().data(cell, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        f.B_OK->click();
        return f.result();
    });
    dialogs.expectMessage(ui::MessageKind::Information, "Informe uma das situações, \"Ativo\" ou \"Inativo\" !");
    // The CASE makes a flag column out of plain data: row 2 gets ATIVO 0 and the others 1. That is
    // why the first list is 1, 3, 4 and the inactive search leaves only 2.
    auto chosen = f.Open({.SQL = "select codigo, nome, CASE WHEN codigo = 2 THEN 0 ELSE 1 END ATIVO from darvo_fin.banco_teste",
                          .DefaultField = 2, .DefaultOperator = 3});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, std::vector<std::string>{"2"});
}

}  // namespace
}  // namespace darvo::fin
