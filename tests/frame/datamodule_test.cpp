// The data module and its database routines against a fresh demo database, through the alias "Data_Base".
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "platform/db/sqlite/connection.h"
#include "erp/db/demo.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/errors.h"
#include "platform/values/clock.h"

namespace darvo::fin {
namespace {

namespace fs = std::filesystem;

// Puts the data module on a host's open connection: host_ opens the demo file, and
// module_.Database1 adopts its handle without opening one of its own. The free routines under test
// then reach the database through the module. A trace on that shared connection collects each
// statement in statements_, which lets tests prove that a refused call sent nothing at all.
class DataModule : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("darvo-dm-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        path_ = (dir_ / "demo.db").string();
        demo::createDemoDatabase(path_);
        host_.open(path_);
        demo::registerModule(host_);
        // Needs host_ to be open, and the demo module registered, because only the handle is
        // shared.
        module_.Database1.adopt(host_.handle());
        // Installed last, so that the statements of the set-up are not in the list. The fixture
        // itself is passed along as the callback's context.
        sqlite3_trace_v2(db::sqlite::handleOf(host_), SQLITE_TRACE_STMT, &DataModule::trace, this);
    }
    void TearDown() override {
        // Undoes the set-up in reverse: the trace goes first, then the module lets go of the
        // handle, and only then does the host close it.
        sqlite3_trace_v2(db::sqlite::handleOf(host_), 0, nullptr, nullptr);
        module_.Database1.detach();
        host_.close();
        fs::remove_all(dir_);
    }
    // Static because SQLite calls a plain C function. The fixture comes back through self, the
    // pointer registered in SetUp.
    static int trace(unsigned, void* self, void* stmt, void*) {
        auto* t = static_cast<DataModule*>(self);
        // This gives the statement with its placeholders, not the bound values, so a test looks
        // for "= ?1" and not for the number. A null text is stored as an empty string.
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt));
        t->statements_.push_back(sql ? sql : "");
        return 0;
    }
    void run(const std::string& sql) {
        db::Query q(host_);
        q.sql().setText(sql);
        q.execSQL();
    }
    std::int64_t count(const std::string& sql) {
        db::Query q(host_);
        q.sql().setText(sql);
        q.open();
        return q.field(0).asInteger();
    }

    fs::path dir_;
    std::string path_;
    db::Database host_;
    TDataModule_Library module_;
    std::vector<std::string> statements_;
};

TEST_F(DataModule, DesignTimeSettings) {
    // Written in lower case on purpose: aliases and parameter names are found whatever their case.
    EXPECT_EQ(db::Database::find("data_base"), &module_.Database1);
    EXPECT_EQ(module_.Database1.params().value("DEFAULT COMPANY"), "1");
    EXPECT_EQ(module_.Database1.params().value("sqlpassthru mode"), "SHARED AUTOCOMMIT");
    EXPECT_FALSE(module_.Database1.params().value("PASSWORD"));  // never built in
    EXPECT_EQ(module_.siLangDispatcher_Main.languageCount(), 3);
    EXPECT_EQ(module_.siLangDispatcher_Main.activeLanguage(), 1);
    EXPECT_EQ(module_.siLangDispatcher_Main.languageName(3), "English");
    std::vector<int> seen;
    module_.siLangDispatcher_Main.subscribe([&](int l) { seen.push_back(l); });
    module_.siLangDispatcher_Main.setActiveLanguage(2);
    // There is no ninth language, so the dispatcher falls back to 1. Subscribers hear the language
    // really selected, hence 2 and then 1.
    module_.siLangDispatcher_Main.setActiveLanguage(9);
    EXPECT_EQ(seen, (std::vector<int>{2, 1}));
}

