#pragma once
// Translations of the grid components' own texts, read from an INI file of the host
// ("traducaodevexpress.ini"): one section per language, key=text lines.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace darvo::i18n {

class Localizer {
public:
    // Reads the file; false (and nothing loaded) when it cannot be read.
    bool loadFromFile(const std::string& path);
    bool active() const { return active_; }
    void setActive(bool on) { active_ = on; }
    // Languages in the order of the file's sections, counted from 0.
    const std::vector<std::string>& languages() const { return order_; }
    int language() const { return language_; }
    void setLanguage(int index) { language_ = index; }
    // The active language's text for a key, when active and present.
    std::optional<std::string> text(const std::string& key) const;

private:
    std::vector<std::string> order_;
    std::map<std::string, std::map<std::string, std::string>> sections_;
    int language_ = 0;
    bool active_ = false;
};

}  // namespace darvo::i18n
