/*
 * Holds the active language, tells subscribers about it and looks texts up in one catalogue per
 * language. The list that contexts() builds from a form's type is the one translate() tries in
 * order, so a class's own texts win over those of its bases. The catalogues are queried directly
 * and not installed in the application.
 */
#include "platform/i18n/language_dispatcher.h"

#include <algorithm>

#include <QTranslator>

namespace darvo::i18n {

LanguageDispatcher::LanguageDispatcher() : names_{"Portuguese", "Spanish", "English"} {}

// Defined here because destroying the catalogues needs the complete QTranslator, which the header
// only declares.
LanguageDispatcher::~LanguageDispatcher() = default;

// n = 0 wraps to a huge index, so at() throws std::out_of_range.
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

void LanguageDispatcher::addFormClass(FormClass formClass) { formClasses_.push_back(std::move(formClass)); }

std::vector<std::string> LanguageDispatcher::contexts(std::type_index type) const {
    std::vector<std::string> out;
    auto byType = std::find_if(formClasses_.begin(), formClasses_.end(), [&](const FormClass& c) { return c.type == type; });
    if (byType == formClasses_.end()) return out;
    // Bounded by the list's size, so a base named in a circle cannot loop.
    for (std::string name = byType->name; !name.empty() && out.size() <= formClasses_.size();) {
        // With B based on A, type B gives B, A. A base that is not listed is still added, and then
        // ends the loop.
        out.push_back(name);
        auto it = std::find_if(formClasses_.begin(), formClasses_.end(), [&](const FormClass& c) { return c.name == name; });
        name = it == formClasses_.end() ? std::string() : it->base;
    }
    return out;
}

bool LanguageDispatcher::loadCatalogue(int language, const QString& path) {
    auto catalogue = std::make_unique<QTranslator>();
    // Loaded into a new translator first, so a failed load leaves the language's earlier catalogue
    // in place.
    if (!catalogue->load(path)) return false;
    catalogues_[language] = std::move(catalogue);
    return true;
}

QString LanguageDispatcher::translate(int language, const std::vector<std::string>& contexts,
                                      const QString& source) const {
    auto it = catalogues_.find(language);
    if (language == 1 || it == catalogues_.end()) return {};
    const QByteArray text = source.toUtf8();
    for (const std::string& context : contexts) {
        QString found = it->second->translate(context.c_str(), text.constData());
        if (!found.isNull()) return found;
    }
    return {};
}

}  // namespace darvo::i18n
