/*
 * Asks the operating system for the process's peak resident size and converts it to bytes, because
 * ru_maxrss comes in different units on different systems; a failed query gives 0.
 */
#include "platform/process_memory.h"

#if defined(_WIN32)
#include <windows.h>
#include <psapi.h>
#else
#include <sys/resource.h>
#endif

namespace darvo::platform {

std::int64_t peakResidentBytes() {
#if defined(_WIN32)
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
    return static_cast<std::int64_t>(counters.PeakWorkingSetSize);
#else
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
#if defined(__APPLE__)
    return static_cast<std::int64_t>(usage.ru_maxrss);  // bytes
#else
    return static_cast<std::int64_t>(usage.ru_maxrss) * 1024;  // kilobytes
#endif
#endif
}

}  // namespace darvo::platform
