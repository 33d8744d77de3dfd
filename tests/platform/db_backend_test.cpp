// The backend seam: the database object and queries run on any engine through its connection and cursor, and refuse
// what the engine declares it cannot do; the embedded engine's own declarations and native access.
#include <gtest/gtest.h>

#include "platform/db/backend.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/sqlite/connection.h"
#include "platform/errors.h"

namespace darvo::db {
namespace {

// A server-like engine in memory: the text passes as it is; every query gives the same three rows of (n, name);
// it records which columns each row was asked for and what else it was told.
class FakeDialect final : public Dialect {
public:
    Plan translate(std::string_view sql) const override {
        Plan plan;
        Statement st;
        st.sql = std::string(sql);
        st.returnsRows = st.sql.rfind("select", 0) == 0;
        st.countsChanges = !st.returnsRows;
        plan.statements.push_back(st);
        return plan;
    }
    std::shared_ptr<const Plan> plan(const std::string& sql) const override {
        return std::make_shared<const Plan>(translate(sql));
    }
};

struct Log {
    std::vector<std::vector<int>> readsPerRow;
    std::vector<std::string> executed;
    int singleReads = 0;
};

class FakeCursor final : public Cursor {
public:
    explicit FakeCursor(Log& log) : log_(log) {}
    int columnCount() const override { return 2; }
    std::string columnName(int i) const override { return i == 0 ? "N" : "NAME"; }
    FieldType columnType(int i, std::size_t* size) const override {
        *size = i == 0 ? 0 : 10;
        return i == 0 ? FieldType::Integer : FieldType::String;
    }
    bool next(std::span<const ColumnRead> reads) override {
        if (row_ == 3) return false;
        ++row_;
        std::vector<int> asked;
        for (const auto& r : reads) {
            value(r.index, *r.value);
            asked.push_back(r.index);
        }
        log_.readsPerRow.push_back(asked);
        return true;
    }
    void read(int i, FieldType, Variant& v) const override {
        ++log_.singleReads;
        value(i, v);
    }
    void rewind() override { row_ = 0; }
    std::int64_t count() override { return 3; }

private:
    void value(int i, Variant& v) const {
        v = i == 0 ? Variant(static_cast<long long>(row_)) : Variant("row " + std::to_string(row_));
    }
    Log& log_;
};

class FakeConnection final : public Connection {
public:
    unsigned capabilities() const override { return static_cast<unsigned>(Capability::SharedServer); }
    const Dialect& dialect() const override { return dialect_; }
    std::unique_ptr<Cursor> open(std::shared_ptr<const Plan>, const std::vector<const Variant*>&) override {
        return std::make_unique<FakeCursor>(log);
    }
    std::int64_t run(const Statement& statement, const std::vector<const Variant*>&) override {
        log.executed.push_back(statement.sql);
        return 1;
    }
    void exec(std::string_view sql) override { log.executed.emplace_back(sql); }
    void begin() override { open_ = true; }
    void commit() override { open_ = false; }
    void rollback() override { open_ = false; }
    bool inTransaction() const override { return open_; }
    Variant lastInsertIdentity() const override { return Variant(); }
    void setServerClock(std::optional<DateTime>) override { ADD_FAILURE() << "clock set on a server"; }
    void createFunction(const std::string&, int, SqlFunction) override { ADD_FAILURE() << "function on a server"; }
    void close() override {}

    Log log;

private:
    FakeDialect dialect_;
    bool open_ = false;
};

TEST(Backend, QueriesReadEachRowInOneCallWithTheColumnsAskedFor) {
    auto engine = std::make_shared<FakeConnection>();
    Database database;
    database.adopt(engine.get());
    Query q(database);
    q.sql().add("select n, name from t");
    q.open();
    EXPECT_EQ(q.fieldByName("NAME").asString(), "row 1");  // asked on the first row: read alone
    q.next();
    EXPECT_EQ(q.fieldByName("name").asString(), "row 2");
    EXPECT_EQ(q.field(0).asInteger(), 2);
    q.next();
    EXPECT_EQ(q.field(0).asInteger(), 3);
    q.next();
    EXPECT_TRUE(q.eof());
    // Row 1 before anything was asked; row 2 with the name; row 3 with both.
    const std::vector<std::vector<int>> expected = {{}, {1}, {0, 1}};
    EXPECT_EQ(engine->log.readsPerRow, expected);
    EXPECT_EQ(engine->log.singleReads, 2);  // name on row 1, n on row 2
    EXPECT_EQ(q.recordCount(), 3);

    Query update(database);
    update.sql().add("update t set n = 1");
    update.execSQL();
    EXPECT_EQ(update.rowsAffected(), 1);
    database.startTransaction();
    EXPECT_TRUE(database.inTransaction());
    database.commit();
    EXPECT_FALSE(database.inTransaction());
    EXPECT_EQ(engine->log.executed, std::vector<std::string>{"update t set n = 1\n"});  // the lines as sent
}

TEST(Backend, WhatTheEngineCannotDoIsRefusedByName) {
    auto engine = std::make_shared<FakeConnection>();
    Database database("Servidor");
    database.adopt(engine.get());
    EXPECT_FALSE(database.has(Capability::ProgramFunctions));
    EXPECT_TRUE(database.has(Capability::SharedServer));
    try {
        database.createFunction("darvo.pkg_darvo.get_empresa", 0, [](std::span<const Variant>) { return Variant(); });
        FAIL() << "a function was registered on a server";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("darvo.pkg_darvo.get_empresa"), std::string::npos) << e.what();
    }
    EXPECT_THROW(database.setServerClock(makeDateTime(2024, 1, 2, 3, 4, 5)), Error);
    EXPECT_THROW(sqlite::handleOf(database), Error);  // not an SQLite file
}

TEST(Backend, TheEmbeddedEngineDeclaresItselfAndTakesItsOwnSql) {
    Database database;
    EXPECT_FALSE(database.has(Capability::ProgramFunctions));  // not connected: nothing
    EXPECT_THROW(sqlite::handleOf(database), Error);
    database.open(":memory:");
    EXPECT_TRUE(database.has(Capability::ProgramFunctions));
    EXPECT_TRUE(database.has(Capability::SettableServerClock));
    EXPECT_FALSE(database.has(Capability::SharedServer));
    EXPECT_NE(sqlite::handleOf(database), nullptr);
    // Native text, untranslated: the quoted name is the one-file form of a schema table.
    database.exec("CREATE TABLE \"darvo.x\" (n NUMBER); INSERT INTO \"darvo.x\" VALUES (7)");
    Query q(database);
    q.sql().add("select n from darvo.x");
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), 7);
    EXPECT_THROW(database.exec("not sql"), Error);
}

}  // namespace
}  // namespace darvo::db
