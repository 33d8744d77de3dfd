/*
 * Answers dialog requests at once from the stored options and logs them to one output stream, so
 * nothing waits for a user. Previews and prints share writeDocument, which writes the pages as
 * text and, when a path is set, also as a PDF. Two things change between calls: the clipboard text
 * and the flag that the file answer has been used.
 */
#include "platform/ui/console/console_dialogs.h"

#include <QWidget>
#include <iostream>

namespace darvo::ui {

ConsoleDialogs::ConsoleDialogs(ConsoleOptions options) : ConsoleDialogs(std::move(options), std::cerr) {}

// Only a reference to the stream is kept, so the stream must outlive this object.
ConsoleDialogs::ConsoleDialogs(ConsoleOptions options, std::ostream& out) : options_(std::move(options)), out_(out) {}

Answer ConsoleDialogs::message(MessageKind kind, const std::string& text, Buttons buttons) {
    Answer answer = Answer::OK;
    // A box that also offers Cancel still gets Yes or No.
    if (buttons != Buttons::OK) answer = options_.answerNo ? Answer::No : Answer::Yes;
    out_ << kindName(kind) << ": " << text;
    if (buttons != Buttons::OK) out_ << " [" << answerName(answer) << "]";
    out_ << std::endl;
    return answer;
}

std::string ConsoleDialogs::inputBox(const std::string& caption, const std::string& prompt,
                                     const std::string& defaultValue) {
    out_ << "Input: " << caption;
    if (!prompt.empty()) out_ << " - " << prompt;
    // An empty configured answer counts as typed; only a missing one gives the default.
    const std::string& answer = options_.inputAnswer ? *options_.inputAnswer : defaultValue;
    out_ << " [" << answer << "]" << std::endl;
    return answer;
}

std::optional<std::string> ConsoleDialogs::openFile(const FileRequest& request) {
    std::optional<std::string> answer = fileAnswered_ ? std::nullopt : options_.openFileAnswer;
    // With "b.txt" configured, the first call returns it and sets the flag, and the second returns
    // nullopt. A caller that keeps asking until a name suits it therefore comes to an end.
    fileAnswered_ = fileAnswered_ || answer.has_value();
    out_ << "File: " << request.fileName << " [" << (answer ? *answer : "Cancel") << "]" << std::endl;
    return answer;
}

void ConsoleDialogs::setClipboardText(const std::string& text) { clipboard_ = text; }

void ConsoleDialogs::writeDocument(const char* what, const Document& document) {
    out_ << what << ": " << document.title();
    // The PDF comes before the text: if writePdf throws, the pages are not printed.
    if (options_.reportPdf) {
        document.writePdf(*options_.reportPdf);
        out_ << " -> " << *options_.reportPdf;
    }
    out_ << '\n' << document.text() << std::endl;
}

void ConsoleDialogs::preview(const Document& document) { writeDocument("Preview", document); }

// The choice is ignored, so a page range or number of copies does not change the output.
void ConsoleDialogs::print(const Document& document, const PrintChoice&) { writeDocument("Print", document); }

// Confirms with the caller's choice left as it was.
bool ConsoleDialogs::printerSetup(PrintChoice&) {
    out_ << "Printer set-up [OK]" << std::endl;
    return true;
}

int ConsoleDialogs::showModal(QWidget& form) {
    // Nobody can work a form here: it counts as cancelled.
    out_ << "Form: " << form.windowTitle().toStdString() << " [Cancel]" << std::endl;
    return ModalResult::Cancel;
}

void ConsoleDialogs::show(QWidget& form) { out_ << "Form: " << form.windowTitle().toStdString() << std::endl; }

}  // namespace darvo::ui
