#pragma once
// The server backend on libpq: a connection from a postgresql:// URI, the library's Oracle text translated for the
// server, each statement prepared once per connection, rows streamed one at a time.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/backend.h"

struct pg_conn;
struct pg_result;

namespace darvo::db::postgresql {

class Cursor;

class PostgresDialect final : public Dialect {
public:
    Plan translate(std::string_view oracleSql) const override;
    std::shared_ptr<const Plan> plan(const std::string& oracleSql) const override;
};

class Connection final : public db::Connection {
public:
    // Connects to the URI. The password comes from the environment (PGPASSWORD) or the password file (PGPASSFILE,
    // ~/.pgpass), never from the URI: a URI carrying one is refused, so it never sits on a command line or in a log.
    static std::shared_ptr<Connection> connect(const std::string& uri);
    explicit Connection(pg_conn* conn);
    ~Connection() override;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    unsigned capabilities() const override;
    const Dialect& dialect() const override;
    std::unique_ptr<db::Cursor> open(std::shared_ptr<const Plan> plan, const std::vector<const Variant*>& values) override;
    void exec(std::string_view sql) override;
    void begin() override { exec("BEGIN"); }
    void commit() override { exec("COMMIT"); }
    void rollback() override { exec("ROLLBACK"); }
    bool inTransaction() const override;
    Variant lastInsertIdentity() const override { return Variant(); }
    void setServerClock(std::optional<DateTime> at) override;
    void createFunction(const std::string& name, int argCount, SqlFunction fn) override;
    void close() override;

    pg_conn* handle() const { return conn_; }
    // The name of the statement prepared for the text on this connection (prepared at its first use).
    const std::string& prepared(const std::string& sql, int paramCount);
    // Sends a prepared statement with its values (text format; empty text as Null).
    void send(const std::string& name, const std::vector<const Variant*>& values);
    // Before another statement uses the connection, the cursor streaming on it keeps its remaining rows.
    void claim();
    void streaming(Cursor* cursor) { streaming_ = cursor; }
    void done(Cursor* cursor) {
        if (streaming_ == cursor) streaming_ = nullptr;
    }
    [[noreturn]] void fail(pg_result* result, const std::string& what) const;

protected:
    std::int64_t run(const Statement& statement, const std::vector<const Variant*>& values) override;

private:
    pg_conn* conn_;
    std::unordered_map<std::string, std::string> prepared_;
    std::uint64_t statements_ = 0;
    Cursor* streaming_ = nullptr;
};

}  // namespace darvo::db::postgresql
