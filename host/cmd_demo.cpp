// init-demo and demo: create the demo database and run every built job on its demo data.
#include <cstdio>
#include <filesystem>

#include "commands.h"
#include "erp/db/demo.h"
#include "demo_steps.h"
#include "host_session.h"
#include "platform/files.h"

namespace darvo::host {

int cmdInitDemo(const Options& options) {
    std::string path = options.require("db");
    // A database, a document or a link at that path is someone's data: replaced only when asked for.
    if (!options.has("substituir") && demo::demoDatabaseExists(path)) {
        std::fprintf(stderr, "darvo-host: %s already exists; use --substituir to replace it\n", path.c_str());
        return 1;
    }
    demo::createDemoDatabase(path);
    std::printf("demo database created: %s\n", path.c_str());
    return 0;
}

int cmdDemo(const Options& options) {
    namespace fs = std::filesystem;
    fs::path dir = options.require("dir");
    fs::create_directories(dir);
    fs::path db = dir / "demo.db";
    demo::createDemoDatabase(db.string());
    std::printf("demo database: %s\n", db.string().c_str());

    int failures = 0;
    {
        HostSession session(db.string(), options.idioma());
        session.loadLibrary();
        std::printf("library loaded and connected: %s\n", defaultLibraryPath().c_str());
        for (const DemoStep& step : demoSteps()) {
            std::printf("- %s\n", step.title);
            int status = runJob([&] { step.run(session, dir); });
            if (status != 0) {
                ++failures;
                std::printf("  failed (status %d)\n", status);
            }
        }
    }
    std::printf("library unloaded; %d job(s) failed. Files are in %s\n", failures, dir.string().c_str());
    return failures == 0 ? 0 : 1;
}

}  // namespace darvo::host
