#pragma once
// The database the database tests run on: an embedded file in memory, or the PostgreSQL server that
// DARVO_TEST_POSTGRESQL names (scripts/pg-test.sh starts a throw-away one), its ERP schemas emptied first.
#include <cstdlib>
#include <string>

#include "platform/db/database.h"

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

}  // namespace darvo::testing_db
