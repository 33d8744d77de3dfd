#pragma once
// A demo database with the library synced to it, the host's return form opened as the host opens it, and the
// return exports called through their entry points. Counts the database's changes to prove a run writes nothing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "darvo/exports.h"
#include "darvo/host.h"
#include "erp/db/demo.h"
#include "erp/forms/retorno_form.h"
#include "frame/library.h"
#include "frame/lifecycle.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "support/test_database.h"
#include "platform/ui/scripted/scripted_dialogs.h"

namespace darvo::testing {

// One row of Q_Retorno as the host would show it (dates "dd/mm/yyyy", Null as "").
using ResultRow = std::map<std::string, std::string>;

class ReturnFixture : public ::testing::Test {
protected:
    static std::filesystem::path dir() {
        return std::filesystem::temp_directory_path() / ("darvo-returns-" + std::to_string(getpid()));
    }

    // The demo database is made once per program; each test works on a copy.
    void SetUp() override {
        ui::ensureApplication();
        std::filesystem::create_directories(dir());
        path_ = dir() / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".db");
        host_.open(testing_db::freshDemoDatabase(dir() / "demo.db", path_));
        demo::registerModule(host_);
        fin::LibraryLoad();
        DBSync(nullptr, host_.handle(), nullptr);
        form_ = std::make_unique<host::TF_Processar_Retorno>(host_);
        host::AbreFormularioRetorno(*form_);
    }

    void TearDown() override {
        form_.reset();
        LibExit();
        host_.close();
        std::filesystem::remove(path_);
    }

    static void TearDownTestSuite() { std::filesystem::remove_all(dir()); }

    // Writes a return file of these lines (CR LF after each, as banks write them) and returns its path.
    std::string writeFile(const std::vector<std::string>& lines, const std::string& name = "RETORNO.RET",
                          const std::string& end = "\r\n") {
        std::string bytes;
        for (const auto& line : lines) bytes += line + end;
        return writeBytes(bytes, name);
    }
    std::string writeBytes(const std::string& bytes, const std::string& name = "RETORNO.RET") {
        auto path = (dir() / name).string();
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    std::int64_t changes() { return testing_db::writesSoFar(host_); }

    // Runs a return export on the file through its entry point.
    void run(void (*entry)(host::TF_Processar_Retorno**), const std::string& path) {
        form_->Edit2.Text = path;
        host::TF_Processar_Retorno* pointer = form_.get();
        entry(&pointer);
    }

    std::vector<ResultRow> rows() {
        std::vector<ResultRow> out;
        auto& q = form_->Q_Retorno;
        if (!q.active()) return out;
        for (q.first(); !q.eof(); q.next()) {
            ResultRow row;
            for (std::size_t i = 0; i < q.fieldCount(); ++i) {
                const auto& f = q.field(i);
                row[f.name()] = f.isNull() ? std::string()
                                : f.dataType() == db::FieldType::DateTime ? shortDate(f.asDate())
                                : f.dataType() == db::FieldType::Money    ? f.asMoney().toString()
                                                                          : f.asString();
            }
            out.push_back(std::move(row));
        }
        return out;
    }

    // The listed rows, each checked on the columns given.
    void expectRows(const std::vector<std::map<std::string, std::string>>& expected) {
        auto listed = rows();
        ASSERT_EQ(listed.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            for (const auto& [column, value] : expected[i])
                EXPECT_EQ(listed[i][column], value) << "row " << i << ", " << column;
    }

    std::filesystem::path path_;
    db::Database host_;
    std::unique_ptr<host::TF_Processar_Retorno> form_;
};

}  // namespace darvo::testing
