/*
 * Asks the user through Qt's own windows and turns the outcome into plain return values. Text goes
 * in through q and comes back through toStdString, UTF-8 both ways. Calls that open a window,
 * print or use the clipboard start with ensureApplication, while the busy cursor is simply skipped
 * when no application exists. Printing and printer set-up share applyChoice, and set-up writes its
 * result back in the form applyChoice reads, so a choice can go round between them. The dialogs
 * live on the stack of the call that shows them; forms and documents stay the caller's.
 */
#include "platform/ui/qt/qt_dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/ui/application.h"
#include "platform/ui/guard.h"

namespace darvo::ui {
namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

const char* caption(MessageKind kind) {
    switch (kind) {
        case MessageKind::Error: return "Erro";
        case MessageKind::Warning: return "Aviso";
        case MessageKind::Information: return "Informação";
        case MessageKind::Confirmation: return "Confirmação";
    }
    return "";
}

QMessageBox::Icon icon(MessageKind kind) {
    switch (kind) {
        case MessageKind::Error: return QMessageBox::Critical;
        case MessageKind::Warning: return QMessageBox::Warning;
        case MessageKind::Information: return QMessageBox::Information;
        case MessageKind::Confirmation: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Unset parts of a choice leave the printer as it was: an empty name keeps the default printer,
// and pages 0 to 0 or a reversed range such as 5 to 3 set no page range. Pages 2 to 4 select
// exactly those. A copy count below 1 becomes 1.
void applyChoice(QPrinter& printer, const PrintChoice& choice) {
    if (!choice.printer.empty()) printer.setPrinterName(q(choice.printer));
    if (choice.fromPage > 0 && choice.toPage >= choice.fromPage) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(choice.fromPage, choice.toPage);
    }
    printer.setCopyCount(choice.copies < 1 ? 1 : choice.copies);
}

// Ends a local event loop when the watched widget is hidden or closed.
class HideWatcher : public QObject {
public:
    // The filter and the loop are held without ownership, so both the widget and the loop must be
    // alive while events arrive.
    HideWatcher(QWidget& widget, QEventLoop& loop) : loop_(loop) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide || event->type() == QEvent::Close) loop_.quit();
        // False passes the event on, so the widget still hides or closes in its usual way.
        return false;
    }

private:
    QEventLoop& loop_;
};

}  // namespace

Answer QtDialogs::message(MessageKind kind, const std::string& text, Buttons buttons) {
    ensureApplication();
    // The captions contain accented letters and are decoded as UTF-8.
    QMessageBox box(icon(kind), QString::fromUtf8(caption(kind)), q(text));
    switch (buttons) {
        case Buttons::OK: box.setStandardButtons(QMessageBox::Ok); break;
        case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case Buttons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // clickedButton is null when no button ended the box; NoButton then leads to the default
    // branch.
    switch (clicked ? box.standardButton(clicked) : QMessageBox::NoButton) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Cancel: return Answer::Cancel;
        case QMessageBox::Ok: return Answer::OK;
        default:
            // Closed with Esc or the window's close button.
            if (buttons == Buttons::OK) return Answer::OK;
            // The fallback is limited to buttons that were offered: No for Yes/No, Cancel for
            // Yes/No/Cancel.
            return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
}

std::string QtDialogs::inputBox(const std::string& caption, const std::string& prompt,
                                const std::string& defaultValue) {
    ensureApplication();
    bool ok = false;
    QString text = QInputDialog::getText(nullptr, q(caption), q(prompt), QLineEdit::Normal, q(defaultValue), &ok);
    // Cancelling gives the same result as accepting the default unchanged. A field emptied and
    // accepted returns an empty string.
    return ok ? text.toStdString() : defaultValue;
}

std::optional<std::string> QtDialogs::openFile(const FileRequest& request) {
    ensureApplication();
    QFileDialog dialog(nullptr, q(request.title));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The user may type a name that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt adds this suffix to a typed name that has none.
    if (!request.defaultExt.empty()) dialog.setDefaultSuffix(q(request.defaultExt));
    if (!request.fileName.empty()) dialog.selectFile(q(request.fileName));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return files.first().toStdString();
}

void QtDialogs::setClipboardText(const std::string& text) {
    ensureApplication();
    QGuiApplication::clipboard()->setText(q(text));
}

void QtDialogs::beginBusy() {
    // Qt keeps override cursors on a stack, so busy scopes may nest: after two calls here the wait
    // cursor stays until endBusy has run twice.
    if (QGuiApplication::instance()) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtDialogs::endBusy() {
    if (QGuiApplication::instance()) QGuiApplication::restoreOverrideCursor();
}

void QtDialogs::preview(const Document& document) {
    ensureApplication();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(q(document.title()));
    QPrintPreviewDialog dialog(&printer);
    dialog.setWindowTitle(q(document.title()));
    // The preview asks for its pages whenever it needs them, possibly several times, so the
    // document must be able to print repeatedly. Capturing it by reference works because exec
    // returns before the caller's document can go away.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     // Painting runs inside Qt's event loop: a failure is reported there, never thrown through it.
                     [&document](QPrinter* target) { runGuarded([&] { document.print(*target); }); });
    dialog.exec();
}

void QtDialogs::print(const Document& document, const PrintChoice& choice) {
    ensureApplication();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(q(document.title()));
    applyChoice(printer, choice);
    // Unlike in the preview, an exception from the document reaches the caller here, as no event
    // loop lies between.
    document.print(printer);
}

bool QtDialogs::printerSetup(PrintChoice& choice) {
    ensureApplication();
    QPrinter printer(QPrinter::HighResolution);
    // The dialog opens on the current choice. The choice is written only after acceptance, so
    // cancelling leaves it untouched.
    applyChoice(printer, choice);
    QPrintDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted) return false;
    choice.printer = printer.printerName().toStdString();
    if (printer.printRange() == QPrinter::PageRange) {
        choice.fromPage = printer.fromPage();
        choice.toPage = printer.toPage();
    } else {
        // Zeros are how applyChoice recognises that no page range is wanted.
        choice.fromPage = choice.toPage = 0;
    }
    choice.copies = printer.copyCount();
    return true;
}

int QtDialogs::showModal(QWidget& form) {
    ensureApplication();
    if (auto* dialog = qobject_cast<QDialog*>(&form)) return dialog->exec();
    // A plain widget: modal to the application until it is hidden or closed.
    QPointer<QWidget> guardPtr(&form);
    const Qt::WindowModality before = form.windowModality();
    // Qt applies a changed modality when the widget is next shown, so this comes before show.
    form.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    HideWatcher watcher(form, loop);
    // A form deleted while shown also ends the loop; guardPtr is then null and the lines after the
    // loop leave the form alone.
    QObject::connect(&form, &QObject::destroyed, &loop, &QEventLoop::quit);
    form.show();
    loop.exec(QEventLoop::DialogExec);
    if (guardPtr) guardPtr->setWindowModality(before);
    bool ok = false;
    // The form reports its result through the dynamic property "modalResult". If the property is
    // missing, is no number, or went away with the form, ok stays false and the result is Cancel.
    const int result = guardPtr ? guardPtr->property("modalResult").toInt(&ok) : 0;
    return ok ? result : ModalResult::Cancel;
}

// Returns at once, without waiting for the form. Raising and activating also brings forward a form
// that was already open behind others.
void QtDialogs::show(QWidget& form) {
    ensureApplication();
    form.show();
    form.raise();
    form.activateWindow();
}

}  // namespace darvo::ui
