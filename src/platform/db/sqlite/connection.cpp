/*
 * Wraps one SQLite handle as a database connection for SQL written for Oracle, and reads query
 * results as typed values. Statements are compiled once per SQL text and pooled: acquire() hands
 * one out, and release() must take it back on success and on failure alike. A cursor holds its
 * statement for its whole life and shares ownership of the connection, while run() borrows one for
 * a single execution. Values go in through bindAll() and come out through readColumn() or
 * readColumnInto(), with dates kept as ISO text and whole amounts of money as integers. Engine
 * failures become Error exceptions, some with advice for the user in front of the engine's text.
 */
#include "platform/db/sqlite/connection.h"

#include <array>
#include <cstring>
#include <ctime>
#include <map>

#include "platform/db/sqlite/functions.h"
#include "platform/errors.h"

namespace darvo::db::sqlite {

// The low byte of an SQLite code is the primary code and the higher bits are detail, so the mask
// lets one case catch a whole family: SQLITE_IOERR_READ is 266, and 266 & 0xff is 10,
// SQLITE_IOERR. Codes without advice give an Error with the engine's text alone.
Error engineError(int rc, const std::string& text) {
    const char* conselho = nullptr;
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            conselho = "O banco de dados está ocupado por outra operação. Aguarde alguns instantes e tente novamente.";
            break;
        case SQLITE_READONLY:
            conselho = "O banco de dados não aceita gravação. Verifique se o arquivo do banco e a sua pasta permitem "
                       "gravar ao seu usuário.";
            break;
        case SQLITE_FULL:
            conselho = "O disco do banco de dados está cheio. Libere espaço e tente novamente.";
            break;
        case SQLITE_IOERR:
            conselho = "Erro de leitura ou gravação no disco do banco de dados. Verifique o disco e tente novamente.";
            break;
        case SQLITE_CANTOPEN:
            conselho = "Não foi possível abrir o arquivo do banco de dados. Verifique o caminho e as permissões.";
            break;
        default: return Error(text);
    }
    return Error(conselho, text);
}

