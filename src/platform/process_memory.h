#pragma once
// Memory of the running process, for benchmarks.
#include <cstdint>

namespace darvo::platform {

// The most resident memory the process has held so far, in bytes (0 where the system does not tell).
std::int64_t peakResidentBytes();

}  // namespace darvo::platform