TEST_F(DataModule, LocalizerFileIsReadWhenPresent) {
    // With no file in the directory the call is harmless and leaves the localizer inactive.
    module_.loadLocalizer(dir_.string());
    EXPECT_FALSE(module_.cxLocalizer.active());
    // The temporary stream is destroyed at the end of this statement, which writes the file out
    // before it is loaded.
    std::ofstream(dir_ / "traducaodevexpress.ini") << "[English]\nsGridNoData=<No data>\n[Portuguese]\nsGridNoData=<Sem dados>\n";
    module_.loadLocalizer(dir_.string());
    EXPECT_TRUE(module_.cxLocalizer.active());
    // Language 1 selects the [Portuguese] section by name, although [English] comes first in the
    // file.
    EXPECT_EQ(module_.cxLocalizer.language(), 1);
    EXPECT_EQ(module_.cxLocalizer.text("sGridNoData"), "<Sem dados>");
}

TEST_F(DataModule, SessionParametersAreReadInOrderAndConsumed) {
    // The rows go in out of order: the last column decides the sequence, so LANGUAGE with 1 is
    // read before DEFAULT COMPANY with 2.
    run("insert into darvo.darvo_session values ('*BDE*DEFAULT COMPANY', '3', 2)");
    run("insert into darvo.darvo_session values ('*BDE*LANGUAGE', '2', 1)");
    // The marker is removed wherever it occurs, not just at the front, so this name is read as
    // "AB".
    run("insert into darvo.darvo_session values ('*BDE*A*BDE*B', 'x', 3)");
    run("insert into darvo.darvo_session values ('*bde*MINUSCULO', 'y', 0)");
    run("insert into darvo.darvo_session values ('OUTRO', 'z', 0)");
    EXPECT_EQ(LeParametrosSessao(), "LANGUAGE=2\nDEFAULT COMPANY=3\nAB=x\n");
    // Of the five rows three were consumed. The lower-case "*bde*" row and OUTRO stay, so the
    // marker is matched with its exact case.
    EXPECT_EQ(count("select count(*) from darvo.darvo_session"), 2);  // only the "*BDE*" rows go
    EXPECT_EQ(LeParametrosSessao(), "");
}

TEST_F(DataModule, ConfigurationValues) {
    EXPECT_EQ(LeParametro("validar_cnpj_cpf").toInteger(), 1);
    EXPECT_EQ(LeParametro("MOEDA_NACIONAL").toString(), "REAL");
    // A name that is no setting throws, while a known setting without a stored row gives Null, as
    // the lines below show.
    EXPECT_THROW(LeParametro("nao_existe"), Error);
    run("delete darvo.config_darvo");
    Variant flag = LeParametro("validar_cnpj_cpf");
    EXPECT_TRUE(flag.isNull());
    // The order of the two tests matters to callers: Null is ruled out before the value is read as
    // a number.
    EXPECT_FALSE(!flag.isNull() && flag.toInteger() == 1);  // a Null flag counts as off
}

TEST_F(DataModule, KeysThatAreNotPlainNamesAreRefusedBeforeAnySql) {
    for (const char* key : {"x FROM y; DROP TABLE z", "validar_cnpj_cpf FROM dual --", "1", "a b", "", "\"x\"",
                            "darvo.config_darvo.x"}) {
        // Cleared for each key, so an empty list afterwards speaks for this call alone.
        statements_.clear();
        EXPECT_THROW(LeParametro(key), Error) << key;
        EXPECT_TRUE(statements_.empty()) << key;
    }
    // Each set spoils one argument and leaves the other two valid: the table, the result field
    // twice and the key column. A check missing on any one of them would show up here.
    for (auto args : {std::vector<std::string>{"darvo_fis.empresa; drop table x", "razao_social", "codigo_empresa"},
                      std::vector<std::string>{"darvo_fis.empresa", "razao_social from dual union select 1", "codigo_empresa"},
                      std::vector<std::string>{"darvo_fis.empresa", "*", "codigo_empresa"},
                      std::vector<std::string>{"darvo_fis.empresa", "razao_social", "1=1 or codigo_empresa"}}) {
        statements_.clear();
        EXPECT_THROW(BuscaValor(args[0], args[1], args[2], Variant(1), ""), Error) << args[1];
        EXPECT_TRUE(statements_.empty());
    }
}

