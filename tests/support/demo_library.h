#pragma once
// The library on a fresh copy of the demo database, as a host runs it: LibraryLoad, DBSync on the host's
// connection, the server's and the workstation's clocks fixed, the dialogs scripted; LibExit at the end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "erp/db/demo.h"
#include "frame/library.h"
#include "frame/lifecycle.h"
#include "platform/db/database.h"
#include "platform/ui/application.h"
#include "platform/ui/scripted/scripted_dialogs.h"
#include "platform/values/clock.h"
#include "support/test_database.h"

namespace darvo::testing {

class DemoLibraryTest : public ::testing::Test {
protected:
    // `name` keeps the database files of one suite apart from another's.
    DemoLibraryTest(std::string name, DateTime now) : name_(std::move(name)), now_(now), clock_(now) {}

    void SetUp() override {
        ui::ensureApplication();
        path_ = std::filesystem::temp_directory_path() /
                ("darvo-" + name_ + "-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db");
        std::filesystem::remove(path_);
        host_.open(testing_db::freshDemoDatabase(path_, path_));
        demo::registerModule(host_);
        host_.setServerClock(now_);
        fin::LibraryLoad();
        fin::DBSync(host_.handle());
    }
    void TearDown() override {
        fin::LibExit();
        host_.close();
        std::filesystem::remove(path_);
        EXPECT_TRUE(dialogs_.problems().empty()) << dialogs_.problems().front();
    }

    std::string name_;
    DateTime now_;
    std::filesystem::path path_;
    db::Database host_;
    ui::ScriptedDialogs dialogs_;
    ui::ScopedDialogs scoped_{dialogs_};
    FixedClock clock_;
};

}  // namespace darvo::testing
