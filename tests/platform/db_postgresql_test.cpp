// The server backend: the Oracle text as the server receives it (no server needed), and, on the server that
// DARVO_TEST_POSTGRESQL names (scripts/pg-test.sh), what only a server shows.
#include <gtest/gtest.h>

#include "platform/db/database.h"
#include "platform/db/postgresql/connection.h"
#include "platform/db/query.h"
#include "platform/errors.h"
#include "support/test_database.h"

namespace darvo::db {
namespace {

TEST(ServerTranslation, OracleTextAsTheServerRunsIt) {
    const postgresql::PostgresDialect dialect;
    struct Case {
        const char* oracle;
        const char* server;
    } cases[] = {
        // Parameters numbered by first use, in any case.
        {"select n from darvo_fin.t where a = :Ab and b = :AB or c = :c", "select n from darvo_fin.t where a = $1 and b = $1 or c = $2"},
        // Schemas are real: names stay; a package member is the schema's function "package.member".
        {"select DARVO.PKG_DARVO.Get_Empresa EMPRESA from dual", "select darvo.\"pkg_darvo.get_empresa\"() EMPRESA from dual"},
        {"select darvo.pkg_erro.mensagem_erro(:1) mensagem from dual", "select darvo.\"pkg_erro.mensagem_erro\"($1) mensagem from dual"},
        // Sequences.
        {"SELECT DARVO_FIN.SQ_TRANSFERENCIA_BANCARIA.NEXTVAL SEQUENCIAL FROM DUAL",
         "SELECT nextval('darvo_fin.sq_transferencia_bancaria') SEQUENCIAL FROM DUAL"},
        {"select darvo_fin.sq_x.currval from dual", "select currval('darvo_fin.sq_x') from dual"},
        // NVL, Oracle's empty text, MINUS, DELETE without FROM.
        {"select nvl(a, '') from darvo.t minus select b from darvo.u", "select coalesce(a, NULL) from darvo.t EXCEPT select b from darvo.u"},
        {"DELETE DARVO_FIN.LOG_REMESSA_PAGFOR", "DELETE FROM DARVO_FIN.LOG_REMESSA_PAGFOR"},
        // Oracle's types in DDL; a blob literal.
        {"create table darvo_fin.c (n NUMBER(6), v VARCHAR2(10), d DATE, b BLOB)",
         "create table darvo_fin.c (n NUMERIC(6), v VARCHAR(10), d TIMESTAMP(0), b BYTEA)"},
        {"insert into darvo_fin.c (b) values (X'0102')", "insert into darvo_fin.c (b) values ('\\x0102'::bytea)"},
        // DECODE, which the server lacks, as CASE; nested calls inside it translated as well.
        {"select decode(a, 1, nvl(b, 'x'), 2, 'dois') from darvo.t", "select CASE a WHEN  1 THEN  coalesce(b, 'x') WHEN  2 THEN  'dois' END from darvo.t"},
        {"select DECODE(a,'S',1,0) from darvo.t", "select CASE a WHEN 'S' THEN 1 ELSE 0 END from darvo.t"},
    };
    for (const auto& c : cases) EXPECT_EQ(dialect.translate(c.oracle).statements.at(0).sql, c.server) << c.oracle;
    // The server's clock, or the one the session fixed.
    EXPECT_NE(dialect.translate("SELECT SYSDATE \"Data\" FROM DUAL").statements.at(0).sql.find("darvo.server_clock"),
              std::string::npos);
    // The same refusals as the embedded backend; a Null search value, which CASE would never match.
    EXPECT_THROW(dialect.translate("select a from t where b = c(+)"), Error);
    EXPECT_THROW(dialect.translate("select decode(a, null, 1, 2) from darvo.t"), Error);
}

TEST(ServerTranslation, APasswordNeverTravelsInTheUri) {
    Database database;
    try {
        database.open("postgresql://darvo:segredo@localhost/darvo");
        FAIL() << "a URI with a password was taken";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()).find("segredo"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("PGPASSWORD"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(database.connected());
}

class ServerBackend : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testing_db::serverUri()) GTEST_SKIP() << "no server (scripts/pg-test.sh starts one)";
        testing_db::openTestDatabase(database);
        database.executeScript(R"(
            CREATE TABLE darvo_fin.item (n NUMBER(6), texto VARCHAR2(10));
            INSERT INTO darvo_fin.item VALUES (1, 'um');
            INSERT INTO darvo_fin.item VALUES (2, 'dois');
            INSERT INTO darvo_fin.item VALUES (3, 'tres');
        )");
        database.exec("CREATE SEQUENCE darvo_fin.sq_item");
    }
    std::string one(std::string_view sql) {
        Query q(database);
        q.sql().add(sql);
        q.open();
        return q.field(0).asString();
    }
    Database database{"Servidor"};
};

TEST_F(ServerBackend, SequencesClockAndEmptyText) {
    EXPECT_EQ(one("select darvo_fin.sq_item.nextval from dual"), "1");
    EXPECT_EQ(one("select darvo_fin.sq_item.nextval from dual"), "2");
    EXPECT_EQ(one("select darvo_fin.sq_item.currval from dual"), "2");
    database.setServerClock(makeDateTime(2024, 3, 5, 10, 30, 0));
    EXPECT_EQ(database.serverNow(), makeDateTime(2024, 3, 5, 10, 30, 0));
    database.setServerClock(std::nullopt);
    EXPECT_NE(database.serverNow(), makeDateTime(2024, 3, 5, 10, 30, 0));
    Query insert(database);
    insert.sql().add("insert into darvo_fin.item (n, texto) values (:n, :texto)");
    insert.paramByName("n").asInteger(4);
    insert.paramByName("texto").asString("");  // Oracle's rule: Null
    insert.execSQL();
    EXPECT_EQ(one("select count(*) from darvo_fin.item where texto is null"), "1");
    EXPECT_EQ(one("select decode(n, 1, 'um', 2, 'dois', 'outro') from darvo_fin.item where n = 2"), "dois");
    EXPECT_EQ(one("select decode(n, 1, 'um', 2, 'dois', 'outro') from darvo_fin.item where n = 3"), "outro");
    // Oracle takes the rows before it sorts them.
    EXPECT_EQ(one("select n from darvo_fin.item where rownum <= 2 order by n desc"), "2");
}

TEST_F(ServerBackend, ARowStreamOutlivesStatementsRunWhileItIsRead) {
    Query items(database);
    items.sql().add("select n, texto from darvo_fin.item order by n");
    items.open();
    std::vector<std::string> seen;
    for (; !items.eof(); items.next()) {
        // A lookup per row on the same connection, as the remittance writers do.
        seen.push_back(items.fieldByName("texto").asString() + "/" +
                       one("select count(*) from darvo_fin.item where n <= " + std::to_string(items.field(0).asInteger())));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"um/1", "dois/2", "tres/3"}));
    EXPECT_EQ(items.recordCount(), 3);
}

}  // namespace
}  // namespace darvo::db
