#pragma once
// The dialogs of a person at the screen: Qt message boxes, file dialog, print preview and dialog.
#include "platform/ui/dialogs.h"

namespace darvo::ui {

class QtDialogs : public Dialogs {
public:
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
};

}  // namespace darvo::ui
