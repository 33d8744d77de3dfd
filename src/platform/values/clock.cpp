/*
 * Answers with the fixed time while one is set, else with the system clock turned into local wall
 * time.
 */
#include "platform/values/clock.h"

#include <ctime>

namespace darvo {
namespace {
std::optional<DateTime> g_fixed;
}

DateTime Clock::now() {
    if (g_fixed) return *g_fixed;
    using namespace std::chrono;
    auto sys = system_clock::now();
    std::time_t t = system_clock::to_time_t(sys);
    std::tm local{};
    localtime_r(&t, &local);
    // The time_t holds whole seconds here, so the milliseconds are taken from the same reading,
    // sys.
    auto ms = duration_cast<milliseconds>(sys.time_since_epoch()).count() % 1000;
    return makeDateTime(makeDate(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                                 static_cast<unsigned>(local.tm_mday)),
                        local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms));
}

void Clock::fix(std::optional<DateTime> at) { g_fixed = at; }

}  // namespace darvo
