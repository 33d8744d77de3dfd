/*
 * Keeps the engine's text beside the user's message; the destructors defined here anchor both
 * classes' vtables in this library.
 */
#include "platform/errors.h"

#include <utility>

namespace darvo {

Error::Error(const std::string& message, std::string technical)
    : std::runtime_error(message), technical_(std::move(technical)) {}
Error::~Error() = default;
SilentAbort::~SilentAbort() = default;
const char* SilentAbort::what() const noexcept { return "Operation aborted"; }

}  // namespace darvo
