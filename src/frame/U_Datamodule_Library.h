#pragma once
// The library's shared data module: the connection Database1 (alias "Data_Base"), the language dispatcher,
// the grid localizer, and the small database routines every part of the library uses.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <QImage>

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/variant.h"
#include "platform/i18n/language_dispatcher.h"
#include "platform/i18n/localizer.h"
#include "platform/values/datetime.h"

namespace darvo::fin {

class TDataModule_Library {
public:
    // Creation handler: loads "traducaodevexpress.ini" from the host executable's folder when it is there.
    TDataModule_Library();
    TDataModule_Library(const TDataModule_Library&) = delete;
    TDataModule_Library& operator=(const TDataModule_Library&) = delete;

    db::Database Database1;                      // alias "Data_Base", design-time parameter list
    i18n::LanguageDispatcher siLangDispatcher_Main;
    i18n::Localizer cxLocalizer;

    // The role password for a connection of the library's own: a setting (environment variable
    // DARVO_ROLE_PASSWORD unless set here), 29 upper-case letters and digits; never built in, never logged.
    void setRolePassword(std::string password) { rolePassword_ = std::move(password); }

    static constexpr const char* kLocalizerFile = "traducaodevexpress.ini";
    // Loads the localizer file from a folder when present (the creation handler uses the host's folder).
    void loadLocalizer(const std::string& folder);

private:
    void Database1AfterConnect(db::Database& database);
    std::string rolePassword() const;
    std::optional<std::string> rolePassword_;
};

// The one instance, from load to LibExit.
extern TDataModule_Library* DataModule_Library;

// The host's session parameters from the hand-over table, as name=value lines (each ending with a line break);
// the hand-over rows are consumed.
std::string LeParametrosSessao();
// One configuration value of DARVO.CONFIG_DARVO by key (a column name); Null when the table has no row.
Variant LeParametro(std::string_view key);
// First column of the first row of "SELECT fields FROM table WHERE keyColumn = key [AND (condition)]", or Null.
Variant BuscaValor(std::string_view table, std::string_view fields, std::string_view keyColumn, const Variant& key,
                   std::string_view condition);
// The session's current company (DARVO.PKG_DARVO.Get_Empresa).
std::int64_t EmpresaAtual();
// The company's name in upper case; "<Todas>" for codes <= 0 (no query); empty text when unknown.
std::string NomeEmpresa(std::int64_t codigo);
// The current company's logo as a new image, or none (no row, empty logo, unreadable picture, any failure).
std::optional<QImage> LogotipoEmpresa();
// The next value of a sequence; failures become "Sequence NAME não existe!".
std::int64_t ProximoSequencial(std::string_view nome);
// The database server's date and time (SYSDATE).
DateTime DataHoraServidor();
// Whether the query's current record holds a change (edit: a value differs as text from its old value, or a
// binary field's content changed; insert: a field is not Null).
bool RegistroAlterado(db::Query* query);

}  // namespace darvo::fin
