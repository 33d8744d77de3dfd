#pragma once
// What the benchmarks share: plain SQL to build their data fast, megabytes for the figures, and the server a run
// is repeated on.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/db/database.h"

namespace darvo::bench {

inline double megabytes(std::int64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// Runs SQL straight on the engine (the data a benchmark needs, not what it measures).
inline void exec(db::Database& database, const std::string& sql) { database.exec(sql); }

// The engine's own name of an ERP table ("darvo_fin.titulo_pagar"), as the database layer's translation writes it:
// a quoted name on the embedded file, the schema's table on a server.
inline std::string tabela(db::Database& database, const std::string& nome) {
    const std::string sql = database.backend().dialect().translate("SELECT 1 FROM " + nome).statements.at(0).sql;
    const std::size_t from = sql.find("FROM ") + 5;
    return sql.substr(from, sql.find(' ', from) - from);
}

// The PostgreSQL server a benchmark also runs on (DARVO_BENCH_POSTGRESQL; scripts/pg-test.sh starts one), or null.
inline const char* servidor() {
    const char* uri = std::getenv("DARVO_BENCH_POSTGRESQL");
    return uri && *uri ? uri : nullptr;
}

// Starts the process's peak memory again from what it holds now (Linux), so that a second engine's run shows its
// own peak rather than the first one's. False where the system cannot.
inline bool reiniciaPico() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.close();
    return static_cast<bool>(clear);
}

}  // namespace darvo::bench
