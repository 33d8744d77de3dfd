// The error texts (DARVO.PKG_ERRO) and the on-line accounting's inconsistency list
// (DARVO_FIS.PKG_INCONSISTENCIA_CONTABIL) of the demo database.
#include <sqlite3.h>

#include <optional>
#include <span>
#include <string>

#include "erp/db/demo.h"
#include "platform/db/sqlite/connection.h"
#include "platform/db/variant.h"
#include "platform/errors.h"
#include "platform/text/ascii.h"

namespace darvo::demo {
namespace {

// For statements whose rows nobody needs; a failure becomes an exception carrying the connection's
// message.
void exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw Error(sqlite3_errmsg(db));
}

// What follows `at` on its line, without the separating colon and blanks.
std::string detailAfter(const std::string& raw, std::size_t at) {
    // Only the rest of the line counts. For "ORA-20001: Saldo insuficiente." and a second line,
    // with at = 10, rest is " Saldo insuficiente." and the result "Saldo insuficiente".
    std::size_t end = raw.find('\n', at);
    std::string rest = raw.substr(at, end == std::string::npos ? std::string::npos : end - at);
    std::size_t from = rest.find_first_not_of(": \t");
    std::size_t to = rest.find_last_not_of(" \t\r.");
    return from == std::string::npos || to < from ? std::string() : rest.substr(from, to - from + 1);
}

// A user error raised by a package (ORA-20000 to ORA-20999) already speaks to the user: its own text.
std::optional<std::string> applicationError(const std::string& raw) {
    std::size_t at = raw.find("ORA-20");
    // "ORA-" and five digits take nine characters, so the colon must stand at at + 9, with at
    // least one character after it.
    if (at == std::string::npos || raw.size() < at + 11 || raw[at + 9] != ':') return std::nullopt;
    for (std::size_t i = at + 4; i < at + 9; ++i)
        if (raw[i] < '0' || raw[i] > '9') return std::nullopt;
    return detailAfter(raw, at + 10);
}

// Looks for the first fragment in the table, by ordem, that occurs in the raw error. Without one,
// a package's own text is used, and failing that the raw error comes back unchanged.
std::string mensagemErro(sqlite3* db, const std::string& raw) {
    const std::string lowered = ascii::lower(raw);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT trecho, mensagem FROM \"darvo.erro_mensagem\" ORDER BY ordem", -1, &stmt,
                           nullptr) != SQLITE_OK)
        throw Error(sqlite3_errmsg(db));
    std::optional<std::string> found;
    int rc;
    while (!found && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::string trecho = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        std::string text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        // The position found in the lowered copy is used to cut raw, so lowering must keep the
        // length of the text.
        std::size_t at = lowered.find(ascii::lower(trecho));
        // An empty fragment would be found at position 0 of any error and hide the rows after it.
        if (trecho.empty() || at == std::string::npos) continue;
        // 9 is the length of "{detalhe}". With trecho "no such table" and mensagem "Tabela
        // {detalhe} ausente", the error "no such table: clientes" gives "Tabela clientes ausente".
        if (std::size_t slot = text.find("{detalhe}"); slot != std::string::npos)
            text.replace(slot, 9, detailAfter(raw, at + trecho.size()));
        found = text;
    }
    sqlite3_finalize(stmt);
    if (found) return *found;
    if (auto own = applicationError(raw)) return *own;
    return raw;
}

}  // namespace

void registerErrorPackages(db::Database& database) {
    sqlite3* db = db::sqlite::handleOf(database);
    using Args = std::span<const Variant>;
    database.createFunction("darvo.pkg_erro.mensagem_erro", 1,
                            [db](Args a) { return Variant(mensagemErro(db, a[0].toString())); });
    // Copies the found rows and leaves them in place; only zera_inconsistencia empties that source
    // table, and it does not touch the rows already copied.
    database.createFunction("darvo_fis.pkg_inconsistencia_contabil.grava_inconsistencia", 0, [db](Args) {
        exec(db,
             "INSERT INTO \"darvo_fis.inconsistencia_contabilizacao\" (codigo_empresa, data, chave, especie, "
             "documento, descricao_erro) SELECT codigo_empresa, data, chave, especie, documento, descricao_erro "
             "FROM \"darvo_fis.demo_inconsistencia_encontrada\"");
        return Variant();
    });
    database.createFunction("darvo_fis.pkg_inconsistencia_contabil.zera_inconsistencia", 0, [db](Args) {
        exec(db, "DELETE FROM \"darvo_fis.demo_inconsistencia_encontrada\"");
        return Variant();
    });
}

}  // namespace darvo::demo
