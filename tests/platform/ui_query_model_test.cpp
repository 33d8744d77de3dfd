// The grid model over a query: rows read as the view asks, display, and what the grid reports to its form.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QTest>

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/query_model.h"
#include "platform/ui/scripted/scripted_dialogs.h"

namespace darvo::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Gives each test its own in-memory database of 600 accounts and an open query ordered by code.
// Row r therefore holds code r + 1 and a balance of (r + 1) * 1000.5; row 1, code 2, has its
// balance and date set to null.
class QueryModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureApplication(); }
    void SetUp() override {
        database.open(":memory:");
        // The recursive part adds rows while i < 600, so its last step turns 599 into 600. That is
        // more than one fetch batch, which the paging checks depend on.
        database.executeScript(R"(
            CREATE TABLE darvo_fin.conta (codigo NUMBER(6) NOT NULL, nome VARCHAR2(20), saldo NUMBER(12,2), aberta DATE);
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600)
            INSERT INTO darvo_fin.conta SELECT i, 'Conta ' || i, i * 1000.5, '2024-01-15' FROM n;
            UPDATE darvo_fin.conta SET saldo = NULL, aberta = NULL WHERE codigo = 2;
        )");
        query.sql().add("select codigo, nome, saldo, aberta from darvo_fin.conta order by codigo");
        query.open();
    }
    QString text(const QueryModel& m, int row, int column) {
        return m.data(m.index(row, column), Qt::DisplayRole).toString();
    }

    // Must stay above `query`: members are built in this order and destroyed in reverse, so the
    // query finds a live database at both ends.
    db::Database database{"Grid_Base"};
    db::Query query{database};
};

TEST_F(QueryModelTest, ReadsRowsAsTheViewAsksAndShowsThem) {
    QueryModel model(query);
    EXPECT_EQ(model.columnCount(), 4);
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "saldo");
    EXPECT_TRUE(model.headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    // Creating the model reads no rows. One fetchMore brings in a batch of kBatch, and fetchAll
    // reads on to the end, after which canFetchMore turns false.
    EXPECT_EQ(model.rowCount(), 0);
    ASSERT_TRUE(model.canFetchMore({}));
    model.fetchMore({});
    EXPECT_EQ(model.rowCount(), QueryModel::kBatch);
    model.fetchAll();
    EXPECT_EQ(model.rowCount(), 600);
    EXPECT_FALSE(model.canFetchMore({}));

    EXPECT_EQ(text(model, 0, 0), "1");
    EXPECT_EQ(text(model, 0, 1), "Conta 1");
    EXPECT_EQ(text(model, 0, 2), "1000,5");
    EXPECT_EQ(text(model, 0, 3), "15/01/2024");
    EXPECT_EQ(text(model, 1, 2), "");  // Null
    EXPECT_EQ(text(model, 1, 3), "");
    // The field name is matched regardless of case. Row 599 holds 600 * 1000.5 = 600300, which the
    // mask shows as "600.300,00"; without a mask, row 0 read "1000,5".
    model.setDisplayFormat("SALDO", "##,###,##0.00");
    EXPECT_EQ(text(model, 599, 2), "600.300,00");
    // The role's value may carry vertical flags too, so the mask keeps only the horizontal part
    // for the comparison.
    EXPECT_EQ(model.data(model.index(0, 2), Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(model.data(model.index(0, 1), Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
}

TEST_F(QueryModelTest, LocatePositionsTheQueryAndRefreshFollowsANewStatement) {
    QueryModel model(query);
    model.fetchMore({});
    ASSERT_TRUE(model.locate(299));  // beyond what was read: the rest is read first
    EXPECT_EQ(query.fieldByName("codigo").asInteger(), 300);
    ASSERT_TRUE(model.locate(3));
    EXPECT_EQ(query.fieldByName("nome").asString(), "Conta 4");
    // Valid rows are 0 to 599, so 600 is one past the end. Both refusals return false and do not
    // throw.
    EXPECT_FALSE(model.locate(600));
    EXPECT_FALSE(model.locate(-1));

    query.close();
    // refresh() takes the columns and rows anew from the query. On a closed query that leaves none
    // of either, and locate(0) fails.
    model.refresh();
    EXPECT_EQ(model.columnCount(), 0);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.locate(0));
    // Only codes 599 and 600 pass the condition, and the descending order puts 600 in row 0.
    query.sql().setText("select nome from darvo_fin.conta where codigo > 598 order by codigo desc");
    query.open();
    model.refresh();
    model.fetchAll();
    EXPECT_EQ(model.columnCount(), 1);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(text(model, 0, 0), "Conta 600");
}

TEST_F(QueryModelTest, GridReportsTitleClickAndDoubleClickToItsForm) {
    ScriptedDialogs script;
    ScopedDialogs use(script);
    QueryGrid grid(query);
    grid.resize(600, 400);
    grid.show();
    // The clicks below use pixel positions, which are dependable only once the window is on screen
    // and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    EXPECT_GT(grid.model().rowCount(), 0);  // the view fetched its first rows

    std::vector<std::string> titles;
    grid.OnTitleClick = [&](const std::string& field) {
        titles.push_back(field);
        if (field == "aberta") throw Error("Erro no filtro!");
    };
    QHeaderView* header = grid.horizontalHeader();
    // Clicks 5 pixels inside the section's left edge at half the header's height. The section's
    // position is taken relative to the viewport, so scrolling is accounted for.
    auto clickTitle = [&](int section) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
    };
    clickTitle(1);
    script.expectMessage(MessageKind::Error, "Erro no filtro!");  // the handler's error stays inside the grid
    clickTitle(3);
    EXPECT_THAT(titles, ElementsAre("nome", "aberta"));

    std::vector<std::int64_t> codes;
    // Reads the code from the query, not from the grid, which shows that the query already stands
    // on the clicked row when the handler runs: row 2 gives code 3.
    grid.OnDblClick = [&] { codes.push_back(query.fieldByName("codigo").asInteger()); };
    const QRect cell = grid.visualRect(grid.model().index(2, 1));
    // A person's double click starts with a press on the row.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_THAT(codes, ElementsAre(3));
    EXPECT_EQ(grid.currentRowIndex(), 2);
    EXPECT_THAT(script.problems(), IsEmpty());
}

}  // namespace
}  // namespace darvo::ui

