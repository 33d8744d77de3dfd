#pragma once
// The library's forms in the dispatcher's language: the list of the form classes, the catalogues of Spanish and
// English (compiled from resources/*.ts and embedded), and the translation of a form when it is first shown and
// again whenever the dispatcher's language changes. Message boxes, SQL, files and print stay in Portuguese.
#include <QWidget>

namespace darvo::i18n {
class LanguageDispatcher;
}

namespace darvo::fin {

// Puts the library's form classes and the catalogues into the dispatcher.
void RegistraFormularios(i18n::LanguageDispatcher& dispatcher);

// Called by every form of the library as it is built: the form takes the active language before it is first
// shown and follows the dispatcher from then on.
void LigaIdioma(QWidget& form);
// The active language on the form's texts now (after the form changed one of its own texts).
void AplicaIdioma(QWidget& form);
// Every open form of the library in the active language again (the dispatcher calls it on each change).
void AplicaIdiomaFormularios();

}  // namespace darvo::fin
