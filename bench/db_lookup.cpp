// Cost of one lookup through the database layer (create a query, set its text and a parameter, open, read one
// field, free it) beside the real floor: the same statement on the SQLite C API, prepared once and kept open,
// then reset, bound and stepped for each lookup. The layer caches its translation and the engine's statement, so
// the floor is what a kept statement costs, not a prepare per call.
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/sqlite/connection.h"

using namespace darvo;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRows = 1000;
constexpr int kLookups = 100000;
constexpr int kRounds = 5;

double nsPerLookup(Clock::duration d) { return std::chrono::duration<double, std::nano>(d).count() / kLookups; }

}  // namespace

int main() {
    db::Database database("Data_Base");
    database.open(":memory:");
    std::string script = "CREATE TABLE darvo_fis.empresa (codigo_empresa NUMBER(6) PRIMARY KEY, razao_social VARCHAR2(60));";
    for (int i = 1; i <= kRows; ++i)
        script += "INSERT INTO darvo_fis.empresa VALUES (" + std::to_string(i) + ", 'Empresa " + std::to_string(i) + "');";
    database.executeScript(script);

    std::size_t sink = 0;
    auto layer = [&] {
        auto start = Clock::now();
        for (int i = 0; i < kLookups; ++i) {
            db::Query q("Data_Base");
            q.sql().add("select RAZAO_SOCIAL NOME from DARVO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa");
            q.paramByName("empresa").asInteger(i % kRows + 1);
            q.open();
            sink += q.fieldByName("NOME").asString().size();
        }
        return Clock::now() - start;
    };
    // The statement as the backend hands it to the engine.
    const char* direct_sql = "select RAZAO_SOCIAL NOME from \"darvo_fis.empresa\" AS EMPRESA WHERE Codigo_Empresa=?1";
    sqlite3* h = db::sqlite::handleOf(database);
    auto direct = [&] {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(h, direct_sql, -1, &s, nullptr);
        auto start = Clock::now();
        for (int i = 0; i < kLookups; ++i) {
            sqlite3_reset(s);
            sqlite3_bind_int64(s, 1, i % kRows + 1);
            if (sqlite3_step(s) == SQLITE_ROW) sink += static_cast<std::size_t>(sqlite3_column_bytes(s, 0));
        }
        const auto took = Clock::now() - start;
        sqlite3_finalize(s);
        return took;
    };

    double bestLayer = 1e18, bestDirect = 1e18;
    for (int r = 0; r < kRounds; ++r) {
        bestDirect = std::min(bestDirect, nsPerLookup(direct()));
        bestLayer = std::min(bestLayer, nsPerLookup(layer()));
    }
    std::printf("lookups per round: %d (best of %d rounds), checksum %zu\n", kLookups, kRounds, sink);
    std::printf("database layer:  %8.0f ns per lookup\n", bestLayer);
    std::printf("kept statement:  %8.0f ns per lookup\n", bestDirect);
    std::printf("lookup ratio: %.2f\n", bestLayer / bestDirect);
    return 0;
}
