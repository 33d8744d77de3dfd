/*
 * Holds the process-wide choice of dialogs service, along with helpers that name and check its
 * answers. setDialogs swaps a pointer that dialogs reads afresh on each call, so a change takes
 * effect from the next call on.
 */
#include "platform/ui/dialogs.h"

#include "platform/ui/qt/qt_dialogs.h"

namespace darvo::ui {
namespace {

// Returns the pointer by reference so that setDialogs can assign through it.
Dialogs*& installed() {
    static Dialogs* service = nullptr;
    return service;
}

}  // namespace

const char* kindName(MessageKind kind) {
    switch (kind) {
        case MessageKind::Error: return "Error";
        case MessageKind::Warning: return "Warning";
        case MessageKind::Information: return "Information";
        case MessageKind::Confirmation: return "Confirmation";
    }
    return "?";
}

const char* answerName(Answer answer) {
    switch (answer) {
        case Answer::OK: return "OK";
        case Answer::Yes: return "Yes";
        case Answer::No: return "No";
        case Answer::Cancel: return "Cancel";
    }
    return "?";
}

bool canAnswer(Buttons buttons, Answer answer) {
    switch (buttons) {
        case Buttons::OK: return answer == Answer::OK;
        case Buttons::YesNo: return answer == Answer::Yes || answer == Answer::No;
        case Buttons::YesNoCancel: return answer == Answer::Yes || answer == Answer::No || answer == Answer::Cancel;
    }
    return false;
}

// Form feeds stand only between pages: three pages give two, and no pages give an empty string.
std::string Document::text() const {
    std::string all;
    for (int page = 0; page < pageCount(); ++page) {
        if (page > 0) all += '\f';
        all += pageText(page);
    }
    return all;
}

Dialogs& dialogs() {
    if (Dialogs* service = installed()) return *service;
    // Built on the first call that finds no service installed, then kept for later ones.
    static QtDialogs qtDialogs;
    return qtDialogs;
}

Dialogs* setDialogs(Dialogs* service) {
    Dialogs* previous = installed();
    installed() = service;
    return previous;
}

}  // namespace darvo::ui
