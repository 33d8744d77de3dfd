#include "platform/db/backend.h"

#include "platform/db/sqlite/connection.h"
#include "platform/errors.h"
#include "platform/text/ascii.h"

namespace darvo::db {

std::shared_ptr<Connection> connect(const std::string& target) {
    constexpr std::string_view kServer = "postgresql://";
    if (target.size() >= kServer.size() && ascii::equalsNoCase(std::string_view(target).substr(0, kServer.size()), kServer))
        throw Error("This build has no PostgreSQL backend");
    return sqlite::Connection::openFile(target);
}

}  // namespace darvo::db
