#pragma once
// The jobs that `darvo-host demo` runs, in order: each area adds its step to the table in demo_steps.cpp.
#include <filesystem>
#include <vector>

#include "host_session.h"

namespace darvo::host {

struct DemoStep {
    const char* title;
    // Runs the job on the demo database through the loaded library, writing its files under `dir`; prints what
    // it did. Throws on failure.
    void (*run)(HostSession& session, const std::filesystem::path& dir);
};

const std::vector<DemoStep>& demoSteps();

}  // namespace darvo::host
