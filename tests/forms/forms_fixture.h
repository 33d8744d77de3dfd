#pragma once
// A small "Data_Base" for the form bases: the ERP's rights package and one table of banks, with a few rows.
#include <gtest/gtest.h>

#include <QTest>

#include "erp/db/demo.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/scripted/scripted_dialogs.h"

namespace darvo::fin::testing_forms {

class FormsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt needs its application object before the first widget is created.
        ui::ensureApplication();
        database.open(":memory:");
        database.executeScript(R"(
            CREATE TABLE darvo.demo_package_state (empresa NUMBER(6), no_insert NUMBER(1), no_update NUMBER(1),
                                                   no_delete NUMBER(1));
            INSERT INTO darvo.demo_package_state VALUES (1, 0, 0, 0);
            CREATE TABLE darvo.demo_sequence (name VARCHAR2(100) PRIMARY KEY, last_value NUMBER(18) NOT NULL,
                                              increment_by NUMBER(18) DEFAULT 1 NOT NULL);
            CREATE TABLE darvo_fin.banco_teste (codigo NUMBER(6) NOT NULL PRIMARY KEY, nome VARCHAR2(40),
                                                abertura DATE, saldo NUMBER(12,2), empresa NUMBER(6));
            INSERT INTO darvo_fin.banco_teste VALUES (1, 'Banco Sul', '2024-12-31', 100.5, 1);
            INSERT INTO darvo_fin.banco_teste VALUES (2, 'Caixa Norte', '2024-01-15', 20, 1);
            INSERT INTO darvo_fin.banco_teste VALUES (3, 'Banco D''Avila', '2024-06-01', 7, 1);
            INSERT INTO darvo_fin.banco_teste VALUES (4, 'Outra Empresa', '2024-06-01', 9, 2);
        )");
        demo::registerCorePackages(database);
    }
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    void TearDown() override { EXPECT_TRUE(dialogs.problems().empty()) << dialogs.problems().front(); }

    // The user's missing rights, as the ERP's package gives them (1 = missing).
    void direitos(int noInsert, int noUpdate, int noDelete) {
        db::Query q(database);
        // The rights are set by a function inside a SELECT, so opening the query is what makes the
        // call.
        q.sql().add("SELECT darvo.pkg_darvo.set_direitos(" + std::to_string(noInsert) + ", " + std::to_string(noUpdate) +
                    ", " + std::to_string(noDelete) + ") FROM DUAL");
        q.open();
    }
    // "codigo:nome" of every stored row, in key order.
    std::vector<std::string> stored() {
        // Reads through a query of its own, so changes still cached in a form's query do not
        // appear here.
        db::Query q(database);
        q.sql().add("select codigo, nome from darvo_fin.banco_teste order by codigo");
        std::vector<std::string> out;
        for (q.open(); !q.eof(); q.next()) out.push_back(q.field(0).asString() + ":" + q.field(1).asString());
        return out;
    }
    // A column of every row of a query, from its first row.
    static std::vector<std::string> column(db::Query& q, const char* field) {
        std::vector<std::string> out;
        // Moves the query's cursor and leaves it at the end; a test that needs a certain row
        // afterwards must go to it again.
        for (q.first(); !q.eof(); q.next()) out.push_back(q.fieldByName(field).asString());
        return out;
    }

    db::Database database{"Data_Base"};
    ui::ScriptedDialogs dialogs;
    // Holds a reference to dialogs, so it must be declared after it; members are destroyed in
    // reverse order and this one goes first.
    ui::ScopedDialogs scoped{dialogs};
};

}  // namespace darvo::fin::testing_forms