namespace {

// SQLite passes user data as a void pointer, so the callable needs a heap object with a stable
// address. The engine owns it and frees it through the deleter given at registration.
struct FunctionBox {
    SqlFunction fn;
};

// The storage class SQLite reports picks the Variant type. There is no date class, so a date
// reaches the function as text; NULL takes the default branch.
Variant argument(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return Variant(static_cast<long long>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return Variant(sqlite3_value_double(v));
    case SQLITE_TEXT:
        return Variant(std::string_view(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                                        static_cast<std::size_t>(sqlite3_value_bytes(v))));
    case SQLITE_BLOB: {
        auto p = static_cast<const std::uint8_t*>(sqlite3_value_blob(v));
        return Variant(Blob(p, p + sqlite3_value_bytes(v)));
    }
    default: return Variant();
    }
}

void callFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    auto* box = static_cast<FunctionBox*>(sqlite3_user_data(ctx));
    // Called for every row: the usual few arguments stay off the heap.
    std::array<Variant, 4> few;
    std::vector<Variant> many;
    const auto count = static_cast<std::size_t>(argc);
    // With three arguments the span covers the first three slots of the array; with five the
    // vector is sized to five and used instead.
    if (count > few.size()) many.resize(count);
    Variant* args = count > few.size() ? many.data() : few.data();
    for (std::size_t i = 0; i < count; ++i) args[i] = argument(argv[i]);
    // An exception must not unwind through SQLite's C frames. It is reported as the function's
    // error, which makes the running statement fail with that message.
    try {
        Variant r = box->fn(std::span<const Variant>(args, count));
        setResult(ctx, r);
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

}  // namespace

void setResult(sqlite3_context* ctx, const Variant& r) {
    switch (r.type()) {
    case Variant::Type::Null: sqlite3_result_null(ctx); break;
    case Variant::Type::Integer: sqlite3_result_int64(ctx, r.toInteger()); break;
    // A whole amount is returned as an integer and other amounts as a real: 5.00 becomes 5, 5.25
    // stays 5.25. bindAll() follows the same rule, so both sides compare alike in SQL.
    case Variant::Type::Money: {
        Money m = r.toMoney();
        if (m.units() % Money::kScale == 0) sqlite3_result_int64(ctx, m.wholePart());
        else sqlite3_result_double(ctx, m.toDouble());
        break;
    }
    case Variant::Type::Double: sqlite3_result_double(ctx, r.toDouble()); break;
    case Variant::Type::Text: sqlite3_result_text(ctx, r.text().data(), static_cast<int>(r.text().size()), SQLITE_TRANSIENT); break;
    case Variant::Type::DateTime: {
        std::string s = toIsoText(r.toDateTime());
        // The text is a local string, so SQLITE_TRANSIENT is required: it makes SQLite take its
        // own copy before the string is destroyed.
        sqlite3_result_text(ctx, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        break;
    }
    case Variant::Type::Blob:
        sqlite3_result_blob(ctx, r.blob().data(), static_cast<int>(r.blob().size()), SQLITE_TRANSIENT);
        break;
    }
}

// SQLite takes ownership of the box even when registration fails and runs the deleter itself, so
// the error path must not delete it again.
void createFunction(sqlite3* handle, const std::string& name, int argCount, SqlFunction fn) {
    auto* box = new FunctionBox{std::move(fn)};
    int rc = sqlite3_create_function_v2(handle, name.c_str(), argCount, SQLITE_UTF8, box, callFunction, nullptr,
                                        nullptr, [](void* p) { delete static_cast<FunctionBox*>(p); });
    if (rc != SQLITE_OK) throw Error("Cannot register the database function " + name + ": " + sqlite3_errmsg(handle));
}

// If this constructor throws, the destructor does not run and the handle still belongs to the
// caller; openFile() closes it in that case.
Connection::Connection(sqlite3* handle) : db_(handle) {
    // The functions hold the state: it lives as long as this connection, which closes the handle.
    registerOracleFunctions(handle, &state_);
    // Oracle compares LIKE patterns with case; DUAL is its one-row table.
    exec("PRAGMA case_sensitive_like = ON");
    // A temporary table is private to this connection and leaves the database file untouched. The
    // two existence checks keep it at one row even if the handle already has the table.
    exec("CREATE TEMP TABLE IF NOT EXISTS dual(dummy VARCHAR2(1))");
    exec("INSERT INTO temp.dual SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM temp.dual)");
}

Connection::~Connection() {
    // Finalized before close(), because a handle with live statements would stay allocated after
    // sqlite3_close_v2.
    for (auto& [stmt, sql] : busy_) sqlite3_finalize(stmt);
    busy_.clear();
    close();
}

// Creates the file when it does not exist.
std::shared_ptr<Connection> Connection::openFile(const std::string& path) {
    sqlite3* h = nullptr;
    // A connection serves one thread at a time, so the engine's lock around every call is not needed.
    int rc = sqlite3_open_v2(path.c_str(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and has to be
        // closed. The message is copied first, since closing frees it; a null handle means memory
        // ran out, and closing null does nothing.
        std::string msg = h ? sqlite3_errmsg(h) : "out of memory";
        sqlite3_close_v2(h);
        const Error e = engineError(rc, "Cannot open the database " + path + ": " + msg);
        throw e;
    }
    // A locked database is retried for up to 5000 ms before SQLITE_BUSY is reported.
    sqlite3_busy_timeout(h, 5000);
    try {
        return std::make_shared<Connection>(h);
    } catch (...) {
        sqlite3_close_v2(h);
        throw;
    }
}

// May be called repeatedly: a null db_ marks the connection as closed, and exec() and acquire()
// then throw.
void Connection::close() {
    if (!db_) return;
    clearCache();
    // Statements still read by a cursor keep the handle until they are given back.
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Finalizes idle statements only; those handed out are in busy_ and are not touched.
void Connection::clearCache() {
    for (auto& [sql, list] : free_)
        for (auto* s : list) sqlite3_finalize(s);
    free_.clear();
}

unsigned Connection::capabilities() const {
    return static_cast<unsigned>(Capability::ProgramFunctions) | static_cast<unsigned>(Capability::SettableServerClock);
}

// One instance serves all connections, so a pointer to it stays valid after a connection is gone.
const Dialect& Connection::dialect() const {
    static const SqliteDialect dialect;
    return dialect;
}

Plan SqliteDialect::translate(std::string_view oracleSql) const { return sqlite::translate(oracleSql); }

std::shared_ptr<const Plan> SqliteDialect::plan(const std::string& oracleSql) const { return cachedPlan(oracleSql); }

// SQLite leaves autocommit mode while a transaction is open. A closed connection reports false.
bool Connection::inTransaction() const { return db_ && !sqlite3_get_autocommit(db_); }

Variant Connection::lastInsertIdentity() const {
    return Variant(static_cast<long long>(sqlite3_last_insert_rowid(db_)));
}

void Connection::createFunction(const std::string& name, int argCount, SqlFunction fn) {
    sqlite::createFunction(db_, name, argCount, std::move(fn));
}

// Does not return. The handle's message describes its latest failed call, so this must run before
// any other call on the handle, including the release of the statement.
void Connection::fail(int rc) const { throw engineError(rc, sqlite3_errmsg(db_)); }

// Takes no parameters, may hold several statements separated by semicolons, and discards any rows.
void Connection::exec(std::string_view sql) {
    if (!db_) throw Error("The database connection is closed");
    char* msg = nullptr;
    if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &msg) != SQLITE_OK) {
        // The message is allocated by SQLite: it is copied, then freed with sqlite3_free before
        // the throw.
        std::string text = msg ? msg : "database error";
        sqlite3_free(msg);
        throw Error(text);
    }
}

std::unique_ptr<db::Cursor> Connection::open(std::shared_ptr<const Plan> plan, const std::vector<const Variant*>& values) {
    // The cursor's pointer shares ownership with shared_from_this() but points at this derived
    // class, so the connection outlives its cursors.
    return std::make_unique<Cursor>(std::shared_ptr<Connection>(shared_from_this(), this), std::move(plan), values);
}

sqlite3* handleOf(const Database& database) {
    // The cast gives null both for a missing connection and for one of another engine, so one test
    // covers both.
    auto* conn = dynamic_cast<Connection*>(database.handle());
    if (!conn || !conn->handle()) throw Error("Database " + database.alias() + " is not an open SQLite database");
    return conn->handle();
}

// Idle statements are found by exact SQL text. If every one for that text is in use, another is
// compiled, so two cursors on the same query do not disturb each other's position.
sqlite3_stmt* Connection::acquire(const std::string& sql) {
    if (!db_) throw Error("The database connection is closed");
    auto it = free_.find(sql);
    sqlite3_stmt* stmt = nullptr;
    if (it != free_.end() && !it->second.empty()) {
        stmt = it->second.back();
        it->second.pop_back();
    } else {
        const char* tail = nullptr;
        // The length includes the terminating zero, which spares SQLite a copy of the text. The
        // persistent flag tells it the statement will be kept for long.
        int rc = sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size() + 1), SQLITE_PREPARE_PERSISTENT,
                                    &stmt, &tail);
        if (rc != SQLITE_OK) fail(rc);
        // Text with nothing but blanks or comments compiles without error to a null statement.
        if (!stmt) throw Error("SQL: empty statement");
    }
    busy_.emplace(stmt, sql);
    return stmt;
}

