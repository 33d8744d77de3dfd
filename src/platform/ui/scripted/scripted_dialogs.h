#pragma once
// Dialogs for tests: every prompt must have been expected, in order, with its answer. A prompt that was not
// expected (or differs from the expectation) is recorded as a problem and thrown as ScriptError, so the job stops
// where it went astray. Everything shown is recorded.
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/dialogs.h"

namespace darvo::ui {

class ScriptError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// One thing shown to the user, in the order shown.
struct Shown {
    // "Error", "Warning", "Information", "Confirmation", "Input", "OpenFile", "Preview", "Print", "PrinterSetup",
    // "Modal", "Show", "Clipboard"
    std::string what;
    std::string text;    // message, input caption, preset file name, document title, form name, clipboard text
    std::string detail;  // input prompt, the document's text for Preview and Print
};

class ScriptedDialogs : public Dialogs {
public:
    ScriptedDialogs() = default;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Expectations, met in the order given. Texts compare exactly.
    ScriptedDialogs& expectMessage(MessageKind kind, std::string text, Answer answer = Answer::OK);
    // `typed` nullopt: the user cancels (the box returns its default).
    ScriptedDialogs& expectInput(std::string caption, std::optional<std::string> typed);
    // `chosen` nullopt: the user cancels.
    ScriptedDialogs& expectOpenFile(std::optional<std::string> chosen);
    // `whileShown` runs while the preview is open (the user looking, or clicking elsewhere).
    ScriptedDialogs& expectPreview(std::string title, std::function<void(const Document&)> whileShown = {});
    ScriptedDialogs& expectPrinterSetup(bool confirmed);
    // A modal form, named by its object name or its window title. The form is shown (offscreen in tests) while
    // `whileShown` drives it; its return value is the modal result.
    ScriptedDialogs& expectModal(std::string form, std::function<int(QWidget&)> whileShown);
    ScriptedDialogs& expectModal(std::string form, int result);

    const std::vector<Shown>& shown() const { return shown_; }
    // The texts shown for one kind of prompt ("Information", "Preview", ...), in order.
    std::vector<std::string> shownTexts(const std::string& what) const;
    // Unexpected or mismatched prompts, then the expectations never met. Empty when the script ran as written.
    std::vector<std::string> problems() const;
    const std::string& clipboard() const { return clipboard_; }
    // Open hourglass scopes; 0 when every one was closed.
    int busyDepth() const { return busyDepth_; }

    Answer message(MessageKind kind, const std::string& text, Buttons buttons) override;
    std::string inputBox(const std::string& caption, const std::string& prompt,
                         const std::string& defaultValue) override;
    std::optional<std::string> openFile(const FileRequest& request) override;
    void setClipboardText(const std::string& text) override;
    void beginBusy() override;
    void endBusy() override;
    void preview(const Document& document) override;
    void print(const Document& document, const PrintChoice& choice) override;
    bool printerSetup(PrintChoice& choice) override;
    int showModal(QWidget& form) override;
    void show(QWidget& form) override;

private:
    enum class Step { Message, Input, OpenFile, Preview, PrinterSetup, Modal };
    struct Expectation {
        Step step;
        std::string text;
        MessageKind kind = MessageKind::Information;
        Answer answer = Answer::OK;
        std::optional<std::string> typed;
        bool confirmed = false;
        std::function<void(const Document&)> onPreview;
        std::function<int(QWidget&)> onModal;
    };
    static std::string describe(const Expectation& e);
    // The next expectation if it is this step with this text; otherwise records the problem and throws.
    Expectation take(Step step, const std::string& text, const std::string& shownAs);

    std::deque<Expectation> expected_;
    std::vector<Shown> shown_;
    std::vector<std::string> problems_;
    std::string clipboard_;
    int busyDepth_ = 0;
};

}  // namespace darvo::ui
