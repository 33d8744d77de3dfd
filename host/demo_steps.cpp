#include "demo_steps.h"

namespace darvo::host {

const std::vector<DemoStep>& demoSteps() {
    static const std::vector<DemoStep> steps = {
    };
    return steps;
}

}  // namespace darvo::host
