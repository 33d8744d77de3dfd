#pragma once
// The one door to the user: message boxes, the input box, the file dialog, the clipboard, the hourglass, report
// previews and the showing of forms. The library never calls a Qt dialog itself, so the same job runs for a person
// (Qt), on the host's command line (console) and under a test script (scripted).
#include <optional>
#include <string>

class QPrinter;
class QWidget;

namespace darvo::ui {

enum class MessageKind { Error, Warning, Information, Confirmation };
enum class Buttons { OK, YesNo, YesNoCancel };
enum class Answer { OK, Yes, No, Cancel };

const char* kindName(MessageKind kind);   // "Error", "Warning", ...
const char* answerName(Answer answer);    // "OK", "Yes", ...
// Whether a box with these buttons can return this answer (closing a Yes/No box is No; an OK box is OK).
bool canAnswer(Buttons buttons, Answer answer);

// Results of a modal show: the codes of QDialog::done.
namespace ModalResult {
inline constexpr int Cancel = 0;
inline constexpr int OK = 1;
}  // namespace ModalResult

// The file-open dialog. The chosen name may not exist yet: the user is often asked to type a new one.
struct FileRequest {
    std::string title;
    std::string fileName;    // preset, usually a full path
    std::string defaultExt;  // without the dot; added when the user types a name without one
};

// The print dialog's choice. Pages count from 1; 0 and 0 mean all pages.
struct PrintChoice {
    std::string printer;  // empty: the default printer
    int fromPage = 0;
    int toPage = 0;
    int copies = 1;
};

// Laid-out pages that can be previewed, printed or saved: a report, a text printer's pages.
class Document {
public:
    virtual ~Document() = default;
    virtual std::string title() const = 0;
    virtual int pageCount() const = 0;
    // One page as plain text, lines in reading order (what a test or the console reads).
    virtual std::string pageText(int page) const = 0;
    // All pages, separated by a form feed as pdftotext separates them.
    std::string text() const;
    // Throws darvo::Error when the file cannot be written.
    virtual void writePdf(const std::string& path) const = 0;
    // Paints every page chosen on the printer (its page range honoured); sets the printer's page layout first.
    virtual void print(QPrinter& printer) const = 0;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual Answer message(MessageKind kind, const std::string& text, Buttons buttons = Buttons::OK) = 0;
    // The text typed, or `defaultValue` when the user cancels.
    virtual std::string inputBox(const std::string& caption, const std::string& prompt,
                                 const std::string& defaultValue) = 0;
    // The chosen path; nullopt when the user cancels.
    virtual std::optional<std::string> openFile(const FileRequest& request) = 0;
    virtual void setClipboardText(const std::string& text) = 0;
    // Hourglass on and off; calls nest. Use BusyCursor rather than these.
    virtual void beginBusy() = 0;
    virtual void endBusy() = 0;
    // Modal preview of laid-out pages; returns when the user closes it.
    virtual void preview(const Document& document) = 0;
    // Prints without a preview.
    virtual void print(const Document& document, const PrintChoice& choice = {}) = 0;
    // The printer set-up (print dialog): true when confirmed; `choice` is updated.
    virtual bool printerSetup(PrintChoice& choice) = 0;
    // Shows a form modally and returns its result (ModalResult codes); the form stays alive. A QDialog ends with
    // done(code); a plain widget sets its property "modalResult" and hides itself.
    virtual int showModal(QWidget& form) = 0;
    // Shows a form modeless and returns at once.
    virtual void show(QWidget& form) = 0;
};

// The installed service. Until one is installed, the Qt dialogs serve (a host that knows nothing of this layer gets
// ordinary windows).
Dialogs& dialogs();
// Installs a service (not owned; nullptr returns to the Qt dialogs) and returns the one it replaces.
Dialogs* setDialogs(Dialogs* service);

// Installs a service for one scope and restores the previous one.
class ScopedDialogs {
public:
    explicit ScopedDialogs(Dialogs& service) : previous_(setDialogs(&service)) {}
    ~ScopedDialogs() { setDialogs(previous_); }
    ScopedDialogs(const ScopedDialogs&) = delete;
    ScopedDialogs& operator=(const ScopedDialogs&) = delete;

private:
    Dialogs* previous_;
};

// The hourglass for one scope, restored on every way out.
class BusyCursor {
public:
    BusyCursor() : service_(dialogs()) { service_.beginBusy(); }
    ~BusyCursor() { service_.endBusy(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    Dialogs& service_;
};

// Shorthands for the library's boxes.
inline void showError(const std::string& text) { dialogs().message(MessageKind::Error, text); }
inline void showWarning(const std::string& text) { dialogs().message(MessageKind::Warning, text); }
inline void showInformation(const std::string& text) { dialogs().message(MessageKind::Information, text); }
// A Yes/No confirmation: true for Yes.
inline bool confirm(const std::string& text) {
    return dialogs().message(MessageKind::Confirmation, text, Buttons::YesNo) == Answer::Yes;
}

}  // namespace darvo::ui