void Connection::release(sqlite3_stmt* stmt) {
    auto it = busy_.find(stmt);
    // After close() there is no pool to return to. Finalizing the last open statement also lets
    // SQLite free the handle that close() left waiting.
    if (it == busy_.end() || !db_) {
        if (it != busy_.end()) busy_.erase(it);
        sqlite3_finalize(stmt);
        return;
    }
    // The reset ends the statement's hold on the database, and clearing the bindings frees copied
    // texts and blobs, so the next user starts with every parameter Null.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    auto& list = free_[it->second];
    // At most four idle statements are kept per text; a fifth one returned is finalized. The entry
    // in busy_ is erased last because its text is the key used here.
    if (list.size() < 4) list.push_back(stmt);
    else sqlite3_finalize(stmt);
    busy_.erase(it);
}

std::int64_t Connection::run(const Statement& st, const std::vector<const Variant*>& values) {
    sqlite3_stmt* stmt = acquire(st.sql);
    std::int64_t changed = 0;
    try {
        bindAll(db_, stmt, values);
        int rc;
        // Rows are stepped over and dropped, since the statement has finished its work only at
        // SQLITE_DONE.
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) fail(rc);
        // Read before anything else runs on the handle, as the count belongs to the latest
        // completed change. Rows changed by triggers are not included.
        changed = sqlite3_changes64(db_);
    } catch (...) {
        release(stmt);
        throw;
    }
    release(stmt);
    return changed;
}

