/*
 * Runs translated plans on a connection and picks the engine that opens one. A server URI goes
 * through a backend library loaded on demand; other targets open as an SQLite file.
 */
#include "platform/db/backend.h"

#include <dlfcn.h>

#include "platform/db/sqlite/connection.h"
#include "platform/errors.h"
#include "platform/text/ascii.h"

namespace darvo::db {

// Runs the statements in order and sums the rows of those that count changes: an update of 3 rows
// and a delete of 2 give 5. An exception from one skips the rest, with no rollback here.
std::int64_t Connection::execute(const Plan& plan, const std::vector<const Variant*>& values, bool oracleCommits) {
    std::int64_t changed = 0;
    for (const Statement& st : plan.statements) {
        switch (st.kind) {
        case Statement::Kind::Nothing: continue;
        case Statement::Kind::Commit:
            if (inTransaction()) commit();  // nothing pending: nothing to do
            continue;
        case Statement::Kind::Rollback:
            if (inTransaction()) rollback();
            continue;
        case Statement::Kind::Sql: break;
        }
        // Oracle commits the open transaction before DDL.
        if (st.ddl && oracleCommits && inTransaction()) commit();
        const std::int64_t n = run(st, values);
        if (st.countsChanges) changed += n;
    }
    return changed;
}

namespace {

using ServerConnect = void (*)(const std::string& uri, std::shared_ptr<Connection>& out);

// The server backend lives in its own library beside this one, loaded at the first server connection, so that
// a program on the embedded file never loads libpq.
ServerConnect serverBackend() {
    // Runs once; if it throws, the static stays unset and the next call tries again.
    static ServerConnect connect = [] {
        Dl_info self{};
        if (!dladdr(reinterpret_cast<void*>(&serverBackend), &self) || !self.dli_fname)
            throw Error("Cannot find the platform library's folder");
        std::string path = self.dli_fname;
        const std::size_t slash = path.rfind('/');
        // Swaps the file name: "/opt/app/libx.so" gives "/opt/app/libdarvopostgresql.so". Without
        // a slash, dlopen searches its usual folders.
        path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + "libdarvopostgresql.so";
        void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
        if (!library) throw Error(std::string("Cannot load the PostgreSQL backend: ") + dlerror());
        auto fn = reinterpret_cast<ServerConnect>(dlsym(library, "darvo_postgresql_connect"));
        if (!fn) throw Error("The PostgreSQL backend library has no entry point");
        return fn;
    }();
    return connect;
}

}  // namespace

bool namesServer(std::string_view target) {
    constexpr std::string_view kServer = "postgresql://";
    return target.size() >= kServer.size() && ascii::equalsNoCase(target.substr(0, kServer.size()), kServer);
}

std::shared_ptr<Connection> connect(const std::string& target) {
    if (namesServer(target)) {
        std::shared_ptr<Connection> connection;
        serverBackend()(target, connection);
        return connection;
    }
    return sqlite::Connection::openFile(target);
}

}  // namespace darvo::db
