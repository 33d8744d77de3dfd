// The embedded backend runs the library's Oracle statements: each construct through real statements, with other
// spellings, spacing, comments, nesting, several constructs at once, and constructs inside literals left alone.
#include <gtest/gtest.h>

#include <map>

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/sqlite/functions.h"
#include "platform/db/sqlite/translator.h"
#include "platform/errors.h"
#include "platform/values/clock.h"

namespace darvo::db {
namespace {

using Rows = std::vector<std::string>;

// Runs Oracle statements against an in-memory SQLite database and compares what comes back with
// Oracle's results. SetUp fills the tables and registers C++ functions that stand for packages and
// sequences; calls and sequences record what those functions were asked to do. A test sends its
// SQL through rows() for result sets, exec() for statements and blocks, or errorOf() for the
// message of a refusal. The last two tests need no database and call the script splitter and the
// mask functions directly.
class OracleSql : public ::testing::Test {
protected:
    void SetUp() override {
        database.open(":memory:");
        // The rownum tests count on titulo being filled in the order 5, 3, 9, 1. Row 3 has no
        // valor, row 1 has neither vencimento nor numero, and supplier 30 of row 1 is absent from
        // fornecedor; the Null and outer join cases use these gaps.
        database.executeScript(R"(
            CREATE TABLE darvo_fin.titulo (codigo NUMBER(6), fornecedor NUMBER(6), valor NUMBER(12,2),
                                           vencimento DATE, numero VARCHAR2(10));
            INSERT INTO darvo_fin.titulo VALUES (5, 10, 100.5, '2024-03-01 09:15:00', 'A-5');
            INSERT INTO darvo_fin.titulo VALUES (3, 20, NULL, '2024-03-05', 'A-3');
            INSERT INTO darvo_fin.titulo VALUES (9, 10, 0.1, '2024-03-10', 'B-9');
            INSERT INTO darvo_fin.titulo VALUES (1, 30, 7, NULL, NULL);
            CREATE TABLE darvo_mat.fornecedor (codigo NUMBER(6), razao_social VARCHAR2(40));
            INSERT INTO darvo_mat.fornecedor VALUES (10, 'Alfa'), (20, 'Beta');
            CREATE TABLE darvo_fin.agencia (codigo_banco NUMBER(3), codigo_agencia VARCHAR2(5), nome VARCHAR2(20));
            INSERT INTO darvo_fin.agencia VALUES (237, '0001', 'Centro');
            CREATE TABLE darvo.darvo_session (name VARCHAR2(40), c_value VARCHAR2(40), n_value NUMBER);
            INSERT INTO darvo.darvo_session VALUES ('*BDE*LANGUAGE', '2', 1), ('*bde*lower', 'x', 2);
            CREATE TABLE darvo_fin.log (codigo NUMBER, texto VARCHAR2(40));
            CREATE TABLE darvo_fis.t (x NUMBER); CREATE TABLE darvo_ven.t (x NUMBER); CREATE TABLE darvo_ger.t (x NUMBER);
            CREATE TABLE darvo_coop.t (x NUMBER);
            INSERT INTO darvo_fis.t VALUES (1); INSERT INTO darvo_ven.t VALUES (2); INSERT INTO darvo_ger.t VALUES (3);
            INSERT INTO darvo_coop.t VALUES (4);
        )");
        // Functions are registered under the full dotted name in lower case, and the statements
        // reach them in any spelling. The number is the count of arguments.
        database.createFunction("darvo.pkg_teste.constante", 0, [](std::span<const Variant>) { return Variant(5); });
        database.createFunction("darvo.pkg_teste.dobro", 1,
                                [](std::span<const Variant> a) { return Variant(static_cast<long long>(a[0].toInteger() * 2)); });
        // With -1 the function takes any number of arguments, so one registration serves grava
        // with and without a parameter. It records its first argument, or "()" when there is none.
        database.createFunction("darvo_fis.pkg_teste.grava", -1, [this](std::span<const Variant> a) {
            calls.push_back(a.empty() ? "()" : a[0].toString());
            return Variant();
        });
        // A sequence reaches this function as its name in text. A name not seen before starts at 0
        // in the map, so its first value is 1.
        database.createFunction("nextval", 1, [this](std::span<const Variant> a) {
            return Variant(static_cast<long long>(++sequences[a[0].toString()]));
        });
    }

