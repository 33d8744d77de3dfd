// Cached updates written through an update object, dataset events, refresh and display formats; tables edited by
// row identity.
#include <gtest/gtest.h>

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/errors.h"
#include "support/test_database.h"

namespace darvo::db {
namespace {

// Checks that edits posted to a cached query stay in its buffer until they are applied, and that a
// table without a key writes its edits row by row. Each test starts with q open on the first of
// three conta rows and upd holding the statements that write back. A change travels from edit or
// insert through post into the cache, then through applyUpdates and upd into the table, and
// commitUpdates or cancelUpdates ends it. Comparing stored(), which reads the table, with q's own
// fields shows which side a change has reached. The table test leaves q and upd alone and works on
// work_cheque.
class CachedTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_db::openTestDatabase(database);
        database.executeScript(R"(
            CREATE TABLE darvo_fin.conta (codigo NUMBER(6) NOT NULL PRIMARY KEY, nome VARCHAR2(10), saldo NUMBER(12,2));
            INSERT INTO darvo_fin.conta VALUES (1, 'Caixa', 10.5);
            INSERT INTO darvo_fin.conta VALUES (2, 'Banco', 20);
            INSERT INTO darvo_fin.conta VALUES (3, 'Reserva', NULL);
            CREATE TABLE work_cheque (documento VARCHAR2(10), imprime NUMBER(1), valor NUMBER(12,2));
            INSERT INTO work_cheque VALUES ('300', 1, 5);
            INSERT INTO work_cheque VALUES ('100', 1, 7);
            INSERT INTO work_cheque VALUES ('100', 1, 7);
            INSERT INTO work_cheque VALUES ('200', 0, 9);
        )");
        // NVL is in the insert only: a new row with no balance is stored as 0, while an update
        // writes a Null balance back as Null.
        upd.insertSQL().add("INSERT INTO darvo_fin.conta (codigo, nome, saldo) VALUES (:CODIGO, :NOME, NVL(:SALDO, 0))");
        upd.modifySQL().add("UPDATE darvo_fin.conta SET codigo = :CODIGO, nome = :NOME, saldo = :SALDO");
        // OLD_CODIGO carries the key the row had before the edit. Changing 1 to 10 therefore runs
        // with OLD_CODIGO = 1 and CODIGO = 10; a WHERE on :CODIGO would look for a row 10 that
        // does not exist yet.
        upd.modifySQL().add(" WHERE codigo = :OLD_CODIGO");
        upd.deleteSQL().add("DELETE FROM darvo_fin.conta WHERE codigo = :OLD_CODIGO");
        q.setCachedUpdates(true);
        q.setUpdateObject(&upd);
        q.sql().add("select codigo, nome, saldo from darvo_fin.conta order by codigo");
        q.open();
    }
    // The table's rows as "codigo:nome:saldo" in key order.
    std::vector<std::string> stored() {
        // A second query goes to the database, so changes still waiting in q's cache do not show
        // here. A Null balance reads as empty text, as in "3:Reserva:".
        Query r(database);
        r.sql().add("select codigo, nome, saldo from darvo_fin.conta order by codigo");
        std::vector<std::string> out;
        for (r.open(); !r.eof(); r.next())
            out.push_back(r.field(0).asString() + ":" + r.field(1).asString() + ":" + r.field(2).asString());
        return out;
    }
    std::vector<std::string> cheques(Table& t) {
        std::vector<std::string> out;
        // Moves the table's own cursor and leaves it at the end, so a caller must use first or
        // locate before it touches a row again.
        for (t.first(); !t.eof(); t.next())
            out.push_back(t.fieldByName("documento").asString() + "/" + t.fieldByName("valor").asString());
        return out;
    }
    // Must stay ahead of q, which is built from it. Members are destroyed in reverse order, so q
    // goes before the update object and the database it refers to.
    Database database{"Cached_Base"};
    UpdateSQL upd;
    Query q{database};
};

TEST_F(CachedTest, ApplyWritesEachChangeByItsOldKeyAndCommitForgetsThem) {
    EXPECT_FALSE(q.updatesPending());
    q.edit();  // the key is edited: the update must still find row 1
    q.fieldByName("codigo").asInteger(10);
    q.fieldByName("nome").asString("Cofre");
    EXPECT_FALSE(q.updatesPending());  // not posted yet
    q.post();
    // The edited row keeps its place in the buffer although its key is now 10, so the next row is
    // still row 2.
    q.next();
    q.deleteRecord();  // row 2
    q.append();
    q.fieldByName("codigo").asInteger(4);
    // The apostrophe would end a literal if the value were pasted into the SQL text; as a
    // parameter it arrives whole.
    q.fieldByName("nome").asString("D'Avila");
    q.post();
    EXPECT_TRUE(q.updatesPending());
    EXPECT_EQ(stored().size(), 3u);  // nothing written yet

    database.startTransaction();
    q.applyUpdates();
    database.commit();
    // The balance 10.5 moved along with the key, and row 4 got its 0 from the insert's NVL. Keys
    // sort as numbers, so 10 comes last.
    EXPECT_EQ(stored(), (std::vector<std::string>{"3:Reserva:", "4:D'Avila:0", "10:Cofre:10.5"}));
    EXPECT_TRUE(q.updatesPending());  // until committed in the cache
    q.commitUpdates();
    EXPECT_FALSE(q.updatesPending());
    // Three rows read, one deleted, one appended.
    EXPECT_EQ(q.recordCount(), 3);

    // The written values are now the row's old ones.
    q.first();
    q.edit();
    q.fieldByName("codigo").asInteger(11);
    q.post();
    // Must now bind OLD_CODIGO = 10. With the first old key, 1, the update would match no row and
    // throw. No transaction is open here, so applying does not depend on one.
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(stored().back(), "11:Cofre:10.5");
}

