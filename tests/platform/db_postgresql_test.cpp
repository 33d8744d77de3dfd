// The server backend: the Oracle text as the server receives it (no server needed), and, on the server that
// DARVO_TEST_POSTGRESQL names (scripts/pg-test.sh), what only a server shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <optional>
#include <set>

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
        // A row inserted by VALUES tells its identity, which the server moves when the row is written.
        {"insert into darvo_fin.c (b) values (X'0102')",
         "insert into darvo_fin.c (b) values ('\\x0102'::bytea) RETURNING ctid"},
        {"update darvo_fin.c set b = null where rowid = :r", "update darvo_fin.c set b = null where ctid = $1 RETURNING ctid"},
        // DECODE, which the server lacks, as CASE; nested calls inside it translated as well.
        {"select decode(a, 1, nvl(b, 'x'), 2, 'dois') from darvo.t", "select CASE a WHEN  1 THEN  coalesce(b, 'x') WHEN  2 THEN  'dois' END from darvo.t"},
        {"select DECODE(a,'S',1,0) from darvo.t", "select CASE a WHEN 'S' THEN 1 ELSE 0 END from darvo.t"},
        // NVL2 as CASE; Oracle's functions with other meanings on the server are the backend's own.
        {"select nvl2(a, substr(b, 2), 'x') from darvo.t",
         "select CASE WHEN (a) IS NOT NULL THEN  darvo_oracle.substr(b, 2) ELSE  'x' END from darvo.t"},
        {"select TO_CHAR(add_months(Trunc(d), 1), 'DD/MM/YYYY') from darvo.t",
         "select darvo_oracle.to_char(darvo_oracle.add_months(darvo_oracle.trunc(d), 1), 'DD/MM/YYYY') from darvo.t"},
    };
    for (const auto& c : cases) EXPECT_EQ(dialect.translate(c.oracle).statements.at(0).sql, c.server) << c.oracle;
    // The server's clock, or the one the session fixed.
    EXPECT_NE(dialect.translate("SELECT SYSDATE \"Data\" FROM DUAL").statements.at(0).sql.find("darvo.server_clock"),
              std::string::npos);
    // The same refusals as the embedded backend.
    EXPECT_THROW(dialect.translate("select a from t where b = c(+)"), Error);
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
    // Ends this session's server process from another session, as an administrator or a network fault would.
    void endSession() {
        const std::string pid = one("select pg_backend_pid() from dual");
        Database admin{""};
        admin.open(testing_db::serverUri());
        Query end(admin);
        // Waits for it to go.
        end.sql().add("select case when pg_terminate_backend(" + pid + ", 10000) then 1 else 0 end from dual");
        end.open();
        ASSERT_EQ(end.field(0).asInteger(), 1);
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

// Two sessions drawing on one sequence each get their own values, and each its own CURRVAL, inside open transactions.
TEST_F(ServerBackend, TwoSessionsDrawTheirOwnSequenceValues) {
    Database other{"Outra"};
    other.open(testing_db::serverUri());
    auto draw = [](Database& db, const char* sql) {
        Query q(db);
        q.sql().add(sql);
        q.open();
        return q.field(0).asInteger();
    };
    database.startTransaction();
    other.startTransaction();
    const std::int64_t a = draw(database, "select darvo_fin.sq_item.nextval from dual");
    const std::int64_t b = draw(other, "select darvo_fin.sq_item.nextval from dual");
    const std::int64_t c = draw(database, "select darvo_fin.sq_item.nextval from dual");
    EXPECT_EQ((std::set<std::int64_t>{a, b, c}).size(), 3u);
    EXPECT_EQ(draw(database, "select darvo_fin.sq_item.currval from dual"), c);
    EXPECT_EQ(draw(other, "select darvo_fin.sq_item.currval from dual"), b);
    other.rollback();
    database.rollback();
    // A value drawn is never drawn again, even by a rolled-back transaction's session (as Oracle's sequences).
    EXPECT_GT(draw(other, "select darvo_fin.sq_item.nextval from dual"), std::max({a, b, c}));
}

// Oracle's functions give on the server what they give on the embedded file, which has Oracle's meanings.
TEST_F(ServerBackend, OracleFunctionsMeanWhatTheyMeanOnTheEmbeddedFile) {
    Database embedded{"Embutido"};
    embedded.open(":memory:");
    for (Database* db : {&database, &embedded}) {
        db->executeScript("CREATE TABLE darvo_fin.dado (id NUMBER(4), d DATE, texto VARCHAR2(20), valor NUMBER(12,4))");
        Query insert(*db);
        insert.sql().add("insert into darvo_fin.dado values (:id, :d, :texto, :valor)");
        struct Row {
            int id;
            DateTime d;
            const char* texto;
            Money valor;
        } rows[] = {{1, makeDateTime(2024, 1, 31, 10, 30, 0), "Conceição", *Money::parse("123.4567")},
                    {2, makeDateTime(2024, 2, 29, 0, 0, 0), "", *Money::parse("-7.89")},
                    {3, makeDateTime(2023, 3, 15, 8, 0, 0), "abc", *Money::parse("0.5")}};
        for (const auto& r : rows) {
            insert.paramByName("id").asInteger(r.id);
            insert.paramByName("d").asDateTime(r.d);
            insert.paramByName("texto").asString(r.texto);  // '' is Null
            insert.paramByName("valor").asMoney(r.valor);
            insert.execSQL();
        }
    }
    auto result = [](Database& db, const std::string& expr, int id) {
        Query q(db);
        q.sql().add("select " + expr + " from darvo_fin.dado where id = " + std::to_string(id));
        q.open();
        const Variant& v = q.field(0).value();
        if (v.isNull()) return std::string("(Null)");
        if (v.type() == Variant::Type::DateTime) return toIsoText(v.toDateTime());
        return v.toString();
    };
    struct Case {
        const char* expr;
        int id;
        const char* oracle;
    } cases[] = {
        {"nvl2(texto, 'tem', 'vazio')", 1, "tem"},
        {"nvl2(texto, 'tem', 'vazio')", 2, "vazio"},
        {"nvl2(substr(texto, 1, 1), id * 10, 0)", 3, "30"},
        // TRUNC of a date drops the time; of a number, the places beyond n (towards zero).
        {"trunc(d)", 1, "2024-01-31"},
        {"trunc(d, 'MM')", 1, "2024-01-01"},
        {"trunc(valor)", 1, "123"},
        {"trunc(valor, 2)", 1, "123.45"},
        {"trunc(valor)", 2, "-7"},
        {"trunc(valor, 1)", 2, "-7.8"},
        // ADD_MONTHS: the last day of a month goes to the last day of the target month; the time stays.
        {"add_months(d, 1)", 1, "2024-02-29 10:30:00"},
        {"add_months(d, 12)", 2, "2025-02-28"},
        {"add_months(d, -1)", 2, "2024-01-31"},
        {"add_months(d, 1)", 3, "2023-04-15 08:00:00"},
        {"last_day(d)", 1, "2024-01-31 10:30:00"},
        {"last_day(d)", 3, "2023-03-31 08:00:00"},
        // SUBSTR: start 0 is 1, a negative start counts from the end, a length below 1 or no characters is Null.
        {"substr(texto, 0, 3)", 1, "Con"},
        {"substr(texto, -4)", 1, "ição"},
        {"substr(texto, -4, 2)", 1, "iç"},
        {"substr(texto, 2, 0)", 1, "(Null)"},
        {"substr(texto, 2, -1)", 1, "(Null)"},
        {"substr(texto, 20)", 1, "(Null)"},
        {"substr(texto, -20)", 3, "(Null)"},
        {"substr(texto, 3)", 3, "c"},
        {"substr(texto, 1, 2)", 2, "(Null)"},
        // The date masks of the library's statements.
        {"to_char(d, 'DD/MM/YYYY')", 1, "31/01/2024"},
        {"to_char(d, 'YYYYMMDD')", 1, "20240131"},
        {"to_char(d, 'DDMMYYYY')", 1, "31012024"},
        {"to_char(d, 'DD-MM-YYYY')", 1, "31-01-2024"},
        {"to_char(d, 'DD')", 3, "15"},
        {"to_char(d, 'dd/mm/yyyy hh24:mi:ss')", 1, "31/01/2024 10:30:00"},
        {"to_char(valor)", 1, "123.4567"},
        {"to_char(trunc(valor, 1))", 2, "-7.8"},
        {"to_date('01/03/2025', 'DD/MM/YYYY')", 1, "2025-03-01"},
        {"to_date('20250301', 'YYYYMMDD')", 1, "2025-03-01"},
        {"to_date('05-12-2025', 'DD-MM-YYYY')", 1, "2025-12-05"},
        {"to_date('31/01/2024 10:30:00', 'DD/MM/YYYY HH24:MI:SS')", 1, "2024-01-31 10:30:00"},
        {"to_char(to_date('14/03/2025', 'DD/MM/YYYY'), 'YYYYMMDD')", 1, "20250314"},
        {"to_char((to_number('12.50') + to_number('0.25')) * to_number('2'))", 1, "25.5"},
        {"to_char(id * 7, 'FM000000')", 3, "000021"},
        {"to_char(valor, '0000.00')", 1, " 0123.46"},
        // Text in arithmetic is read as a number.
        {"substr('a07', 2, 2) + 1", 1, "8"},
        {"10 - substr('a07', 2, 2)", 1, "3"},
        // REPLACE: an empty (Null) replacement removes; an empty result is Null.
        {"replace(texto, 'ição', '')", 1, "Conce"},
        {"replace(replace(texto, 'a', ''), 'bc', '')", 3, "(Null)"},
        {"replace(texto, '', 'x')", 3, "abc"},
        {"replace('a.b-c', '.')", 1, "ab-c"},
        // DECODE finds a Null equal to a Null search.
        {"decode(texto, null, 'nada', 'abc', 'tres', 'outro')", 2, "nada"},
        {"decode(texto, null, 'nada', 'abc', 'tres', 'outro')", 3, "tres"},
        {"decode(texto, '', 'nada', 'abc', 'tres')", 1, "(Null)"},
        {"'<' || decode(texto, null, 'nada', 'outro') || '>'", 2, "<nada>"},
        {"cast(id as varchar2(5)) || cast(null as number)", 3, "3"},
        // A quoted upper-case name is the name Oracle folds an unquoted one to.
        {"\"ID\" * 2 + dado.\"ID\"", 3, "9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expr);
        EXPECT_EQ(result(embedded, c.expr, c.id), c.oracle);
        EXPECT_EQ(result(database, c.expr, c.id), c.oracle);
    }
    // Masks beyond the library's are refused, naming the function and the mask.
    for (const char* expr : {"to_char(d, 'YYYY-Q')", "to_date('2025', 'YYYY-Q')"}) {
        SCOPED_TRACE(expr);
        EXPECT_THROW(result(embedded, expr, 1), Error);
        try {
            result(database, expr, 1);
            ADD_FAILURE() << "taken by the server";
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find("date format not supported: YYYY-Q"), std::string::npos) << e.what();
        }
    }
}

// A number the column's type cannot hold matches nothing, as on Oracle, instead of failing the statement.
TEST_F(ServerBackend, AnIntegerBeyondTheColumnsRangeMatchesNothing) {
    database.exec("CREATE TABLE darvo_fin.chave (id INTEGER)");
    database.exec("INSERT INTO darvo_fin.chave VALUES (7)");
    for (std::int64_t n : {INT64_MAX, std::int64_t{1} << 40, std::int64_t{7}}) {
        Query q(database);
        q.sql().add("select count(*) from darvo_fin.chave where id = :id");
        q.paramByName("id").asInteger(n);
        q.open();
        EXPECT_EQ(q.field(0).asInteger(), n == 7 ? 1 : 0) << n;
    }
}

// Two sessions taking one name's lock: the second waits until the first lets it go.
TEST_F(ServerBackend, ANamedLockMakesAnotherSessionWaitForIt) {
    Database other{"Outra"};
    other.open(testing_db::serverUri());
    std::optional<Database::NamedLock> held;
    held.emplace(database, "darvo remessa 2025-03-14");
    auto waiting = std::async(std::launch::async, [&other] {
        const Database::NamedLock mine(other, "darvo remessa 2025-03-14");
        Query q(other);
        q.sql().add("select 1 from dual");
        q.open();
        return q.field(0).asString();
    });
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    {
        // Another name is free.
        const Database::NamedLock outra(database, "darvo remessa 2025-03-15");
    }
    held.reset();
    ASSERT_EQ(waiting.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(waiting.get(), "1");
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

// A lost connection fails the statement with a message that says so; the next statement connects again, for every
// Database that shares the connection (the library's adopts the host's).
TEST_F(ServerBackend, ALostConnectionFailsTheStatementAndTheNextOneConnectsAgain) {
    Database library{"Biblioteca"};
    library.adopt(database.handle());
    database.setServerClock(makeDateTime(2024, 3, 5, 10, 30, 0));
    const std::string pid = one("select pg_backend_pid() from dual");
    endSession();
    try {
        one("select count(*) from darvo_fin.item");
        ADD_FAILURE() << "ran on a lost connection";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("conexão com o servidor do banco de dados foi perdida"), std::string::npos)
            << e.what();
        EXPECT_FALSE(e.technical().empty());
    }
    EXPECT_FALSE(database.inTransaction());
    Query q(library);
    q.sql().add("select count(*) from darvo_fin.item");
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), 3);
    EXPECT_NE(one("select pg_backend_pid() from dual"), pid);
    // The new session has what the backend set on the old one.
    EXPECT_EQ(library.serverNow(), makeDateTime(2024, 3, 5, 10, 30, 0));
}

