// The query object over the embedded database: parameters, typed fields, forward reading, states, cached rows.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/errors.h"

namespace darvo::db {
namespace {

class QueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        database.open(":memory:");
        database.executeScript(R"(
            CREATE TABLE darvo_fin.conta (codigo NUMBER(6) NOT NULL, nome VARCHAR2(10), saldo NUMBER(12,2),
                                          aberta DATE, foto BLOB);
            INSERT INTO darvo_fin.conta VALUES (1, 'Caixa', 10.5, '2024-01-15', NULL);
            INSERT INTO darvo_fin.conta VALUES (2, 'Banco', 1234567.89, '2024-02-01 10:30:00', NULL);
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

TEST_F(QueryTest, ReadsTypedFieldsByNameInAnyCase) {
    Query q(database);
    q.sql().add("select codigo, NOME, saldo, aberta from DARVO_FIN.Conta");
    q.sql().add(" where codigo >= :Primeiro order by codigo");
    q.paramByName("PRIMEIRO").asInteger(1);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.fieldByName("CODIGO").dataType(), FieldType::Integer);
    EXPECT_EQ(q.fieldByName("nome").dataType(), FieldType::String);
    EXPECT_EQ(q.fieldByName("nome").size(), 10u);
    EXPECT_EQ(q.fieldByName("Saldo").dataType(), FieldType::Money);
    EXPECT_EQ(q.fieldByName("aberta").dataType(), FieldType::DateTime);
    EXPECT_EQ(q.fieldByName("saldo").asMoney(), Money::fromCents(1050));
    EXPECT_EQ(q.fieldByName("aberta").asDate(), makeDate(2024, 1, 15));
    q.next();
    EXPECT_EQ(q.fieldByName("saldo").asMoney(), Money::fromCents(123456789));
    EXPECT_EQ(q.fieldByName("aberta").asDateTime(), makeDateTime(2024, 2, 1, 10, 30, 0));
    q.next();
    EXPECT_TRUE(q.fieldByName("saldo").isNull());
    EXPECT_EQ(q.fieldByName("saldo").asMoney(), Money());
    q.next();
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.fieldByName("codigo").asInteger(), 3);  // stays on the last row
    EXPECT_EQ(q.recordCount(), 3);
    q.first();
    EXPECT_EQ(q.fieldByName("codigo").asInteger(), 1);
    EXPECT_THROW(q.fieldByName("nada"), Error);
}

}  // namespace
}  // namespace darvo::db
