#pragma once
// The dialogs of the host's command line: no one is there to answer, so each box is printed to standard error with
// its kind and answered from the command's options.
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/ui/dialogs.h"

namespace darvo::ui {

struct ConsoleOptions {
    bool answerNo = false;                      // Yes/No questions take No (otherwise Yes)
    std::optional<std::string> openFileAnswer;  // the file dialog's answer; none: the dialog is cancelled
    std::optional<std::string> reportPdf;       // where a previewed or printed report is written as a PDF
    std::optional<std::string> inputAnswer;     // what is typed in an input box; none: cancelled (its default)
};

class ConsoleDialogs : public Dialogs {
public:
    explicit ConsoleDialogs(ConsoleOptions options = {});
    // Writes to `out` instead of standard error (tests).
    ConsoleDialogs(ConsoleOptions options, std::ostream& out);

    Answer message(MessageKind kind, const std::string& text, Buttons buttons) override;
    std::string inputBox(const std::string& caption, const std::string& prompt,
                         const std::string& defaultValue) override;
    std::optional<std::string> openFile(const FileRequest& request) override;
    void setClipboardText(const std::string& text) override;
    void beginBusy() override {}
    void endBusy() override {}
    void preview(const Document& document) override;
    void print(const Document& document, const PrintChoice& choice) override;
    bool printerSetup(PrintChoice& choice) override;
    int showModal(QWidget& form) override;
    void show(QWidget& form) override;

    const std::string& clipboard() const { return clipboard_; }

private:
    void writeDocument(const char* what, const Document& document);

    ConsoleOptions options_;
    bool fileAnswered_ = false;  // the alternative file is the answer once; asked again (it exists too), cancel
    std::ostream& out_;
    std::string clipboard_;
};

}  // namespace darvo::ui
