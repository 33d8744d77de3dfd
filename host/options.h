#pragma once
// The host's command line: a command followed by --name value options and --flag switches.
#include <map>
#include <set>
#include <string>

namespace darvo::host {

struct Options {
    std::string command;
    std::map<std::string, std::string> values;
    std::set<std::string> flags;

    bool has(const std::string& name) const { return values.count(name) || flags.count(name); }
    std::string get(const std::string& name, const std::string& fallback = {}) const {
        auto it = values.find(name);
        return it == values.end() ? fallback : it->second;
    }
    // The value of a required option; throws darvo::Error naming it when missing.
    std::string require(const std::string& name) const;
};

// Options that take no value.
Options parseOptions(int argc, char** argv, const std::set<std::string>& switches);

}  // namespace darvo::host
