#pragma once
// No exception may leave an event handler of the library into Qt's event loop: Qt cannot unwind through it and the
// host process would end. Every slot, event and key handler of a library form runs inside `runGuarded`.
#include <exception>
#include <functional>
#include <utility>

namespace darvo::ui {

// Receives the errors that escape the library's handlers (the error dialog installs itself here).
using ErrorHandler = std::function<void(const std::exception& error)>;

// Installs the handler and returns the one it replaces; an empty handler means plain error boxes.
ErrorHandler setErrorHandler(ErrorHandler handler);

// Runs `body`. The silent abort ends it quietly. Any other exception goes to the installed handler; when there is
// none, or the handler fails itself, a plain error box shows the raw message of the original error. Never throws.
void runGuarded(const std::function<void()>& body) noexcept;

// Wraps a handler for connecting to a Qt signal or storing as an event callback; arguments pass through.
template <class F>
auto guard(F handler) {
    return [handler = std::move(handler)](auto&&... args) mutable {
        runGuarded([&] { handler(std::forward<decltype(args)>(args)...); });
    };
}

}  // namespace darvo::ui