// The transaction the server lost is not carried on in a new session: statements are refused until the program
// rolls it back, and nothing of it stays.
TEST_F(ServerBackend, ATransactionLostWithTheConnectionMustBeRolledBack) {
    auto insert = [&](int n) {
        Query q(database);
        q.sql().add("insert into darvo_fin.item (n, texto) values (:n, 'novo')");
        q.paramByName("n").asInteger(n);
        q.execSQL();
    };
    database.startTransaction();
    insert(10);
    endSession();
    try {
        insert(11);
        ADD_FAILURE() << "ran on a lost connection";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("a transação em andamento foi desfeita"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(database.inTransaction());
    EXPECT_THROW(insert(12), Error);
    EXPECT_THROW(database.commit(), Error);
    database.rollback();
    EXPECT_FALSE(database.inTransaction());
    EXPECT_EQ(one("select count(*) from darvo_fin.item where n >= 10"), "0");
    insert(13);
    EXPECT_EQ(one("select count(*) from darvo_fin.item where n >= 10"), "1");
}

// Long results on the server: read through a cursor a page at a time, with other statements run between rows.
class ServerCursor : public ServerBackend {
protected:
    static constexpr int kRows = 25000;
    void SetUp() override {
        ServerBackend::SetUp();
        if (IsSkipped()) return;
        database.exec("CREATE TABLE darvo_fin.linha AS SELECT g::numeric(6) AS n, ('L' || g)::varchar(20) AS texto "
                      "FROM generate_series(1, " + std::to_string(kRows) + ") g;"
                      "ALTER TABLE darvo_fin.linha ADD PRIMARY KEY (n);"
                      "CREATE TABLE darvo_fin.copia (n numeric(6))");
    }
    std::int64_t copies() { return std::stoll(one("select count(*) from darvo_fin.copia")); }
    void copy(std::int64_t n) {
        Query insert(database);
        insert.sql().add("insert into darvo_fin.copia (n) values (:n)");
        insert.paramByName("n").asInteger(n);
        insert.execSQL();
    }
};

TEST_F(ServerCursor, LongResultsStreamWhileOtherStatementsRunBetweenTheirRows) {
    // What happens to the transaction at row 7000; the copies written every 5000th row that stay.
    enum class Midway { NoTransaction, Nothing, Commit, Rollback };
    struct Case {
        Midway midway;
        std::int64_t copiesLeft;
    } cases[] = {{Midway::NoTransaction, 5}, {Midway::Nothing, 5}, {Midway::Commit, 5}, {Midway::Rollback, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.midway));
        database.exec("DELETE FROM darvo_fin.copia");
        if (c.midway != Midway::NoTransaction) database.startTransaction();
        Query items(database);
        items.sql().add("select n, texto from darvo_fin.linha order by n");
        items.open();
        Query lookup(database);
        lookup.sql().add("select texto from darvo_fin.linha where n = :n");
        std::int64_t expected = 0, wrong = 0;
        for (; !items.eof(); items.next()) {
            const std::int64_t n = items.field(0).asInteger();
            lookup.close();
            lookup.paramByName("n").asInteger(n);
            lookup.open();
            if (n != ++expected || lookup.field(0).asString() != items.field(1).asString()) ++wrong;
            if (n % 5000 == 0) {
                copy(n);
                // Another long query read across a page, then let go of, while the first one is open.
                Query other(database);
                other.sql().add("select n from darvo_fin.linha where n > :n order by n");
                other.paramByName("n").asInteger(n - 3000);
                other.open();
                for (int k = 1; k <= 1500; ++k, other.next())
                    if (other.field(0).asInteger() != n - 3000 + k) ++wrong;
            }
            if (n == 7000 && c.midway == Midway::Commit) {
                // The library's log writer commits inside its block.
                Query log(database);
                log.sql().add("Begin INSERT INTO darvo_fin.copia (n) VALUES (0); COMMIT; End;");
                log.execSQL();
                database.exec("DELETE FROM darvo_fin.copia WHERE n = 0");
                EXPECT_FALSE(database.inTransaction());
            }
            if (n == 7000 && c.midway == Midway::Rollback) database.rollback();
        }
        EXPECT_EQ(expected, kRows);
        EXPECT_EQ(wrong, 0);
        if (database.inTransaction()) database.commit();
        EXPECT_EQ(copies(), c.copiesLeft);
    }
}

TEST_F(ServerCursor, ALongResultGoesBackToItsFirstRowAndCounts) {
    Query items(database);
    items.sql().add("select n from darvo_fin.linha where n > :desde order by n");
    items.paramByName("desde").asInteger(100);
    for (bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction);
        if (inTransaction) database.startTransaction();
        items.open();
        for (int k = 0; k < 2500; ++k) items.next();
        EXPECT_EQ(items.field(0).asInteger(), 2601);
        EXPECT_EQ(items.recordCount(), kRows - 100);
        items.first();
        EXPECT_EQ(items.field(0).asInteger(), 101);
        std::int64_t rows = 0, sum = 0;
        for (; !items.eof(); items.next(), ++rows) sum += items.field(0).asInteger();
        EXPECT_EQ(rows, kRows - 100);
        EXPECT_EQ(sum, std::int64_t{kRows} * (kRows + 1) / 2 - 100 * 101 / 2);
        items.close();
        if (inTransaction) database.commit();
    }
}

