// Commands whose jobs are not built yet. A command's module removes its line here when it lands.
#include <cstdio>

#include "commands.h"

namespace darvo::host {
namespace {
int unavailable(const Options& options) {
    std::fprintf(stderr, "darvo-host: %s: not available in this build\n", options.command.c_str());
    return 1;
}
}  // namespace

int cmdNotas(const Options& o) { return unavailable(o); }
int cmdBoletos(const Options& o) { return unavailable(o); }

}  // namespace darvo::host
