#pragma once
// What a database engine gives the layer: a connection that translates the library's Oracle text into its own
// statements, runs them and hands out cursors. `Database`, `Query`, `Table` and the update objects speak only to
// this; each engine (the embedded SQLite file, a server) implements it and declares what it can do.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/field.h"
#include "platform/db/variant.h"
#include "platform/values/datetime.h"

namespace darvo::db {

// A function or procedure of the database (an ERP package member, a sequence helper) called from SQL.
// Throw darvo::Error to fail the statement with that message.
using SqlFunction = std::function<Variant(std::span<const Variant> args)>;

// One statement of a translated text, in the backend's own SQL.
struct Statement {
    enum class Kind { Sql, Commit, Rollback, Nothing };
    Kind kind = Kind::Sql;
    std::string sql;                 // the backend's text; parameter N (1-based) is plan.params[N-1]
    bool ddl = false;                // CREATE, DROP, ALTER: Oracle commits around them
    bool returnsRows = false;        // a query (SELECT / WITH)
    bool countsChanges = false;      // INSERT, UPDATE, DELETE: rows changed count
    std::vector<FieldType> hints;    // type of each select-list item the translation knows (Unknown if not)
    std::vector<std::string> names;  // each select-list item's alias as written, "" if none
    int rownumColumn = -1;           // select-list item the cursor numbers itself (Oracle's rownum), or -1
    bool returnsIdentity = false;    // gives the identity of the row it wrote (see Capability::MovingRowIdentity)
};

// An Oracle text translated for one backend.
struct Plan {
    std::vector<std::string> params;      // parameter names in order of first use, as first written
    std::vector<Statement> statements;    // several for a PL/SQL block
    bool block = false;
};

// The translation of the library's Oracle SQL into one backend's SQL.
class Dialect {
public:
    virtual ~Dialect() = default;
    // Throws darvo::Error, naming the construct, for text it cannot translate.
    virtual Plan translate(std::string_view oracleSql) const = 0;
    // The same, kept for the next time the same text comes.
    virtual std::shared_ptr<const Plan> plan(const std::string& oracleSql) const = 0;
};

// What a backend can do, declared by the backend (the callers test these, never the engine's name).
enum class Capability : unsigned {
    // Functions of the program callable from SQL (createFunction): the embedded database's packages.
    ProgramFunctions = 1u << 0,
    // The server clock (SYSDATE) can be fixed by the program for this connection.
    SettableServerClock = 1u << 1,
    // Several programs on several machines share the database at once.
    SharedServer = 1u << 2,
    // A row's identity (ROWID) changes when the row is updated; lastInsertIdentity() then also gives the new
    // identity of the row an update by identity wrote.
    MovingRowIdentity = 1u << 3,
    // Rows come in no particular order unless the statement states one (the planner may hash, merge or split the
    // work); the embedded engine reads in the order of the indexes it uses.
    UnorderedReads = 1u << 4,
};

// A column of the current row to read into a value, typed as a field.
struct ColumnRead {
    int index;
    FieldType type;
    Variant* value;
};

// A running query: one statement, read forward.
class Cursor {
public:
    virtual ~Cursor() = default;
    virtual int columnCount() const = 0;
    virtual std::string columnName(int i) const = 0;
    // The declared type of the column, a type the translation knows, or Unknown; with the text width.
    virtual FieldType columnType(int i, std::size_t* size) const = 0;
    // Steps to the next row and reads the columns asked for, all in one call; false at the end.
    virtual bool next(std::span<const ColumnRead> reads) = 0;
    // One column of the current row.
    virtual void read(int i, FieldType type, Variant& value) const = 0;
    // Back before the first row (values kept).
    virtual void rewind() = 0;
    // Rows of the whole result, counted by the engine.
    virtual std::int64_t count() = 0;

    // Rows stepped onto since the start (the current row's number).
    std::int64_t row() const { return row_; }
    // Runs the statement again up to row n; false when it has fewer rows now.
    bool seek(std::int64_t n) {
        rewind();
        while (row_ < n)
            if (!next({})) return false;
        return true;
    }

protected:
    std::int64_t row_ = 0;
};

class Connection : public std::enable_shared_from_this<Connection> {
public:
    virtual ~Connection() = default;

    virtual unsigned capabilities() const = 0;
    bool has(Capability c) const { return (capabilities() & static_cast<unsigned>(c)) != 0; }
    virtual const Dialect& dialect() const = 0;

    // Starts reading a query's rows (values bound in the order of plan.params).
    virtual std::unique_ptr<Cursor> open(std::shared_ptr<const Plan> plan, const std::vector<const Variant*>& values) = 0;
    // Runs a plan to its end (rows, if any, are skipped). Returns the rows changed. oracleCommits: commit an open
    // transaction before DDL, as Oracle does. A COMMIT or ROLLBACK with no transaction open does nothing.
    std::int64_t execute(const Plan& plan, const std::vector<const Variant*>& values, bool oracleCommits = true);
    // Runs text in the backend's own SQL as it is (no translation); several statements allowed.
    virtual void exec(std::string_view sql) = 0;

    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual bool inTransaction() const = 0;

    // The identity of the row the last INSERT on this connection added (with MovingRowIdentity, or the last
    // update by identity wrote).
    virtual Variant lastInsertIdentity() const = 0;
    // Fixes the server clock (nullopt: real time). Needs SettableServerClock.
    virtual void setServerClock(std::optional<DateTime> at) = 0;
    // Registers a function (name in lower case, possibly dotted). Needs ProgramFunctions.
    virtual void createFunction(const std::string& name, int argCount, SqlFunction fn) = 0;

    // Takes the session's lock of that name, waiting while another session holds it, until unlockName. A database
    // only one program uses (the embedded file, which locks itself while it writes) has nothing to take.
    virtual void lockName(const std::string& name) { (void)name; }
    virtual void unlockName(const std::string& name) { (void)name; }

    // Lets the engine's connection go; the object stays, failing every further call.
    virtual void close() = 0;

protected:
    // Runs one statement of a plan to its end; returns the rows it changed.
    virtual std::int64_t run(const Statement& statement, const std::vector<const Variant*>& values) = 0;
};

// Opens a connection: a `postgresql://` URI names a server, anything else is the path of an embedded database file
// (created if needed).
std::shared_ptr<Connection> connect(const std::string& target);
// Whether the target is a server's URI rather than a file's path.
bool namesServer(std::string_view target);

}  // namespace darvo::db
