/*
 * Ties each Database object to at most one connection and sends transactions, locks, scripts and
 * functions through it. A connection comes in through open(), which owns it, or adopt(), which
 * shares it; both call detach() first, so an old connection is let go before a new one is
 * attached. Calls that need a connection get it from backend(), which throws when there is none.
 * Objects with an alias also sit in a process-wide list that find() searches.
 */
#include "platform/db/database.h"

#include <algorithm>

#include "platform/db/query.h"
#include "platform/db/sqlite/tokenizer.h"
#include "platform/db/sqlite/translator.h"
#include "platform/errors.h"

namespace darvo::db {
namespace {

// Built at first use, so a Database that is itself a static object can register whatever order the
// files initialise in. The list does not own its pointers: the destructor and setAlias() take them
// out.
std::vector<Database*>& registry() {
    static std::vector<Database*> list;
    return list;
}

std::function<void(Database&)>& connectionSetup() {
    static std::function<void(Database&)> setup;
    return setup;
}

}  // namespace

void Database::setConnectionSetup(std::function<void(Database&)> setup) { connectionSetup() = std::move(setup); }

Database::Database() = default;

Database::Database(std::string alias) { setAlias(std::move(alias)); }

Database::~Database() {
    detach();
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void Database::setAlias(std::string alias) {
    auto& r = registry();
    // Removing first keeps an object in the list at most once, and pushing it again at the end
    // makes a renamed database the newest, which find() prefers.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    alias_ = std::move(alias);
    if (!alias_.empty()) r.push_back(this);
}

Database* Database::find(std::string_view alias) {
    // The latest registration wins, so a test's database can stand in for another one.
    auto& r = registry();
    for (auto it = r.rbegin(); it != r.rend(); ++it)
        if (sqlite::equalsNoCase((*it)->alias_, alias)) return *it;
    return nullptr;
}

void Database::open(const std::string& target) {
    detach();
    // The old connection is already gone here, so a connect() that throws leaves this object
    // disconnected.
    attach(connect(target), true);
    if (connectionSetup() || afterConnect) {
        try {
            if (connectionSetup()) connectionSetup()(*this);
            if (afterConnect) afterConnect(*this);
        } catch (...) {
            // A hook that throws must not leave a half-prepared connection in use; the caller gets
            // the hook's own exception.
            detach();
            throw;
        }
    }
}

void Database::adopt(NativeHandle handle) {
    if (!handle) throw Error("No database connection to adopt");
    detach();
    // Shares ownership, so the connection object outlives the Database it came from. The handle
    // must therefore already be held by a shared_ptr.
    attach(handle->shared_from_this(), false);
}

void Database::attach(std::shared_ptr<Connection> connection, bool owned) {
    backend_ = std::move(connection);
    handle_ = backend_.get();
    owned_ = owned;
}

void Database::detach() {
    if (!handle_) return;
    // Datasets close while the connection is still attached. The members are then cleared before
    // close(), so this object already counts as disconnected if close() throws.
    closeDatasets();
    auto connection = std::move(backend_);
    const bool owned = owned_;
    backend_.reset();
    handle_ = nullptr;
    owned_ = false;
    if (owned) connection->close();
}

Connection& Database::backend() const {
    if (!backend_) throw Error("Database " + alias_ + " is not connected");
    return *backend_;
}

void Database::startTransaction() {
    if (inTransaction()) throw Error("A transaction is already active");
    backend().begin();
}

void Database::commit() {
    if (!inTransaction()) throw Error("No transaction is active");
    backend().commit();
}

void Database::rollback() {
    if (!inTransaction()) throw Error("No transaction is active");
    backend().rollback();
}

Database::ReadScope::ReadScope(Database& database) {
    // A nested scope finds the outer one's transaction and leaves it alone, so only the outermost
    // scope commits. database_ is set after begin() succeeds, so the destructor never ends a
    // transaction this scope did not start.
    if (!database.connected() || database.inTransaction()) return;
    database.backend().begin();
    database_ = &database;
}

Database::ReadScope::~ReadScope() {
    // A statement of the run may have ended the transaction itself.
    if (!database_ || !database_->inTransaction()) return;
    // Nothing may escape a destructor, so a failed commit falls back to a rollback instead of
    // leaving the transaction open.
    try {
        database_->backend().commit();
    } catch (...) {
        try {
            database_->backend().rollback();
        } catch (...) {
            // The connection is gone; there is no transaction left to end.
        }
    }
}

// False without a connection instead of throwing: startTransaction() then fails in backend(),
// while commit() and rollback() report that no transaction is active.
bool Database::inTransaction() const { return handle_ && handle_->inTransaction(); }

Variant Database::lastInsertIdentity() const { return backend().lastInsertIdentity(); }

// Each close() must take its query off the list through unregisterDataset(), or this loop would
// not end.
void Database::closeDatasets() {
    while (!datasets_.empty()) datasets_.back()->close();
}

void Database::registerDataset(Query* q) {
    if (std::find(datasets_.begin(), datasets_.end(), q) == datasets_.end()) datasets_.push_back(q);
}

void Database::unregisterDataset(Query* q) { datasets_.erase(std::remove(datasets_.begin(), datasets_.end(), q), datasets_.end()); }

Database::NamedLock::NamedLock(Database& database, std::string name) : database_(database), name_(std::move(name)) {
    // If this throws, the destructor does not run, so a lock that was not obtained is not
    // released.
    database_.backend().lockName(name_);
}

Database::NamedLock::~NamedLock() {
    try {
        database_.backend().unlockName(name_);
    } catch (const std::exception&) {
        // A session that is gone holds no lock.
    }
}

void Database::setServerClock(std::optional<DateTime> at) {
    if (!backend().has(Capability::SettableServerClock)) throw Error("The server clock of " + alias_ + " cannot be set");
    backend().setServerClock(at);
}

DateTime Database::serverNow() const {
    Query q(const_cast<Database&>(*this));
    q.sql().add("SELECT SYSDATE FROM DUAL");
    q.open();
    return q.field(0).asDateTime();
}

void Database::createFunction(std::string_view name, int argCount, SqlFunction fn) {
    if (!backend().has(Capability::ProgramFunctions))
        throw Error("The database " + alias_ + " takes no functions of the program: " + std::string(name));
    backend().createFunction(sqlite::lowerAscii(name), argCount, std::move(fn));
}

void Database::executeScript(std::string_view script) {
    auto& conn = backend();
    // Without an open transaction the script runs in one of its own and is undone on failure.
    // Inside the caller's transaction nothing is ended here; the caller decides.
    bool ownTransaction = !inTransaction();
    if (ownTransaction) conn.begin();
    std::size_t n = 0;
    std::string current;
    try {
        for (const auto& text : sqlite::splitScript(script)) {
            ++n;
            current = text;
            conn.execute(conn.dialect().translate(text), {}, false);
        }
    } catch (const std::exception& e) {
        // Checked again because a statement of the script may have ended the transaction itself.
        if (ownTransaction && inTransaction()) conn.rollback();
        std::size_t b = current.find_first_not_of(" \t\r\n");
        std::string start = b == std::string::npos ? std::string() : current.substr(b, 60);
        throw Error("Script statement " + std::to_string(n) + " (" + start + "...): " + e.what());
    }
    if (ownTransaction && inTransaction()) conn.commit();
}

void Database::exec(std::string_view sql) { backend().exec(sql); }

}  // namespace darvo::db
