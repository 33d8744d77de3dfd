// The query object over the embedded database (or a server, see support/test_database.h): parameters, typed fields, forward reading, states, cached rows;
// the database object: aliases, adoption, transactions, datasets.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "platform/errors.h"
#include "support/test_database.h"

namespace darvo::db {
namespace {

class QueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_db::openTestDatabase(database);
        database.executeScript(R"(
            CREATE TABLE darvo_fin.conta (codigo NUMBER(6) NOT NULL, nome VARCHAR2(10), saldo NUMBER(12,2),
                                          aberta DATE, foto BLOB);
            INSERT INTO darvo_fin.conta VALUES (1, 'Caixa', 10.5, '2024-01-15', NULL);
            INSERT INTO darvo_fin.conta VALUES (2, 'Banco', 1234567.89, '2024-02-01 10:30:00', X'0102');
            INSERT INTO darvo_fin.conta VALUES (3, 'Reserva', NULL, NULL, NULL);
        )");
    }
    void run(std::string_view sql) {
        Query q(database);
        q.sql().add(sql);
        q.execSQL();
    }
    Database database{"Test_Base"};
};

TEST_F(QueryTest, ReadsTypedFieldsByNameAndPositionInAnyCase) {
    Query q(database);
    q.sql().add("select codigo, NOME, saldo, aberta, foto from DARVO_FIN.Conta");
    q.sql().add(" where codigo >= :Primeiro order by codigo");
    q.paramByName("PRIMEIRO").asInteger(1);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.fieldCount(), 5u);
    EXPECT_EQ(q.fieldNames(), (std::vector<std::string>{"codigo", "nome", "saldo", "aberta", "foto"}));  // as declared
    EXPECT_EQ(q.fieldByName("CODIGO").dataType(), FieldType::Integer);
    EXPECT_EQ(q.fieldByName("nome").dataType(), FieldType::String);
    EXPECT_EQ(q.fieldByName("nome").size(), 10u);
    EXPECT_EQ(q.field(2).dataType(), FieldType::Money);
    EXPECT_EQ(q.fieldByName("aberta").dataType(), FieldType::DateTime);
    EXPECT_EQ(q.fieldByName("foto").dataType(), FieldType::Blob);
    EXPECT_EQ(q.fieldByName("saldo").asMoney(), Money::fromCents(1050));
    EXPECT_EQ(q.fieldByName("aberta").asDate(), makeDate(2024, 1, 15));
    EXPECT_EQ(q.fieldByName("aberta").asString(), "15/01/2024");
    q.next();
    EXPECT_EQ(q.fieldByName("saldo").asMoney(), Money::fromCents(123456789));
    EXPECT_EQ(q.fieldByName("saldo").asString(), "1234567.89");
    EXPECT_EQ(q.fieldByName("aberta").asDateTime(), makeDateTime(2024, 2, 1, 10, 30, 0));
    EXPECT_EQ(q.fieldByName("foto").asBlob(), (Blob{1, 2}));
    q.next();
    EXPECT_TRUE(q.fieldByName("saldo").isNull());
    EXPECT_EQ(q.fieldByName("saldo").asMoney(), Money());
    EXPECT_EQ(q.fieldByName("saldo").asString(), "");
    EXPECT_FALSE(q.eof());
    q.next();
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.fieldByName("codigo").asInteger(), 3);  // stays on the last row
    EXPECT_EQ(q.recordCount(), 3);
    EXPECT_THROW(q.fieldByName("nada"), Error);
    EXPECT_THROW(q.field(5), Error);
}

