#include "platform/i18n/language_dispatcher.h"

namespace darvo::i18n {

LanguageDispatcher::LanguageDispatcher() : names_{"Portuguese", "Spanish", "English"} {}

const std::string& LanguageDispatcher::languageName(int n) const { return names_.at(static_cast<std::size_t>(n - 1)); }

void LanguageDispatcher::setActiveLanguage(int language) {
    if (language < 1 || language > languageCount()) language = 1;
    active_ = language;
    auto listeners = listeners_;  // a listener may unsubscribe while notified
    for (auto& [key, fn] : listeners) fn(active_);
}

int LanguageDispatcher::subscribe(std::function<void(int)> onChange) {
    listeners_.emplace_back(nextKey_, std::move(onChange));
    return nextKey_++;
}

void LanguageDispatcher::unsubscribe(int key) {
    std::erase_if(listeners_, [key](const auto& l) { return l.first == key; });
}

}  // namespace darvo::i18n
