#pragma once
// The SQLite side of a connection: Oracle functions installed once per handle, the server clock, a cache of
// prepared statements, and the cursor a query reads through.
#include <sqlite3.h>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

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


// State that lives as long as the SQLite handle (shared by every Database on it).
struct HandleState {
    std::optional<DateTime> serverClock;
};

class Connection {
public:
    // Sets the handle up for the library's SQL (once per handle) and wraps it.
    explicit Connection(sqlite3* handle);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* handle() const { return db_; }
    HandleState& state() const { return *state_; }

    // A prepared statement for the text, from the cache when one is free. Give it back with release().
    sqlite3_stmt* acquire(const std::string& sql);
    void release(sqlite3_stmt* stmt);
    // Finalizes every cached statement (before the handle closes).
    void clearCache();

    // Runs a plan to its end (rows, if any, are skipped). Returns the rows changed.
    std::int64_t execute(const Plan& plan, const std::vector<const Variant*>& values, bool oracleCommits = true);
    // Runs one text directly (BEGIN, COMMIT, PRAGMA ...).
    void exec(const char* sql);

    [[noreturn]] void fail(int rc) const;

private:
    sqlite3* db_;
    HandleState* state_;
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
class Cursor {
public:
    Cursor(std::shared_ptr<Connection> conn, std::shared_ptr<const Plan> plan, std::vector<const Variant*> values);
    ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    int columnCount() const;
    std::string columnName(int i) const;
    // The declared type of the column, a type the translation knows, or Unknown; with the text width.
    FieldType columnType(int i, std::size_t* size) const;
    // Steps to the next row; false at the end.
    bool step();
    void read(int i, FieldType type, Variant& value) const {
        if (i == rownumColumn_) value = Variant(static_cast<long long>(row_));
        else readColumnInto(value, stmt_, i, type);
    }
    // Back before the first row (binds kept).
    void rewind();
    // Rows stepped onto since the start (the current row's number).
    std::int64_t row() const { return row_; }
    // Runs the statement again up to row n; false when it has fewer rows now.
    bool seek(std::int64_t n);
    // Rows of the whole result, counted by the engine.
    std::int64_t count();

private:
    std::shared_ptr<Connection> conn_;
    std::shared_ptr<const Plan> plan_;
    std::vector<Variant> values_;
    sqlite3_stmt* stmt_ = nullptr;
    int rownumColumn_ = -1;
    std::int64_t row_ = 0;  // rows stepped since the start
};

// The Connection shared by every Database on the handle.
std::shared_ptr<Connection> connectionFor(sqlite3* handle);

// Registers a function on the handle (name matched in any case).
void createFunction(sqlite3* handle, const std::string& name, int argCount, SqlFunction fn);

}  // namespace darvo::db::sqlite
