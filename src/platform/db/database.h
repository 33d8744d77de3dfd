#pragma once
// A database connection under an alias: one of our own (an embedded file or a server), or a connection adopted from
// the host.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/backend.h"
#include "platform/db/string_list.h"
#include "platform/db/variant.h"
#include "platform/values/datetime.h"

namespace darvo::db {

class Query;

// What the host hands the library to share its connection (a backend connection, whatever its engine).
using NativeHandle = Connection*;

class Database {
public:
    Database();
    explicit Database(std::string alias);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The alias queries name ("Data_Base"); matched in any case. An empty alias registers nothing.
    const std::string& alias() const { return alias_; }
    void setAlias(std::string alias);
    // The database registered under an alias (any case), or nullptr.
    static Database* find(std::string_view alias);

    // Connection parameters, name=value lines.
    StringList& params() { return params_; }
    const StringList& params() const { return params_; }

    // Runs right after open() connects (never on adopt()).
    std::function<void(Database&)> afterConnect;
    // Runs on every connection open() makes, before afterConnect: installs what the database itself provides
    // (on the embedded database, the ERP's packages and sequences). Set once per process.
    static void setConnectionSetup(std::function<void(Database&)> setup);

    // Opens a connection of our own, then runs afterConnect: a `postgresql://` URI names a server, anything else is
    // the path of an embedded database file (created if needed).
    void open(const std::string& target);
    // Takes a connection that someone else opened (another Database's handle()) and keeps it open when detached or
    // destroyed.
    void adopt(NativeHandle handle);
    // Closes the datasets and lets the connection go (closing it only when it is our own).
    void detach();
    void close() { detach(); }
    bool connected() const { return handle_ != nullptr; }
    NativeHandle handle() const { return handle_; }
    // What the connection's engine can do (nothing when not connected).
    bool has(Capability c) const { return handle_ && handle_->has(c); }

    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;

    // Holds one read transaction across a run of lookups, so the engine takes and checks its file lock once
    // instead of once per statement. Does nothing inside a transaction that is already open.
    class ReadScope {
    public:
        explicit ReadScope(Database& database);
        ~ReadScope();
        ReadScope(const ReadScope&) = delete;
        ReadScope& operator=(const ReadScope&) = delete;

    private:
        Database* database_ = nullptr;  // set when this scope opened the transaction
    };

    // The row identity of the row the last INSERT on this connection added.
    Variant lastInsertIdentity() const;

    // Closes every open dataset of this database.
    void closeDatasets();

    // The server's clock (SYSDATE): the server's local time, or a fixed time set here (nullopt: real time) where the
    // backend can (SettableServerClock). It belongs to the connection, so every Database on the same handle sees the
    // same clock.
    // The session's lock of a name, held while the object lives (other sessions of a server wait for it).
    class NamedLock {
    public:
        NamedLock(Database& database, std::string name);
        ~NamedLock();
        NamedLock(const NamedLock&) = delete;
        NamedLock& operator=(const NamedLock&) = delete;

    private:
        Database& database_;
        std::string name_;
    };

    void setServerClock(std::optional<DateTime> at);
    DateTime serverNow() const;

    // Registers an SQL-callable function on the connection under a (possibly dotted) name, matched in any case:
    // "darvo.pkg_darvo.get_empresa". argCount -1 takes any number of arguments. Needs ProgramFunctions.
    void createFunction(std::string_view name, int argCount, SqlFunction fn);

    // Runs a script of statements separated by ';' (PL/SQL blocks and triggers kept whole), each through the
    // Oracle translation.
    void executeScript(std::string_view script);
    // Runs text in the engine's own SQL as it is, several statements allowed (no Oracle translation).
    void exec(std::string_view sql);

    // The backend connection (valid while connected; throws darvo::Error otherwise).
    Connection& backend() const;

private:
    friend class Query;
    void attach(std::shared_ptr<Connection> connection, bool owned);
    void registerDataset(Query* q);
    void unregisterDataset(Query* q);

    std::string alias_;
    StringList params_;
    NativeHandle handle_ = nullptr;
    bool owned_ = false;
    std::shared_ptr<Connection> backend_;
    std::vector<Query*> datasets_;
};

}  // namespace darvo::db