// SQLite numbers parameters from 1 and the vector from 0, so parameter 1 takes values[0]. Surplus
// values are ignored, and parameters beyond the vector stay unbound, which SQLite reads as NULL.
// Texts and blobs are copied, so the values need not outlive the call.
void bindAll(sqlite3* db, sqlite3_stmt* stmt, const std::vector<const Variant*>& values) {
    int n = sqlite3_bind_parameter_count(stmt);
    for (int i = 1; i <= n; ++i) {
        if (static_cast<std::size_t>(i) > values.size()) break;
        const Variant& v = *values[static_cast<std::size_t>(i - 1)];
        int rc = SQLITE_OK;
        switch (v.type()) {
        case Variant::Type::Null: rc = sqlite3_bind_null(stmt, i); break;
        case Variant::Type::Integer: rc = sqlite3_bind_int64(stmt, i, v.toInteger()); break;
        case Variant::Type::Money: {
            Money m = v.toMoney();
            rc = (m.units() % Money::kScale == 0) ? sqlite3_bind_int64(stmt, i, m.wholePart())
                                                  : sqlite3_bind_double(stmt, i, m.toDouble());
            break;
        }
        case Variant::Type::Double: rc = sqlite3_bind_double(stmt, i, v.toDouble()); break;
        case Variant::Type::Text:
            // Oracle stores empty text as Null.
            rc = v.text().empty() ? sqlite3_bind_null(stmt, i)
                                  : sqlite3_bind_text(stmt, i, v.text().data(), static_cast<int>(v.text().size()),
                                                      SQLITE_TRANSIENT);
            break;
        case Variant::Type::DateTime: {
            std::string s = toIsoText(v.toDateTime());
            rc = sqlite3_bind_text(stmt, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
            break;
        }
        case Variant::Type::Blob:
            rc = sqlite3_bind_blob(stmt, i, v.blob().data(), static_cast<int>(v.blob().size()), SQLITE_TRANSIENT);
            break;
        }
        if (rc != SQLITE_OK) throw Error(sqlite3_errmsg(db));
    }
}

namespace {

// The text is fetched before its length because fetching may convert the value and change its byte
// count. The view points into SQLite's memory and is good only until the statement is stepped,
// reset or finalized, or the column is converted.
std::string_view columnText(sqlite3_stmt* stmt, int i) {
    auto p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
    return p ? std::string_view(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt, i))) : std::string_view();
}

// An expression's date comes back as its ISO text.
bool looksLikeIsoDate(std::string_view text) { return text.size() >= 10 && text[4] == '-' && text[7] == '-'; }

// Tests whether v times the scale fits in 64 bits; dividing the limits avoids an overflow in the
// test itself.
bool fitsMoney(std::int64_t v) { return v <= INT64_MAX / Money::kScale && v >= INT64_MIN / Money::kScale; }

