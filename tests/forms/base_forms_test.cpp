// Keys, toolbars and menus of the base forms, and the guard of the report dialog.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "forms/U_Filter.h"
#include "forms/U_Global_Form.h"
#include "forms/U_Print_Form.h"
#include "forms/U_Single_Form.h"
#include "forms/U_Single_Form5.h"
#include "platform/errors.h"
#include "platform/report/layout.h"
#include "platform/ui/application.h"
#include "platform/ui/guard.h"
#include "platform/ui/scripted/scripted_dialogs.h"

using namespace darvo;
using fin::FormBase;

namespace {

// Controls a screen puts on a base form: an edit, a grid of three columns, a memo and a second edit.
struct Controls {
    QLineEdit* edit1;
    QTableWidget* grid;
    QPlainTextEdit* memo;
    QLineEdit* edit2;
};

// Lays the four controls out in the client area and waits for an active window, because Qt gives a
// widget real focus only inside one. The form owns the controls, so the returned pointers are
// valid only while the form lives.
Controls populate(FormBase& form) {
    auto* layout = new QVBoxLayout(form.client());
    // Created in tab order.
    auto* edit1 = new QLineEdit(form.client());
    // The second row lets a caller tell a move along the columns from a move down: row 1 has to
    // stay current while the column changes.
    auto* grid = new QTableWidget(2, 3, form.client());
    // Braces evaluate their items from left to right, so the memo is created before the second
    // edit and the tab order stays edit, grid, memo, edit.
    Controls c{edit1, grid, new QPlainTextEdit(form.client()), new QLineEdit(form.client())};
    layout->addWidget(c.edit1);
    layout->addWidget(grid);
    layout->addWidget(c.memo);
    layout->addWidget(c.edit2);
    form.show();
    form.activateWindow();
    (void)QTest::qWaitForWindowActive(&form);
    return c;
}

// Qt aborts when a widget is built without an application, so SetUp makes sure one exists before a
// test body creates its first form.
class BaseFormsTest : public testing::Test {
protected:
    void SetUp() override { ui::ensureApplication(); }
};

// Each base form and how it takes Enter in a memo and Esc.
struct FormKind {
    const char* form;
    // A factory and not a form: the table is filled during static initialisation, before an
    // application exists, and each test needs a fresh form anyway.
    std::function<std::unique_ptr<FormBase>()> make;
    // True when Enter in a memo inserts a line break and focus stays there; false when it leaves
    // the text alone and moves on to the next control.
    bool memoKeepsEnter;
    bool escCloses;
};
// The two flags are independent and the rows cover all four combinations, so neither behaviour can
// be derived from the other. A new base form needs a row here to be covered by the two key tests.
const FormKind kForms[] = {
    {"TF_Single_Form", [] { return std::make_unique<fin::TF_Single_Form>(); }, false, true},
    {"TF_Global_Form", [] { return std::make_unique<fin::TF_Global_Form>(); }, false, false},
    {"TF_Print_Form", [] { return std::make_unique<fin::TF_Print_Form>(); }, false, true},
    {"TF_Single_Form5", [] { return std::make_unique<fin::TF_Single_Form5>(); }, true, true},
    {"TFilter", [] { return std::make_unique<fin::TFilter>(); }, true, false},
};

TEST_F(BaseFormsTest, EnterMovesToTheNextControlAndAlongTheGridColumns) {
    for (const FormKind& c : kForms) {
        SCOPED_TRACE(c.form);
        auto form = c.make();
        Controls w = populate(*form);

        w.edit1->setFocus();
        QTest::keyClick(w.edit1, Qt::Key_Return);
        EXPECT_EQ(form->focusWidget(), w.grid);  // swallowed, focus on the next control
        EXPECT_TRUE(w.edit1->text().isEmpty());

        w.grid->setCurrentCell(1, 0);
        // From column 0 of row 1, three Enters give columns 1, 2 and then 0 again. The row does
        // not change, and the grid keeps the focus even at its last column.
        for (int expected : {1, 2, 0}) {
            QTest::keyClick(w.grid, Qt::Key_Return);
            EXPECT_EQ(w.grid->currentColumn(), expected);
            EXPECT_EQ(w.grid->currentRow(), 1);
        }
        EXPECT_EQ(form->focusWidget(), w.grid);

        w.memo->setFocus();
        w.memo->setPlainText("linha");
        // setPlainText leaves the cursor at the start. Without this move a kept Enter would give
        // "\nlinha" and not the expected "linha\n".
        w.memo->moveCursor(QTextCursor::End);
        QTest::keyClick(w.memo, Qt::Key_Enter);  // the keypad's Enter counts as Enter
        if (c.memoKeepsEnter) {
            EXPECT_EQ(w.memo->toPlainText(), "linha\n");
            EXPECT_EQ(form->focusWidget(), w.memo);
        } else {
            EXPECT_EQ(w.memo->toPlainText(), "linha");
            EXPECT_EQ(form->focusWidget(), w.edit2);
        }
        // From the last control Enter wraps to the first.
        w.edit2->setFocus();
        QTest::keyClick(w.edit2, Qt::Key_Return);
        EXPECT_EQ(form->focusWidget(), w.edit1);
    }
}

// The escCloses column decides: besides the two single forms TF_Print_Form closes too, while
// TF_Global_Form and TFilter must stay visible after the same key.
TEST_F(BaseFormsTest, EscClosesTheSingleFormsOnly) {
    for (const FormKind& c : kForms) {
        SCOPED_TRACE(c.form);
        auto form = c.make();
        Controls w = populate(*form);
        // From inside a control: the form sees the key first.
        w.edit1->setFocus();
        QTest::keyClick(w.edit1, Qt::Key_Escape);
        EXPECT_EQ(form->isVisible(), !c.escCloses);
    }
}

TEST_F(BaseFormsTest, ToolbarsAndMenusCarryTheirCaptionsHintsAndShortcuts) {
    struct Item {
        const char* button;
        const char* caption;
        const char* hint;
        const char* action;
        const char* menuCaption;
        QKeySequence shortcut;
    };
    // Looks up the button and the action by object name, so those names are part of what is
    // tested. A failed ASSERT leaves only this lambda, and the remaining items are still checked.
    auto check = [](FormBase& form, const Item& item) {
        SCOPED_TRACE(item.button);
        auto* button = form.findChild<QToolButton*>(item.button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text().toStdString(), item.caption);
        EXPECT_EQ(button->toolTip().toStdString(), item.hint);
        auto* action = form.findChild<QAction*>(item.action);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text().toStdString(), item.menuCaption);
        EXPECT_EQ(action->shortcut(), item.shortcut);
    };
    fin::TF_Global_Form global;
    EXPECT_EQ(global.windowTitle().toStdString(), "<Inserir um Título>");
    EXPECT_EQ(global.size(), QSize(400, 212));
    EXPECT_FALSE(global.sizeable());
    fin::TF_Single_Form single;
    EXPECT_TRUE(single.sizeable());
    // Texts are compared exactly, ampersands included. This form mixes a Portuguese button with a
    // Spanish hint and menu item, unlike TF_Single_Form5 below, which is Portuguese throughout.
    check(single, {"B_Sair", "&Sair", "Cerra la pantalla", "Sair1", "&Salir", QKeySequence(Qt::Key_Escape)});
    fin::TF_Single_Form5 single5;
    check(single5, {"B_Sair", "&Sair", "Fechar a tela", "Sair1", "&Sair", QKeySequence(Qt::Key_Escape)});
    fin::TF_Print_Form print;
    EXPECT_EQ(print.windowTitle().toStdString(), "Relatorio");
    check(print, {"B_Visualiza", "&Visualiza", "Exibe o relatório no vídeo", "Visualiza1", "&Visualiza",
                  QKeySequence(Qt::CTRL | Qt::Key_L)});
    check(print, {"B_Imprime", "&Imprime", "Imprime o relatório", "Imprime1", "&Imprime",
                  QKeySequence(Qt::CTRL | Qt::Key_P)});
    check(print, {"B_Sair", "&Sair", "Fecha a tela", "Sair1", "&Sair", QKeySequence(Qt::Key_Escape)});
    fin::TFilter filter;
    EXPECT_EQ(filter.windowTitle().toStdString(), "Filter");
    EXPECT_EQ(filter.B_OK->text().toStdString(), "&OK");
    EXPECT_EQ(filter.B_Cancela->text().toStdString(), "&Cancela");
}

