/*
 * Keeps the texts of the library's forms in the active language. The form classes and catalogues
 * are registered once in a dispatcher; each form then gets an event filter that translates it when
 * Qt polishes it, which also enters it in a list of live forms. On a language change that list is
 * walked and each form still alive is translated again. Translation goes through the global data
 * module, so nothing happens while that pointer is null.
 */
#include "frame/Idiomas.h"

#include <algorithm>
#include <typeindex>
#include <vector>

#include <QEvent>
#include <QPointer>

#include "forms/FormBase.h"
#include "forms/U_Detail_Grid.h"
#include "forms/U_DetailGrid2.h"
#include "forms/U_EntryGrid2.h"
#include "forms/U_Filter.h"
#include "forms/U_FiltroGlobal.h"
#include "forms/U_Global_Form.h"
#include "forms/U_Global_Form5.h"
#include "forms/U_PesquisaGlobal.h"
#include "forms/U_Print_Form.h"
#include "forms/U_Single_Form.h"
#include "forms/U_Single_Form5.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Erro.h"
#include "frame/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/i18n/form_texts.h"
#include "platform/i18n/language_dispatcher.h"
#include "treasury/U_Impressao_Cheque_Ravonel.h"
#include "treasury/U_Impressao_Cheque_Ravonel_Relatorios.h"
#include "treasury/U_Transferencia_Novo.h"

namespace darvo::fin {
namespace {

using Classe = i18n::LanguageDispatcher::FormClass;

// Ties a form's C++ type to its class name and its base's name. Both names are plain strings that
// the compiler does not check against T, so renaming or re-parenting a form means editing its row
// too.
template <class T>
Classe classe(const char* nome, const char* base) {
    return Classe{nome, base, std::type_index(typeid(T))};
}

// Forms translated so far and still alive.
std::vector<QPointer<QWidget>>& abertos() {
    // The QPointers turn null by themselves when a form is destroyed, so a closed form leaves an
    // empty entry, not a dangling one, until AplicaIdioma sweeps the list.
    static std::vector<QPointer<QWidget>> forms;
    return forms;
}

// Translates the form as it is polished, just before its first show.
class Polimento : public QObject {
public:
    // The form is the parent, so Qt deletes the filter together with it.
    explicit Polimento(QWidget& form) : QObject(&form) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // By the time of the polish event the form's constructors have normally finished, so
        // typeid in AplicaIdioma sees the real class. Translating from a base constructor would
        // find the base class only.
        if (event->type() == QEvent::Polish && watched == parent()) AplicaIdioma(*static_cast<QWidget*>(watched));
        // False lets the event go on to the form, which still needs its normal polishing.
        return false;
    }
};

}  // namespace

void RegistraFormularios(i18n::LanguageDispatcher& dispatcher) {
    // Each base stands above the classes that name it; keep that order when adding a row. The
    // elements of an initializer list are const, so the loop takes a copy of each and moves that
    // copy into the dispatcher.
    for (Classe c : {
             classe<FormBase>("FormBase", ""),
             classe<TF_Global_Form>("TF_Global_Form", "FormBase"),
             classe<TF_Single_Form>("TF_Single_Form", "TF_Global_Form"),
             classe<TF_Global_Form5>("TF_Global_Form5", "FormBase"),
             classe<TF_Single_Form5>("TF_Single_Form5", "TF_Global_Form5"),
             classe<TFilter>("TFilter", "FormBase"),
             classe<TF_Print_Form>("TF_Print_Form", "FormBase"),
             classe<TF_Detail_Grid>("TF_Detail_Grid", "FormBase"),
             classe<TF_EntryGrid2>("TF_EntryGrid2", "FormBase"),
             classe<TF_DetailGrid2>("TF_DetailGrid2", "FormBase"),
             classe<TF_Erro>("TF_Erro", ""),
             classe<TF_ProcessarContabilizacaoInconsistencia>("TF_ProcessarContabilizacaoInconsistencia",
                                                             "TF_Single_Form"),
             classe<TF_PesquisaGlobal>("TF_PesquisaGlobal", "FormBase"),
             classe<TF_PesquisaGlobal2>("TF_PesquisaGlobal2", "FormBase"),
             classe<TF_PesquisaGlobal5>("TF_PesquisaGlobal5", "TF_PesquisaGlobal2"),
             classe<TF_PesquisaGlobal5Report>("TF_PesquisaGlobal5Report", "TF_PesquisaGlobal5"),
             classe<TF_FiltroGlobal>("TF_FiltroGlobal", "FormBase"),
             classe<TF_Transferencia_Novo>("TF_Transferencia_Novo", "TF_EntryGrid2"),
             classe<TF_Transferencia_Novo_Detalhe>("TF_Transferencia_Novo_Detalhe", "TF_DetailGrid2"),
             classe<TF_Impressao_Cheque_Ravonel>("TF_Impressao_Cheque_Ravonel", "TF_Single_Form"),
             classe<TF_Impressao_Cheque_Adiciona_Ravonel>("TF_Impressao_Cheque_Adiciona_Ravonel", "TF_Global_Form"),
             classe<TF_Impressao_Cheque_Modifica_Ravonel>("TF_Impressao_Cheque_Modifica_Ravonel", "TF_Detail_Grid"),
             classe<TF_Impressao_Cheque_Ravonel_Numero>("TF_Impressao_Cheque_Ravonel_Numero", "TFilter"),
             classe<TF_Relatorio_Recibo>("TF_Relatorio_Recibo", "TF_Print_Form"),
         })
        dispatcher.addFormClass(std::move(c));
    // The paths starting with :/ are Qt resources inside the binary, so no catalogue file has to
    // be installed. The numbers are the ones activeLanguage is compared by: 2 for Spanish, 3 for
    // English.
    dispatcher.loadCatalogue(2, ":/i18n/darvo_es.qm");
    dispatcher.loadCatalogue(3, ":/i18n/darvo_en.qm");
}

void LigaIdioma(QWidget& form) { form.installEventFilter(new Polimento(form)); }

void AplicaIdioma(QWidget& form) {
    if (!DataModule_Library) return;
    auto& forms = abertos();
    // Entries of destroyed forms go first, so the list does not grow with each form opened and
    // closed. The search after it keeps a form from being listed twice when it is translated
    // again.
    std::erase_if(forms, [](const QPointer<QWidget>& f) { return f.isNull(); });
    if (std::find(forms.begin(), forms.end(), &form) == forms.end()) forms.emplace_back(&form);
    const i18n::LanguageDispatcher& dispatcher = DataModule_Library->siLangDispatcher_Main;
    const int language = dispatcher.activeLanguage();
    // The typeid of a reference to a polymorphic object gives its run-time class, so a derived
    // form gets its own contexts even though the parameter is a QWidget. Language and contexts are
    // captured by value because the callback may outlive this call.
    const std::vector<std::string> contexts = dispatcher.contexts(std::type_index(typeid(form)));
    // A grid asks for its titles later, perhaps after the data module is gone.
    i18n::translateTexts(form, [language, contexts](const QString& design) {
        return DataModule_Library ? DataModule_Library->siLangDispatcher_Main.translate(language, contexts, design)
                                  : QString();
    });
}

void AplicaIdiomaFormularios() {
    // The copy is also needed because AplicaIdioma erases from and may add to the shared list,
    // which would invalidate the iterators of a loop over it.
    const std::vector<QPointer<QWidget>> forms = abertos();  // a form may close while translated
    for (const QPointer<QWidget>& form : forms)
        if (form) AplicaIdioma(*form);
}

}  // namespace darvo::fin
