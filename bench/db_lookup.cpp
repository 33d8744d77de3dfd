// Cost of one lookup through the database layer (create a query, set its text and a parameter, open, read one
// field, free it) beside the real floor: the same statement on the engine's C API, prepared once and kept open,
// then bound and run for each lookup. The layer caches its translation and the engine's statement, so the floor is
// what a kept statement costs, not a prepare per call. The embedded file always; a PostgreSQL server as well when
// DARVO_BENCH_POSTGRESQL names one (scripts/pg-test.sh build/bench/bench-db_lookup starts a throw-away one), its
// kept statement on libpq in a module opened only then (postgresql/baselines.h).
// On the server it also prints the peak memory of reading 100,000 rows with a lookup per row on the same
// connection, as a remittance reads its items: the rows stream, so the peak must not grow with them.
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/sqlite/connection.h"
#include "platform/process_memory.h"
#include "postgresql/baselines.h"

using namespace darvo;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRows = 1000;
constexpr int kRounds = 5;

std::size_t sink = 0;

// The table of the lookups, as the library's Oracle DDL.
void fill(db::Database& database) {
    std::string script = "CREATE TABLE darvo_fis.empresa (codigo_empresa NUMBER(6) PRIMARY KEY, razao_social VARCHAR2(60));";
    for (int i = 1; i <= kRows; ++i)
        script += "INSERT INTO darvo_fis.empresa VALUES (" + std::to_string(i) + ", 'Empresa " + std::to_string(i) + "');";
    database.executeScript(script);
}

// Queries find their database by alias, as the library's do.
Clock::duration layer(const db::Database& database, int lookups) {
    auto start = Clock::now();
    for (int i = 0; i < lookups; ++i) {
        db::Query q(database.alias());
        q.sql().add("select RAZAO_SOCIAL NOME from DARVO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa");
        q.paramByName("empresa").asInteger(i % kRows + 1);
        q.open();
        sink += q.fieldByName("NOME").asString().size();
    }
    return Clock::now() - start;
}

// Best of the rounds, in nanoseconds per lookup: the layer, then the kept statement.
void report(const char* engine, db::Database& database, int lookups, const std::function<Clock::duration()>& direct) {
    auto perLookup = [lookups](Clock::duration d) { return std::chrono::duration<double, std::nano>(d).count() / lookups; };
    double bestLayer = 1e18, bestDirect = 1e18;
    for (int r = 0; r < kRounds; ++r) {
        bestDirect = std::min(bestDirect, perLookup(direct()));
        bestLayer = std::min(bestLayer, perLookup(layer(database, lookups)));
    }
    const std::string suffix = engine ? std::string(" (") + engine + ")" : std::string();
    std::printf("lookups per round%s: %d (best of %d rounds), checksum %zu\n", suffix.c_str(), lookups, kRounds, sink);
    std::printf("database layer%s:  %8.0f ns per lookup\n", suffix.c_str(), bestLayer);
    std::printf("kept statement%s:  %8.0f ns per lookup\n", suffix.c_str(), bestDirect);
    std::printf("lookup ratio%s: %.2f\n", suffix.c_str(), bestLayer / bestDirect);
}

constexpr int kStreamed = 100000;

// Reads the streamed table, one lookup per row, inside a transaction or outside one.
void streaming(db::Database& server, bool inTransaction) {
    const double before = platform::peakResidentBytes() / (1024.0 * 1024.0);
    const auto start = Clock::now();
    if (inTransaction) server.startTransaction();
    long long rows = 0;
    std::size_t checksum = 0;
    {
        db::Query items(server.alias());
        items.sql().add("select n, texto from darvo_fis.item order by n");
        items.open();
        db::Query lookup(server.alias());
        lookup.sql().add("select RAZAO_SOCIAL NOME from DARVO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa");
        for (; !items.eof(); items.next()) {
            lookup.close();
            lookup.paramByName("empresa").asInteger(items.field(0).asInteger() % kRows + 1);
            lookup.open();
            checksum += lookup.field(0).asString().size() + items.field(1).asString().size();
            ++rows;
        }
    }
    if (inTransaction) server.commit();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double after = platform::peakResidentBytes() / (1024.0 * 1024.0);
    std::printf("streaming %lld rows with a lookup per row (postgresql, %s): %.2f s, peak %.1f MB -> %.1f MB "
                "(+%.1f MB), checksum %zu\n",
                rows, inTransaction ? "in a transaction" : "no transaction", seconds, before, after, after - before,
                checksum);
}

}  // namespace

int main() {
    try {
        {
            db::Database database("Data_Base");
            database.open(":memory:");
            fill(database);
            constexpr int kLookups = 100000;
            // The statement as the backend hands it to the engine.
            const char* sql = "select RAZAO_SOCIAL NOME from \"darvo_fis.empresa\" AS EMPRESA WHERE Codigo_Empresa=?1";
            sqlite3* h = db::sqlite::handleOf(database);
            report(nullptr, database, kLookups, [&] {
                sqlite3_stmt* s = nullptr;
                sqlite3_prepare_v2(h, sql, -1, &s, nullptr);
                auto start = Clock::now();
                for (int i = 0; i < kLookups; ++i) {
                    sqlite3_reset(s);
                    sqlite3_bind_int64(s, 1, i % kRows + 1);
                    if (sqlite3_step(s) == SQLITE_ROW) sink += static_cast<std::size_t>(sqlite3_column_bytes(s, 0));
                }
                const auto took = Clock::now() - start;
                sqlite3_finalize(s);
                return took;
            });
        }
        const char* uri = std::getenv("DARVO_BENCH_POSTGRESQL");
        if (!uri || !*uri) return 0;
        db::Database server("Servidor");
        server.open(uri);
        server.exec("SET client_min_messages TO warning; DROP SCHEMA IF EXISTS darvo_fis CASCADE; "
                    "CREATE SCHEMA darvo_fis");
        fill(server);
        server.exec("CREATE TABLE darvo_fis.item AS SELECT g AS n, rpad('Item ' || g, 60, '.') AS texto "
                    "FROM generate_series(1, " + std::to_string(kStreamed) + ") g");
        streaming(server, true);
        streaming(server, false);
        constexpr int kLookups = 20000;  // each one a round trip to the server
        const bench::Baselines baselines = bench::baselinesPostgresql(server, sink);
        report("postgresql", server, kLookups, [&] {
            return baselines.lookups("select razao_social nome from darvo_fis.empresa where codigo_empresa = $1",
                                     kLookups, kRows);
        });
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench-db_lookup: %s\n", e.what());
        return 1;
    }
}