TEST_F(QueryTest, AmountsAreExactAndRoundedToFourDecimals) {
    run("CREATE TABLE darvo_fin.valor (v NUMBER(15,2), taxa NUMBER)");
    Query ins(database);
    ins.sql().add("insert into darvo_fin.valor values (:v, :t)");
    for (const char* v : {"0.10", "0.20", "9999999999.99"}) {
        ins.paramByName("v").asMoney(*Money::parse(v));
        ins.paramByName("t").asFloat(1.123456789);
        ins.execSQL();
        EXPECT_EQ(ins.rowsAffected(), 1);
    }
    Query q(database);
    q.sql().add("select sum(v) total, max(taxa) taxa, count(*) n from darvo_fin.valor where v < 1");
    q.open();
    EXPECT_EQ(q.fieldByName("total").asMoney(), *Money::parse("0.30"));  // 0.30000000000000004 in the engine
    EXPECT_EQ(q.fieldByName("total").dataType(), FieldType::Money);
    EXPECT_EQ(q.fieldByName("taxa").asMoney(), *Money::parse("1.1235"));
    EXPECT_EQ(q.fieldByName("n").asInteger(), 2);
    q.close();
    q.sql().clear();
    q.sql().add("select v from darvo_fin.valor where v > 1");
    q.open();
    EXPECT_EQ(q.field(0).asMoney(), *Money::parse("9999999999.99"));
}

TEST_F(QueryTest, ParametersMatchInAnyCaseAndKeepTheirValues) {
    Query q(database);
    q.sql().add("select count(*) from darvo_fin.conta where codigo >= :De and codigo <= :ATE and :de > 0");
    EXPECT_EQ(q.paramCount(), 2u);  // one parameter per name
    q.paramByName(":de").asInteger(2);
    q.paramByName("ate").asString("3");
    EXPECT_EQ(q.paramByName("DE").dataType(), FieldType::Integer);
    EXPECT_EQ(q.paramByName("ATE").dataType(), FieldType::String);
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), 2);
    q.close();
    q.sql().add(" and nome is not null");  // the text changes: values of kept names stay
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), 2);
    EXPECT_THROW(q.paramByName("outro"), Error);
    Query unset(database);
    unset.sql().add("select 1 from dual where :x = 1");
    try {
        unset.open();
        ADD_FAILURE() << "open without a value";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("'x'"), std::string::npos);
    }
    Query numbered(database);
    numbered.sql().add("select nome from darvo_fin.conta where codigo = :1");
    numbered.paramByName("1").asString("2");
    numbered.open();
    EXPECT_EQ(numbered.field(0).asString(), "Banco");
}

TEST_F(QueryTest, FirstRunsTheStatementAgain) {
    Query q(database);
    q.sql().add("select codigo from darvo_fin.conta order by codigo");
    q.open();
    q.first();  // still on the first row: nothing runs
    EXPECT_EQ(q.field(0).asInteger(), 1);
    q.next();
    run("insert into darvo_fin.conta (codigo) values (0)");
    q.first();
    EXPECT_TRUE(q.bof());
    EXPECT_EQ(q.field(0).asInteger(), 0);  // a fresh run sees the new row
    int n = 0;
    for (; !q.eof(); q.next()) ++n;
    EXPECT_EQ(n, 4);
    Query empty(database);
    empty.sql().add("select codigo from darvo_fin.conta where codigo < 0");
    empty.open();
    EXPECT_TRUE(empty.eof());
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.recordCount(), 0);
    EXPECT_FALSE(q.isEmpty());
}

TEST_F(QueryTest, PastTheEndEveryColumnHoldsTheLastRow) {
    // Columns are read from the engine when first asked for on a row; past the end the engine holds no row, so
    // a column asked for on earlier rows, one asked for only on the last and one never asked for must all still
    // give the last row's value.
    Query q(database);
    q.sql().add("select codigo, nome, saldo, aberta, codigo * 10 dez, nome apelido from darvo_fin.conta order by codigo");
    q.open();
    EXPECT_EQ(q.fieldByName("codigo").asInteger(), 1);
    q.next();
    EXPECT_EQ(q.fieldByName("dez").dataType(), FieldType::Integer);  // typed by the value of the row it is read on
    q.next();
    EXPECT_EQ(q.fieldByName("nome").asString(), "Reserva");
    q.next();
    ASSERT_TRUE(q.eof());
    EXPECT_EQ(q.fieldByName("codigo").asInteger(), 3);
    EXPECT_EQ(q.fieldByName("nome").asString(), "Reserva");
    EXPECT_EQ(q.fieldByName("dez").asInteger(), 30);
    EXPECT_EQ(q.fieldByName("apelido").asString(), "Reserva");
    EXPECT_TRUE(q.fieldByName("saldo").isNull());
    EXPECT_TRUE(q.fieldByName("aberta").isNull());
    q.first();
    EXPECT_EQ(q.fieldByName("aberta").asDate(), makeDate(2024, 1, 15));
}

