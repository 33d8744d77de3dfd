#pragma once
// The language switch of the library's forms: 1 Portuguese, 2 Spanish, 3 English. It keeps the list of the form
// classes that follow it (each with its base, so a form finds the texts of the bases it is built on) and the
// compiled catalogue of each language; forms subscribe and translate themselves again when the language changes.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <QString>

class QTranslator;

namespace darvo::i18n {

class LanguageDispatcher {
public:
    LanguageDispatcher();
    ~LanguageDispatcher();

    int languageCount() const { return static_cast<int>(names_.size()); }
    // Name of language n (1-based): "Portuguese", "Spanish", "English".
    const std::string& languageName(int n) const;
    int activeLanguage() const { return active_; }
    // A number outside 1..languageCount() selects 1.
    void setActiveLanguage(int language);

    // Called after every change of the active language; returns a key for unsubscribe().
    int subscribe(std::function<void(int)> onChange);
    void unsubscribe(int key);

    struct FormClass {
        std::string name;  // the catalogue's context of the form's own texts
        std::string base;  // empty for a root
        std::type_index type;
    };
    void addFormClass(FormClass formClass);
    const std::vector<FormClass>& formClasses() const { return formClasses_; }
    // The contexts a form's texts are looked up in: its class, then its bases; empty for a class not listed.
    std::vector<std::string> contexts(std::type_index type) const;

    // The compiled catalogue (.qm) of a language other than 1; false when it cannot be read.
    bool loadCatalogue(int language, const QString& path);
    // The finished translation of a design text in the first context that has one; a null QString when there is
    // none (always for language 1, whose texts are the design texts).
    QString translate(int language, const std::vector<std::string>& contexts, const QString& source) const;

private:
    std::vector<std::string> names_;
    int active_ = 1;
    int nextKey_ = 1;
    std::vector<std::pair<int, std::function<void(int)>>> listeners_;
    std::vector<FormClass> formClasses_;
    std::map<int, std::unique_ptr<QTranslator>> catalogues_;
};

}  // namespace darvo::i18n