TEST_F(CachedTest, AFailedApplyKeepsTheCacheAndCancelUndoesIt) {
    q.edit();
    q.fieldByName("codigo").asInteger(2);  // collides with row 2
    q.post();
    q.next();
    // The edit of row 1 has to reach the table before this delete. The other way round, key 2
    // would be free and nothing would collide.
    q.deleteRecord();
    database.startTransaction();
    EXPECT_THROW(q.applyUpdates(), Error);
    // Undoes the database side only; the cache still holds both changes, so the caller can apply
    // them again or cancel them.
    database.rollback();
    EXPECT_TRUE(q.updatesPending());
    EXPECT_EQ(stored().size(), 3u);

    q.cancelUpdates();
    EXPECT_FALSE(q.updatesPending());
    std::vector<std::string> keys;
    // Both kinds of change are undone: the edited key is 1 again and the deleted row 2 is back in
    // its place.
    for (q.first(); !q.eof(); q.next()) keys.push_back(q.fieldByName("codigo").asString());
    EXPECT_EQ(keys, (std::vector<std::string>{"1", "2", "3"}));

    // A row changed behind the cache: the update finds nothing and says so.
    Query gone(database);
    // Goes to the database past q, whose buffer still holds row 1 and lets it be edited.
    gone.sql().add("delete darvo_fin.conta where codigo = 1");
    gone.execSQL();
    q.first();
    q.edit();
    q.fieldByName("nome").asString("X");
    q.post();
    EXPECT_THROW(q.applyUpdates(), Error);
}

TEST_F(CachedTest, ModifyTextCanBeReplacedToWriteNothing) {
    q.edit();
    q.fieldByName("nome").asString("Outro");
    q.post();
    const std::string kept = upd.modifySQL().text();
    // An update that matches no row counts as a failure, so the replacement has to touch one. DUAL
    // has a single row, which satisfies the check and leaves conta as it was.
    upd.modifySQL().setText("UPDATE DUAL SET DUMMY = DUMMY");
    q.applyUpdates();
    q.commitUpdates();
    upd.modifySQL().setText(kept);
    EXPECT_EQ(stored().front(), "1:Caixa:10.5");
    // commitUpdates does not read the row again: the buffer shows the new name while the table
    // still has "Caixa".
    EXPECT_EQ(q.fieldByName("nome").asString(), "Outro");
}

TEST_F(CachedTest, EventsRefuseBySilentAbortAndLeaveTheDatasetAsItWas) {
    // Runs inside insert(), so the default is already in the field before the caller sets
    // anything.
    q.onNewRecord = [](Query& d) { d.fieldByName("nome").asString("Novo"); };
    // A handler refuses by throwing. The exception passes through post() to the caller, and the
    // row stays in insert state with its values.
    q.beforePost = [](Query& d) {
        if (d.fieldByName("codigo").isNull()) throw SilentAbort();
    };
    q.beforeDelete = [](Query& d) {
        if (d.fieldByName("codigo").asInteger() == 1) throw SilentAbort();
    };
    q.insert();
    EXPECT_EQ(q.fieldByName("nome").asString(), "Novo");
    EXPECT_THROW(q.post(), SilentAbort);
    EXPECT_EQ(q.state(), DatasetState::Insert);
    EXPECT_EQ(q.fieldByName("nome").asString(), "Novo");  // the user's input stays
    q.fieldByName("codigo").asInteger(9);
    q.post();
    // Counts the posted row although it has not been applied to the table.
    EXPECT_EQ(q.recordCount(), 4);

    // Row 9 may stand before or after row 1 in the buffer, so the row is searched for by key.
    q.first();
    while (q.fieldByName("codigo").asInteger() != 1) q.next();
    EXPECT_THROW(q.deleteRecord(), SilentAbort);
    EXPECT_EQ(q.recordCount(), 4);
    EXPECT_EQ(q.fieldByName("codigo").asInteger(), 1);

    // A failing new-record handler leaves no row being inserted.
    q.onNewRecord = [](Query&) { throw Error("sem sequência"); };
    EXPECT_THROW(q.insert(), Error);
    EXPECT_EQ(q.state(), DatasetState::Browse);
}

