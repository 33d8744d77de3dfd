#include "platform/ui/guard.h"

#include <iostream>
#include <string>

#include "platform/errors.h"
#include "platform/ui/dialogs.h"

namespace darvo::ui {
namespace {

ErrorHandler& installedHandler() {
    static ErrorHandler handler;
    return handler;
}

// The last resort: a plain box, and if even that fails, standard error. Nothing escapes.
void plainErrorBox(const std::string& text) noexcept {
    try {
        dialogs().message(MessageKind::Error, text);
    } catch (...) {
        std::cerr << "Error: " << text << '\n';
    }
}

void report(const std::exception& error) noexcept {
    const std::string raw = error.what();
    try {
        // A copy: the handler may replace itself while it runs.
        ErrorHandler handler = installedHandler();
        if (handler) {
            handler(error);
            return;
        }
    } catch (const SilentAbort&) {
        return;
    } catch (...) {
    }
    plainErrorBox(raw);
}

}  // namespace

ErrorHandler setErrorHandler(ErrorHandler handler) {
    std::swap(installedHandler(), handler);
    return handler;
}

void runGuarded(const std::function<void()>& body) noexcept {
    try {
        body();
    } catch (const SilentAbort&) {
    } catch (const std::exception& error) {
        report(error);
    } catch (...) {
        report(std::runtime_error("Unknown error"));
    }
}

}  // namespace darvo::ui
