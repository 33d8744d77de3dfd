#include "options.h"

#include "platform/errors.h"

namespace darvo::host {

std::string Options::require(const std::string& name) const {
    auto it = values.find(name);
    if (it == values.end() || it->second.empty()) throw Error("missing option --" + name);
    return it->second;
}

Options parseOptions(int argc, char** argv, const std::set<std::string>& switches) {
    Options o;
    if (argc > 1) o.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind("--", 0) != 0) throw Error("unexpected argument: " + a);
        std::string name = a.substr(2);
        if (switches.count(name)) {
            o.flags.insert(name);
        } else {
            if (i + 1 >= argc) throw Error("option --" + name + " needs a value");
            o.values[name] = argv[++i];
        }
    }
    return o;
}

}  // namespace darvo::host