    // Rows as "a|b|c" texts; parameters bound as text in their order.
    Rows rows(const std::string& sql, std::vector<Variant> params = {}) {
        Query q(database);
        q.sql().setText(sql);
        // Stops at the statement's own parameter count, so a test can pass one list to a whole
        // table of cases, some of which have no parameter.
        for (std::size_t i = 0; i < params.size() && i < q.paramCount(); ++i) q.param(i).setValue(params[i]);
        q.open();
        Rows out;
        for (; !q.eof(); q.next()) {
            std::string line;
            // Null reads as empty text: a row of 'x' and Null gives "x|".
            for (std::size_t i = 0; i < q.fieldCount(); ++i) line += (i ? "|" : "") + q.field(i).asString();
            out.push_back(line);
        }
        return out;
    }
    std::int64_t exec(const std::string& sql, std::vector<Variant> params = {}) {
        Query q(database);
        q.sql().setText(sql);
        // Unlike rows(), this has no check against the statement's parameter count, so pass no
        // more values than the statement has parameters.
        for (std::size_t i = 0; i < params.size(); ++i) q.param(i).setValue(params[i]);
        q.execSQL();
        return q.rowsAffected();
    }
    std::string errorOf(const std::string& sql) {
        try {
            Query q(database);
            q.sql().setText(sql);
            // Binds 1 to each parameter, so that the error reported is about the construct and not
            // about a missing value.
            for (std::size_t i = 0; i < q.paramCount(); ++i) q.param(i).asInteger(1);
            // The translator says whether the statement returns rows, which decides between open
            // and execSQL. It can refuse the statement itself; that error is caught here as well.
            if (sqlite::translate(sql).statements.front().returnsRows) q.open();
            else q.execSQL();
        } catch (const Error& e) {
            return e.what();
        }
        // Holds none of the words the tests search for, so a statement that wrongly succeeds fails
        // the test.
        return "no error";
    }