// The result is not necessarily Money: an integer too large for it stays an Integer, and a real
// that the conversion refuses stays a Double, so the value is kept rather than lost.
Variant numberAsMoney(sqlite3_stmt* stmt, int i, int storage) {
    if (storage == SQLITE_INTEGER) {
        std::int64_t v = sqlite3_column_int64(stmt, i);
        if (!fitsMoney(v)) return Variant(static_cast<long long>(v));
        return Variant(Money::fromInteger(v));
    }
    double d = sqlite3_column_double(stmt, i);
    try {
        return Variant(Money::fromDouble(d));
    } catch (const std::exception&) {
        return Variant(d);
    }
}

// A column of the current row held by the engine as `storage`, read as a field of the given type.
Variant readStored(sqlite3_stmt* stmt, int i, FieldType type, int storage) {
    // Tested before the field type, so a NULL gives a Null value whatever the column was declared
    // as.
    if (storage == SQLITE_NULL) return Variant();
    switch (type) {
    case FieldType::String:
    case FieldType::Memo: return Variant(columnText(stmt, i));
    case FieldType::Integer:
        if (storage == SQLITE_INTEGER) return Variant(static_cast<long long>(sqlite3_column_int64(stmt, i)));
        // SQLite does not force values to the declared type. A 2.5 in an Integer column is read as
        // money to keep its fraction, and text there is returned as text.
        if (storage == SQLITE_FLOAT) return numberAsMoney(stmt, i, storage);
        return Variant(columnText(stmt, i));
    case FieldType::Money:
        if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) return numberAsMoney(stmt, i, storage);
        if (auto m = Money::parse(columnText(stmt, i))) return Variant(*m);
        return Variant(columnText(stmt, i));
    case FieldType::Float:
        if (storage == SQLITE_TEXT) return Variant(columnText(stmt, i));
        return Variant(sqlite3_column_double(stmt, i));
    case FieldType::DateTime:
        if (storage == SQLITE_TEXT) {
            // Text that does not parse as a date is returned unchanged instead of raising an
            // error.
            if (auto dt = parseIsoDateTime(columnText(stmt, i))) return Variant(*dt);
            return Variant(columnText(stmt, i));
        }
        return Variant(Variant(sqlite3_column_double(stmt, i)).toDateTime());
    case FieldType::Blob: {
        auto p = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt, i));
        return Variant(Blob(p, p + sqlite3_column_bytes(stmt, i)));
    }
    case FieldType::Unknown: break;
    }
    // With no declared type or hint, the storage class decides.
    switch (storage) {
    case SQLITE_INTEGER: return Variant(static_cast<long long>(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT: return numberAsMoney(stmt, i, storage);
    case SQLITE_BLOB: {
        auto p = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt, i));
        return Variant(Blob(p, p + sqlite3_column_bytes(stmt, i)));
    }
    default: {
        std::string_view text = columnText(stmt, i);
        // The cheap shape test comes first: "2024-05-01" has ten characters with hyphens at
        // positions 4 and 7. Text that passes it but does not parse remains text.
        if (looksLikeIsoDate(text))
            if (auto dt = parseIsoDateTime(text)) return Variant(*dt);
        return Variant(text);
    }
    }
}

}  // namespace

Variant readColumn(sqlite3_stmt* stmt, int i, FieldType type) {
    return readStored(stmt, i, type, sqlite3_column_type(stmt, i));
}

void readColumnInto(Variant& value, sqlite3_stmt* stmt, int i, FieldType type) {
    // The common cases are set in place, without a value built and moved for each column of each row.
    const int storage = sqlite3_column_type(stmt, i);
    // The storage class is taken before any text access, since SQLite leaves it undefined after a
    // conversion. Whatever the branches below do not settle goes to readStored(), and both routes
    // must give the same result.
    switch (storage) {
    case SQLITE_NULL: value.assignNull(); return;
    case SQLITE_TEXT: {
        const std::string_view text = columnText(stmt, i);
        // Untyped text shaped like a date is left to readStored(), which may turn it into a date.
        if (type == FieldType::String || type == FieldType::Memo ||
            (type == FieldType::Unknown && !looksLikeIsoDate(text))) {
            value.assignText(text);
            return;
        }
        break;
    }
    case SQLITE_INTEGER: {
        const std::int64_t v = sqlite3_column_int64(stmt, i);
        if (type == FieldType::Integer || type == FieldType::Unknown) {
            value.assignInteger(v);
            return;
        }
        // An integer too large for money falls through and ends up as an Integer.
        if (type == FieldType::Money && fitsMoney(v)) {
            value.assignMoney(Money::fromInteger(v));
            return;
        }
        break;
    }
    default: break;
    }
    value = readStored(stmt, i, type, storage);
}

