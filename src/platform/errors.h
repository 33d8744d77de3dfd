#pragma once
// The two ways a job ends early. Both cross the library's boundary, so their type information lives in the
// platform library alone (key functions out of line, visible).
#include <stdexcept>
#include <string>

#define DARVO_PLATFORM_API __attribute__((visibility("default")))

namespace darvo {

// A failure with a message for the user (database errors, unreadable files, faults the user can mend).
class DARVO_PLATFORM_API Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // A message in the user's words with the text it stands for (the engine's), kept as technical information.
    Error(const std::string& message, std::string technical);
    ~Error() override;
    // The engine's own text, when the message is a translation of it; empty otherwise.
    const std::string& technical() const { return technical_; }

private:
    std::string technical_;
};

// Ends a job after the library has shown its own message; the host swallows it.
class DARVO_PLATFORM_API SilentAbort : public std::exception {
public:
    ~SilentAbort() override;
    const char* what() const noexcept override;
};

}  // namespace darvo
