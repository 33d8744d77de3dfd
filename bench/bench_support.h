#pragma once
// What the benchmarks share: plain SQL to build their data fast, and megabytes for the figures.
#include <cstdint>
#include <string>

#include "platform/db/database.h"

namespace darvo::bench {

inline double megabytes(std::int64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// Runs SQL straight on the engine (the data a benchmark needs, not what it measures).
inline void exec(db::Database& database, const std::string& sql) { database.exec(sql); }

}  // namespace darvo::bench
