#include "platform/errors.h"

namespace darvo {

Error::~Error() = default;
SilentAbort::~SilentAbort() = default;
const char* SilentAbort::what() const noexcept { return "Operation aborted"; }

}  // namespace darvo