TEST_F(QueryTest, ReopeningTheSameStatementGivesFreshFields) {
    Query q(database);
    q.sql().add("select codigo, nvl(:valor, nome) v from darvo_fin.conta where codigo = :codigo");
    q.paramByName("codigo").asInteger(2);
    q.paramByName("valor").asString("texto");
    q.open();
    EXPECT_EQ(q.fieldByName("v").dataType(), FieldType::String);
    q.close();
    q.paramByName("codigo").asInteger(3);
    q.paramByName("valor").asInteger(7);
    q.open();
    EXPECT_EQ(q.fieldByName("codigo").asInteger(), 3);
    EXPECT_EQ(q.fieldByName("v").dataType(), FieldType::Integer);  // typed by this run's value
    q.paramByName("codigo").asInteger(99);
    q.open();
    EXPECT_TRUE(q.eof());
    EXPECT_TRUE(q.fieldByName("codigo").isNull());  // nothing kept from the run before
    q.sql().clear();
    q.sql().add("select nome from darvo_fin.conta where codigo = 1");
    q.open();
    EXPECT_EQ(q.fieldNames(), std::vector<std::string>{"nome"});
    EXPECT_EQ(q.fieldByName("nome").asString(), "Caixa");
}

TEST_F(QueryTest, StreamingQueriesAreReadOnly) {
    Query q(database);
    q.sql().add("select nome from darvo_fin.conta");
    q.open();
    EXPECT_THROW(q.edit(), Error);
    EXPECT_THROW(q.fieldByName("nome").asString("x"), Error);
    EXPECT_THROW(q.prior(), Error);
    Query noRows(database);
    noRows.sql().add("delete darvo_fin.conta where codigo = 99");
    EXPECT_THROW(noRows.open(), Error);
}

TEST_F(QueryTest, CachedDatasetFromDeclaredFields) {
    Query q(database);
    q.setCachedUpdates(true);
    q.defineField("NOME", FieldType::String, 5);
    q.defineField("VALOR", FieldType::Money);
    q.defineField("DATA", FieldType::DateTime);
    q.open();
    EXPECT_TRUE(q.isEmpty());
    EXPECT_THROW(q.fieldByName("nome").asString("x"), Error);  // browse state
    q.append();
    EXPECT_EQ(q.state(), DatasetState::Insert);
    q.fieldByName("nome").asString("Joaquim");
    q.fieldByName("valor").asFloat(10.005);
    q.fieldByName("data").asString("31/12/2024");
    q.post();
    q.append();
    q.fieldByName("nome").asString("Zé");
    q.post();
    EXPECT_EQ(q.recordCount(), 2);
    q.first();
    EXPECT_EQ(q.fieldByName("nome").asString(), "Joaqu");  // cut to the width
    EXPECT_EQ(q.fieldByName("valor").asMoney(), *Money::parse("10.005"));
    EXPECT_EQ(q.fieldByName("data").asDate(), makeDate(2024, 12, 31));
    q.next();
    EXPECT_EQ(q.fieldByName("nome").asString(), "Zé");
    EXPECT_TRUE(q.fieldByName("valor").isNull());
    q.next();
    EXPECT_TRUE(q.eof());

    q.first();
    q.edit();
    q.fieldByName("nome").asString("Ana");
    EXPECT_EQ(q.fieldByName("nome").oldValue(), Variant("Joaqu"));
    EXPECT_EQ(q.fieldByName("nome").newValue(), Variant("Ana"));
    q.cancel();
    EXPECT_EQ(q.fieldByName("nome").asString(), "Joaqu");
    q.edit();
    q.fieldByName("nome").asString("Ana");
    q.next();  // moving posts the edit
    q.prior();
    EXPECT_EQ(q.fieldByName("nome").asString(), "Ana");
    q.deleteRecord();
    EXPECT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldByName("nome").asString(), "Zé");
    q.last();
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.recNo(), 0);
}