TEST_F(ServerCursor, AnErrorMidwayGivesTheServersMessageAndTheConnectionGoesOn) {
    for (bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction);
        // The first run finds the result long (and may meet the error then); the next reads it through a cursor:
        // inside a transaction it meets the error on its fifth page; outside one the server reads the cursor's
        // rest when it opens, so the error comes there.
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(run);
            if (inTransaction) database.startTransaction();
            Query items(database);
            items.sql().add("select n, 1 / (n - :zero) q from darvo_fin.linha order by n");
            items.paramByName("zero").asInteger(5000 + (inTransaction ? 1 : 0));
            std::int64_t read = 0;
            try {
                for (items.open(); !items.eof(); items.next()) {
                    ASSERT_EQ(items.field(0).asInteger(), ++read);
                }
                ADD_FAILURE() << "read to the end";
            } catch (const Error& e) {
                EXPECT_NE(std::string(e.what()).find("division by zero"), std::string::npos) << e.what();
            }
            if (run == 2 && inTransaction) {
                EXPECT_GT(read, 1000);  // past the first page
                EXPECT_LT(read, 5001);
                EXPECT_THROW(items.next(), Error);  // the same failure again, not a silent end
            }
            items.close();
            if (inTransaction) {
                EXPECT_THROW(one("select count(*) from darvo_fin.linha"), Error);  // the server refuses until rollback
                database.rollback();
            }
            // The connection, its cursor names and long results go on.
            Query again(database);
            again.sql().add("select n from darvo_fin.linha order by n");
            again.open();
            std::int64_t rows = 0;
            for (; !again.eof(); again.next()) ++rows;
            EXPECT_EQ(rows, kRows);
        }
    }
}

