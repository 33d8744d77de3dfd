// The treasury's functions of the demo database.
#include <sqlite3.h>

#include <span>
#include <string>

#include "erp/db/demo.h"
#include "platform/db/variant.h"
#include "platform/errors.h"

namespace darvo::demo {

void registerTreasuryFunctions(db::Database& database) {
    sqlite3* db = database.handle();
    // The index's quotation on the day (the time is cut off); Null when that day has none.
    database.createFunction("darvo_fin.valor_indice", 2, [db](std::span<const Variant> a) -> Variant {
        if (a[0].isNull() || a[1].isNull()) return Variant();
        const std::string indice = a[0].toString();
        const std::string dia = toIsoText(makeDateTime(dateOf(a[1].toDateTime())));
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db,
                               "SELECT valor FROM \"darvo_fin.movimento_indice\" WHERE codigo_indice = ? AND "
                               "substr(data, 1, 10) = ?",
                               -1, &stmt, nullptr) != SQLITE_OK)
            throw Error(sqlite3_errmsg(db));
        sqlite3_bind_text(stmt, 1, indice.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, dia.c_str(), -1, SQLITE_TRANSIENT);
        Variant valor;
        if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) != SQLITE_NULL)
            valor = Variant(sqlite3_column_double(stmt, 0));
        sqlite3_finalize(stmt);
        return valor;
    });
}

}  // namespace darvo::demo