TEST_F(QueryTest, CachedDatasetFromAStatementTakesDeclaredTypes) {
    Query q(database);
    q.setCachedUpdates(true);
    q.defineField("nome", FieldType::String, 3);
    q.sql().add("select codigo, nome from darvo_fin.conta order by codigo");
    q.open();
    run("delete darvo_fin.conta");  // the rows are already in memory
    EXPECT_EQ(q.recordCount(), 3);
    EXPECT_EQ(q.fieldByName("nome").size(), 3u);
    q.edit();
    q.fieldByName("nome").asString("Tesouraria");
    q.post();
    EXPECT_EQ(q.fieldByName("nome").asString(), "Tes");
    q.insert();
    q.fieldByName("codigo").asString("7");
    q.post();
    EXPECT_EQ(q.fieldByName("codigo").asInteger(), 7);
    EXPECT_EQ(q.recNo(), 0);  // inserted before the current row
    EXPECT_EQ(q.recordCount(), 4);
    EXPECT_THROW(q.setCachedUpdates(false), Error);
}

TEST(Database, AliasesMatchInAnyCase) {
    Database base("Data_Base");
    base.open(":memory:");
    EXPECT_EQ(Database::find("DATA_BASE"), &base);
    EXPECT_EQ(Database::find("data_base"), &base);
    Query q("data_base");
    q.sql().add("select 1 from dual");
    q.open();
    EXPECT_EQ(&q.database(), &base);
    Query lost("Sem_Base");
    lost.sql().add("select 1 from dual");
    EXPECT_THROW(lost.open(), Error);
    base.setAlias("Outra");
    EXPECT_EQ(Database::find("Data_Base"), nullptr);
}

TEST(Database, AdoptedConnectionStaysWithItsOwner) {
    Database host;
    host.open(":memory:");
    host.executeScript("create table darvo.x (n NUMBER); insert into darvo.x values (1);");
    host.setServerClock(makeDateTime(2024, 1, 2, 3, 4, 5));
    {
        Database library("Data_Base");
        library.adopt(host.handle());
        EXPECT_EQ(library.handle(), host.handle());
        EXPECT_EQ(library.serverNow(), makeDateTime(2024, 1, 2, 3, 4, 5));  // the clock is the connection's
        Query q("Data_Base");
        q.sql().add("select n from darvo.x");
        q.open();
        EXPECT_TRUE(q.active());
        library.closeDatasets();
        EXPECT_FALSE(q.active());
        q.open();
        library.detach();
        EXPECT_FALSE(q.active());
        EXPECT_FALSE(library.connected());
    }
    Query q(host);
    q.sql().add("select n from darvo.x");
    q.open();  // the host's connection survives the library's detach
    EXPECT_EQ(q.field(0).asInteger(), 1);
}

TEST(Database, Transactions) {
    Database d;
    d.open(":memory:");
    d.executeScript("create table darvo.x (n NUMBER);");
    auto count = [&] {
        Query q(d);
        q.sql().add("select count(*) from darvo.x");
        q.open();
        return q.field(0).asInteger();
    };
    Query ins(d);
    ins.sql().add("insert into darvo.x values (1)");
    d.startTransaction();
    EXPECT_TRUE(d.inTransaction());
    EXPECT_THROW(d.startTransaction(), Error);
    ins.execSQL();
    d.rollback();
    EXPECT_EQ(count(), 0);
    d.startTransaction();
    ins.execSQL();
    d.commit();
    EXPECT_FALSE(d.inTransaction());
    EXPECT_EQ(count(), 1);
    EXPECT_THROW(d.commit(), Error);
}

