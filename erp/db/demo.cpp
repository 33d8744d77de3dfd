/*
 * Builds the demo database and supplies the SQLite connection with the functions its SQL expects.
 * For a file, createDemoDatabase deletes what is there, opens a new one, registers the functions
 * and then runs the seed scripts; on a server it recreates the schemas, seeds them and installs
 * the packages from scripts instead. The package functions of one connection share a PackageState,
 * read from a table only when a function first needs it, which lets registration come before the
 * table exists. Sequences are rows of a table, advanced by nextval and remembered for currval.
 */
#include "erp/db/demo.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/db/query.h"
#include "platform/db/sqlite/connection.h"
#include "platform/db/variant.h"
#include "platform/embedded.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text/ascii.h"

// Each of the three lists ends with an entry whose name is null; the loops below stop there and
// carry no count.
const darvo::EmbeddedFile* darvo_demo_seed_files();
const darvo::EmbeddedFile* darvo_demo_returns_files();
const darvo::EmbeddedFile* darvo_demo_server_files();

namespace darvo::demo {
namespace {

// One SQL text run on the connection from inside a database function (the module's own statements).
class Statement {
public:
    // When preparing fails SQLite leaves stmt_ null, so throwing here leaks nothing although the
    // destructor will not run.
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) throw Error(sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // Parameters count from 1, while column() counts from 0. SQLITE_TRANSIENT makes SQLite copy
    // the text, so the caller's string may go away before step().
    Statement& bind(int i, const std::string& text) {
        sqlite3_bind_text(stmt_, i, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // Steps once; true when a row came.
    bool step() {
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) throw Error(sqlite3_errmsg(db_));
        return false;
    }
    // Integers stay integers; anything else that is not null, a real number included, is read as
    // text, so 1.5 arrives as the string "1.5". The text is copied because SQLite's own buffer
    // ends with the next step or finalize.
    Variant column(int i) const {
        switch (sqlite3_column_type(stmt_, i)) {
        case SQLITE_NULL: return Variant();
        case SQLITE_INTEGER: return Variant(static_cast<long long>(sqlite3_column_int64(stmt_, i)));
        default: return Variant(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i))));
        }
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// DARVO.PKG_DARVO's session state: per connection, started from darvo.demo_package_state.
struct PackageState {
    bool loaded = false;
    Variant empresa, noInsert, noUpdate, noDelete;
    // Keyed by the lower-cased sequence name; holds the value nextval last returned on this
    // connection.
    std::map<std::string, Variant> currval;
};

// Every function that uses the four values calls this first; only the first call reads the table.
// An empty table leaves them null.
void load(sqlite3* db, PackageState& s) {
    if (s.loaded) return;
    s.loaded = true;
    Statement q(db, "SELECT empresa, no_insert, no_update, no_delete FROM \"darvo.demo_package_state\"");
    if (q.step()) {
        s.empresa = q.column(0);
        s.noInsert = q.column(1);
        s.noUpdate = q.column(2);
        s.noDelete = q.column(3);
    }
}

}  // namespace

void registerCorePackages(db::Database& database) {
    sqlite3* db = db::sqlite::handleOf(database);
    // Each lambda holds its own reference to the state, so it lives as long as any registered
    // function does. The raw handle is not owned and must stay open while the functions can be
    // called.
    auto state = std::make_shared<PackageState>();
    using Args = std::span<const Variant>;
    database.createFunction("darvo.pkg_darvo.get_empresa", 0, [db, state](Args) {
        load(db, *state);
        return state->empresa;
    });
    database.createFunction("darvo.pkg_darvo.set_empresa", 1, [db, state](Args a) {
        // Loading before the assignment matters: otherwise the first later get_empresa would load
        // the table's row and overwrite the value just set.
        load(db, *state);
        state->empresa = a[0];
        return Variant();
    });
    database.createFunction("darvo.pkg_darvo.get_no_insert", 0, [db, state](Args) {
        load(db, *state);
        return state->noInsert;
    });
    database.createFunction("darvo.pkg_darvo.get_no_update", 0, [db, state](Args) {
        load(db, *state);
        return state->noUpdate;
    });
    database.createFunction("darvo.pkg_darvo.get_no_delete", 0, [db, state](Args) {
        load(db, *state);
        return state->noDelete;
    });
    // Demo only: the rights of the session (insert, update, delete; 1 = forbidden).
    database.createFunction("darvo.pkg_darvo.set_direitos", 3, [db, state](Args a) {
        load(db, *state);
        state->noInsert = a[0];
        state->noUpdate = a[1];
        state->noDelete = a[2];
        return Variant();
    });
    // The session's language and number formats are the server's business; nothing to set on a file.
    database.createFunction("darvo.set_nls_parameters", 0, [](Args) { return Variant(); });
    database.createFunction("nextval", 1, [db, state](Args a) {
        std::string name = ascii::lower(a[0].toString());
        // The row is advanced first and read afterwards: with last_value 10 and increment_by 1 the
        // table gets 11 and the caller receives 11. Names compare without regard to case.
        Statement up(db, "UPDATE \"darvo.demo_sequence\" SET last_value = last_value + increment_by WHERE lower(name) = ?");
        up.bind(1, name).step();
        // An UPDATE that matches no row is not an error to SQLite, so the change count is what
        // tells an unknown sequence.
        if (sqlite3_changes(db) == 0) throw Error("sequence " + name + " does not exist");
        Statement q(db, "SELECT last_value FROM \"darvo.demo_sequence\" WHERE lower(name) = ?");
        q.bind(1, name).step();
        return state->currval[name] = q.column(0);
    });
    database.createFunction("currval", 1, [state](Args a) {
        std::string name = ascii::lower(a[0].toString());
        // Answers from the session's memory and not from the table, so a sequence that exists
        // still throws until nextval has run on this connection.
        auto it = state->currval.find(name);
        if (it == state->currval.end()) throw Error("sequence " + name + ".CURRVAL is not yet defined in this session");
        return it->second;
    });
}

void registerModule(db::Database& database) {
    if (!database.connected()) throw Error("registerModule: the database is not connected");
    // A server keeps these as its own functions; only a database that takes the program's functions needs them.
    if (!database.has(db::Capability::ProgramFunctions)) return;
    // These need the SQLite handle behind the connection, which is why the server case has to
    // leave before this point.
    registerCorePackages(database);
    registerErrorPackages(database);
    registerTreasuryFunctions(database);
}

namespace {

// The ERP's schemas as the seed files use them; on a server they are real schemas, replaced as a whole.
constexpr const char* kSchemas[] = {"darvo", "darvo_coop", "darvo_fin", "darvo_fis", "darvo_ger", "darvo_mat", "darvo_ven"};

// An embedded folder's .sql files in name order.
std::vector<const EmbeddedFile*> scripts(const EmbeddedFile* files) {
    std::vector<const EmbeddedFile*> out;
    for (const EmbeddedFile* f = files; f && f->name; ++f)
        if (std::string_view(f->name).ends_with(".sql")) out.push_back(f);
    // Names compare byte by byte, so "10.sql" runs before "2.sql"; numbered scripts need leading
    // zeros to keep their order.
    std::sort(out.begin(), out.end(),
              [](const EmbeddedFile* a, const EmbeddedFile* b) { return std::string_view(a->name) < std::string_view(b->name); });
    return out;
}

void runSeeds(db::Database& database) {
    for (const EmbeddedFile* f : scripts(darvo_demo_seed_files())) {
        try {
            database.executeScript(std::string_view(f->data, f->size));
        } catch (const std::exception& e) {
            // The database's message alone would not tell which script failed, so the file's name
            // goes in front.
            throw Error(std::string("Demo seed ") + f->name + ": " + e.what());
        }
    }
}

void createOnServer(const std::string& uri) {
    db::Database database;
    database.open(uri);
    std::string schemas;
    for (const char* name : kSchemas) schemas += std::string(schemas.empty() ? "" : ", ") + name;
    // One statement names all the schemas, and CASCADE takes along objects that depend on them. IF
    // EXISTS lets the first run on an empty server pass.
    database.exec("DROP SCHEMA IF EXISTS " + schemas + " CASCADE");
    for (const char* name : kSchemas) database.exec(std::string("CREATE SCHEMA ") + name);
    runSeeds(database);
    // The packages are the server's own code, in its language: run as written, after the tables they read.
    for (const EmbeddedFile* f : scripts(darvo_demo_server_files())) {
        try {
            database.exec(std::string_view(f->data, f->size));
        } catch (const std::exception& e) {
            throw Error(std::string("Demo server script ") + f->name + ": " + e.what());
        }
    }
}

}  // namespace

bool demoDatabaseExists(const std::string& target) {
    if (!db::namesServer(target)) return files::taken(target);
    db::Database database;
    database.open(target);
    db::Query q(database);
    q.sql().add("SELECT count(*) FROM information_schema.schemata WHERE schema_name = 'darvo'");
    q.open();
    // count(*) gives one row even when nothing matches, so the field can be read without testing
    // for an end.
    return q.field(0).asInteger() > 0;
}

void createDemoDatabase(const std::string& target) {
    if (db::namesServer(target)) return createOnServer(target);
    namespace fs = std::filesystem;
    std::error_code ec;
    // The side files go too: SQLite could otherwise apply an old journal or write-ahead log to the
    // new database. The error code keeps a file that is not there from throwing.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(target + suffix, ec);
    db::Database database;
    database.open(target);
    // Functions belong to the connection, so they are registered here for the seed scripts and
    // again by whoever opens the file later.
    registerModule(database);
    runSeeds(database);
}

std::filesystem::path escreveArquivoRetorno(std::string_view nome, const std::filesystem::path& dir) {
    for (const EmbeddedFile* f = darvo_demo_returns_files(); f && f->name; ++f) {
        if (nome != f->name) continue;
        auto path = dir / f->name;
        std::ofstream out(path, std::ios::binary);
        out.write(f->data, static_cast<std::streamsize>(f->size));
        // A failed open also leaves the stream in error, so this one test covers opening and
        // writing.
        if (!out) throw Error("cannot write " + path.string());
        return path;
    }
    throw Error("no demo return file " + std::string(nome));
}

}  // namespace darvo::demo