TEST_F(BaseFormsTest, FilterDialogOkAcceptsAndCancelRejects) {
    for (bool ok : {true, false}) {
        fin::TFilter filter;
        // Shown without exec(), so no nested event loop runs and the test itself can click the
        // button and then read the result.
        filter.show();
        (ok ? filter.B_OK : filter.B_Cancela)->click();
        EXPECT_FALSE(filter.isVisible());
        EXPECT_EQ(filter.result(), ok ? QDialog::Accepted : QDialog::Rejected);
    }
}

// A report dialog whose Visualiza previews a one-page report and whose Imprime fails.
class ReportDialog : public fin::TF_Print_Form {
public:
    // Both handlers count before they do their work, so a count tells that the job was entered,
    // even when it ends in an exception as Imprime's does.
    ReportDialog() {
        EventoVisualizaFilho = [this] {
            ++previews;
            report::Report r;
            r.title = "Conferência";
            report::preview(r, nullptr);
        };
        EventoImprimeFilho = [this] {
            ++prints;
            throw Error("impressora indisponível");
        };
    }
    int previews = 0;
    int prints = 0;
};

TEST_F(BaseFormsTest, SecondClickOnVisualizaWhileThePreviewRunsIsIgnored) {
    ui::ScriptedDialogs dialogs;
    ui::ScopedDialogs use(dialogs);
    ReportDialog form;
    auto* edit = new QLineEdit(form.client());
    form.show();
    form.activateWindow();
    // An ASSERT here, since editingFinished is tied to the edit losing focus and that means
    // nothing in an inactive window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    edit->setFocus();
    edit->setText("10");
    bool editLeft = false;
    QObject::connect(edit, &QLineEdit::editingFinished, [&] { editLeft = true; });

    // The callback runs while the first click's job is still inside the preview, which is why
    // BotaoClicado is set. All three attempts must be dropped: afterwards previews is still 1 and
    // prints still 0.
    dialogs.expectPreview("Conferência", [&](const ui::Document&) {
        EXPECT_TRUE(form.BotaoClicado);
        form.B_Visualiza->click();                        // a second click
        QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);  // and the menu's shortcut
        form.B_Imprime->click();                          // the other guarded button too
    });
    // click() does not move the focus by itself, so editLeft becomes true only if the form's own
    // click handling makes the edit finish first.
    form.B_Visualiza->click();
    EXPECT_TRUE(editLeft);  // the pending exit handler ran before the job
    EXPECT_EQ(form.previews, 1);
    EXPECT_EQ(form.prints, 0);
    EXPECT_FALSE(form.BotaoClicado);

    // Once the preview is closed the button works again; a failing job releases the guard as well.
    dialogs.expectPreview("Conferência");
    QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(form.previews, 2);
    dialogs.expectMessage(ui::MessageKind::Error, "impressora indisponível");
    form.B_Imprime->click();
    EXPECT_EQ(form.prints, 1);
    EXPECT_FALSE(form.BotaoClicado);
    // The streamed front() is evaluated only when the expectation fails, that is, when the list
    // has at least one entry.
    EXPECT_TRUE(dialogs.problems().empty()) << dialogs.problems().front();
}

TEST_F(BaseFormsTest, ButtonsAreEnabledAgainWhenThePrintFormShows) {
    fin::TF_Print_Form form;
    // Disabled before the first show, so the enabled state found afterwards can only come from the
    // form's showing.
    form.B_Visualiza->setEnabled(false);
    form.B_Imprime->setEnabled(false);
    form.show();
    EXPECT_TRUE(form.B_Visualiza->isEnabled());
    EXPECT_TRUE(form.B_Imprime->isEnabled());
}

TEST_F(BaseFormsTest, DisabledMenuItemsAndButtonsDoNotFire) {
    fin::TF_Single_Form form;
    Controls w = populate(form);
    // Both halves use the same visible form: first the action is disabled and the button enabled,
    // then the reverse. Either one being disabled is enough to stop Esc from closing the form.
    form.Sair1->setEnabled(false);
    QTest::keyClick(w.edit1, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    form.Sair1->setEnabled(true);
    form.B_Sair->setEnabled(false);
    QTest::keyClick(w.edit1, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
}

}  // namespace
