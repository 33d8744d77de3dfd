#pragma once
// The server's bare-engine baselines, on libpq. They are built into a module of their own (bench_postgresql.so,
// beside the benches) that a bench opens only when it is given a server, as the library loads its server backend:
// a bench on the embedded file loads no libpq (nor its TLS and Kerberos libraries), so its peak memory is the
// embedded file's alone.
#include <dlfcn.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/errors.h"

namespace darvo::bench {

struct Baselines {
    // One statement of the backend's own SQL, read as the backend reads a long result: a cursor declared with the
    // values (as text, as the backend sends them) outside a transaction, fetched a page of 1000 rows at a time,
    // every value of every row read. Returns the rows.
    std::function<std::int64_t(const std::string& sql, const std::vector<const Variant*>& values)> passes;
    // A statement of one key ($1) prepared once and kept, then run for each of `lookups` keys (1 to `keys` in
    // turn), the first value of each lookup's row read. Returns the time of the runs, the prepare left out.
    std::function<std::chrono::steady_clock::duration(const std::string& sql, int lookups, int keys)> lookups;
};

// The module's entry point: the baselines on the server connection of `server`, adding what they read to `sink`.
using BaselinesEntry = void (*)(db::Database& server, std::size_t& sink, Baselines& out);
extern "C" void darvo_bench_postgresql(db::Database& server, std::size_t& sink, Baselines& out);

// Opens the module beside the running bench (once) and makes the baselines on the server's connection.
inline Baselines baselinesPostgresql(db::Database& server, std::size_t& sink) {
    static const BaselinesEntry entry = [] {
        const std::filesystem::path path =
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench_postgresql.so";
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module)
            throw Error(std::string("cannot load the server's bare-engine baselines (built with the benches): ") +
                        dlerror());
        auto fn = reinterpret_cast<BaselinesEntry>(dlsym(module, "darvo_bench_postgresql"));
        if (!fn) throw Error(path.string() + " has no entry point darvo_bench_postgresql");
        return fn;
    }();
    Baselines baselines;
    entry(server, sink, baselines);
    return baselines;
}

}  // namespace darvo::bench
