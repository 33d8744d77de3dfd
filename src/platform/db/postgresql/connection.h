#pragma once
// The server backend on libpq: a connection from a postgresql:// URI, the library's Oracle text translated for the
// server, each statement prepared once per connection, rows read through server cursors a page at a time.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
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
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;
    Variant lastInsertIdentity() const override { return lastIdentity_; }
    void setServerClock(std::optional<DateTime> at) override;
    void createFunction(const std::string& name, int argCount, SqlFunction fn) override;
    void lockName(const std::string& name) override;
    void unlockName(const std::string& name) override;
    void close() override;

    pg_conn* handle() const { return conn_; }
    // The name of the statement prepared for the text on this connection (prepared at its first use).
    const std::string& prepared(const std::string& sql, int paramCount);
    // Throws the server's message; a lost connection is told as such and the session's state let go of.
    [[noreturn]] void fail(pg_result* result, const std::string& what);
    // Before a statement: connects again after a lost connection (refused while the program still holds the
    // transaction the server lost, until it rolls it back).
    void ready();
    // Sends a prepared statement with its values (text format; empty text as Null).
    void send(const std::string& sql, const std::vector<const Variant*>& values);
    // Statements whose rows have filled more than a page: they are read through a cursor from the start.
    bool large(const std::string& sql) const { return large_.count(sql) != 0; }
    void markLarge(const std::string& sql) { large_.insert(sql); }

    // Server cursors, named by slot ("darvo_c0", "darvo_c1"...) so that each name's DECLARE is prepared once.
    // A cursor takes a free slot, declares its query under it and reads the first page in one round trip, the
    // cursors let go of since closed in the same trip.
    int acquire(Cursor* owner);
    // The owner is done with the slot; its server cursor is closed with the next declaration or commit.
    void release(int slot);
    pg_result* declare(int slot, const std::string& sql, const std::vector<const Variant*>& values);
    // The next page of the slot's cursor (all: the rest of it).
    pg_result* fetch(int slot, bool all = false);
    static std::string cursorName(int slot) { return "darvo_c" + std::to_string(slot); }

protected:
    std::int64_t run(const Statement& statement, const std::vector<const Variant*>& values) override;

private:
    pg_conn* conn_;
    std::unordered_map<std::string, std::string> prepared_;
    Variant lastIdentity_;  // the row identity (ctid) the last insert or update by identity gave

    void advisory(const char* function, const std::string& name);
    // The session's own settings, at the connection and again after a reconnection.
    void setUp();
    void dropSession();
    bool transactionOpen() const;
    // The transaction ended: the cursors it declared are kept by the server (WITH HOLD) or dropped with it.
    void ended(bool committed);

    // A server cursor slot. exists: the server has a cursor under the name (closed before the name is declared
    // again); held: it outlives its transaction (declared outside one, or its transaction committed); retired:
    // its state on the server is unknown after an error, so the name is never used again.
    struct Slot {
        Cursor* owner = nullptr;
        bool exists = false;
        bool held = false;
        bool retired = false;
    };

    std::uint64_t statements_ = 0;
    std::vector<Slot> slots_;
    std::unordered_set<std::string> large_;
    bool lost_ = false;               // the server connection was lost; the next statement connects again
    bool lostInTransaction_ = false;  // ... with a transaction open, which the program has not rolled back yet
    bool lastOpen_ = false;           // a transaction was open before the statement running
    std::optional<DateTime> clock_;   // the server clock the program fixed, set again on a new session
};

}  // namespace darvo::db::postgresql
