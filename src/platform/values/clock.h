#pragma once
// The workstation's clock. Tests fix it; the server's clock is the database's (SYSDATE).
#include <optional>

#include "platform/values/datetime.h"

namespace darvo {

class Clock {
public:
    static DateTime now();
    static Date today() { return dateOf(now()); }
    // Fixes the workstation's time (tests, golden files); nullopt returns to the real clock.
    static void fix(std::optional<DateTime> at);
};

// Fixes the workstation's clock for one scope.
class FixedClock {
public:
    explicit FixedClock(DateTime at) { Clock::fix(at); }
    ~FixedClock() { Clock::fix(std::nullopt); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;
};

}  // namespace darvo