TEST_F(CachedTest, RefreshKeepsThePositionAndRefusesPendingUpdates) {
    q.next();  // on row 2
    Query change(database);
    change.sql().add("update darvo_fin.conta set nome = 'Mudou' where codigo = 2");
    change.execSQL();
    q.refresh();
    EXPECT_EQ(q.fieldByName("codigo").asInteger(), 2);
    EXPECT_EQ(q.fieldByName("nome").asString(), "Mudou");
    q.edit();
    q.fieldByName("nome").asString("Z");
    q.post();
    // Reading the rows again would lose the posted "Z", which exists only in the cache, so refresh
    // throws instead.
    EXPECT_THROW(q.refresh(), Error);

    Query streaming(database);  // a forward query refreshes by running again
    streaming.sql().add("select codigo from darvo_fin.conta order by codigo");
    streaming.open();
    streaming.next();
    streaming.refresh();
    EXPECT_EQ(streaming.fieldByName("codigo").asInteger(), 2);
}

TEST_F(CachedTest, DisplayFormatsOutliveTheFields) {
    // The format is kept by the dataset under the field's name, in whatever case, and so survives
    // the close. The mask writes a point for decimals, while the text shown uses a comma: 10.5
    // becomes "10,50".
    q.setDisplayFormat("SALDO", "##,###,##0.00");
    q.close();
    q.open();
    EXPECT_EQ(q.fieldByName("saldo").displayText(), "10,50");
    EXPECT_EQ(q.fieldByName("nome").displayText(), "Caixa");
}

TEST_F(CachedTest, TableEditsRowsWithoutAKeyByRowIdentity) {
    Table t(database);
    t.setTableName("work_cheque");
    t.setIndexFieldNames("DOCUMENTO");
    // Hides document 200, whose imprime is 0, until the filter is switched off.
    t.setFilter("imprime = 1");
    t.setFiltered(true);
    t.open();
    EXPECT_EQ(cheques(t), (std::vector<std::string>{"100/7", "100/7", "300/5"}));
    EXPECT_EQ(t.fieldNames(), (std::vector<std::string>{"documento", "imprime", "valor"}));

    // Two identical rows: only the one edited changes, only the one deleted goes.
    t.first();
    t.next();
    t.edit();
    t.fieldByName("valor").asInteger(8);
    t.post();  // written at once
    t.first();
    // The second twin now holds 8, so the first row is the one still at 7. An update or delete by
    // column values could not have told the twins apart before the edit.
    t.deleteRecord();
    EXPECT_FALSE(t.updatesPending());
    EXPECT_EQ(cheques(t), (std::vector<std::string>{"100/8", "300/5"}));

    ASSERT_TRUE(t.locate("DOCUMENTO", Variant("300")));
    EXPECT_EQ(t.fieldByName("valor").asInteger(), 5);
    EXPECT_FALSE(t.locate("documento", Variant("999")));
    // A failed locate leaves the cursor on the row it was on.
    EXPECT_EQ(t.fieldByName("documento").asString(), "300");

    // An inserted row can be edited and deleted in turn.
    t.append();
    t.fieldByName("documento").asString("400");
    t.fieldByName("imprime").asInteger(1);
    // The post must also learn the new row's identity, or the edit that follows could not address
    // it.
    t.post();
    t.edit();
    t.fieldByName("valor").asInteger(3);
    t.post();
    t.setFiltered(false);
    // Opening a table that is already open reads it again, now with document 200 included.
    t.open();
    EXPECT_EQ(cheques(t), (std::vector<std::string>{"100/8", "200/9", "300/5", "400/3"}));
    ASSERT_TRUE(t.locate("documento", Variant("400")));
    t.deleteRecord();
    t.open();
    EXPECT_EQ(t.recordCount(), 3);

    // A refused post writes nothing and stays in edit.
    t.beforePost = [](Query&) { throw SilentAbort(); };
    t.first();
    t.edit();
    t.fieldByName("valor").asInteger(1);
    EXPECT_THROW(t.post(), SilentAbort);
    EXPECT_EQ(t.state(), DatasetState::Edit);
    t.cancel();
    t.beforePost = nullptr;
    // Reads the stored rows again, so the 8 comes from the database and not from the cancelled
    // edit's buffer.
    t.open();
    EXPECT_EQ(t.fieldByName("valor").asInteger(), 8);

    // Text that is more than a plain name is refused when it is set, before any statement is run
    // with it.
    EXPECT_THROW(t.setTableName("work_cheque; drop table x"), Error);
    EXPECT_THROW(t.setIndexFieldNames("documento desc) --"), Error);
}

}  // namespace
}  // namespace darvo::db
