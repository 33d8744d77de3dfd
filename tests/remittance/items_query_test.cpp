// The host's items query over the demo view: a batch of any size must stream, so the engine has to run each side
// of the view's union in place. A column whose type differs between the two sides (a bare NULL or constant on the
// transfer side) makes it copy every row of the union into a co-routine first, at a third of the speed.
#include <sqlite3.h>

#include <string>
#include <vector>

#include "remessa_fixture.h"
#include "platform/db/sqlite/connection.h"
#include "platform/db/sqlite/translator.h"

namespace darvo::testing {
namespace {

class ItemsQuery : public RemessaFixture {};

std::vector<std::string> queryPlan(sqlite3* handle, const std::string& oracleSql) {
    const auto plan = db::sqlite::translate(oracleSql);
    sqlite3_stmt* statement = nullptr;
    const std::string sql = "EXPLAIN QUERY PLAN " + plan.statements.front().sql;
    EXPECT_EQ(sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(handle);
    std::vector<std::string> details;
    while (statement && sqlite3_step(statement) == SQLITE_ROW)
        details.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 3)));
    sqlite3_finalize(statement);
    return details;
}

TEST_F(ItemsQuery, RunsEachSideOfTheItemsViewInPlace) {
    const std::vector<std::string> details = queryPlan(db::sqlite::handleOf(database), form->SQL_Arquivo);
    ASSERT_FALSE(details.empty());
    bool union_ = false;
    for (const std::string& d : details) {
        EXPECT_EQ(d.find("CO-ROUTINE"), std::string::npos) << d;
        EXPECT_EQ(d.find("MATERIALIZE"), std::string::npos) << d;
        union_ = union_ || d == "UNION ALL";
    }
    EXPECT_TRUE(union_) << "both sides of the view are in the plan";
}

}  // namespace
}  // namespace darvo::testing
