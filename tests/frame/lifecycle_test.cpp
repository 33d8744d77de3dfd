// Load, DBSync, LibExit and the clock check of ExibeFormulario.
#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>
#include <filesystem>

#include "erp/db/demo.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/library.h"
#include "frame/lifecycle.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/scripted/scripted_dialogs.h"
#include "platform/values/clock.h"

using namespace darvo;
using namespace std::chrono;

namespace {

// Gives each test its own demo database and a freshly loaded library. The database is opened and
// the module registered before LibraryLoad, and teardown runs in reverse: LibExit, close, then
// delete the file.
class LifecycleTest : public testing::Test {
protected:
    void SetUp() override {
        ui::ensureApplication();
        // The process id and the test name keep the files of parallel runs and of neighbouring
        // tests apart.
        path_ = std::filesystem::temp_directory_path() /
                ("darvo-lifecycle-" + std::to_string(getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name() + ".db");
        std::filesystem::remove(path_);
        demo::createDemoDatabase(path_.string());
        host_.open(path_.string());
        demo::registerModule(host_);
        fin::LibraryLoad();
    }
    void TearDown() override {
        // Tests that call LibExit themselves get a second call here, so LibExit has to tolerate
        // being run on an already released library.
        fin::LibExit();
        host_.close();
        std::filesystem::remove(path_);
    }
    // Inserts one session row per pair through a single query whose parameters are bound again on
    // each pass. n_value numbers the rows from 1 in the order given and restarts with each call.
    void handOver(const std::vector<std::pair<std::string, std::string>>& rows) {
        db::Query q(host_);
        q.sql().add("insert into darvo.darvo_session (name, c_value, n_value) values (:n, :v, :o)");
        int order = 0;
        for (const auto& [name, value] : rows) {
            q.paramByName("n").asString(name);
            q.paramByName("v").asString(value);
            q.paramByName("o").asInteger(++order);
            q.execSQL();
        }
    }
    std::int64_t handOverRows() {
        db::Query q(host_);
        q.sql().add("select count(*) n from darvo.darvo_session");
        q.open();
        return q.fieldByName("n").asInteger();
    }
    // Valid only between LibraryLoad and LibExit, because LibExit sets DataModule_Library to null.
    int language() { return fin::DataModule_Library->siLangDispatcher_Main.activeLanguage(); }

    std::filesystem::path path_;
    db::Database host_;
};

TEST_F(LifecycleTest, DBSyncWithoutHandOverRowsLeavesNoParametersAndPortuguese) {
    fin::DBSync(host_.handle());
    EXPECT_TRUE(fin::DataModule_Library->Database1.params().empty());
    EXPECT_EQ(language(), 1);
}

TEST_F(LifecycleTest, DBSyncReadsTheLanguageAndConsumesTheRows) {
    // Text that is no number and empty text both give 1. Since "inglês" runs right after "2", its
    // result also shows that the previous language does not stick.
    struct Case { const char* value; int language; } cases[] = {{"3", 3}, {"2", 2}, {"inglês", 1}, {"", 1}};
    for (auto c : cases) {
        handOver({{"*BDE*LANGUAGE", c.value}, {"*BDE*DEFAULT COMPANY", "1"}});
        fin::DBSync(host_.handle());
        EXPECT_EQ(language(), c.language) << c.value;
        // The rows must be gone before the next pass, which would otherwise add its own to the old
        // ones.
        EXPECT_EQ(handOverRows(), 0) << c.value;
        // The parameter is stored without the "*BDE*" prefix its row carried.
        EXPECT_EQ(fin::DataModule_Library->Database1.params().value("DEFAULT COMPANY").value_or(""), "1");
    }
}

TEST_F(LifecycleTest, LibExitFreesTheSharedObjectsInOrder) {
    fin::DBSync(host_.handle());
    // Without this check, the null checks after LibExit could pass on an object that never
    // existed.
    EXPECT_NE(fin::F_Erro, nullptr);
    fin::LibExit();
    EXPECT_EQ(fin::F_PesquisaGlobal, nullptr);
    EXPECT_EQ(fin::F_Erro, nullptr);
    EXPECT_EQ(fin::DataModule_Library, nullptr);
    EXPECT_FALSE(fin::LibraryLoaded());
}

TEST(ClockCheck, AcceptsExactlyThreeHoursEitherWay) {
    DateTime server = makeDateTime(2026, 12, 15, 12, 0, 0);
    // The limit is inclusive on both sides and exact to the millisecond: 3 h passes, 3 h and 1 ms
    // does not.
    struct Case { milliseconds skew; bool accepted; } cases[] = {
        {hours{3}, true}, {-hours{3}, true}, {hours{3} + seconds{1}, false},
        {-hours{3} - milliseconds{1}, false}, {milliseconds{0}, true}, {hours{3} + milliseconds{1}, false},
    };
    for (auto c : cases) EXPECT_EQ(fin::ClockWithinTolerance(server, server + c.skew), c.accepted) << c.skew.count();
}

TEST_F(LifecycleTest, ModalFormShowsWithinThreeHoursAndIsRefusedBeyond) {
    fin::DBSync(host_.handle());
    DateTime server = makeDateTime(2026, 12, 15, 9, 0, 0);
    // The server time stays fixed for both blocks; only the local clock differs between them.
    host_.setServerClock(server);

    {
        FixedClock clock(server + hours{3});
        ui::ScriptedDialogs dialogs;
        ui::ScopedDialogs use(dialogs);
        auto form = std::make_unique<QWidget>();
        form->setObjectName("F_Teste");
        // A QPointer turns null when its widget is destroyed, so the form can still be observed
        // after its ownership has moved into ExibeFormulario.
        QPointer<QWidget> watch(form.get());
        dialogs.expectModal("F_Teste", ui::ModalResult::OK);
        fin::ExibeFormulario(std::move(form), true);
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(dialogs.problems().empty()) << dialogs.problems().front();
        EXPECT_TRUE(watch.isNull());  // freed after the modal show
    }
    {
        FixedClock clock(server + hours{3} + seconds{1});
        ui::ScriptedDialogs dialogs;
        ui::ScopedDialogs use(dialogs);
        auto form = std::make_unique<QWidget>();
        form->setObjectName("F_Teste");
        QPointer<QWidget> watch(form.get());
        dialogs.expectMessage(ui::MessageKind::Warning, "Data/hora do servidor é muito diferente do computador local.");
        fin::ExibeFormulario(std::move(form), true);
        EXPECT_TRUE(dialogs.problems().empty()) << dialogs.problems().front();
        // The warning replaces the modal show instead of preceding it.
        EXPECT_TRUE(dialogs.shownTexts("Modal").empty());
        EXPECT_TRUE(watch.isNull());  // freed unshown
    }
}

TEST_F(LifecycleTest, ModelessFormShowsWhateverTheClocksSayAndLivesUntilLibExit) {
    fin::DBSync(host_.handle());
    host_.setServerClock(makeDateTime(2026, 12, 15, 9, 0, 0));
    // The local clock is five days ahead, far beyond the three hours a modal form is allowed.
    FixedClock clock(makeDateTime(2026, 12, 20, 9, 0, 0));
    ui::ScriptedDialogs dialogs;
    ui::ScopedDialogs use(dialogs);
    auto form = std::make_unique<QWidget>();
    form->setObjectName("F_Lista");
    QPointer<QWidget> watch(form.get());
    fin::ExibeFormulario(std::move(form), false);
    EXPECT_EQ(dialogs.shownTexts("Show"), std::vector<std::string>{"F_Lista"});
    // The caller gave up ownership and the call has returned, so the library is what keeps the
    // form alive until LibExit.
    EXPECT_FALSE(watch.isNull());
    fin::LibExit();
    EXPECT_TRUE(watch.isNull());
}

}  // namespace