// Uses the plan's first statement, so the plan must have one. The values are copied because the
// caller's pointers need not live as long as the cursor, which binds them again on rewind() and
// count().
Cursor::Cursor(std::shared_ptr<Connection> conn, std::shared_ptr<const Plan> plan, const std::vector<const Variant*>& values)
    : conn_(std::move(conn)), plan_(std::move(plan)), rownumColumn_(plan_->statements.front().rownumColumn) {
    values_.reserve(values.size());
    for (auto* v : values) values_.push_back(*v);
    stmt_ = conn_->acquire(plan_->statements.front().sql);
    try {
        rewind();
    } catch (...) {
        // The destructor does not run when a constructor throws, so the statement has to be given
        // back here.
        conn_->release(stmt_);
        throw;
    }
}

Cursor::~Cursor() { conn_->release(stmt_); }

// SQLite refuses to bind a statement that is in the middle of its rows, so the reset comes first.
// The next call to next() then runs the query again from its first row.
void Cursor::rewind() {
    sqlite3_reset(stmt_);
    row_ = 0;
    std::vector<const Variant*> ptrs;
    ptrs.reserve(values_.size());
    for (auto& v : values_) ptrs.push_back(&v);
    bindAll(conn_->handle(), stmt_, ptrs);
}

int Cursor::columnCount() const { return sqlite3_column_count(stmt_); }

std::string Cursor::columnName(int i) const {
    const char* n = sqlite3_column_name(stmt_, i);
    return n ? n : "";
}

FieldType Cursor::columnType(int i, std::size_t* size) const {
    *size = 0;
    // A declared type exists only for a column taken directly from a table. An expression such as
    // a sum has none and uses the plan's hint for that position, or Unknown, which lets each
    // value's storage decide.
    if (const char* decl = sqlite3_column_decltype(stmt_, i)) return fieldTypeOfDeclared(decl, size);
    const auto& hints = plan_->statements.front().hints;
    if (static_cast<std::size_t>(i) < hints.size()) return hints[static_cast<std::size_t>(i)];
    return FieldType::Unknown;
}

// Fills the caller's variants, whose pointers must still be valid; at the end it returns false and
// leaves them as they were. After that, rewind() should come before another call, because stepping
// a finished statement starts it over.
bool Cursor::next(std::span<const ColumnRead> reads) {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        ++row_;
        for (const ColumnRead& r : reads) readInto(r.index, r.type, *r.value);
        return true;
    }
    if (rc == SQLITE_DONE) return false;
    conn_->fail(rc);
}

// Counts by running the query again as a subquery: "SELECT a FROM t" becomes "SELECT count(*) FROM
// (SELECT a FROM t)". It uses its own statement with the same values, so the cursor keeps its
// place, but the engine does the query's work a second time.
std::int64_t Cursor::count() {
    std::string sql = "SELECT count(*) FROM (" + plan_->statements.front().sql + ")";
    sqlite3_stmt* s = conn_->acquire(sql);
    std::int64_t n = 0;
    try {
        std::vector<const Variant*> ptrs;
        for (auto& v : values_) ptrs.push_back(&v);
        bindAll(conn_->handle(), s, ptrs);
        int rc = sqlite3_step(s);
        if (rc != SQLITE_ROW) conn_->fail(rc);
        n = sqlite3_column_int64(s, 0);
    } catch (...) {
        conn_->release(s);
        throw;
    }
    conn_->release(s);
    return n;
}

}  // namespace darvo::db::sqlite
