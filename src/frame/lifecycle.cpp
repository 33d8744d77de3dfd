#include "frame/lifecycle.h"

#include <chrono>
#include <string>
#include <vector>

#include <QApplication>
#include <QWidget>

#include "forms/U_PesquisaGlobal.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Erro.h"
#include "frame/library.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/values/clock.h"

namespace darvo::fin {

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;
TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;
TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;
TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;
TF_Erro* F_Erro = nullptr;

namespace {

// The grid-component runtime: initialised at load, finalised as the very last step of LibExit.
bool g_gridRuntime = false;
bool g_loaded = false;
// Modeless forms live until LibExit; closing only hides them.
std::vector<QWidget*> g_liveForms;

template <class T>
void freeShared(T*& reference) {
    T* object = reference;
    reference = nullptr;
    delete object;
}

int languageOf(const db::StringList& params) {
    std::string value = params.value("LANGUAGE").value_or("");
    if (value.empty()) return 1;
    try {
        std::size_t used = 0;
        int language = std::stoi(value, &used);
        return used == value.size() ? language : 1;
    } catch (const std::exception&) {
        return 1;
    }
}

}  // namespace

bool LibraryLoaded() { return g_loaded; }

void LibraryLoad() {
    if (g_loaded) return;
    ui::ensureApplication();
    g_gridRuntime = true;
    F_PesquisaGlobal = new TF_PesquisaGlobal;
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2;
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5;
    F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report;
    F_Erro = new TF_Erro;
    DataModule_Library = new TDataModule_Library;
    // The short date format is "dd/mm/yyyy" throughout: shortDate() formats every date the library shows.
    g_loaded = true;
}

void DBSync(void* handle) {
    if (!g_loaded) LibraryLoad();
    // The application's window handle needs nothing on Qt. Errors in the library's forms go to the error dialog.
    ui::setErrorHandler([](const std::exception& error) {
        if (F_Erro) F_Erro->Translate(error);
        else ui::showError(error.what());
    });
    db::Database& database = DataModule_Library->Database1;
    database.closeDatasets();
    database.detach();
    auto native = static_cast<db::NativeHandle>(handle);
    database.adopt(native);
    std::string lines = LeParametrosSessao();
    // The parameter list can only be replaced while detached.
    database.detach();
    database.params().setText(lines);
    database.adopt(native);
    DataModule_Library->siLangDispatcher_Main.setActiveLanguage(languageOf(database.params()));
}

void LibExit() {
    if (!g_loaded) return;
    // Job forms first, so none of them runs on a freed connection.
    for (QWidget* form : g_liveForms) delete form;
    g_liveForms.clear();
    ui::setErrorHandler({});
    freeShared(F_PesquisaGlobal);
    freeShared(F_PesquisaGlobal2);
    freeShared(F_PesquisaGlobal5);
    freeShared(F_PesquisaGlobal5Report);
    freeShared(F_Erro);
    freeShared(DataModule_Library);
    g_loaded = false;
    g_gridRuntime = false;  // last
}

bool ClockWithinTolerance(DateTime server, DateTime workstation) {
    using namespace std::chrono;
    // 0.125 day, compared in whole milliseconds so that exactly three hours passes.
    constexpr milliseconds kTolerance = hours{3};
    auto difference = workstation - server;
    return difference >= -kTolerance && difference <= kTolerance;
}

void ExibeFormulario(std::unique_ptr<QWidget> form, bool modal) {
    // Both clocks are read in either mode, so a failing database raises here even for a modeless form.
    DateTime server = DataHoraServidor();
    DateTime workstation = Clock::now();
    if (!modal) {
        QWidget* shown = form.release();
        g_liveForms.push_back(shown);
        ui::dialogs().show(*shown);
        return;
    }
    if (!ClockWithinTolerance(server, workstation)) {
        ui::showWarning("Data/hora do servidor é muito diferente do computador local.");
        return;  // freed unshown
    }
    ui::dialogs().showModal(*form);
}

void ForgetForm(QWidget* form) { std::erase(g_liveForms, form); }

}  // namespace darvo::fin