namespace darvo::ui {
namespace {

TEST_F(QueryModelTest, MultiSelectGivesTheSelectedRowsKeys) {
    QueryGrid grid(query);
    EXPECT_EQ(grid.selectionMode(), QAbstractItemView::SingleSelection);
    grid.setMultiSelect(true);
    // Selecting all must first read the rest of the query, or the count would stop at the rows
    // fetched so far.
    grid.selectAllRows();  // every row, also those not read yet
    EXPECT_EQ(grid.selectedRowIndexes().size(), 600u);
    grid.clearSelection();
    // Row 4 is selected before row 1, yet the keys come back in row order: 2, then 5.
    for (int row : {4, 1}) grid.selectionModel()->select(grid.model().index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const std::vector<Variant> keys = grid.selectedKeys("CODIGO");
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].toInteger(), 2);
    EXPECT_EQ(keys[1].toInteger(), 5);
    EXPECT_THROW(grid.selectedKeys("nada"), Error);
}

TEST_F(QueryModelTest, DataAwareEditTypesIntoItsFieldAndShowsItsFormat) {
    db::Query cached(database);
    // The edit stays in the query's cached updates and is dropped by cancel(), so nothing here has
    // to reach the table.
    cached.setCachedUpdates(true);
    cached.setDisplayFormat("saldo", "##,###,##0.00");
    cached.sql().add("select codigo, nome, saldo from darvo_fin.conta where codigo = 3");
    cached.open();
    DBEdit saldo, nome;
    saldo.setDataSource(&cached, "saldo");
    nome.setDataSource(&cached, "nome");
    // Code 3 has 3 * 1000.5 = 3001.5, shown through the display format set on the query.
    EXPECT_EQ(saldo.text().toStdString(), "3.001,50");
    int enters = 0, exits = 0;
    nome.OnEnter = [&] { ++enters; };
    nome.OnExit = [&] { ++exits; };
    // A single key is enough to put the dataset into Edit state and carry the text into the field,
    // without leaving the control.
    QTest::keyClicks(&nome, "!");
    EXPECT_EQ(cached.state(), db::DatasetState::Edit);
    EXPECT_EQ(cached.fieldByName("nome").asString(), "Conta 3!");
    // Selecting the text first makes the typed amount replace the old one. The dot is read as a
    // thousands separator and the comma as the decimal mark.
    saldo.selectAll();
    QTest::keyClicks(&saldo, "1.234,5");
    EXPECT_EQ(cached.fieldByName("saldo").asMoney(), *Money::parse("1234.5"));
    cached.cancel();
    // Shows the field's value again after the cancel. With the edit read-only, the key that
    // follows must not start another edit, so the state stays Browse.
    nome.load();
    nome.setReadOnly(true);
    QTest::keyClicks(&nome, "x");
    EXPECT_EQ(cached.state(), db::DatasetState::Browse);
    nome.setColor(Qt::lightGray);
    EXPECT_EQ(nome.color(), QColor(Qt::lightGray));
    // Focus events sent by hand reach the widget at once and need neither a visible window nor
    // real keyboard focus.
    QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
    QApplication::sendEvent(&nome, &in);
    QApplication::sendEvent(&nome, &out);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace darvo::ui
