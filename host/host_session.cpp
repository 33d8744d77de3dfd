/*
 * Ties one database connection to one loaded library for the length of a job. The constructor
 * opens the connection; loadLibrary then writes language and company to a session table before it
 * calls DBSync with the connection's handle. A language change repeats those two steps, and
 * unloading runs LibExit first. runJob stands apart and turns exceptions into exit statuses.
 */
#include "host_session.h"
#include "platform/db/backend.h"

#include <cstdio>
#include <filesystem>
#include <functional>

#include "erp/db/demo.h"
#include "platform/db/query.h"
#include "platform/errors.h"

namespace darvo::host {

HostSession::HostSession(const std::string& databasePath, int language, int company)
    : language_(language), company_(company) {
    if (!db::namesServer(databasePath) && !std::filesystem::exists(databasePath))
        throw Error("database " + databasePath + " not found (create it with: darvo-host init-demo --db FILE)");
    database_.open(databasePath);
    demo::registerModule(database_);
}

HostSession::~HostSession() {
    try {
        // Throws when LibExit is not exported. An exception leaving a destructor would end the
        // process, so it is only reported.
        unloadLibrary();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "darvo-host: %s\n", e.what());
    }
}

void HostSession::writeHandOver() {
    db::Query q(database_);
    q.sql().add("insert /*PRG# 3613*/ into darvo.darvo_session (name, c_value, n_value) values (:name, :valor, :ordem)");
    const std::pair<const char*, std::string> rows[] = {
        {"*BDE*LANGUAGE", std::to_string(language_)},
        {"*BDE*DEFAULT COMPANY", std::to_string(company_)},
    };
    int order = 0;
    for (const auto& [name, value] : rows) {
        q.paramByName("name").asString(name);
        q.paramByName("valor").asString(value);
        // Counts from 1: language 2 with company 1 gives (*BDE*LANGUAGE, "2", 1) and (*BDE*DEFAULT
        // COMPANY, "1", 2).
        q.paramByName("ordem").asInteger(++order);
        q.execSQL();
    }
}

void HostSession::setLanguage(int language) {
    language_ = language;
    // Without a library the value is only kept; loadLibrary hands it over later.
    if (!library_) return;
    // DBSync replaces the whole parameter list, so the session is handed over again in full.
    writeHandOver();
    library_->entry<void (*)(void*, void*, void*)>("DBSync")(nullptr, database_.handle(), nullptr);
}

void HostSession::loadLibrary(const std::string& path) {
    // A second call does nothing, even with another path.
    if (library_) return;
    writeHandOver();
    library_ = std::make_unique<LoadedLibrary>(path);
    auto dbSync = library_->entry<void (*)(void*, void*, void*)>("DBSync");
    dbSync(nullptr, database_.handle(), nullptr);
}

LoadedLibrary& HostSession::library() {
    if (!library_) throw Error("the library is not loaded");
    return *library_;
}

void HostSession::unloadLibrary() {
    if (!library_) return;
    auto libExit = library_->entry<void (*)()>("LibExit");
    // Must run before the reset, which may unmap the code libExit points to.
    libExit();
    library_.reset();
}

int runJob(const std::function<void()>& job) {
    try {
        job();
        return 0;
    } catch (const SilentAbort&) {
        return 2;
    } catch (const Error& e) {
        std::fprintf(stderr, "darvo-host: %s\n", e.what());
        if (!e.technical().empty()) std::fprintf(stderr, "darvo-host: (%s)\n", e.technical().c_str());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "darvo-host: %s\n", e.what());
        return 1;
    }
}

}  // namespace darvo::host
