#pragma once
// The host's command line: one subcommand per job with its own options, every value checked before anything
// runs (an unknown option, a missing value, a bad number, an unknown bank or a missing file end with exit 1 and
// the usage on standard error, and the database is never opened).
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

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
    // A numeric option's value (checked when parsed).
    std::int64_t integer(const std::string& name) const;
    // An option's numbers separated by commas ("2101,2102"; checked when parsed).
    std::vector<std::int64_t> integers(const std::string& name) const;
    // --idioma: 1 Portuguese (the default), 2 Spanish, 3 English.
    int idioma() const { return static_cast<int>(std::stol(get("idioma", "1"))); }
};

// Parses the command line into `options`. Returns the exit status when there is no job to run: 0 after --help or
// --versao, 1 after an error (its message and the usage printed on standard error).
std::optional<int> parseCommandLine(int argc, char** argv, Options& options);

}  // namespace darvo::host