TEST_F(DataModule, BuscaValorAddsTheConditionOnASecondLine) {
    EXPECT_EQ(BuscaValor("darvo_fis.empresa", "razao_social", "codigo_empresa", Variant(2), "").toString(),
              "Darvo Agropecuária S.A.");
    // Guards the call to back() on the next line, which has no defined result on an empty vector.
    ASSERT_FALSE(statements_.empty());
    EXPECT_EQ(statements_.back().find("AND ("), std::string::npos);
    // Two fields are asked for and the first one is returned. The table name may be in capitals,
    // and a key given as text still finds the numeric code.
    EXPECT_EQ(BuscaValor("DARVO_FIS.EMPRESA", "razao_social, cidade", "codigo_empresa", Variant("1"),
                         "cidade = 'Curitiba'")
                  .toString(),
              "Darvo Comércio de Máquinas Ltda");
    // The key value is bound as ?1 and the extra condition follows in parentheses, so an OR inside
    // it could not widen the search beyond the key.
    EXPECT_NE(statements_.back().find("= ?1\nAND (cidade = 'Curitiba')"), std::string::npos);
    // Null covers both misses: a company that exists but fails the extra condition, and, next, a
    // code that does not exist.
    EXPECT_TRUE(BuscaValor("darvo_fis.empresa", "razao_social", "codigo_empresa", Variant(1), "cidade = 'Recife'").isNull());
    EXPECT_TRUE(BuscaValor("darvo_fis.empresa", "razao_social", "codigo_empresa", Variant(99), "").isNull());
}

TEST_F(DataModule, CurrentCompanyAndItsName) {
    EXPECT_EQ(EmpresaAtual(), 1);
    // The stored name has small letters, "Darvo Comércio de Máquinas Ltda". It comes back in
    // capitals with the accented letters converted too.
    EXPECT_EQ(NomeEmpresa(1), "DARVO COMÉRCIO DE MÁQUINAS LTDA");
    EXPECT_EQ(NomeEmpresa(77), "");
}

TEST_F(DataModule, AllCompaniesNeedNoDatabase) {
    // With the connection taken away, any code that goes on to query the database fails, which
    // makes the two "<Todas>" answers telling.
    module_.Database1.detach();
    statements_.clear();
    EXPECT_EQ(NomeEmpresa(0), "<Todas>");
    EXPECT_EQ(NomeEmpresa(-1), "<Todas>");
    EXPECT_TRUE(statements_.empty());
    // The counterpart: a real company number does need the database, and the failure reaches the
    // caller.
    EXPECT_THROW(NomeEmpresa(1), Error);
    EXPECT_FALSE(LogotipoEmpresa());  // failures give no logo
}

TEST_F(DataModule, CompanyLogo) {
    auto logo = LogotipoEmpresa();
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->width(), 8);
    EXPECT_EQ(logo->height(), 4);
    db::Query q(host_);
    q.sql().add("BEGIN DARVO.PKG_DARVO.SET_EMPRESA(:empresa); END;");
    q.paramByName("empresa").asInteger(2);
    // Runs on the host's connection, and EmpresaAtual sees the change because the module shares
    // that handle.
    q.execSQL();
    EXPECT_EQ(EmpresaAtual(), 2);
    EXPECT_FALSE(LogotipoEmpresa());  // company 2 has none
    // Four bytes that no picture format accepts: stored data that cannot be decoded gives the same
    // empty result as no logo.
    run("update darvo_fis.empresa set logotipo = X'00010203' where codigo_empresa = 2");
    EXPECT_FALSE(LogotipoEmpresa());  // not a picture
}

TEST_F(DataModule, SequencesAndTheirFailures) {
    EXPECT_EQ(ProximoSequencial("DARVO_FIN.SQ_TRANSFERENCIA_BANCARIA"), 1001);
    // Blanks around the name and its case are ignored, so this draws from the same sequence and
    // continues at 1002.
    EXPECT_EQ(ProximoSequencial("  darvo_fin.sq_transferencia_bancaria "), 1002);
    for (const char* bad : {"DARVO_FIN.SQ_NADA", "x from dual; delete darvo.config_darvo"}) {
        try {
            ProximoSequencial(bad);
            // Reached only if no Error was thrown, so a bad name that is accepted fails the test.
            ADD_FAILURE() << bad;
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), "Sequence " + std::string(bad) + " não existe!");
        }
    }
    // The setting row is still there, so the delete hidden in the second bad name was not carried
    // out.
    EXPECT_EQ(count("select count(*) from darvo.config_darvo"), 1);
}

