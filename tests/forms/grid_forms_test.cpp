// The list form, the detail form and the detail dialog over a table of banks: rights and view-only mode, the save
// and delete protocol, the close question, both title sorts and the refresh of one row.
#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "forms/U_DetailGrid2.h"
#include "forms/U_Detail_Grid.h"
#include "forms/U_EntryGrid2.h"
#include "forms_fixture.h"
#include "platform/db/table.h"
#include "platform/errors.h"
#include "platform/text/ascii.h"
#include "platform/ui/db_edit.h"

namespace darvo::fin {
namespace {

using testing_forms::FormsFixture;

// Unlike a plain list, this statement already has an order. A title sort therefore has to wrap it
// as a subquery before adding its own order clause.
const char* const kSelect = "select codigo, nome, abertura, saldo from darvo_fin.banco_teste where empresa = :empresa order by codigo";

class DetalheBanco : public TF_DetailGrid2 {
public:
    DetalheBanco() {
        auto* layout = new QVBoxLayout(client());
        E_Codigo = new ui::DBEdit(client());
        E_Nome = new ui::DBEdit(client());
        layout->addWidget(E_Codigo);
        layout->addWidget(E_Nome);
        B_Extra = addButton("B_Extra", "E&xtra", "");
        B_Extra->setEnabled(false);  // the screen's own state, which view-only mode must give back
        FirstTabField = E_Codigo;
        // The edits are bound when the form is shown, because the table arrives with NovoRegistro
        // or AlteraRegistro and is not known in the constructor.
        OnShow = [this] {
            E_Codigo->setDataSource(MainTable, "codigo");
            E_Nome->setDataSource(MainTable, "nome");
            E_Codigo->setFocus();
        };
    }
    ui::DBEdit* E_Codigo;
    ui::DBEdit* E_Nome;
    QToolButton* B_Extra;
};

class ListaBancos : public TF_EntryGrid2 {
public:
    ListaBancos() {
        setWindowTitle("Bancos");
        Q_Banco.sql().add(kSelect);
        Q_Banco.paramByName("empresa").asInteger(1);
        // With cached updates a post stays in the query's memory until the updates are applied,
        // and Upd_Banco supplies the statements for that. This is why the tests check
        // updatesPending() as well as the stored rows.
        Q_Banco.setCachedUpdates(true);
        Q_Banco.setUpdateObject(&Upd_Banco);
        // The empresa is fixed at 1, so a new row belongs to this list, and an empty saldo is
        // stored as 0.
        Upd_Banco.insertSQL().add("INSERT INTO darvo_fin.banco_teste (codigo, nome, saldo, empresa) VALUES (:codigo, :nome, NVL(:saldo, 0), 1)");
        // The row is looked up by OLD_codigo, the key before the edit, so changing codigo from 2
        // to 20 still finds row 2. saldo is not written by this statement.
        Upd_Banco.modifySQL().add("UPDATE darvo_fin.banco_teste SET codigo = :codigo, nome = :nome WHERE codigo = :OLD_codigo");
        Upd_Banco.deleteSQL().add("DELETE FROM darvo_fin.banco_teste WHERE codigo = :OLD_codigo");
        MainTable = &Q_Banco;
        Grid = new ui::QueryGrid(Q_Banco, client());
        auto* layout = new QVBoxLayout(client());
        layout->addWidget(Grid);
    }
    db::Query Q_Banco{"Data_Base"};
    db::UpdateSQL Upd_Banco;
};

class GridFormsTest : public FormsFixture {
protected:
    // Types into a data-aware edit as the user would.
    static void type(ui::DBEdit* edit, const QString& text) {
        edit->setFocus();
        // Selecting everything first makes the typed text replace the old value instead of being
        // added to it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    static void irPara(db::Query& q, int codigo) {
        // Stops at the first row with this codigo, or at the end of the query if there is none.
        for (q.first(); !q.eof() && q.fieldByName("codigo").asInteger() != codigo;) q.next();
    }
    static int closeForm(QWidget& form) {
        // close() runs the form's own close question, so a test that expects one must have queued
        // its answer. The cast requires the form to be a dialog.
        form.close();
        return static_cast<QDialog&>(form).result();
    }
};

TEST_F(GridFormsTest, SaveFailuresRollBackAndLeaveTheRowInEdit) {
    ListaBancos lista;
    lista.show();
    DetalheBanco detalhe;
    int commits = 0;
    detalhe.OnCommit = [&](bool deleting) {
        EXPECT_TRUE(database.inTransaction());
        // The first commit fails, and so does a commit for a delete. In this test the second save
        // of the new row and the save of the changed key therefore pass, and the confirmed delete
        // fails until the hook is removed.
        if (++commits == 1 || deleting) throw Error("falha ao gravar");
    };
    dialogs.expectModal("F_DetailGrid2", [&](QWidget& form) {
        type(detalhe.E_Codigo, "9");
        type(detalhe.E_Nome, "Banco Novo");
        detalhe.B_Grava->click();  // the commit hook fails: the row's own insert is rolled back
        EXPECT_TRUE(form.isVisible());
        // After the rollback the new row stays in the query in Edit state with the typed values,
        // so the second click can save it without typing again.
        EXPECT_EQ(lista.Q_Banco.state(), db::DatasetState::Edit);
        EXPECT_EQ(lista.Q_Banco.fieldByName("nome").asString(), "Banco Novo");
        EXPECT_EQ(stored().size(), 4u);
        EXPECT_FALSE(database.inTransaction());
        detalhe.B_Grava->click();
        EXPECT_FALSE(form.isVisible());
        return static_cast<QDialog&>(form).result();
    });
    dialogs.expectMessage(ui::MessageKind::Error, "falha ao gravar");
    // Returns after the dialog has closed, so the checks that follow see the final result of both
    // save attempts.
    detalhe.NovoRegistro(&lista.Q_Banco);
    EXPECT_EQ(stored().back(), "9:Banco Novo");
    EXPECT_FALSE(lista.Q_Banco.updatesPending());

    // The key edited: the old key's row changes.
    irPara(lista.Q_Banco, 2);
    dialogs.expectModal("F_DetailGrid2", [&](QWidget& form) {
        type(detalhe.E_Codigo, "20");
        type(detalhe.E_Nome, "Caixa Sul");
        // Ctrl+S has to act like the save button: store the row and close the form.
        QTest::keySequence(&form, QKeySequence(Qt::CTRL | Qt::Key_S));
        return static_cast<QDialog&>(form).result();
    });
    detalhe.AlteraRegistro(&lista.Q_Banco);
    EXPECT_EQ(stored(), (std::vector<std::string>{"1:Banco Sul", "3:Banco D'Avila", "4:Outra Empresa", "9:Banco Novo",
                                                   "20:Caixa Sul"}));

    // A failed delete: rolled back and the cached change cancelled.
    dialogs.expectMessage(ui::MessageKind::Confirmation, "Deseja excluir registro?", ui::Answer::Yes);
    // A failed save is shown in a message box, but a failed delete reaches the caller as an
    // exception.
    EXPECT_THROW(detalhe.ExcluiRegistro(&lista.Q_Banco), Error);
    EXPECT_FALSE(lista.Q_Banco.updatesPending());
    // The query holds codigo 1, 3, 9 and 20. The table has five rows because "Outra Empresa" is
    // not part of this list.
    EXPECT_EQ(lista.Q_Banco.recordCount(), 4);
    EXPECT_EQ(lista.Q_Banco.fieldByName("codigo").asInteger(), 20);
    EXPECT_EQ(stored().size(), 5u);
    // Not confirmed: nothing happens.
    dialogs.expectMessage(ui::MessageKind::Confirmation, "Deseja excluir registro?", ui::Answer::No);
    detalhe.ExcluiRegistro(&lista.Q_Banco);
    // Without the hook the delete goes through; the hook is optional.
    detalhe.OnCommit = nullptr;
    dialogs.expectMessage(ui::MessageKind::Confirmation, "Deseja excluir registro?", ui::Answer::Yes);
    detalhe.ExcluiRegistro(&lista.Q_Banco);
    // Codigo 20 is gone, which makes 9 the last key again.
    EXPECT_EQ(stored().back(), "9:Banco Novo");
}

// A list whose New, Alter and Delete handlers count their clicks.
class ListaContada : public ListaBancos {
public:
    int novos = 0, alterados = 0, excluidos = 0;

protected:
    // Replacing the handlers keeps the detail form from opening, so the test sees just whether a
    // shortcut reached its button.
    void B_NovoClick() override { ++novos; }
    void B_AlteraClick() override { ++alterados; }
    void B_ExcluiClick() override { ++excluidos; }
};

TEST_F(GridFormsTest, ListShortcutsClickTheirButtonsWhenAllowed) {
    // Only the insert right is missing. It is set before the list is created, so that the form
    // comes up with it applied.
    direitos(1, 0, 0);
    ListaContada lista;
    lista.show();
    // Qt delivers shortcuts to the active window, so the test waits for that before sending keys.
    lista.activateWindow();
    (void)QTest::qWaitForWindowActive(&lista);
    EXPECT_FALSE(lista.Novo1->isEnabled());
    QTest::keyClick(lista.Grid, Qt::Key_Insert);  // no right to insert: nothing
    QTest::keyClick(lista.Grid, Qt::Key_Return, Qt::AltModifier);
    QTest::keyClick(lista.Grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(lista.novos, 0);
    EXPECT_EQ(lista.alterados, 1);
    EXPECT_EQ(lista.excluidos, 1);
    dialogs.expectModal("F_FiltroGlobal", ui::ModalResult::Cancel);
    QTest::keyClick(lista.Grid, Qt::Key_F, Qt::ControlModifier);
    dialogs.expectPreview("Listagem Bancos");
    QTest::keyClick(lista.Grid, Qt::Key_P, Qt::ControlModifier);
    // Neither a cancelled filter nor a print may change the list's statement.
    EXPECT_EQ(lista.Q_Banco.sql().text(), std::string(kSelect) + "\n");
}

TEST_F(GridFormsTest, WithoutTheUpdateRightTheDetailOnlyShows) {
    direitos(0, 1, 1);
    ListaBancos lista;
    lista.show();
    // Without the update right the alter button stays usable but is relabelled, since it now opens
    // the detail just to look at the row.
    EXPECT_EQ(lista.B_Altera->text().toStdString(), "&Visualiza");
    EXPECT_FALSE(lista.B_Exclui->isEnabled());
    EXPECT_FALSE(lista.Exclui1->isEnabled());
    EXPECT_TRUE(lista.B_Novo->isEnabled());
    EXPECT_EQ(lista.Grid->model().rowCount(), 3);

    DetalheBanco detalhe;
    detalhe.Grava1->setEnabled(false);  // disabled before: stays so afterwards
    dialogs.expectModal("F_DetailGrid2", [&](QWidget& form) {
        // findChildren searches all levels, so each tool button of the form is checked, and just
        // the exit button may be enabled. The loop after it does the same for the menu actions.
        for (QToolButton* b : form.findChildren<QToolButton*>())
            EXPECT_EQ(b->isEnabled(), b == detalhe.B_Sair) << b->objectName().toStdString();
        for (QMenu* m : form.findChildren<QMenu*>())
            for (QAction* a : m->actions()) EXPECT_EQ(a->isEnabled(), a == detalhe.Sair1) << a->objectName().toStdString();
        type(detalhe.E_Nome, "Mudado");
        return closeForm(form);  // asks nothing
    });
    detalhe.AlteraRegistro(&lista.Q_Banco);
    // Typing in view-only mode must neither put the query into Edit nor alter the field.
    EXPECT_EQ(lista.Q_Banco.state(), db::DatasetState::Browse);
    EXPECT_EQ(lista.Q_Banco.fieldByName("nome").asString(), "Banco Sul");

    // The same detail object is opened again with full rights, which shows whether the view-only
    // state was undone. B_Extra and Grava1 were disabled before it and must still be, so enabling
    // everything would be wrong.
    direitos(0, 0, 0);
    dialogs.expectModal("F_DetailGrid2", [&](QWidget& form) {
        EXPECT_TRUE(detalhe.B_Novo->isEnabled());
        EXPECT_TRUE(detalhe.B_Grava->isEnabled());
        EXPECT_TRUE(detalhe.Novo1->isEnabled());
        EXPECT_FALSE(detalhe.B_Extra->isEnabled());
        EXPECT_FALSE(detalhe.Grava1->isEnabled());
        // Nothing may remain in the store of remembered states, or a later view-only opening would
        // start with old entries.
        EXPECT_EQ(detalhe.SavedObjectsCount, 0);
        return closeForm(form);
    });
    detalhe.NovoRegistro(&lista.Q_Banco);
    // The new row was closed untouched, so it is dropped without a question and the list is back
    // to three rows.
    EXPECT_EQ(lista.Q_Banco.recordCount(), 3);
}

TEST_F(GridFormsTest, ClosingAsksOnlyAboutARealChange) {
    ListaBancos lista;
    lista.show();
    DetalheBanco detalhe;
    // closeForm fits the script's signature and can be passed directly. No answer is queued, so a
    // question here would be unexpected.
    dialogs.expectModal("F_DetailGrid2", closeForm);  // unchanged
    detalhe.AlteraRegistro(&lista.Q_Banco);
    dialogs.expectModal("F_DetailGrid2", [&](QWidget& form) {
        type(detalhe.E_Nome, "Outro");
        // Typing the old value back leaves nothing to save. The question must depend on comparing
        // values, not on whether a key was pressed.
        type(detalhe.E_Nome, "Banco Sul");  // and back
        return closeForm(form);
    });
    detalhe.AlteraRegistro(&lista.Q_Banco);

    dialogs.expectModal("F_DetailGrid2", [&](QWidget& form) {
        type(detalhe.E_Nome, "Outro");
        form.close();
        EXPECT_TRUE(form.isVisible());  // Cancel keeps it open
        form.close();
        EXPECT_FALSE(form.isVisible());
        return static_cast<QDialog&>(form).result();
    });
    // The answers belong to the two close() calls in order: Cancel keeps the form open, No closes
    // it and discards the edit.
    dialogs.expectMessage(ui::MessageKind::Confirmation, "Dados alterados. Deseja gravar o registro?", ui::Answer::Cancel);
    dialogs.expectMessage(ui::MessageKind::Confirmation, "Dados alterados. Deseja gravar o registro?", ui::Answer::No);
    detalhe.AlteraRegistro(&lista.Q_Banco);
    EXPECT_EQ(lista.Q_Banco.fieldByName("nome").asString(), "Banco Sul");
    EXPECT_FALSE(lista.Q_Banco.updatesPending());

    dialogs.expectModal("F_DetailGrid2", [&](QWidget& form) {
        type(detalhe.E_Nome, "Sul Novo");
        return closeForm(form);
    });
    // Answering Yes saves the row as part of closing, without a click on the save button.
    dialogs.expectMessage(ui::MessageKind::Confirmation, "Dados alterados. Deseja gravar o registro?", ui::Answer::Yes);
    detalhe.AlteraRegistro(&lista.Q_Banco);
    EXPECT_EQ(stored().front(), "1:Sul Novo");
}

TEST_F(GridFormsTest, PendingExitHandlerRunsOnceWhenSavingFromTheKeyboard) {
    ListaBancos lista;
    lista.show();
    DetalheBanco detalhe;
    int exits = 0;
    detalhe.E_Nome->OnExit = [&] {
        ++exits;
        // Changes the field through the table, as a screen's exit handler would. The upper-case
        // text is stored only if this runs before the row is written.
        detalhe.MainTable->fieldByName("nome").asString(ascii::upper(detalhe.MainTable->fieldByName("nome").asString()));
    };
    dialogs.expectModal("F_DetailGrid2", [&](QWidget& form) {
        form.activateWindow();
        (void)QTest::qWaitForWindowActive(&form);
        type(detalhe.E_Nome, "banco norte");
        // The focus is still in the edit when Ctrl+S arrives, so no focus change has triggered the
        // exit handler. Saving has to run it.
        EXPECT_EQ(form.focusWidget(), detalhe.E_Nome);
        QTest::keySequence(&form, QKeySequence(Qt::CTRL | Qt::Key_S));
        return static_cast<QDialog&>(form).result();
    });
    detalhe.AlteraRegistro(&lista.Q_Banco);
    // A second run, for instance when the closing form takes the focus away, would make this 2.
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(stored().front(), "1:BANCO NORTE");
}

TEST_F(GridFormsTest, DetailDialogAddsRowAfterRowAndClosingStoresNothingMore) {
    // A table opened directly, without an update object or cached updates, so each OK reaches the
    // database when the row is posted.
    db::Table tabela(database);
    tabela.setTableName("darvo_fin.banco_teste");
    tabela.setIndexFieldNames("codigo");
    tabela.open();
    TF_Detail_Grid dialogo;
    dialogs.expectModal("F_Detail_Grid", [&](QWidget& form) {
        // NovoRegistro has already started the new row by the time the dialog is shown.
        EXPECT_EQ(tabela.state(), db::DatasetState::Insert);
        tabela.fieldByName("codigo").asInteger(7);
        tabela.fieldByName("nome").asString("Sete");
        dialogo.B_OK->click();
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(tabela.state(), db::DatasetState::Insert);  // a fresh row
        EXPECT_TRUE(tabela.fieldByName("codigo").isNull());
        return closeForm(form);
    });
    // The result is Cancel although a row was stored: the dialog was closed on the empty row that
    // followed, and that row is discarded.
    EXPECT_EQ(dialogo.NovoRegistro(&tabela), ui::ModalResult::Cancel);
    // Four rows from the fixture plus codigo 7.
    EXPECT_EQ(stored().size(), 5u);
    EXPECT_EQ(tabela.state(), db::DatasetState::Browse);

    // Alter on a query that caches its updates: OK writes the row.
    ListaBancos lista;
    lista.show();
    dialogs.expectModal("F_Detail_Grid", [&](QWidget&) {
        lista.Q_Banco.fieldByName("nome").asString("Alterado");
        dialogo.B_OK->click();
        return dialogo.result();
    });
    // Unlike adding, altering ends with the first OK, and the dialog returns that result.
    EXPECT_EQ(dialogo.AlteraRegistro(&lista.Q_Banco), ui::ModalResult::OK);
    EXPECT_EQ(stored().front(), "1:Alterado");

    // Never the host's end: the box, and the dialog closes as cancelled.
    dialogs.expectMessage(ui::MessageKind::Error, "Procedimento inválido de ativação do formulário.");
    EXPECT_EQ(dialogo.NovoRegistro(nullptr), ui::ModalResult::Cancel);
}

TEST_F(GridFormsTest, TitleSortsWrapOnceAndTheAscendingOnlyVariantStaysAscending) {
    ListaBancos lista;
    lista.show();
    lista.OnCliqueTitulo(lista.Q_Banco, "nome");
    EXPECT_EQ(column(lista.Q_Banco, "nome"), (std::vector<std::string>{"Banco D'Avila", "Banco Sul", "Caixa Norte"}));
    // A second click on the same title reverses the order.
    lista.OnCliqueTitulo(lista.Q_Banco, "nome");
    EXPECT_EQ(column(lista.Q_Banco, "nome"), (std::vector<std::string>{"Caixa Norte", "Banco Sul", "Banco D'Avila"}));
    const std::string text = lista.Q_Banco.sql().text();
    // After two sorts the original statement is still wrapped once; the order clause was replaced
    // instead of nested in another SELECT.
    EXPECT_EQ(text, "SELECT * FROM (" + std::string(kSelect) + "\n) X\n/* Clausula ORDER BY */\nORDER BY \"nome\" DESC /* ORDER DESC */\n");
    EXPECT_EQ(lista.ULTIMO_ORDER_BY_Filtro, "\"nome\"");
    // Rewriting the statement must not lose the bound parameter, or the reopened query would no
    // longer select by empresa 1.
    EXPECT_EQ(lista.Q_Banco.paramByName("empresa").value().toInteger(), 1);

    lista.OnCliqueTituloAsc(lista.Q_Banco, "codigo");
    lista.OnCliqueTituloAsc(lista.Q_Banco, "codigo");
    EXPECT_EQ(column(lista.Q_Banco, "codigo"), (std::vector<std::string>{"1", "2", "3"}));
    // The first and the last occurrence are at the same place, so the wrapper appears once even
    // after four sorts.
    EXPECT_EQ(lista.Q_Banco.sql().text().find("SELECT * FROM ("), lista.Q_Banco.sql().text().rfind("SELECT * FROM ("));
    // The quote in this name would end the quoted identifier in the order clause and let the rest
    // through as SQL, so the name is refused.
    EXPECT_THROW(lista.OnCliqueTitulo(lista.Q_Banco, "nome\" --"), Error);
}

TEST_F(GridFormsTest, AtualizaValueFieldsShowsTheStoredRowAndWritesNothing) {
    ListaBancos lista;
    lista.show();
    // Selecting a row in the grid moves the query's cursor with it, and the refresh works on that
    // current row.
    lista.Grid->setCurrentIndex(lista.Grid->model().index(1, 0));  // the user picks codigo 2
    ASSERT_EQ(lista.Q_Banco.fieldByName("codigo").asInteger(), 2);
    // A separate query changes the table while the list still holds the old values, as another
    // user would.
    db::Query behind(database);
    behind.sql().add("update darvo_fin.banco_teste set nome = 'Mudou Por Fora', saldo = 99 where codigo = 2");
    behind.execSQL();
    const std::string modify = lista.Upd_Banco.modifySQL().text();
    // The argument names the key field used to find the stored row again. The fresh values are
    // copied into the list, and this copy must not be written back to the table.
    lista.AtualizaValueFields("codigo");
    EXPECT_EQ(lista.Q_Banco.fieldByName("nome").asString(), "Mudou Por Fora");
    EXPECT_EQ(lista.Q_Banco.fieldByName("saldo").asInteger(), 99);
    EXPECT_FALSE(lista.Q_Banco.updatesPending());
    EXPECT_EQ(lista.Upd_Banco.modifySQL().text(), modify);
    EXPECT_EQ(stored()[1], "2:Mudou Por Fora");

    // The copy refused: the modify statement comes back all the same.
    lista.Q_Banco.beforePost = [](db::Query&) { throw SilentAbort(); };
    EXPECT_THROW(lista.AtualizaValueFields("codigo"), SilentAbort);
    EXPECT_EQ(lista.Upd_Banco.modifySQL().text(), modify);
    EXPECT_EQ(lista.Q_Banco.state(), db::DatasetState::Browse);
    // The argument must be a plain field name. As part of a condition this text would be true for
    // each row, so it is refused.
    EXPECT_THROW(lista.AtualizaValueFields("codigo = codigo or 1"), Error);
}

}  // namespace
}  // namespace darvo::fin
