#pragma once
// The embedded backend: an SQLite file with the Oracle functions installed, the server clock, a cache of prepared
// statements, and the cursor a query reads through.
#include <sqlite3.h>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/backend.h"
#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/db/sqlite/translator.h"
#include "platform/db/variant.h"
#include "platform/errors.h"

namespace darvo::db::sqlite {

// An engine failure as the user is told it: the faults a user can act on (a locked or read-only database, a full
// disk, a disk error, a file that does not open) in Portuguese with what to do, the engine's text kept as the
// technical message; any other with the engine's text.
Error engineError(int rc, const std::string& text);


// State that lives as long as the SQLite handle.
struct HandleState {
    std::optional<DateTime> serverClock;
};

// The Oracle translation for SQLite.
class SqliteDialect final : public Dialect {
public:
    Plan translate(std::string_view oracleSql) const override;
    std::shared_ptr<const Plan> plan(const std::string& oracleSql) const override;
};

class Connection final : public db::Connection {
public:
    // Takes the handle (closed with the connection) and sets it up for the library's SQL.
    explicit Connection(sqlite3* handle);
    ~Connection() override;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens (creating if needed) a database file.
    static std::shared_ptr<Connection> openFile(const std::string& path);

    sqlite3* handle() const { return db_; }
    HandleState& state() { return state_; }

    unsigned capabilities() const override;
    const Dialect& dialect() const override;
    std::unique_ptr<db::Cursor> open(std::shared_ptr<const Plan> plan, const std::vector<const Variant*>& values) override;
    void exec(std::string_view sql) override;
    void begin() override { exec("BEGIN"); }
    void commit() override { exec("COMMIT"); }
    void rollback() override { exec("ROLLBACK"); }
    bool inTransaction() const override;
    Variant lastInsertIdentity() const override;
    void setServerClock(std::optional<DateTime> at) override { state_.serverClock = at; }
    void createFunction(const std::string& name, int argCount, SqlFunction fn) override;
    void close() override;

    // A prepared statement for the text, from the cache when one is free. Give it back with release().
    sqlite3_stmt* acquire(const std::string& sql);
    void release(sqlite3_stmt* stmt);

    [[noreturn]] void fail(int rc) const;

protected:
    std::int64_t run(const Statement& statement, const std::vector<const Variant*>& values) override;

private:
    void clearCache();

    sqlite3* db_;
    HandleState state_;
    std::unordered_map<std::string, std::vector<sqlite3_stmt*>> free_;
    std::unordered_map<sqlite3_stmt*, std::string> busy_;
};

// Sets a function result from a value (amounts as integers when whole, dates as ISO text).
void setResult(sqlite3_context* ctx, const Variant& value);
// Binds the values to ?1..?n (empty text as Null).
void bindAll(sqlite3* db, sqlite3_stmt* stmt, const std::vector<const Variant*>& values);
// A column of the current row, read as a field of the given type.
Variant readColumn(sqlite3_stmt* stmt, int i, FieldType type);
// The same into a value kept from the row before (text reuses its storage).
void readColumnInto(Variant& value, sqlite3_stmt* stmt, int i, FieldType type);

// A running query: one statement, stepped forward.
class Cursor final : public db::Cursor {
public:
    Cursor(std::shared_ptr<Connection> conn, std::shared_ptr<const Plan> plan, const std::vector<const Variant*>& values);
    ~Cursor() override;
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    int columnCount() const override;
    std::string columnName(int i) const override;
    FieldType columnType(int i, std::size_t* size) const override;
    bool next(std::span<const ColumnRead> reads) override;
    void read(int i, FieldType type, Variant& value) const override { readInto(i, type, value); }
    void rewind() override;
    std::int64_t count() override;

private:
    void readInto(int i, FieldType type, Variant& value) const {
        if (i == rownumColumn_) value = Variant(static_cast<long long>(row_));
        else readColumnInto(value, stmt_, i, type);
    }

    std::shared_ptr<Connection> conn_;
    std::shared_ptr<const Plan> plan_;
    std::vector<Variant> values_;
    sqlite3_stmt* stmt_ = nullptr;
    int rownumColumn_ = -1;
};

// Registers a function on the handle (name matched in any case).
void createFunction(sqlite3* handle, const std::string& name, int argCount, SqlFunction fn);

// The SQLite handle under a database, for what only SQLite does (the embedded database's own functions, tests
// that look at the engine); throws darvo::Error when the database is not connected to an SQLite file.
sqlite3* handleOf(const Database& database);

}  // namespace darvo::db::sqlite
