#pragma once
// What the benchmarks share: plain SQL to build their data fast, and megabytes for the figures.
#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "platform/errors.h"

namespace darvo::bench {

inline double megabytes(std::int64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// Runs SQL straight on the engine (the data a benchmark needs, not what it measures).
inline void exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "sqlite error";
        sqlite3_free(error);
        throw Error(message);
    }
}

}  // namespace darvo::bench
