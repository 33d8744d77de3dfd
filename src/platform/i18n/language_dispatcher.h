#pragma once
// The language switch of the library's forms: 1 Portuguese, 2 Spanish, 3 English. Forms subscribe and
// re-translate themselves when the active language changes.
#include <functional>
#include <string>
#include <vector>

namespace darvo::i18n {

class LanguageDispatcher {
public:
    LanguageDispatcher();

    int languageCount() const { return static_cast<int>(names_.size()); }
    // Name of language n (1-based): "Portuguese", "Spanish", "English".
    const std::string& languageName(int n) const;
    int activeLanguage() const { return active_; }
    // A number outside 1..languageCount() selects 1.
    void setActiveLanguage(int language);

    // Called after every change of the active language; returns a key for unsubscribe().
    int subscribe(std::function<void(int)> onChange);
    void unsubscribe(int key);

private:
    std::vector<std::string> names_;
    int active_ = 1;
    int nextKey_ = 1;
    std::vector<std::pair<int, std::function<void(int)>>> listeners_;
};

}  // namespace darvo::i18n
