/*
 * Runs the dialog layer through its scripted, console and Qt backends, and checks the guard that
 * keeps exceptions inside event handlers. The scripted and guard tests queue expectations, install
 * the script with ScopedDialogs so that dialogs() reaches it, trigger prompts and then read
 * problems(). The Qt tests call the backend directly; since such a call blocks until its dialog
 * closes, the answer has to be queued on a zero timer beforehand. The guard tests replace a shared
 * error handler, so they keep the previous one and put it back at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/console/console_dialogs.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/ui/qt/qt_dialogs.h"
#include "platform/ui/scripted/scripted_dialogs.h"

using namespace darvo::ui;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Two pages of fixed text; the PDF is a plain file holding the text.
class FakeDocument : public Document {
public:
    std::string title() const override { return "Relação"; }
    int pageCount() const override { return 2; }
    // Pages count from 0 while the text counts from 1: page 0 reads "page 1". Both the preview and
    // PDF checks rely on this numbering.
    std::string pageText(int page) const override { return "page " + std::to_string(page + 1); }
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before writePdf returns.
    void writePdf(const std::string& path) const override { std::ofstream(path) << text(); }
    void print(QPrinter&) const override {}
};

}  // namespace

// Expectations are met strictly in the order they were queued, so the calls below must follow the
// same sequence as the chain.
TEST(ScriptedDialogs, AnswersExpectedPromptsInOrder) {
    ScriptedDialogs script;
    script.expectMessage(MessageKind::Warning, "O arquivo existe!")
        .expectOpenFile("/tmp/NOVO.REM")
        .expectMessage(MessageKind::Confirmation, "Deseja gravar?", Answer::Cancel)
        .expectInput("Condições Especiais", std::nullopt)
        .expectInput("Valor igual a", "12");
    ScopedDialogs use(script);

    dialogs().message(MessageKind::Warning, "O arquivo existe!");
    // The scripted answer replaces the name the caller offered. The record keeps the offered name,
    // which is why shownTexts("OpenFile") holds PG0101.REM further down and not NOVO.REM.
    EXPECT_EQ(dialogs().openFile({.fileName = "/tmp/PG0101.REM"}), "/tmp/NOVO.REM");
    EXPECT_EQ(dialogs().message(MessageKind::Confirmation, "Deseja gravar?", Buttons::YesNoCancel), Answer::Cancel);
    // A scripted nullopt means the user cancelled, and the input box then returns its third
    // argument, the default. The next call has a real answer, so "12" wins over an empty default.
    EXPECT_EQ(dialogs().inputBox("Condições Especiais", "", "5,00%"), "5,00%");
    EXPECT_EQ(dialogs().inputBox("Valor igual a", "", ""), "12");
    // An empty list proves two things at once: no prompt departed from the script, and no queued
    // expectation was left over.
    EXPECT_THAT(script.problems(), IsEmpty());
    EXPECT_THAT(script.shownTexts("Warning"), ElementsAre("O arquivo existe!"));
    EXPECT_THAT(script.shownTexts("OpenFile"), ElementsAre("/tmp/PG0101.REM"));
}

TEST(ScriptedDialogs, ReportsWhatDepartsFromTheScript) {
    // `expect` queues the script, `act` shows one prompt that does not fit it, and `problem` is
    // the exact text that must be recorded first.
    struct Case {
        const char* name;
        std::function<void(ScriptedDialogs&)> expect;
        std::function<void()> act;
        const char* problem;
    } cases[] = {
        {"nothing expected", [](ScriptedDialogs&) {}, [] { showInformation("Arquivo gerado !"); },
         "unexpected Information \"Arquivo gerado !\""},
        {"other text", [](ScriptedDialogs& s) { s.expectMessage(MessageKind::Information, "A"); },
         [] { showInformation("B"); }, "expected Information \"A\", shown Information \"B\""},
        {"other kind", [](ScriptedDialogs& s) { s.expectMessage(MessageKind::Error, "A"); },
         [] { showWarning("A"); }, "expected Error \"A\", shown Warning \"A\""},
        {"answer not a button", [](ScriptedDialogs& s) { s.expectMessage(MessageKind::Confirmation, "Q?", Answer::Cancel); },
         [] { confirm("Q?"); }, "answer Cancel is not a button of Confirmation \"Q?\""},
        {"other step", [](ScriptedDialogs& s) { s.expectOpenFile(std::nullopt); },
         [] { dialogs().inputBox("Valor", "", ""); }, "expected file dialog, shown input box \"Valor\""},
    };
    for (const Case& c : cases) {
        // A new script for each case keeps the recorded problems of one mismatch out of the next.
        ScriptedDialogs script;
        c.expect(script);
        ScopedDialogs use(script);
        // A mismatch is both thrown to the code that showed the prompt and recorded in the script,
        // so it can still be seen when a caller swallows the exception.
        EXPECT_THROW(c.act(), ScriptError) << c.name;
        // Stops here on an empty list, because front() on an empty vector is undefined.
        ASSERT_FALSE(script.problems().empty()) << c.name;
        EXPECT_EQ(script.problems().front(), c.problem) << c.name;
    }
}

// No prompt is shown and the script is not even installed: problems() reports what is still queued
// at the moment it is asked, in script order.
TEST(ScriptedDialogs, ListsExpectationsNeverMet) {
    ScriptedDialogs script;
    script.expectMessage(MessageKind::Information, "Envio do arquivo cancelado !").expectPrinterSetup(true);
    EXPECT_THAT(script.problems(),
                ElementsAre("expected but never shown: Information \"Envio do arquivo cancelado !\"",
                            "expected but never shown: printer set-up"));
}

TEST(ScriptedDialogs, RecordsClipboardPreviewPrintAndHourglass) {
    ScriptedDialogs script;
    std::string seen;
    // Preview and printer set-up need an expectation, whereas the clipboard and print calls below
    // are just recorded. The callback copies the text out while the document is being previewed,
    // and `false` becomes the result of printerSetup.
    script.expectPreview("Relação", [&](const Document& d) { seen = d.text(); }).expectPrinterSetup(false);
    ScopedDialogs use(script);
    dialogs().setClipboardText("primeira");
    dialogs().setClipboardText("segunda");
    FakeDocument doc;
    dialogs().preview(doc);
    dialogs().print(doc);
    PrintChoice choice;
    EXPECT_FALSE(dialogs().printerSetup(choice));
    // The exception leaves the scope that holds the cursor, so its destructor takes the depth from
    // 1 back to 0 before the handler is entered. An hourglass left on after an error would show up
    // as a depth of 1.
    try {
        BusyCursor busy;
        EXPECT_EQ(script.busyDepth(), 1);
        throw darvo::Error("falhou");
    } catch (const darvo::Error&) {
    }
    EXPECT_EQ(script.busyDepth(), 0);
    EXPECT_EQ(script.clipboard(), "segunda");
    EXPECT_EQ(seen, "page 1\fpage 2");
    EXPECT_THAT(script.shownTexts("Print"), ElementsAre("Relação"));
    EXPECT_THAT(script.problems(), IsEmpty());
}

TEST(ScriptedDialogs, ModalFormIsDrivenWhileShown) {
    // Qt requires an application object before a widget is constructed, so this has to come before
    // the two QDialogs.
    ensureApplication();
    ScriptedDialogs script;
    bool visibleWhileDriven = false;
    // Visibility has to be noted inside the callback: once showModal returns, the form is hidden
    // again. The callback's return value becomes the modal result.
    script.expectModal("Mensagem", [&](QWidget& form) {
        visibleWhileDriven = form.isVisible();
        return ModalResult::OK;
    });
    script.expectModal("F_Teste", ModalResult::Cancel);
    ScopedDialogs use(script);
    // A modal expectation can name a form by its window title or by its object name. Each dialog
    // sets just one of the two, so each match has a single possible source.
    QDialog byTitle;
    byTitle.setWindowTitle("Mensagem");
    QDialog byName;
    byName.setObjectName("F_Teste");
    EXPECT_EQ(dialogs().showModal(byTitle), ModalResult::OK);
    EXPECT_TRUE(visibleWhileDriven);
    EXPECT_FALSE(byTitle.isVisible());
    EXPECT_EQ(dialogs().showModal(byName), ModalResult::Cancel);
    EXPECT_THAT(script.problems(), IsEmpty());
}

// Boxes with only OK ignore answerNo and print no bracketed answer. With YesNoCancel, answerNo
// still picks No and not Cancel.
TEST(ConsoleDialogs, PrintsEachBoxWithItsKindAndAnswersFromOptions) {
    struct Case {
        MessageKind kind;
        Buttons buttons;
        bool answerNo;
        Answer answer;
        const char* line;
    } cases[] = {
        {MessageKind::Information, Buttons::OK, false, Answer::OK, "Information: texto\n"},
        {MessageKind::Error, Buttons::OK, true, Answer::OK, "Error: texto\n"},
        {MessageKind::Warning, Buttons::OK, false, Answer::OK, "Warning: texto\n"},
        {MessageKind::Confirmation, Buttons::YesNo, false, Answer::Yes, "Confirmation: texto [Yes]\n"},
        {MessageKind::Confirmation, Buttons::YesNo, true, Answer::No, "Confirmation: texto [No]\n"},
        {MessageKind::Confirmation, Buttons::YesNoCancel, true, Answer::No, "Confirmation: texto [No]\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        ConsoleDialogs console({.answerNo = c.answerNo}, out);
        EXPECT_EQ(console.message(c.kind, "texto", c.buttons), c.answer) << c.line;
        EXPECT_EQ(out.str(), c.line);
    }
}

TEST(ConsoleDialogs, FileDialogPreviewAndInput) {
    const auto dir = std::filesystem::temp_directory_path() / "darvo-console-test";
    std::filesystem::create_directories(dir);
    const std::string pdf = (dir / "relatorio.pdf").string();
    // Clears what an earlier run may have left, so that the existence check after preview() proves
    // this run wrote the file. Removing a missing file is not an error.
    std::filesystem::remove(pdf);

    std::ostringstream out;
    // With default options there is no answer for the file dialog, so it counts as cancelled and
    // gives nullopt, while the input box falls back to its default and printer set-up is accepted.
    ConsoleDialogs cancelling({}, out);
    EXPECT_EQ(cancelling.openFile({.fileName = "/x/PG0101.REM"}), std::nullopt);
    EXPECT_EQ(cancelling.inputBox("Condições Especiais", "", "5,00%"), "5,00%");
    PrintChoice choice;
    EXPECT_TRUE(cancelling.printerSetup(choice));

    std::ostringstream out2;
    ConsoleDialogs answering({.openFileAnswer = "/x/OUTRO.REM", .reportPdf = pdf}, out2);
    EXPECT_EQ(answering.openFile({.fileName = "/x/PG0101.REM"}), "/x/OUTRO.REM");
    answering.preview(FakeDocument());
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_THAT(out2.str(), HasSubstr("Preview: Relação -> " + pdf + "\npage 1\fpage 2\n"));
}

// Walks through the ways an error can end: silently, in the handler, or in an Error box when the
// handler is absent or itself fails. No call to runGuarded may let anything out, as that would end
// the test.
TEST(Guard, NothingEscapesAHandler) {
    ScriptedDialogs script;
    ScopedDialogs use(script);
    std::vector<std::string> handled;
    // Records each error it receives, then fails on purpose for two of the texts: once with an
    // ordinary error and once with a SilentAbort.
    auto previous = setErrorHandler([&](const std::exception& e) {
        handled.push_back(e.what());
        if (std::string(e.what()) == "traduz falha") throw darvo::Error("tradução falhou");
        if (std::string(e.what()) == "aborta") throw darvo::SilentAbort();
    });

    // SilentAbort skips both the handler and the box, so it is missing from `handled` and needs no
    // expectation.
    runGuarded([] { throw darvo::SilentAbort(); });
    runGuarded([] { throw darvo::Error("ORA-00001"); });
    script.expectMessage(MessageKind::Error, "traduz falha");  // the raw message, not the handler's failure
    runGuarded([] { throw darvo::Error("traduz falha"); });
    // A SilentAbort thrown by the handler ends the matter quietly. No expectation is queued here,
    // so a box would be reported as a problem.
    runGuarded([] { throw darvo::Error("aborta"); });
    EXPECT_THAT(handled, ElementsAre("ORA-00001", "traduz falha", "aborta"));

    setErrorHandler(nullptr);
    // Without a handler the box shows what() directly. The second text is for the thrown int,
    // which is no std::exception and so has no message of its own.
    script.expectMessage(MessageKind::Error, "sem tratador").expectMessage(MessageKind::Error, "Unknown error");
    runGuarded([] { throw std::runtime_error("sem tratador"); });
    runGuarded([] { throw 42; });
    // Even a box that fails (nothing expected) stays inside.
    runGuarded([] { throw darvo::Error("fora do roteiro"); });
    setErrorHandler(previous);
    EXPECT_THAT(script.problems(), ElementsAre("unexpected Error \"fora do roteiro\""));
}

TEST(Guard, WrapsQtSlots) {
    ensureApplication();
    ScriptedDialogs script;
    ScopedDialogs use(script);
    // With the handler removed, the error thrown in the slot must surface as a box, which the
    // script can check.
    auto previous = setErrorHandler(nullptr);
    QPushButton button;
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, &button, guard([&](bool) {
        ++clicks;
        throw darvo::Error("no clique");
    }));
    script.expectMessage(MessageKind::Error, "no clique");
    // click() emits the signal and runs the slot before it returns, so the expectation must
    // already be queued and the results can be read at once.
    button.click();
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(script.problems(), IsEmpty());
    setErrorHandler(previous);
}

// The Qt backend, answered by code while its dialog is open.
class QtDialogsTest : public ::testing::Test {
protected:
    // Runs after the fixture's members are constructed, so `qt` comes into being before this call
    // ensures the application.
    void SetUp() override { ensureApplication(); }
    // Runs `act` on the modal dialog once it is open.
    template <class W>
    static void whenOpen(std::function<void(W&)> act) {
        // The timer fires only once an event loop runs, and that is the loop of the blocking call
        // made after whenOpen. Calling whenOpen after that call would be too late.
        QTimer::singleShot(0, [act] {
            auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
            // Never leave a test hanging on a dialog that refused to close (or opened another box).
            QTimer::singleShot(0, [open = QPointer<QWidget>(w)] {
                if (!open || !open->isVisible()) return;
                // Goes over all top-level widgets because a second box may lie above the first,
                // and both must go for the blocked call to return.
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (auto* dialog = qobject_cast<QDialog*>(top); dialog && dialog->isVisible()) dialog->reject();
            });
            if (w) act(*w);
        });
    }
    QtDialogs qt;
};

TEST_F(QtDialogsTest, MessageBoxMapsButtons) {
    struct Case { Buttons buttons; QMessageBox::StandardButton click; Answer answer; } cases[] = {
        {Buttons::OK, QMessageBox::Ok, Answer::OK},
        {Buttons::YesNo, QMessageBox::Yes, Answer::Yes},
        {Buttons::YesNo, QMessageBox::No, Answer::No},
        {Buttons::YesNoCancel, QMessageBox::Cancel, Answer::Cancel},
    };
    for (const Case& c : cases) {
        // The table asks only for buttons the box offers, since button() returns null for one that
        // is not there. `c` is copied because the lambda runs later, from the timer.
        whenOpen<QMessageBox>([c](QMessageBox& box) { box.button(c.click)->click(); });
        EXPECT_EQ(qt.message(MessageKind::Confirmation, "Deseja excluir registro?", c.buttons), c.answer);
    }
}

TEST_F(QtDialogsTest, FileDialogAcceptsANameThatDoesNotExist) {
    const auto dir = std::filesystem::temp_directory_path() / "darvo-qt-dialog-test";
    std::filesystem::create_directories(dir);
    const std::string wanted = (dir / "NOVO.REM").string();
    std::filesystem::remove(wanted);
    // QFileDialog declares accept() as protected, so it is invoked by name through the
    // meta-object.
    whenOpen<QFileDialog>([](QFileDialog& d) { QMetaObject::invokeMethod(&d, "accept"); });
    EXPECT_EQ(qt.openFile({.title = "Arquivo", .fileName = wanted, .defaultExt = "REM"}), wanted);
    whenOpen<QFileDialog>([](QFileDialog& d) { d.reject(); });
    // Cancelling gives nullopt even though a file name was offered, so callers can tell it from
    // accepting that name unchanged.
    EXPECT_EQ(qt.openFile({.fileName = wanted}), std::nullopt);
}

TEST_F(QtDialogsTest, InputBoxCancelGivesTheDefault) {
    whenOpen<QInputDialog>([](QInputDialog& d) { d.reject(); });
    EXPECT_EQ(qt.inputBox("Condições Especiais", "", "5,00%"), "5,00%");
    whenOpen<QInputDialog>([](QInputDialog& d) {
        d.setTextValue("3,00%");
        d.accept();
    });
    EXPECT_EQ(qt.inputBox("Condições Especiais", "", "5,00%"), "3,00%");
}

// A plain QWidget has no result code of its own, so showModal waits for it to be hidden and takes
// the result from its "modalResult" property. A QDialog needs no property: its rejection becomes
// Cancel.
TEST_F(QtDialogsTest, PlainWidgetShownModallyEndsWhenHidden) {
    QWidget form;
    QTimer::singleShot(0, [&form] {
        // The property goes first, because hiding the form is what ends the modal call.
        form.setProperty("modalResult", ModalResult::OK);
        form.hide();
    });
    EXPECT_EQ(qt.showModal(form), ModalResult::OK);
    QDialog dialog;
    QTimer::singleShot(0, [&dialog] { dialog.reject(); });
    EXPECT_EQ(qt.showModal(dialog), ModalResult::Cancel);
}