    Database database{"Oracle_Test"};
    std::vector<std::string> calls;
    std::map<std::string, int> sequences;
};

TEST_F(OracleSql, RunsStatementsThatNeedOnlyRenaming) {
    // The sum over the four schemas gives each its own digit: 1 + 2*10 + 3*100 + 4*1000 = 4321, so
    // a prefix leading to the wrong table t changes the result. In the MINUS case suppliers 10, 20
    // and 30 less 10 and 20 leave 30.
    struct Case {
        const char* sql;
        Rows expected;
    } cases[] = {
        {"select 1 from dual", {"1"}},
        {"SELECT Dummy FROM Dual", {"X"}},
        // Schema prefixes; the bare table name qualifies columns; explicit aliases still work.
        {"SELECT Nome FROM DARVO_Fin.Agencia\nWHERE Agencia.Codigo_Banco = 237  AND \nAgencia.Codigo_Agencia = '0001' ", {"Centro"}},
        {"select a.nome from darvo_fin.agencia a where a.codigo_banco = 237", {"Centro"}},
        {"select (select x from darvo_fis.t) + (select x from DARVO_VEN.T) * 10 + (select x from darvo_ger.t) * 100"
         " + (select x from Darvo_Coop.t) * 1000 from dual", {"4321"}},
        {"select t.codigo, fornecedor.razao_social from darvo_fin.titulo t, darvo_mat.fornecedor "
         "where fornecedor.codigo = t.fornecedor order by t.codigo", {"3|Beta", "5|Alfa", "9|Alfa"}},
        {"select titulo.codigo from darvo_fin.titulo left join darvo_mat.fornecedor on fornecedor.codigo = titulo.fornecedor "
         "where fornecedor.codigo is null", {"1"}},
        // Oracle's LIKE tells upper from lower case.
        {"select c_value from darvo.darvo_session where name like '*BDE*%' order by n_value", {"2"}},
        {"select count(*) from darvo.darvo_session where name like '*bde*%'", {"1"}},
        // MINUS is EXCEPT.
        {"select fornecedor from darvo_fin.titulo minus select codigo from darvo_mat.fornecedor", {"30"}},
        // Constructs inside literals, quoted names and comments stay as they are.
        {"select 'FROM DUAL rownum SYSDATE nvl( darvo.pkg_x.y :p ''' \"Texto\" from dual", {"FROM DUAL rownum SYSDATE nvl( darvo.pkg_x.y :p '"}},
        {"select /* rownum sysdate darvo_fin.x */ 2 -- nvl( :x\n from dual", {"2"}},
    };
    for (const auto& c : cases) EXPECT_EQ(rows(c.sql), c.expected) << c.sql;
}

TEST_F(OracleSql, SysdateReadsTheServerClockNotTheWorkstation) {
    // The two clocks differ by hours, so a SYSDATE taken from the workstation would show 11:00 and
    // not 14:30:15.
    FixedClock workstation(makeDateTime(2024, 3, 5, 11, 0, 0));
    database.setServerClock(makeDateTime(2024, 3, 5, 14, 30, 15));
    Query q(database);
    q.sql().add("SELECT SYSDATE \"Data\" FROM DUAL");
    q.open();
    // A quoted alias keeps its case in the field's name, while fieldByName finds it in either
    // case.
    EXPECT_EQ(q.field(0).name(), "Data");
    EXPECT_EQ(q.fieldByName("data").dataType(), FieldType::DateTime);
    EXPECT_EQ(q.fieldByName("Data").asDateTime(), makeDateTime(2024, 3, 5, 14, 30, 15));
    // Without its time of day the value prints as a bare date.
    EXPECT_EQ(rows("select trunc(Sysdate) from dual"), Rows{"05/03/2024"});
    // Row 3 falls due at midnight of the same day and so lies before 14:30:15; row 9 is due later,
    // and row 1 has no date to compare.
    EXPECT_EQ(rows("select codigo from darvo_fin.titulo where vencimento < sysdate order by 1"), (Rows{"3", "5"}));
    EXPECT_EQ(rows("select to_char(sysdate, 'DD/MM/YYYY HH24:MI:SS') from dual"), Rows{"05/03/2024 14:30:15"});
    // Takes the fixed time away again, after which SYSDATE no longer returns it.
    database.setServerClock(std::nullopt);
    EXPECT_NE(rows("select sysdate from dual"), Rows{"05/03/2024 14:30:15"});
}

TEST_F(OracleSql, NextvalCallsTheSequenceByItsFullName) {
    EXPECT_EQ(rows("SELECT DARVO_FIN.SQ_TRANSFERENCIA.NEXTVAL SEQUENCIAL FROM DUAL"), Rows{"1"});
    // Spaces around the dots and another case still name the same sequence, so its count goes on
    // to 2.
    EXPECT_EQ(rows("select darvo_fin . sq_transferencia . nextval from dual"), Rows{"2"});
    // A name without a schema is a sequence of its own and starts at 1.
    EXPECT_EQ(rows("select sq_local.NextVal n from dual"), Rows{"1"});
    EXPECT_EQ(sequences["darvo_fin.sq_transferencia"], 2);
    EXPECT_EQ(sequences["sq_local"], 1);
}

TEST_F(OracleSql, PackageFunctionsWithAndWithoutParentheses) {
    // Oracle lets a function without arguments be called by its bare name, which looks like a
    // column reference; the translation has to turn it into a call.
    EXPECT_EQ(rows("select darvo.pkg_teste.constante from dual"), Rows{"5"});
    EXPECT_EQ(rows("select DARVO.PKG_TESTE.CONSTANTE() c, darvo.pkg_teste.dobro(21) from dual"), Rows{"5|42"});
    EXPECT_EQ(rows("select codigo from darvo_fin.titulo\n WHERE CODIGO = DARVO.Pkg_Teste.Constante"), Rows{"5"});
    // Calls nest in both directions: the inner nvl turns Null into 1, dobro makes it 2, and the
    // outer nvl passes it on.
    EXPECT_EQ(rows("select nvl(darvo.pkg_teste.dobro(nvl(:x, 1)), 0) from dual", {Variant()}), Rows{"2"});
    // An unknown function is reported by its full dotted name, so the message leads back to the
    // statement.
    EXPECT_NE(errorOf("select darvo.pkg_nada.funcao from dual").find("darvo.pkg_nada.funcao"), std::string::npos);
}

TEST_F(OracleSql, RownumInTheSelectListNumbersTheRows) {
    Rows r = rows("Select /*PRG #8027*/ rownum, codigo from darvo_fin.titulo \n where codigo = :sequencial \n"
                  "   and (numero <> 'O' or numero is null) ", {Variant(9)});
    // Row 9 is stored third but numbered 1: the count covers the rows that pass the WHERE, not
    // their place in the table.
    EXPECT_EQ(r, Rows{"1|9"});
    // With no matching row there is no numbered row either; the result is empty and not a row with
    // 0 or Null.
    EXPECT_TRUE(rows("select rownum from darvo_fin.titulo where codigo = :c", {Variant(99)}).empty());
    EXPECT_EQ(rows("select rownum n from darvo_fin.titulo where fornecedor = 10"), (Rows{"1", "2"}));
}

// A number is given as a row passes the WHERE and stays with it through sorting: 5 and 9 get 1 and
// 2, and the descending order then shows 9|2 before 5|1. Numbers made in a subquery are plain
// values outside it, so r > 3 finds row 1 with number 4. Distinct keeps both rows of supplier 10,
// since their numbers differ.
TEST_F(OracleSql, RownumNumbersTheRowsInFetchOrderWhereverItStands) {
    // Rows 5, 3, 9, 1 in storage order.
    const std::pair<std::string, Rows> cases[] = {
        {"select codigo, rownum as n, numero from darvo_fin.titulo where fornecedor = 10", {"5|1|A-5", "9|2|B-9"}},
        {"select substr(codigo, 1, 1), rownum \"Linha\" from darvo_fin.titulo where fornecedor = 10", {"5|1", "9|2"}},
        {"select codigo, rownum from darvo_fin.titulo where rownum <= 3", {"5|1", "3|2", "9|3"}},
        {"select x.codigo, x.r from (select codigo, rownum r from darvo_fin.titulo) x where x.r > 3", {"1|4"}},
        {"select distinct rownum, fornecedor from darvo_fin.titulo where fornecedor = 10", {"1|10", "2|10"}},
        {"select rownum, rownum + 10 from darvo_fin.titulo where fornecedor = 20", {"1|11"}},
        {"select codigo, rownum from darvo_fin.titulo where fornecedor = 10 order by codigo desc", {"9|2", "5|1"}},
    };
    for (const auto& [sql, expected] : cases) EXPECT_EQ(rows(sql), expected) << sql;
}

TEST_F(OracleSql, RownumInWhereLimitsBeforeSorting) {
    // Rows 5, 3, 9, 1 in storage order: Oracle takes the first ones, then sorts them.
    struct Case {
        std::string sql;
        Rows expected;
    } cases[] = {
        {"select codigo from darvo_fin.titulo where rownum <= :qtde order by codigo", {"3", "5"}},
        {"select t.codigo from darvo_fin.titulo t where t.fornecedor = 10 and ROWNUM<=:qtde order by t.codigo desc", {"9", "5"}},
        {"select codigo, numero from darvo_fin.titulo where rownum <= :qtde and fornecedor <> 20 order by numero desc", {"9", "5"}},
        {"select codigo from darvo_fin.titulo where rownum < 3", {"5", "3"}},
        {"select codigo from darvo_fin.titulo where rownum = 1", {"5"}},
        {"select codigo from (select codigo from darvo_fin.titulo where rownum <= :qtde order by codigo) x order by codigo desc", {"5", "3"}},
    };
    // With a limit of 2 the first case takes rows 5 and 3 and sorts them into 3, 5; sorting first
    // would give 1, 3. Other conditions count before the limit: without supplier 20 the first two
    // rows are 5 and 9, which numero descending turns into 9, 5.
    for (const auto& c : cases) {
        Query q(database);
        q.sql().setText(c.sql);
        // Some cases have a literal limit and no parameter. The lookup by name ignores case.
        if (q.findParam("qtde")) q.paramByName("QTDE").asInteger(2);
        q.open();
        Rows got;
        for (; !q.eof(); q.next()) got.push_back(q.field(0).asString());
        EXPECT_EQ(got, c.expected) << c.sql;
    }
    // In Oracle this condition is never true: the first candidate is number 1, fails, and the next
    // one is number 1 again. The statement is refused with a message naming rownum.
    EXPECT_NE(errorOf("select codigo from darvo_fin.titulo where rownum > 2").find("rownum"), std::string::npos);
    // Under an OR, rownum is no longer a plain cap on the rows, because a row may also pass by the
    // other condition, so this is refused too.
    EXPECT_NE(errorOf("select codigo from darvo_fin.titulo where codigo = 1 or rownum <= 2").find("rownum"), std::string::npos);
}

// Covers the functions on columns, literals and Nulls. Number results read back without trailing
// zeros, and dates without a time print as day/month/year.
TEST_F(OracleSql, OracleFunctions) {
    // SUBSTR treats start 0 as 1 and counts a negative start from the end; it and LENGTH count
    // characters, not bytes, so 'ação' has length 4. TRUNC cuts towards zero, -3.7 to -3. TO_DATE
    // accepts other separators than the mask's. Midnight under HH is 12.
    struct Case {
        const char* sql;
        Rows expected;
    } cases[] = {
        {"select nvl(valor, 0), NVL(numero, '-') from darvo_fin.titulo where codigo = 3", {"0|A-3"}},
        {"select nvl(valor, 0), NVL(numero, '-') from darvo_fin.titulo where codigo = 1", {"7|-"}},
        {"select trunc(vencimento) from darvo_fin.titulo where codigo = 5", {"01/03/2024"}},
        {"select codigo from darvo_fin.titulo where trunc(vencimento) = to_date('01/03/2024', 'DD/MM/YYYY')", {"5"}},
        {"select trunc(12.987, 1), trunc(-3.7) from dual", {"12.9|-3"}},
        {"select substr('abcdef', 0, 2), substr('abcdef', -3), substr('ação', 2, 2), length('ação') from dual", {"ab|def|çã|4"}},
        {"select nvl(substr('abc', 5), 'vazio') from dual", {"vazio"}},
        {"select to_date('31/12/2024', 'DD-MM-YYYY') from dual", {"31/12/2024"}},
        {"select to_date('2024.01.02 13:14:15', 'YYYY-MM-DD HH24:MI:SS') from dual", {"02/01/2024 13:14:15"}},
        {"select to_char(vencimento, 'DD'), to_char(vencimento, 'YYYYMMDD') from darvo_fin.titulo where codigo = 9", {"10|20240310"}},
        {"select to_char(t.vencimento, 'dd/mm/yyyy hh24:mi:ss'), TO_CHAR(t.vencimento,'YYYY-MM') from darvo_fin.titulo t where codigo = 5",
         {"01/03/2024 09:15:00|2024-03"}},
        {"select to_char(vencimento, 'YYYYMMDD') || 'x', to_char(vencimento, 'DD MON YYYY') from darvo_fin.titulo where codigo = 1", {"x|"}},
        {"select to_char(vencimento, 'HH'), to_char(vencimento, 'YY'), to_char(vencimento, 'MON') from darvo_fin.titulo where codigo = 9",
         {"12|24|MAR"}},
        {"select to_char(5, '990.00'), to_char(-1234.5, 'FM9G990D00'), to_char(7, 'FM0000') from dual", {"   5.00|-1,234.50|0007"}},
        {"select decode(fornecedor, 10, 'dez', 20, 'vinte', 'outro') from darvo_fin.titulo order by codigo", {"outro", "vinte", "dez", "dez"}},
        {"select lpad('7', 3, '0'), rpad('ab', 4, '.') from dual", {"007|ab.."}},
        {"select upper('ação'), lower('ÇÃO x') from dual", {"AÇÃO|ção x"}},
        {"select add_months(to_date('31/01/2024', 'DD/MM/YYYY'), 1), last_day(vencimento) from darvo_fin.titulo "
         "where codigo = 9", {"29/02/2024|31/03/2024"}},
    };
    // In '990.00' the 5 gets one column for the sign and two blanks for the unused nines, "
    // 5.00"; FM removes that padding. A month added to 31 January ends on 29 February, as 2024 is
    // a leap year.
    for (const auto& c : cases) EXPECT_EQ(rows(c.sql), c.expected) << c.sql;
    const std::string control =
        "SELECT to_char((To_number(:a) + To_number(:b)) * To_number(:c), 'FM999999999999000000000000000000') retorno FROM dual";
    const std::string remessa = "select nvl((max(substr(numero, length(numero) - 1, 2)) + 1), 0) remessa from darvo_fin.titulo "
                                "where trunc(vencimento) >= :data";
    // The control number of the Unibanco layout: exact 64-bit arithmetic, at least 18 digits.
    EXPECT_EQ(rows(control, {Variant("123456789012345678"), Variant("1234567890123"), Variant("7")}),
              Rows{"864206165061650607"});
    // The 6 is filled up to the mask's eighteen zeros, while the nines in front print nothing
    // under FM.
    EXPECT_EQ(rows(control, {Variant("5"), Variant("1"), Variant("1")}), Rows{"000000000000000006"});
    // The date leaves rows 3 and 9: row 5 is due earlier and row 1 has no date. The last two
    // characters of A-3 and B-9 are "-3" and "-9".
    EXPECT_EQ(rows(remessa, {Variant(makeDate(2024, 3, 5))}), Rows{"-8"});  // text maximum of "-3" and "-9", plus 1
    // A column's numeric date mask is formatted by the engine, not by a call into the library per row.
    EXPECT_NE(sqlite::translate("select to_char(t.vencimento, 'YYYYMMDD') from darvo_fin.titulo t")
                  .statements.front().sql.find("strftime('%Y%m%d', t.vencimento)"),
              std::string::npos);
    // The text fits the mask but day 32 does not exist, so it must fail and not roll over into
    // February.
    EXPECT_NE(errorOf("select to_date('32/01/2024', 'DD/MM/YYYY') from dual").find("TO_DATE"), std::string::npos);
    // Digits followed by a letter are an error that quotes the text; SQLite's own cast would
    // quietly give 12.
    EXPECT_NE(errorOf("select to_number('12a') from dual").find("12a"), std::string::npos);
}

// In SQLite one Null operand makes the whole concatenation Null, whereas Oracle treats it as empty
// text. Row 1, without numero, must give " / 1". When all the parts are Null the result is Null
// again, which is why the nvl case yields 'nulo'.
TEST_F(OracleSql, ConcatenationSkipsNullsAsOracleDoes) {
    struct Case {
        const char* sql;
        Rows expected;
    } cases[] = {
        {"select numero || ' / ' || codigo from darvo_fin.titulo where codigo in (1, 5) order by codigo", {" / 1", "A-5 / 5"}},
        {"select nvl(numero || numero, 'nulo') from darvo_fin.titulo where codigo = 1", {"nulo"}},  // '' is Null
        {"select t.numero||upper(f.razao_social)||(t.codigo || '') from darvo_fin.titulo t, darvo_mat.fornecedor f "
         "where f.codigo = t.fornecedor and t.codigo = 3", {"A-3BETA3"}},
        {"select 'a ''||'' b' || :p from dual", {"a '||' b"}},
    };
    // The Null goes to each case, but rows() binds it only where the statement has :p.
    for (const auto& c : cases) EXPECT_EQ(rows(c.sql, {Variant()}), c.expected) << c.sql;
    // The pattern has to be joined before LIKE compares: 'A', '-' and '%' make 'A-%', which
    // matches A-5 and A-3.
    EXPECT_EQ(rows("select count(*) from darvo_fin.titulo where numero like 'A' || :p || '%'", {Variant("-")}), Rows{"2"});
}

TEST_F(OracleSql, PlsqlBlocksRunTheirStatementsInOrder) {
    exec("BEGIN DARVO_FIS.PKG_TESTE.GRAVA(:empresa); END;", {Variant(3)});
    exec("BEGIN\n  DARVO_FIS.PKG_TESTE.grava;\nEND;\n");
    // Two statements share this block; the DELETE has no FROM, as Oracle allows.
    exec("BEGIN  darvo_fis.pkg_teste.grava;  DELETE DARVO_FIN.LOG;END;");
    EXPECT_EQ(calls, (std::vector<std::string>{"3", "()", "()"}));
    // Opened here so that the COMMIT inside the block has a transaction to end.
    database.startTransaction();
    // The semicolon in the message is part of a bound value and must not split the block.
    exec("Begin \n INSERT INTO DARVO_FIN.LOG(CODIGO, TEXTO) \n VALUES (:SEQUENCIAL, :MENSAGEM); \n COMMIT; \nEnd; ",
         {Variant(7), Variant("falta banco; conta")});
    EXPECT_FALSE(database.inTransaction());  // the block's COMMIT committed the open transaction
    EXPECT_EQ(rows("select codigo, texto from darvo_fin.log"), Rows{"7|falta banco; conta"});
    exec("begin null; end;");
    // A block may hold a plain run of statements. Branches, nested blocks and declarations are
    // refused with the construct named, and none of them is skipped silently.
    EXPECT_NE(errorOf("BEGIN IF 1 = 1 THEN NULL; END IF; END;").find("PL/SQL IF"), std::string::npos);
    EXPECT_NE(errorOf("BEGIN BEGIN NULL; END; END;").find("nested PL/SQL block"), std::string::npos);
    EXPECT_NE(errorOf("DECLARE x NUMBER; BEGIN NULL; END;").find("DECLARE"), std::string::npos);
}

TEST_F(OracleSql, StatementsOracleRunsWithoutComplaint) {
    EXPECT_EQ(exec("delete darvo_fin.titulo where codigo = 9"), 1);
    // The row deleted just before leaves three of the four, and a comment in place of the missing
    // FROM does no harm.
    EXPECT_EQ(exec("DELETE  /* all */ DARVO_FIN.TITULO"), 3);
    // The count must be 1, DUAL's only row, because this statement serves as an update that
    // changes nothing yet still reports a row.
    EXPECT_EQ(exec("UPDATE DUAL SET DUMMY = DUMMY"), 1);
    EXPECT_EQ(exec("SET ROLE DARVO_USER IDENTIFIED BY ABCDEFGHIJKLMNOPQRSTUVWXYZ012"), 0);
    EXPECT_EQ(exec("commit"), 0);  // no transaction open: nothing to do
    EXPECT_EQ(exec("ROLLBACK WORK"), 0);
    EXPECT_EQ(exec("truncate table darvo_fin.log"), 0);
    // Accepting SET ROLE does not mean accepting each SET: this one is refused by name.
    EXPECT_NE(errorOf("SET TRANSACTION READ ONLY").find("SET TRANSACTION"), std::string::npos);
}

TEST_F(OracleSql, EmptyTextIsNull) {
    // Empty text arrives once as a bound value and once as a literal, and both must be stored as
    // Null for the count to be 2.
    exec("insert into darvo_fin.log (codigo, texto) values (:c, :t)", {Variant(1), Variant("")});
    exec("insert into darvo_fin.log (codigo, texto) values (2, '')");
    EXPECT_EQ(rows("select count(*) from darvo_fin.log where texto is null"), Rows{"2"});
    EXPECT_EQ(rows("select NVL(:VALOR, 0) from dual", {Variant("")}), Rows{"0"});
    // 150 cents arrive as the number 1.5, not as text with two decimals.
    EXPECT_EQ(rows("select NVL(:VALOR, 0) from dual", {Variant(Money::fromCents(150))}), Rows{"1.5"});
    // Comparing with '' is comparing with Null, which is never true, so even row 1 with its Null
    // numero is not counted.
    EXPECT_EQ(rows("select count(*) from darvo_fin.titulo where numero = ''"), Rows{"0"});
}

TEST_F(OracleSql, DdlInTheUsersOwnSchemaCommitsLikeOracle) {
    exec("CREATE table work_cheque (documento VARCHAR2(10) not null, nominal VARCHAR2(40), valor NUMBER(12,2) not null,"
         " imprime NUMBER(1), DATA date)");
    exec("CREATE INDEX AK_WORK_CHEQUE_DOCUMENTO ON WORK_CHEQUE(DOCUMENTO) ");
    database.startTransaction();
    exec("insert into work_cheque values ('-', 'Fulano', 10.25, 1, :d)", {Variant(makeDate(2024, 5, 6))});
    // The implicit commit also keeps the row inserted just before, which the query below reads
    // back.
    exec("CREATE TABLE work_outra (x NUMBER)");  // Oracle commits before DDL
    EXPECT_FALSE(database.inTransaction());
    Query q(database);
    q.sql().add("select * from work_cheque");
    q.open();
    EXPECT_EQ(q.fieldByName("documento").dataType(), FieldType::String);
    // Type and size come from the declaration: VARCHAR2(10) gives text of size 10, and NUMBER(1),
    // without decimals, gives an integer.
    EXPECT_EQ(q.fieldByName("documento").size(), 10u);
    EXPECT_EQ(q.fieldByName("valor").asMoney(), Money::fromCents(1025));
    EXPECT_EQ(q.fieldByName("imprime").dataType(), FieldType::Integer);
    EXPECT_EQ(q.fieldByName("data").asDate(), makeDate(2024, 5, 6));
    // SQLite refuses to drop a table while a statement is still reading from it, so the query is
    // closed first.
    q.close();
    exec("DROP table work_cheque");
    EXPECT_NE(errorOf("select * from work_cheque").find("work_cheque"), std::string::npos);
}

TEST_F(OracleSql, ConstructsTheBackendCannotRunAreNamed) {
    // The second text is what the message must contain, so that whoever reads the error knows
    // which construct to rewrite. SQLite would accept some of these itself, such as the empty IN
    // list, which Oracle rejects; the translator has to stop them.
    struct Case {
        const char* sql;
        const char* construct;
    } cases[] = {
        {"select t.codigo from darvo_fin.titulo t, darvo_mat.fornecedor f where f.codigo(+) = t.fornecedor", "(+) outer join"},
        {"select codigo from darvo_fin.titulo connect by prior codigo = fornecedor", "CONNECT BY"},
        {"select codigo from darvo_fin.titulo for update", "FOR UPDATE"},
        {"merge into darvo_fin.log l using dual on (1 = 1) when matched then update set texto = 'x'", "MERGE"},
        {"select x from t@remoto", "database link"},
        {"select darvo.a.b.c from dual", "more than three parts"},
        {"update darvo_fin.log set texto = 'x' returning codigo into :c", "RETURNING"},
        {"select 1 from dual; select 2 from dual", "one statement"},
        {"update darvo_fin.log set texto = 'x' where codigo in ( )", "empty IN list"},
    };
    // Asks for the error a second time to show it when the check fails; "no error" there means the
    // statement ran.
    for (const auto& c : cases) EXPECT_NE(errorOf(c.sql).find(c.construct), std::string::npos) << c.sql << ": " << errorOf(c.sql);
}

TEST_F(OracleSql, SeveralConstructsInOneStatement) {
    // On 6 March at 8:00 rows 5 and 3 are past due, row 9 is not, and row 1 has no date, so the
    // limit of 5 cuts nothing.
    database.setServerClock(makeDateTime(2024, 3, 6, 8, 0, 0));
    Rows r = rows("SELECT t.codigo, rownum, NVL(t.valor,0) valor, darvo.pkg_teste.constante k, trunc(SYSDATE) hoje,\n"
                  "       DARVO_FIN.SQ_X.NEXTVAL seq, fornecedor.razao_social\n"
                  "  FROM darvo_fin.titulo t LEFT JOIN darvo_mat.fornecedor ON fornecedor.codigo = t.fornecedor\n"
                  " WHERE t.vencimento < sysdate AND rownum <= :n ORDER BY t.codigo",
                  {Variant(5)});
    // Row 5 is fetched first and takes rownum 1 and sequence value 1, row 3 takes 2 and 2; only
    // then does ORDER BY put 3 in front. Row 3's missing valor shows as 0.
    EXPECT_EQ(r, (Rows{"3|2|0|5|06/03/2024|2|Beta", "5|1|100.5|5|06/03/2024|1|Alfa"}));
}

TEST(ScriptSplit, KeepsBlocksAndTriggerBodiesWhole) {
    // Semicolons in a comment, in a literal and inside a trigger or block do not separate
    // statements. The comment at the end holds no statement and adds no fifth part.
    auto parts = sqlite::splitScript(
        "create table a (x number); -- one; two\n"
        "insert into a values (';');\n"
        "create trigger t after insert on a begin update a set x = case when 1 = 1 then 2 end; delete from a; end;\n"
        "BEGIN darvo.p; END;\n/* trailing; */");
    ASSERT_EQ(parts.size(), 4u);
    // The END closing the CASE comes before the second statement of the trigger. Taken for the end
    // of the body, it would cut the trigger there.
    EXPECT_NE(parts[2].find("delete from a; end"), std::string::npos);
    EXPECT_NE(parts[3].find("END"), std::string::npos);
}

TEST(NumberAndDateMasks, FormatLikeOracle) {
    // A mask without FM reserves a column for the sign, so 0 under "999" takes four places, and
    // 12345, which does not fit, fills the same four with #. A nine before the point prints no
    // leading zero: 50 cents give ".50" after four blanks. FM also drops unused nines after the
    // point, 2.5 and not 2.5000.
    struct Case {
        Variant value;
        const char* mask;
        const char* expected;
    } cases[] = {
        {Variant(0), "999", "   0"},
        {Variant(Money::fromCents(50)), "999.99", "    .50"},
        {Variant(1234567), "9,999,999", " 1,234,567"},
        {Variant(12345), "999", "####"},
        {Variant(-42), "FM000", "-042"},
        {Variant(2.5), "FM990.9999", "2.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(sqlite::formatNumberMask(c.value, c.mask), c.expected) << c.mask;
    // One-digit days and months are accepted when a separator ends them, and the two-digit year 24
    // becomes 2024.
    EXPECT_EQ(sqlite::parseDateMask("5/3/24", "DD-MM-RR"), makeDateTime(2024, 3, 5, 0, 0, 0));
    // With no separators the mask's widths alone divide the digits: 05, 03, 2024.
    EXPECT_EQ(sqlite::parseDateMask("05032024", "DDMMYYYY"), makeDateTime(2024, 3, 5, 0, 0, 0));
    // HH is the twelve-hour form, so 15 prints as 03 and PM carries the rest.
    EXPECT_EQ(sqlite::formatDateMask(makeDateTime(2024, 3, 5, 15, 4, 5), "YYYY-MM-DD HH:MI:SS PM"), "2024-03-05 03:04:05 PM");
    // Text left over after the mask is used up is an error, even when the date before it is
    // complete.
    EXPECT_THROW(sqlite::parseDateMask("05/03/2024 x", "DD/MM/YYYY"), Error);
}

}  // namespace
}  // namespace darvo::db