TEST_F(DataModule, ServerClockApartFromTheWorkstation) {
    // Sets the workstation's time for as long as this object lives. The server clock is set three
    // hours later, so mixing up the two sources cannot go unnoticed.
    FixedClock workstation(makeDateTime(2024, 6, 1, 9, 0, 0));
    module_.Database1.setServerClock(makeDateTime(2024, 6, 1, 12, 0, 0));
    EXPECT_EQ(DataHoraServidor(), makeDateTime(2024, 6, 1, 12, 0, 0));
    EXPECT_EQ(Clock::now(), makeDateTime(2024, 6, 1, 9, 0, 0));
}

TEST_F(DataModule, RegistroAlteradoSeesRealChangesOnly) {
    EXPECT_FALSE(RegistroAlterado(nullptr));
    db::Query q(host_);
    q.setCachedUpdates(true);
    q.sql().add("select codigo_empresa, razao_social, logotipo from darvo_fis.empresa order by codigo_empresa");
    EXPECT_FALSE(RegistroAlterado(&q));  // closed
    q.open();
    EXPECT_FALSE(RegistroAlterado(&q));  // browsing
    q.edit();
    // Entering edit mode is not a change in itself.
    EXPECT_FALSE(RegistroAlterado(&q));
    q.fieldByName("razao_social").asString("Outra");
    EXPECT_TRUE(RegistroAlterado(&q));
    // Putting the first value back gives false again, so values are compared with the original
    // row; a mere "was modified" mark would still say yes.
    q.fieldByName("razao_social").asString("Darvo Comércio de Máquinas Ltda");  // reverted by the user
    EXPECT_FALSE(RegistroAlterado(&q));
    q.fieldByName("codigo_empresa").asString("1");  // same value typed as text
    EXPECT_FALSE(RegistroAlterado(&q));
    Blob logo = q.fieldByName("logotipo").asBlob();
    // Flips one bit of the last byte and keeps the length, so only a comparison of the contents
    // can notice it.
    logo.back() ^= 1;
    q.fieldByName("logotipo").asBlob(logo);
    EXPECT_TRUE(RegistroAlterado(&q));
    q.cancel();
    q.insert();
    EXPECT_FALSE(RegistroAlterado(&q));  // nothing typed yet
    q.fieldByName("razao_social").clear();
    q.fieldByName("codigo_empresa").asInteger(5);
    EXPECT_TRUE(RegistroAlterado(&q));
}

TEST_F(DataModule, OwnConnectionRunsTheAfterConnectStatements) {
    // The hook is static and applies to connections a database opens itself. It has to be set
    // before open, since this connection does not borrow the module registered on host_.
    db::Database::setConnectionSetup(demo::registerModule);
    module_.Database1.detach();
    // Read by the statements that run after connecting, which is how EmpresaAtual at the end
    // becomes 2 without a further call.
    module_.Database1.params().setValue("DEFAULT COMPANY", "2");
    module_.setRolePassword("abc'; drop table x");
    EXPECT_THROW(module_.Database1.open(path_), Error);  // the setting is not a valid password
    // A failure in those statements must not leave a half-prepared connection open.
    EXPECT_FALSE(module_.Database1.connected());
    module_.setRolePassword("ABCDEFGHIJKLMNOPQRSTUVWXYZ012");
    module_.Database1.open(path_);
    // Shared by all databases in the process, so it is emptied again before later tests run.
    db::Database::setConnectionSetup({});
    EXPECT_EQ(EmpresaAtual(), 2);
}

}  // namespace
}  // namespace darvo::fin