TEST_F(ServerCursor, AQueryReadWhenTheConnectionIsLostFailsAndTheNextOneConnectsAgain) {
    Query items(database);
    items.sql().add("select n from darvo_fin.linha order by n");
    items.open();
    for (int k = 0; k < 10; ++k) items.next();
    endSession();
    std::int64_t read = 0;
    try {
        for (; !items.eof(); items.next()) ++read;
        ADD_FAILURE() << "read to the end";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("foi perdida"), std::string::npos) << e.what();
    }
    EXPECT_LT(read, kRows);
    EXPECT_THROW(items.next(), Error);
    items.close();
    items.open();
    for (read = 0; !items.eof(); items.next()) ++read;
    EXPECT_EQ(read, kRows);
    // Lost before a long query opens: its cursor is declared on the dead connection.
    items.close();
    endSession();
    EXPECT_THROW(items.open(), Error);
    items.open();
    EXPECT_EQ(items.field(0).asInteger(), 1);
}

TEST_F(ServerCursor, AQueryWhoseFailedTransactionIsRolledBackSaysItsRowsAreGone) {
    database.startTransaction();
    Query items(database);
    items.sql().add("select n from darvo_fin.linha order by n");
    items.open();
    EXPECT_THROW(one("select 1 / 0 from dual"), Error);
    database.rollback();  // the server drops the cursor with the transaction
    try {
        for (; !items.eof(); items.next()) {
        }
        ADD_FAILURE() << "read to the end of rows the server no longer has";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("rolled back"), std::string::npos) << e.what();
    }
    items.close();
    EXPECT_EQ(one("select count(*) from darvo_fin.linha"), std::to_string(kRows));
    items.open();
    EXPECT_EQ(items.field(0).asInteger(), 1);
}

}  // namespace
}  // namespace darvo::db
