#pragma once
// What the ERP's executable does around a job: open the database, hand the session parameters over, load the
// library, DBSync, and at the end LibExit and unload.
#include <functional>
#include <memory>
#include <string>

#include "library_loader.h"
#include "platform/db/database.h"

namespace darvo::host {

class HostSession {
public:
    // Opens the database file (it must exist; init-demo creates it) and registers the demo module's packages.
    explicit HostSession(const std::string& databasePath, int language = 1, int company = 1);
    // LibExit and unload, when the library was loaded.
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    db::Database& database() { return database_; }
    int company() const { return company_; }
    // Writes the hand-over rows, loads the library and calls DBSync with the connection's handle.
    void loadLibrary(const std::string& path = defaultLibraryPath());
    LoadedLibrary& library();
    template <class Fn>
    Fn entry(const char* name) { return library().entry<Fn>(name); }

    int language() const { return language_; }
    // Writes the hand-over rows with the new LANGUAGE and calls DBSync again (when the library is loaded), so its open forms
    // follow.
    void setLanguage(int language);

    // LibExit, then unload.
    void unloadLibrary();

private:
    void writeHandOver();

    db::Database database_;
    int language_;
    int company_;
    std::unique_ptr<LoadedLibrary> library_;
};

// Runs a job and turns its ending into the exit status: 0 done, 1 error (message on stderr), 2 cancelled.
int runJob(const std::function<void()>& job);

}  // namespace darvo::host
