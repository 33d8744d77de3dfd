/*
 * Stands in for the user by answering prompts from a queue filled beforehand. Each prompt is first
 * recorded in shown_, then take compares it with the front of the queue and hands over the
 * scripted answer, or notes a problem and throws. Clipboard, busy cursor, print and show need no
 * expectation and are only recorded or counted. Callbacks run after their own expectation has left
 * the queue, so prompts raised inside them meet the entries that follow. A script is finished
 * properly when problems() comes back empty.
 */
#include "platform/ui/scripted/scripted_dialogs.h"

#include <QWidget>

namespace darvo::ui {

ScriptedDialogs& ScriptedDialogs::expectMessage(MessageKind kind, std::string text, Answer answer) {
    expected_.push_back({.step = Step::Message, .text = std::move(text), .kind = kind, .answer = answer});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectInput(std::string caption, std::optional<std::string> typed) {
    // An empty string means the user cleared the field and accepted; only nullopt yields the
    // default.
    expected_.push_back({.step = Step::Input, .text = std::move(caption), .typed = std::move(typed)});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectOpenFile(std::optional<std::string> chosen) {
    // The text stays empty and openFile passes an empty text to match it, so the requested file
    // name is recorded but not compared.
    expected_.push_back({.step = Step::OpenFile, .typed = std::move(chosen)});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectPreview(std::string title, std::function<void(const Document&)> whileShown) {
    expected_.push_back({.step = Step::Preview, .text = std::move(title), .onPreview = std::move(whileShown)});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectPrinterSetup(bool confirmed) {
    expected_.push_back({.step = Step::PrinterSetup, .confirmed = confirmed});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectModal(std::string form, std::function<int(QWidget&)> whileShown) {
    expected_.push_back({.step = Step::Modal, .text = std::move(form), .onModal = std::move(whileShown)});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectModal(std::string form, int result) {
    // Wrapped as a callback so that showModal has a single way to get its result.
    return expectModal(std::move(form), [result](QWidget&) { return result; });
}

std::vector<std::string> ScriptedDialogs::shownTexts(const std::string& what) const {
    std::vector<std::string> texts;
    for (const Shown& s : shown_)
        if (s.what == what) texts.push_back(s.text);
    return texts;
}

std::vector<std::string> ScriptedDialogs::problems() const {
    std::vector<std::string> all = problems_;
    // Expectations still waiting count as problems, so a call in the middle of a run also lists
    // prompts that are yet to come.
    for (const Expectation& e : expected_) all.push_back("expected but never shown: " + describe(e));
    return all;
}

std::string ScriptedDialogs::describe(const Expectation& e) {
    switch (e.step) {
        case Step::Message: return std::string(kindName(e.kind)) + " \"" + e.text + "\"";
        case Step::Input: return "input box \"" + e.text + "\"";
        case Step::OpenFile: return "file dialog";
        case Step::Preview: return "preview \"" + e.text + "\"";
        case Step::PrinterSetup: return "printer set-up";
        case Step::Modal: return "modal form \"" + e.text + "\"";
    }
    // Reached only by a value outside the enum.
    return "?";
}

// Only the front of the queue is considered: with an input box expected before a message, showing
// the message first fails even though it is expected later.
ScriptedDialogs::Expectation ScriptedDialogs::take(Step step, const std::string& text, const std::string& shownAs) {
    std::string problem;
    if (expected_.empty()) {
        problem = "unexpected " + shownAs;
    } else if (const Expectation& next = expected_.front(); next.step != step || next.text != text) {
        problem = "expected " + describe(next) + ", shown " + shownAs;
    }
    if (!problem.empty()) {
        // The front entry stays in the queue after a mismatch, so problems() lists it a second
        // time as never shown.
        problems_.push_back(problem);
        throw ScriptError(problem);
    }
    // Moved out before pop_front destroys the entry.
    Expectation e = std::move(expected_.front());
    expected_.pop_front();
    return e;
}

Answer ScriptedDialogs::message(MessageKind kind, const std::string& text, Buttons buttons) {
    // Recorded before any check, so a prompt that fails the script still appears in shown().
    shown_.push_back({kindName(kind), text, {}});
    const std::string shownAs = std::string(kindName(kind)) + " \"" + text + "\"";
    // take compares step and text but not the kind, so an error shown where a warning with the
    // same text was expected is caught here.
    if (!expected_.empty() && expected_.front().step == Step::Message && expected_.front().kind != kind) {
        problems_.push_back("expected " + describe(expected_.front()) + ", shown " + shownAs);
        throw ScriptError(problems_.back());
    }
    Expectation e = take(Step::Message, text, shownAs);
    // The expectation is already used up here, so a scripted Cancel for a Yes/No box is reported
    // as a wrong button and not also as never shown.
    if (!canAnswer(buttons, e.answer)) {
        problems_.push_back(std::string("answer ") + answerName(e.answer) + " is not a button of " + shownAs);
        throw ScriptError(problems_.back());
    }
    return e.answer;
}

std::string ScriptedDialogs::inputBox(const std::string& caption, const std::string& prompt,
                                      const std::string& defaultValue) {
    shown_.push_back({"Input", caption, prompt});
    // Only the caption must match; the prompt is kept in the record for the test to inspect.
    Expectation e = take(Step::Input, caption, "input box \"" + caption + "\"");
    return e.typed ? *e.typed : defaultValue;
}

std::optional<std::string> ScriptedDialogs::openFile(const FileRequest& request) {
    shown_.push_back({"OpenFile", request.fileName, request.title});
    return take(Step::OpenFile, {}, "file dialog").typed;
}

void ScriptedDialogs::setClipboardText(const std::string& text) {
    shown_.push_back({"Clipboard", text, {}});
    clipboard_ = text;
}

void ScriptedDialogs::beginBusy() { ++busyDepth_; }

void ScriptedDialogs::endBusy() {
    if (busyDepth_ == 0) {
        // Noted without throwing, and the depth stays at 0 so that later pairs still balance.
        problems_.push_back("hourglass restored more often than set");
        return;
    }
    --busyDepth_;
}

void ScriptedDialogs::preview(const Document& document) {
    // The same title is recorded and matched, so the expectation must name the document's title
    // exactly.
    const std::string title = document.title();
    shown_.push_back({"Preview", title, document.text()});
    Expectation e = take(Step::Preview, title, "preview \"" + title + "\"");
    if (e.onPreview) e.onPreview(document);
}

// The print choice is ignored; the record holds the document's title and text.
void ScriptedDialogs::print(const Document& document, const PrintChoice&) {
    shown_.push_back({"Print", document.title(), document.text()});
}

// The choice keeps its values even when the script confirms, so the caller goes on with what it
// passed in.
bool ScriptedDialogs::printerSetup(PrintChoice&) {
    shown_.push_back({"PrinterSetup", {}, {}});
    return take(Step::PrinterSetup, {}, "printer set-up").confirmed;
}

int ScriptedDialogs::showModal(QWidget& form) {
    const std::string name = form.objectName().toStdString();
    const std::string title = form.windowTitle().toStdString();
    shown_.push_back({"Modal", name.empty() ? title : name, title});
    // Either name identifies the form.
    const std::string shownAs = "modal form \"" + (name.empty() ? title : name) + "\"";
    std::string match = name;
    // The front entry is inspected first to see whether it uses the window title. A form with
    // object name "orders" and title "Open orders" is thus met by either text; otherwise the
    // object name is compared.
    if (!expected_.empty() && expected_.front().step == Step::Modal && expected_.front().text == title) match = title;
    Expectation e = take(Step::Modal, match, shownAs);
    // Shown before the callback runs, so the callback works with a visible form. Its return value
    // is the modal result, and an empty callback counts as OK.
    form.show();
    const int result = e.onModal ? e.onModal(form) : ModalResult::OK;
    form.hide();
    return result;
}

// The form stays visible after the call, and no expectation is used up.
void ScriptedDialogs::show(QWidget& form) {
    const std::string name = form.objectName().toStdString();
    shown_.push_back({"Show", name.empty() ? form.windowTitle().toStdString() : name, {}});
    form.show();
}

}  // namespace darvo::ui
