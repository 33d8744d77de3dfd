#pragma once
// Plain component objects of host forms. The library reads and drives them; a Qt window binds widgets to them.
#include <functional>
#include <optional>
#include <string>

namespace darvo::ui {

// A caption (TLabel).
struct Label {
    std::string Caption;
    std::function<void()> OnChange;  // set by a window that shows the label
    void setCaption(std::string caption) {
        Caption = std::move(caption);
        if (OnChange) OnChange();
    }
};

// A button with a caption and an enabled flag (TSpeedButton).
struct Button {
    std::string Caption;
    bool Enabled = true;
    std::function<void()> OnChange;
    void setEnabled(bool enabled) {
        Enabled = enabled;
        if (OnChange) OnChange();
    }
};

// A one-line text (TEdit).
struct Edit {
    std::string Text;
};

// The file-open dialog of a host form: Execute asks the dialogs service with FileName preset and, when the user
// picks a file (which may not exist yet), stores it in FileName.
struct OpenDialog {
    std::string FileName;
    std::string DefaultExt;
    std::string Title;
    bool Execute();
};

}  // namespace darvo::ui
