#include "platform/db/backend.h"

#include "platform/db/postgresql/connection.h"
#include "platform/db/sqlite/connection.h"
#include "platform/errors.h"
#include "platform/text/ascii.h"

namespace darvo::db {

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

std::shared_ptr<Connection> connect(const std::string& target) {
    constexpr std::string_view kServer = "postgresql://";
    if (target.size() >= kServer.size() && ascii::equalsNoCase(std::string_view(target).substr(0, kServer.size()), kServer))
        return postgresql::Connection::connect(target);
    return sqlite::Connection::openFile(target);
}

}  // namespace darvo::db
