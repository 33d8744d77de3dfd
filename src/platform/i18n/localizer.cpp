/*
 * Loads an INI file into one map per section and answers key lookups from the section at the
 * chosen position. Loading replaces the previous texts but leaves the language index and the
 * active flag alone.
 */
#include "platform/i18n/localizer.h"

#include <fstream>

namespace darvo::i18n {
namespace {

std::string trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r"), e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

}  // namespace

bool Localizer::loadFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    order_.clear();
    sections_.clear();
    std::string line, section;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line[0] == ';') continue;
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            if (!sections_.count(section)) order_.push_back(section);
            // Creates the entry even for a section without keys, so at() in text() finds every
            // name in order_.
            sections_[section];
            continue;
        }
        // Only the first '=' splits: "a = b=c" stores " b=c" under "a". A repeated key keeps the
        // last text.
        auto eq = line.find('=');
        if (eq != std::string::npos && !section.empty()) sections_[section][trim(line.substr(0, eq))] = line.substr(eq + 1);
    }
    return true;
}

std::optional<std::string> Localizer::text(const std::string& key) const {
    if (!active_ || language_ < 0 || static_cast<std::size_t>(language_) >= order_.size()) return std::nullopt;
    const auto& section = sections_.at(order_[static_cast<std::size_t>(language_)]);
    auto it = section.find(key);
    if (it == section.end()) return std::nullopt;
    return it->second;
}

}  // namespace darvo::i18n