TEST(Database, ReadScopeHoldsOneTransactionUnlessOneIsOpen) {
    Database d;
    d.open(":memory:");
    d.executeScript("create table darvo.x (n NUMBER);");
    {
        Database::ReadScope scope(d);
        EXPECT_TRUE(d.inTransaction());
    }
    EXPECT_FALSE(d.inTransaction());
    {
        // A statement that ends the transaction itself leaves nothing for the scope to end.
        Database::ReadScope scope(d);
        Query commit(d);
        commit.sql().add("insert into darvo.x values (1)");
        commit.execSQL();
        d.commit();
    }
    EXPECT_FALSE(d.inTransaction());
    d.startTransaction();
    {
        Database::ReadScope scope(d);
    }
    EXPECT_TRUE(d.inTransaction());  // the caller's transaction stays the caller's
    d.rollback();
    Query count(d);
    count.sql().add("select count(*) from darvo.x");
    count.open();
    EXPECT_EQ(count.field(0).asInteger(), 1);
}

TEST(Database, ConnectionSetupRunsBeforeAfterConnect) {
    std::vector<std::string> steps;
    Database::setConnectionSetup([&](Database& d) {
        d.createFunction("darvo.pkg_x.f", 0, [](std::span<const Variant>) { return Variant(3); });
        steps.push_back("setup");
    });
    Database d;
    d.afterConnect = [&](Database& db) {
        Query q(db);
        q.sql().add("select darvo.pkg_x.f from dual");
        q.open();
        steps.push_back("after " + q.field(0).asString());
    };
    d.open(":memory:");
    Database::setConnectionSetup({});
    EXPECT_EQ(steps, (std::vector<std::string>{"setup", "after 3"}));
}

TEST(VariantConversions, AsTheDatabaseComponentsConvert) {
    struct Case {
        Variant value;
        std::string text;
        std::int64_t integer;
        const char* money;
    } cases[] = {
        {Variant(), "", 0, "0"},
        {Variant(42), "42", 42, "42"},
        {Variant(Money::fromUnits(25)), "0.0025", 0, "0.0025"},
        {Variant(Money::fromCents(-250)), "-2.5", -3, "-2.5"},
        {Variant(2.5), "2.5", 3, "2.5"},
        {Variant(" 17 "), " 17 ", 17, "17"},
        {Variant("1234,5"), "1234,5", 1235, "1234.5"},
        {Variant(makeDateTime(2024, 2, 29, 13, 5, 0)), "29/02/2024 13:05:00", 45351, "45351.5451"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.toString(), c.text);
        EXPECT_EQ(c.value.toInteger(), c.integer) << c.text;
        EXPECT_EQ(c.value.toMoney(), *Money::parse(c.money)) << c.text;
    }
    EXPECT_THROW(Variant("abc").toInteger(), Error);
    EXPECT_THROW(Variant("abc").toMoney(), Error);
    EXPECT_EQ(Variant("2024-03-05 07:08:09").toDateTime(), makeDateTime(2024, 3, 5, 7, 8, 9));
    EXPECT_EQ(Variant("05/03/2024").toDate(), makeDate(2024, 3, 5));
    EXPECT_THROW(Variant("2024-02-30").toDateTime(), Error);
    EXPECT_EQ(toIsoText(makeDateTime(2024, 3, 5, 0, 0, 0)), "2024-03-05");
    EXPECT_EQ(toIsoText(makeDateTime(2024, 3, 5, 0, 0, 1)), "2024-03-05 00:00:01");
}

TEST(Identifiers, OnlyPlainNamesPass) {
    struct Case {
        const char* text;
        bool name;
        bool list;
    } cases[] = {
        {"validar_cnpj_cpf", true, true},
        {"darvo_fis.empresa", true, true},
        {"razao_social, cidade ,codigo", false, true},
        {"x FROM y; DROP TABLE z", false, false},
        {"a b", false, false},
        {"1abc", false, false},
        {"\"x\"", false, false},
        {"a.b.c", false, false},
        {"", false, false},
        {"a,", false, false},
        {"nome--", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isIdentifier(c.text), c.name) << c.text;
        EXPECT_EQ(isIdentifierList(c.text), c.list) << c.text;
    }
    EXPECT_TRUE(isIdentifier("a.b.c", 3));
    EXPECT_THROW(requireIdentifier("x;", "key"), Error);
}

}  // namespace
}  // namespace darvo::db
