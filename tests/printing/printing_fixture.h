#pragma once
// The printing jobs through their entry points: each test works on its own copy of a fresh demo database, with the
// library loaded and synced on the host's connection as a host does.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "darvo/exports.h"
#include "erp/db/demo.h"
#include "frame/library.h"
#include "frame/lifecycle.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "support/test_database.h"

namespace darvo::testing {

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class PrintingTest : public ::testing::Test {
protected:
    static std::filesystem::path workDir() {
        return std::filesystem::temp_directory_path() / ("darvo-printing-" + std::to_string(getpid()));
    }
    static std::string testName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

    void SetUp() override {
        ui::ensureApplication();
        std::filesystem::create_directories(workDir());
        path_ = workDir() / (testName() + ".db");
        host_.open(testing_db::freshDemoDatabase(workDir() / "demo.db", path_));
        demo::registerModule(host_);
        fin::LibraryLoad();
        DBSync(nullptr, host_.handle(), nullptr);
    }

    void TearDown() override {
        LibExit();
        host_.close();
        std::filesystem::remove(path_);
    }

    static void TearDownTestSuite() { std::filesystem::remove_all(workDir()); }

    // A statement of the test's own on the host's connection (Oracle text, as the library's).
    void sql(const std::string& statement) {
        db::Query q(host_);
        q.sql().setText(statement);
        q.execSQL();
    }

    // One column of a title, as text.
    std::string titulo(std::int64_t sequencial, const std::string& coluna) {
        db::Query q(host_);
        q.sql().setText("select " + coluna + " from darvo_fin.titulo_receber where sequencial_titulo_receber = :t");
        q.paramByName("t").asInteger(sequencial);
        q.open();
        return q.fieldByName(coluna).asString();
    }

    // Compares with the golden file fixtures/<area>/<name>; DARVO_UPDATE_GOLDEN=1 writes it first.
    void expectGolden(const std::string& area, const std::string& name, const std::string& written) {
        const auto golden = std::filesystem::path(DARVO_FIXTURES_DIR) / area / name;
        if (std::getenv("DARVO_UPDATE_GOLDEN")) {
            std::filesystem::create_directories(golden.parent_path());
            std::ofstream(golden, std::ios::binary) << written;
        }
        EXPECT_EQ(written, readBytes(golden)) << "the output differs from " << golden;
    }

    std::filesystem::path path_;
    db::Database host_;
};

}  // namespace darvo::testing
