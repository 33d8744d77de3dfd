#pragma once
// The two ways a job ends early.
#include <stdexcept>
#include <string>

namespace darvo {

// A failure with a message for the user (database errors, unreadable files, faults the user can mend).
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Ends a job after the library has shown its own message; the host swallows it.
class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

}  // namespace darvo
