#pragma once
// The database the tests run on: an embedded file (in memory for the database tests, a demo file for the jobs' tests),
// or the PostgreSQL server that DARVO_TEST_POSTGRESQL names (scripts/pg-test.sh starts a throw-away one), its ERP
// schemas emptied or the demo made afresh there.
#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "erp/db/demo.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/sqlite/connection.h"

namespace darvo::testing_db {

inline const char* serverUri() {
    const char* uri = std::getenv("DARVO_TEST_POSTGRESQL");
    return uri && *uri ? uri : nullptr;
}

inline void openTestDatabase(db::Database& database) {
    const char* uri = serverUri();
    if (!uri) {
        database.open(":memory:");
        return;
    }
    database.open(uri);
    std::string script = "SET client_min_messages TO warning;";
    for (const char* schema : {"public", "darvo", "darvo_fin", "darvo_mat", "darvo_fis", "darvo_ven", "darvo_ger", "darvo_coop"})
        script += std::string("DROP SCHEMA IF EXISTS ") + schema + " CASCADE; CREATE SCHEMA " + schema + ";";
    database.exec(script);
}

// A fresh demo database for one test: the demo made anew on the server, or a copy of `pristine` (made once) at
// `file` (the same path: made there). Returns what to open.
inline std::string freshDemoDatabase(const std::filesystem::path& pristine, const std::filesystem::path& file) {
    if (const char* uri = serverUri()) {
        demo::createDemoDatabase(uri);
        return uri;
    }
    if (!std::filesystem::exists(pristine)) demo::createDemoDatabase(pristine.string());
    if (file != pristine) std::filesystem::copy_file(pristine, file, std::filesystem::copy_options::overwrite_existing);
    return file.string();
}

// A number that grows with every write to the database: the rows the connection changed on the embedded file; on
// a server (no other session writing), the next transaction number, which only a write takes.
inline std::int64_t writesSoFar(db::Database& database) {
    if (!database.has(db::Capability::SharedServer))
        return sqlite3_total_changes64(db::sqlite::handleOf(database));
    db::Query q(database);
    q.sql().add("SELECT CAST(pg_snapshot_xmax(pg_current_snapshot()) AS TEXT) FROM dual");
    q.open();
    return std::stoll(q.field(0).asString());
}

}  // namespace darvo::testing_db
