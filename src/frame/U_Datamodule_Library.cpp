/*
 * Holds the library's database connection together with its language dispatcher and localizer, and
 * offers small query helpers over that connection. The constructor fills the connection parameters
 * and hooks the session setup, which runs after a connect: role, then NLS settings, then company.
 * The helpers open their queries by the shared alias, so they need no pointer to the data module
 * but do need the connection behind that alias. Those that build names into SQL check them as
 * identifiers first, because a bind variable can stand only for a value.
 */
#include "frame/U_Datamodule_Library.h"

#include <cstdlib>
#include <filesystem>

#include <QCoreApplication>
#include <QString>

#include "frame/Idiomas.h"
#include "platform/db/identifiers.h"
#include "platform/errors.h"

namespace darvo::fin {

// Null until a data module is put here. The language routines test it before each use, since a
// form can ask for its texts after the module is gone.
TDataModule_Library* DataModule_Library = nullptr;

namespace {

// Database1 is created under this alias and the queries below look it up by the same text, so the
// two must stay equal.
constexpr const char* kAlias = "Data_Base";

// Used only when the library opens a connection of its own; DBSync replaces the whole list.
constexpr const char* kDesignParams[] = {
    "NET PROTOCOL=TNS",        "OPEN MODE=READ/WRITE", "SCHEMA CACHE SIZE=8",   "LANGDRIVER=BLLT1PT0",
    "SQLQRYMODE=SERVER",       "SQLPASSTHRU MODE=SHARED AUTOCOMMIT",           "SCHEMA CACHE TIME=-1",
    "MAX ROWS=-1",             "BATCH COUNT=200",      "ENABLE SCHEMA CACHE=FALSE", "SCHEMA CACHE DIR=",
    "ENABLE BCD=FALSE",        "ENABLE INTEGERS=FALSE", "LIST SYNONYMS=NONE",   "ROWSET SIZE=20",
    "BLOBS TO CACHE=6144",     "BLOB SIZE=8192",       "DEFAULT COMPANY=1"};

std::int64_t numberOr(const std::optional<std::string>& text, std::int64_t fallback) {
    if (!text || text->empty()) return fallback;
    try {
        std::size_t used = 0;
        long long v = std::stoll(*text, &used);
        // The whole text must be a number: "12" gives 12, but "12a" stops after 2 of 3 characters
        // and gives the fallback. A number too large for long long makes stoll throw and ends in
        // the fallback as well.
        return used == text->size() ? v : fallback;
    } catch (const std::exception&) {
        return fallback;
    }
}

void removeAll(std::string& text, std::string_view what) {
    // The search restarts from the beginning after each removal, so an occurrence formed by the
    // joined remains is removed too. The searched text must not be empty, or the loop would never
    // end.
    for (std::size_t p; (p = text.find(what)) != std::string::npos;) text.erase(p, what.size());
}

}  // namespace

TDataModule_Library::TDataModule_Library() : Database1(kAlias) {
    for (const char* line : kDesignParams) Database1.params().add(line);
    // The hook holds this object's address, so the object must stay where it was built for as long
    // as Database1 can connect.
    Database1.afterConnect = [this](db::Database& database) { Database1AfterConnect(database); };
    RegistraFormularios(siLangDispatcher_Main);
    // The language number is ignored because AplicaIdioma reads the active language from the
    // dispatcher itself.
    siLangDispatcher_Main.subscribe([](int) { AplicaIdiomaFormularios(); });
    // Qt knows the application folder only once an application object exists; without one the
    // localizer is not loaded here.
    if (QCoreApplication::instance()) loadLocalizer(QCoreApplication::applicationDirPath().toStdString());
}

void TDataModule_Library::loadLocalizer(const std::string& folder) {
    std::filesystem::path file = std::filesystem::path(folder) / kLocalizerFile;
    std::error_code ec;
    // With the error_code overload an unreadable path counts as no file instead of throwing. A
    // missing or unloadable file returns quietly before the localizer is switched on.
    if (!std::filesystem::is_regular_file(file, ec)) return;
    if (!cxLocalizer.loadFromFile(file.string())) return;
    cxLocalizer.setLanguage(1);
    cxLocalizer.setActive(true);
}

std::string TDataModule_Library::rolePassword() const {
    std::string password;
    // A password set on the object wins over the environment, even when it is empty; with neither,
    // the empty text fails the length test below and raises the Error.
    if (rolePassword_) password = *rolePassword_;
    else if (const char* env = std::getenv("DARVO_ROLE_PASSWORD")) password = env;
    // It is joined into the statement, so only the documented form passes (and the text is never echoed).
    bool valid = password.size() == 29;
    for (char c : password) valid = valid && ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
    if (!valid) throw Error("The database role password is not configured (DARVO_ROLE_PASSWORD: 29 upper-case letters and digits)");
    return password;
}

void TDataModule_Library::Database1AfterConnect(db::Database& database) {
    {
        db::Query q(database);
        // Oracle's SET ROLE takes no bind variable, so the password has to be part of the text.
        // The statement also turns off the session's other roles that it does not name. If it
        // fails, the exception skips the two steps after it.
        q.sql().add("SET ROLE DARVO_USER IDENTIFIED BY " + rolePassword());
        q.execSQL();
    }
    {
        db::Query q(database);
        q.sql().add("BEGIN DARVO.SET_NLS_PARAMETERS; END;");
        q.execSQL();
    }
    db::Query q(database);
    q.sql().add("BEGIN DARVO.PKG_DARVO.SET_EMPRESA(:empresa); END;");
    // A company that is absent, empty or not a whole number falls back to 1.
    q.paramByName("empresa").asInteger(numberOr(database.params().value("DEFAULT COMPANY"), 1));
    q.execSQL();
}

std::string LeParametrosSessao() {
    std::string lines;
    {
        db::Query q(kAlias);
        // In LIKE only % and _ are wildcards, so the asterisks match themselves. A row named
        // "*BDE*ROWSET SIZE" with the value 20 becomes the line "ROWSET SIZE=20".
        q.sql().add("select * from darvo.darvo_session where name like '*BDE*%' order by n_value");
        q.open();
        while (!q.eof()) {
            std::string name = q.fieldByName("name").asString();
            removeAll(name, "*BDE*");
            lines += name + "=" + q.fieldByName("c_value").asString() + "\n";
            q.next();
        }
    }
    // The rows are deleted only after all of them were read, so an error while reading leaves them
    // in place. Reading consumes them: a second call returns empty text unless new rows were
    // written.
    db::Query del(kAlias);
    del.sql().add("delete darvo.darvo_session where name like '*BDE*%'");
    del.execSQL();
    return lines;
}

Variant LeParametro(std::string_view key) {
    // The key is a column name of the configuration table, which cannot be bound, so it is checked
    // before it is joined in. The value comes from the first row, and a table without rows gives
    // an empty Variant.
    db::requireIdentifier(key, "configuration key", 1);
    db::Query q(kAlias);
    q.sql().add("SELECT " + std::string(key) + " FROM DARVO.CONFIG_DARVO");
    q.open();
    if (q.eof()) return Variant();
    return q.field(0).value();
}

Variant BuscaValor(std::string_view table, std::string_view fields, std::string_view keyColumn, const Variant& key,
                   std::string_view condition) {
    db::requireIdentifier(table, "table name");
    db::requireIdentifierList(fields, "field list");
    db::requireIdentifier(keyColumn, "key column");
    db::Query q(kAlias);
    q.sql().add("SELECT " + std::string(fields) + " FROM " + std::string(table) + " WHERE " + std::string(keyColumn) +
                " = :1");
    // The parentheses keep an OR inside the condition from undoing the key test: without them,
    // "key = :1 AND a OR b" would accept any row where b holds.
    if (!condition.empty()) q.sql().add("AND (" + std::string(condition) + ")");
    // The key is bound as text whatever its type, which leaves the conversion for a numeric key
    // column to Oracle.
    q.paramByName("1").asString(key.toString());
    q.open();
    if (q.eof()) return Variant();
    // Only the first column of the first row is returned, even when the field list names several.
    return q.field(0).value();
}

std::int64_t EmpresaAtual() {
    db::Query q(kAlias);
    q.sql().add("select DARVO.PKG_DARVO.Get_Empresa EMPRESA from dual");
    q.open();
    return q.fieldByName("EMPRESA").asInteger();
}

std::string NomeEmpresa(std::int64_t codigo) {
    // Zero and negative codes stand for all companies and are answered without a query; a positive
    // code with no row gives an empty name.
    if (codigo <= 0) return "<Todas>";
    db::Query q(kAlias);
    q.sql().add("select RAZAO_SOCIAL NOME from DARVO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa");
    q.paramByName("empresa").asInteger(codigo);
    q.open();
    if (q.eof()) return {};
    // Shown in headers and titles: accented letters are upper-cased too.
    return QString::fromStdString(q.fieldByName("NOME").asString()).toUpper().toStdString();
}

// The logo is optional: no row, a null or empty column, unreadable image data and even a database
// error all give nullopt, so a caller cannot tell them apart.
std::optional<QImage> LogotipoEmpresa() {
    try {
        db::Query q(kAlias);
        q.sql().add("SELECT LOGOTIPO FROM DARVO_FIS.EMPRESA");
        q.sql().add(" WHERE CODIGO_EMPRESA = DARVO.PKG_DARVO.GET_EMPRESA");
        q.open();
        if (q.eof() || q.field(0).isNull()) return std::nullopt;
        Blob bytes = q.field(0).asBlob();
        if (bytes.empty()) return std::nullopt;
        QImage image;
        if (!image.loadFromData(bytes.data(), static_cast<int>(bytes.size())) || image.isNull()) return std::nullopt;
        return image;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::int64_t ProximoSequencial(std::string_view nome) {
    std::string name(nome);
    std::size_t b = name.find_first_not_of(' '), e = name.find_last_not_of(' ');
    // Blank text must become an empty name here, because substr with npos as its start would throw
    // outside the try block.
    name = b == std::string::npos ? std::string() : name.substr(b, e - b + 1);
    try {
        db::requireIdentifier(name, "sequence name", 3);
        db::Query q(kAlias);
        // NEXTVAL uses the number up even if the transaction is rolled back, so gaps are normal.
        // The handler below gives the same message for a bad name and for any failure of the
        // query.
        q.sql().add("SELECT " + name + ".NEXTVAL SEQUENCIAL FROM DUAL");
        q.open();
        return q.fieldByName("SEQUENCIAL").asInteger();
    } catch (const std::exception&) {
        throw Error("Sequence " + name + " não existe!");
    }
}

DateTime DataHoraServidor() {
    db::Query q(kAlias);
    // The quotes keep the alias in mixed case, which Oracle would otherwise turn into upper case.
    // The time comes from the database server's clock, not the workstation's.
    q.sql().add("SELECT SYSDATE \"Data\" FROM DUAL");
    q.open();
    return q.fieldByName("Data").asDateTime();
}

bool RegistroAlterado(db::Query* query) {
    if (!query || !query->active()) return false;
    db::DatasetState state = query->state();
    if (state == db::DatasetState::Browse) return false;  // nothing is being changed
    // An edit on an empty dataset has no record that could differ.
    if (state == db::DatasetState::Edit && query->isEmpty()) return false;
    for (std::size_t i = 0; i < query->fieldCount(); ++i) {
        db::Field& f = query->field(i);
        if (state == db::DatasetState::Insert) {
            // A new record has no earlier values to compare, so one filled field is enough,
            // including a field filled by default.
            if (!f.isNull()) return true;
        } else if (f.dataType() == db::FieldType::Blob) {
            // Blobs are compared as values; the other types are compared by their text, so a
            // change that leaves the text the same does not count.
            if (!(f.oldValue() == f.newValue())) return true;
        } else if (f.oldValue().toString() != f.newValue().toString()) {
            return true;
        }
    }
    return false;
}

}  // namespace darvo::fin
