// The four CNAB 240 returns end to end through their entry points, on the demo batch 4501 (items 450101 to
// 450109 open, 450110 already applied). One table of cases per reading; Banco do Brasil reads as the generic one,
// so the generic table runs through both entry points.
#include <gtest/gtest.h>

#include "cnab240_lines.h"
#include "return_fixture.h"

namespace darvo::testing {
namespace {

using cnab240::Detalhe;
using cnab240::headerLote;
using cnab240::Linha;
using cnab240::trailerLote;

using Entry = void (*)(host::TF_Processar_Retorno**);

// The columns a case states; a column it leaves out is not checked.
using Expected = std::map<std::string, std::string>;

// One row of a case table: the lines between the file's header and trailer, and the rows the run
// must list, in list order. An empty linhas makes a file of just a header and a trailer, for which
// rows is empty too. The order of the fields matters, because the tables fill them by position.
struct Case {
    const char* name;
    std::vector<Linha> linhas;
    std::vector<Expected> rows;
};

// The date the tables expect where a case leaves the dates of its Detalhe at their defaults. A
// case that sets a date states the expected one itself, as 14032025 giving 14/03/2025.
const char* const kHoje = "17/03/2025";
// 30 characters: listed cut to 26.
const char* const kNomeLongo = "GRAFICA HORIZONTE COMERCIAL SA";
// A bar code of bank 356: agency 4501 in 38-41 and account 0012345 in 42-48.
const char* const kBarras356 = "35690000000000000000450100123450000000000001";
// A bar code that does not begin with 356. The row shows its first three digits, 826, as BANCO and
// leaves the agency and account blank, where kBarras356 gives 4501 and 12345.
const char* const kBarrasAgua = "82690000000884000970000000450107202503170001";

// Drives a table of cases through one entry point. ReturnFixture supplies the form, the file
// writing, the run and the listed rows; this class adds the checks that hold for every successful
// CNAB 240 run, so a case states just its lines and rows.
class Cnab240ReturnTest : public ReturnFixture {
protected:
    // Runs every case through the entry point: the rows, and a run that writes nothing, is a payment
    // confirmation and always enables the button.
    void runCases(Entry entry, const std::vector<Case>& cases, std::string_view banco = "756") {
        // The cases share one form and one demo database. The row count checked after each run
        // would show rows left over from the case before, and the check on changes() keeps the
        // items open for the next case.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // The button and the kind start at the opposite of what is expected, false and 1, so
            // the checks below pass only if this run set them to true and 0. Without this, the
            // second case would pass on what the first one left behind.
            form_->b_processa.Enabled = false;
            form_->Tipo_Retorno = 1;
            // Taken after the form is set up and just before the run, so the comparison below
            // covers the run and not the preparation.
            const std::int64_t before = changes();
            // The bank passed here goes to arquivo, which builds the file around the case's lines.
            // The batch headers and details carry their own bank, so a table for another bank has
            // to give it there as well.
            run(entry, writeFile(cnab240::arquivo(c.linhas, banco)));
            EXPECT_EQ(changes(), before) << "a return run wrote to the database";
            EXPECT_EQ(form_->Tipo_Retorno, 0);
            EXPECT_EQ(form_->Label8.Caption, "Confirmação de Pagamentos");
            EXPECT_TRUE(form_->b_processa.Enabled);
            // Comes last because a wrong row count leaves expectRows by a fatal check. That return
            // ends just the helper, so the loop still goes on to the remaining cases.
            expectRows(c.rows);
        }
    }

    // Compares the listing with the expected rows by position. The number of rows must be exact,
    // while within a row just the stated columns are compared, so a case can stay short and name
    // what it is about.
    void expectRows(const std::vector<Expected>& expected) {
        // With no expected rows there is no first row to stand on, so the position is left
        // unchecked. recNo counts from 0 here.
        if (!expected.empty()) {
            EXPECT_EQ(form_->Q_Retorno.recNo(), 0) << "the result stands on its first row";
        }
        // The position is checked above, before rows() goes through the result, so the listing
        // cannot influence that check.
        auto listed = rows();
        // Fatal on purpose: the loop below indexes listed by the expected count and would run past
        // its end if fewer rows came back.
        ASSERT_EQ(listed.size(), expected.size());
        // The message adds the row index, from 0, and the column, since one case can compare
        // dozens of values. The index is not the ID: in the document number case index 2 is the
        // row with ID 7.
        for (std::size_t i = 0; i < expected.size(); ++i)
            for (const auto& [column, value] : expected[i]) EXPECT_EQ(listed[i][column], value) << "row " << i << ", " << column;
    }
};

// ---- generic reading (and Banco do Brasil's)

std::vector<Case> casosGenericos() {
    return {
        {"account credits: only IR1 decides; a segment B neither counts nor is listed; the same item twice",
         {headerLote("01"),
          Detalhe{.documento = "D450101", .codigos = {"00", "BD"}},
          Detalhe{.segmento = 'B'},
          Detalhe{.documento = "D450102", .codigos = {"BD", "00"}},
          Detalhe{.segmento = 'B'},
          Detalhe{.documento = "D450103", .codigos = {"AG", "00"}},
          Detalhe{.documento = "D450101", .efetiva = "00000000"},
          Detalhe{.documento = "D450102", .efetiva = "        "},
          trailerLote()},
         {{{"ID", "1"}, {"SITUACAO", "OK"}, {"AGENDAMENTO", "0"}, {"DATA_PAGAMENTO", kHoje}, {"NUMERO_PAGAMENTO", "450101"},
           {"FORMA_PAGAMENTO", "1"}, {"IR1", "00"}, {"IR2", "BD"}},
          {{"ID", "2"}, {"SITUACAO", "OK"}, {"AGENDAMENTO", "1"}, {"DATA_PAGAMENTO", kHoje}, {"NUMERO_PAGAMENTO", "450102"}},
          {{"ID", "3"}, {"SITUACAO", "REJEITADO"}, {"AGENDAMENTO", "0"}, {"DATA_PAGAMENTO", ""}, {"IR1", "AG"}},
          // Not paid yet: a zero or blank effective date gives no verdict.
          {{"ID", "4"}, {"SITUACAO", ""}, {"AGENDAMENTO", ""}, {"DATA_PAGAMENTO", ""}, {"NUMERO_PAGAMENTO", "450101"}},
          {{"ID", "5"}, {"SITUACAO", ""}, {"AGENDAMENTO", ""}, {"DATA_PAGAMENTO", ""}, {"NUMERO_PAGAMENTO", "450102"}}}},
        {"the columns of a segment A",
         {headerLote("03"), Detalhe{.documento = "D450101", .fornecedor = kNomeLongo}, trailerLote()},
         {{{"ID", "1"}, {"SITUACAO", "OK"}, {"CGC", ""}, {"FORNECEDOR", "GRAFICA HORIZONTE COMERCIA"}, {"BANCO", "237"},
           {"AGENCIA", "01234"}, {"DIGITO_AGENCIA", "5"}, {"CONTA_CORRENTE", "12345"}, {"DIGITO_CONTA_CORRENTE", "6"},
           {"CAMPO_TOTAL", "237/01234-5/12345-6"}, {"NUMERO_PAGAMENTO", "450101"}, {"VALOR_DOCUMENTO", "1007.00"},
           {"VALOR_PAGAMENTO", "1007.00"}, {"TIPO_DOCUMENTO", "0"}, {"FORMA_PAGAMENTO", "3"},
           {"DATA_VENCIMENTO", kHoje}, {"DATA_PAGAMENTO", kHoje}, {"IR1", "00"}, {"IR2", ""}, {"IR5", ""},
           {"NUMERO_TITULO", "450101"}, {"TIPO", "D"}, {"CODIGO_BANCO", "756"}, {"ID_TITULO_PAGAR_MODALIDADE", "450111"},
           {"PROCESSAR", ""}, {"AGENDAMENTO", "0"}}}},
        {"J with its J-52 is one row; O of bank 356 shows the bar code's account; N; each batch its form of entry",
         {headerLote("31"),
          Detalhe{.segmento = 'J', .documento = "D450104", .data = "20032025"},
          Detalhe{.segmento = 'J', .documento = "D450102", .j52 = true},
          Detalhe{.segmento = 'J', .documento = "D450105", .efetiva = "00000000"},
          Detalhe{.segmento = 'J', .documento = "", .j52 = true},
          trailerLote(),
          headerLote("11"),
          Detalhe{.segmento = 'O', .documento = "D450106", .valor = "000000000023015", .barras = kBarras356},
          Detalhe{.segmento = 'O', .documento = "D450107", .codigos = {"BE"}, .barras = kBarrasAgua,
                  .fornecedor = "SANEAMENTO"},
          trailerLote(),
          headerLote("16"),
          Detalhe{.segmento = 'N', .documento = "D450108", .efetiva = "14032025", .fornecedor = "DARVO COMERCIO"},
          Detalhe{.segmento = 'N', .documento = "D450109", .codigos = {"BD"}},
          trailerLote()},
         {{{"ID", "1"}, {"SITUACAO", "OK"}, {"BANCO", "237"}, {"AGENCIA", ""}, {"CONTA_CORRENTE", ""},
           {"CAMPO_TOTAL", "237/JOAO CONCEICAO DA SILVA"}, {"FORMA_PAGAMENTO", "31"}, {"DATA_VENCIMENTO", "20/03/2025"},
           {"NUMERO_TITULO", "450104"}, {"ID_TITULO_PAGAR_MODALIDADE", "450114"}},
          {{"ID", "2"}, {"SITUACAO", ""}, {"NUMERO_PAGAMENTO", "450105"}, {"FORMA_PAGAMENTO", "31"}},
          {{"ID", "3"}, {"SITUACAO", "OK"}, {"BANCO", "356"}, {"AGENCIA", "4501"}, {"DIGITO_AGENCIA", ""},
           {"CONTA_CORRENTE", "12345"}, {"DIGITO_CONTA_CORRENTE", ""}, {"CAMPO_TOTAL", "356/4501-/12345-"},
           {"VALOR_PAGAMENTO", "230.15"}, {"FORMA_PAGAMENTO", "11"}},
          {{"ID", "4"}, {"SITUACAO", "REJEITADO"}, {"BANCO", "826"}, {"AGENCIA", ""}, {"CAMPO_TOTAL", "826/SANEAMENTO"}},
          {{"ID", "5"}, {"SITUACAO", "OK"}, {"BANCO", "756"}, {"CAMPO_TOTAL", "756/-/-"}, {"FORNECEDOR", "DARVO COMERCIO"},
           {"DATA_VENCIMENTO", "14/03/2025"}, {"DATA_PAGAMENTO", "14/03/2025"}, {"FORMA_PAGAMENTO", "16"},
           {"AGENDAMENTO", "0"}},
          {{"ID", "6"}, {"SITUACAO", "OK"}, {"AGENDAMENTO", "1"}, {"NUMERO_PAGAMENTO", "450109"}}}},
        {"document numbers: the digits, leading zeros kept; no digits, unknown or applied items leave gaps",
         {Detalhe{.documento = "000000000450101"},
          Detalhe{.documento = "D-450.102"},
          Detalhe{.documento = "ABC"},
          Detalhe{.documento = "D459999"},
          Detalhe{.documento = "D450110"},
          Detalhe{.documento = "99999999999999999999"},
          Detalhe{.documento = "  D450103  "}},
         {{{"ID", "1"}, {"NUMERO_PAGAMENTO", "000000000450101"}, {"FORMA_PAGAMENTO", ""}},
          {{"ID", "2"}, {"NUMERO_PAGAMENTO", "450102"}},
          {{"ID", "7"}, {"NUMERO_PAGAMENTO", "450103"}, {"NUMERO_TITULO", "450103"}}}},
        {"only a header and a trailer", {}, {}},
    };
}

// Uses the default bank 756, the same one the table expects in CODIGO_BANCO.
TEST_F(Cnab240ReturnTest, GenericReading) { runCases(ex_processar_retorno_cnab240, casosGenericos()); }
// Proves that both entry points read alike by sharing the table, so a rule changed for one of them
// makes this test or the one above fail.
TEST_F(Cnab240ReturnTest, BancoDoBrasilReadsAsTheGenericOne) {
    // Just the bank given to arquivo becomes 001. The lines of the table stay as they are, so the
    // expected CODIGO_BANCO of 756 holds in this run too.
    runCases(ex_processar_retorno_brasil, casosGenericos(), "001");
}

// ---- Bradesco CNAB 240

TEST_F(Cnab240ReturnTest, BradescoReading) {
    // Differs from the generic table in two ways. 000000000450104 is listed as 450104, where the
    // generic reading keeps the zeros, and a J-52 is skipped even when posicao15 is '0'. The
    // skipped lines take no ID, so the first segment A is ID 2; ABC and the applied 450110 use up
    // 3 and 4, and 450102 comes out as 5. IR1 alone decides: BD then 00 is a scheduling, 00 then
    // BD a payment, ZZ then 00 a rejection.
    runCases(ex_processar_retorno_bradescocnab240,
             {
                 {"any J with 52 in 18-19 is a J-52; the number is listed without leading zeros",
                  {headerLote("31", "237"),
                   Detalhe{.segmento = 'J', .documento = "000000000450104", .banco = "237"},
                   Detalhe{.segmento = 'J', .documento = "D450105", .banco = "237", .j52 = true, .posicao15 = '0'},
                   Detalhe{.segmento = 'J', .documento = "D450105", .banco = "237", .j52 = true},
                   trailerLote("237"),
                   headerLote("01", "237"),
                   Detalhe{.documento = "D-450.101", .codigos = {"BD", "00"}, .banco = "237"},
                   Detalhe{.documento = "ABC", .banco = "237"},
                   Detalhe{.documento = "D450110", .banco = "237"},
                   Detalhe{.documento = "D450102", .codigos = {"00", "BD"}, .banco = "237"},
                   Detalhe{.documento = "D450103", .codigos = {"ZZ", "00"}, .banco = "237"},
                   Detalhe{.documento = "D450101", .efetiva = "00000000", .banco = "237"},
                   trailerLote("237")},
                  {{{"ID", "1"}, {"NUMERO_PAGAMENTO", "450104"}, {"FORMA_PAGAMENTO", "31"}, {"CODIGO_BANCO", "237"},
                    {"SITUACAO", "OK"}, {"AGENDAMENTO", "0"}},
                   {{"ID", "2"}, {"NUMERO_PAGAMENTO", "450101"}, {"SITUACAO", "OK"}, {"AGENDAMENTO", "1"},
                    {"FORMA_PAGAMENTO", "1"}},
                   {{"ID", "5"}, {"NUMERO_PAGAMENTO", "450102"}, {"SITUACAO", "OK"}, {"AGENDAMENTO", "0"}},
                   {{"ID", "6"}, {"NUMERO_PAGAMENTO", "450103"}, {"SITUACAO", "REJEITADO"}, {"AGENDAMENTO", "0"},
                    {"DATA_PAGAMENTO", ""}},
                   {{"ID", "7"}, {"SITUACAO", ""}, {"AGENDAMENTO", ""}, {"DATA_PAGAMENTO", ""},
                    {"VALOR_DOCUMENTO", "1007.00"}}}},
                 {"only a header and a trailer", {}, {}},
             },
             "237");
}

// ---- Banco Real

TEST_F(Cnab240ReturnTest, RealReading) {
    // Here the J-52 takes a number: it is ID 2 and is not listed, having no document, so the next
    // J is ID 3. D450101 uses up ID 4 without a row because of its letter, and 450102 is ID 5. In
    // the second case the zero effective date of a segment A does not matter, as 14032025 in its
    // payment date gives both dates. valorA 000000000250000 reads as 2500.00 with two implied
    // decimals. AGENDAMENTO stays blank even for BD.
    runCases(ex_processar_retorno_real,
             {
                 {"every J counts, the J-52 too; the number must be digits and is listed as it stands",
                  {headerLote("31", "356"),
                   Detalhe{.segmento = 'J', .documento = "450104", .banco = "356"},
                   Detalhe{.segmento = 'J', .documento = "", .banco = "356", .j52 = true},
                   Detalhe{.segmento = 'J', .documento = "000000000450105", .efetiva = "00000000", .banco = "356"},
                   trailerLote("356"),
                   headerLote("01", "356"),
                   Detalhe{.documento = "D450101", .banco = "356"},
                   Detalhe{.documento = "450102", .banco = "356"},
                   trailerLote("356")},
                  {{{"ID", "1"}, {"NUMERO_PAGAMENTO", "450104"}, {"SITUACAO", "OK"}, {"AGENDAMENTO", ""},
                    {"CODIGO_BANCO", "356"}},
                   {{"ID", "3"}, {"NUMERO_PAGAMENTO", "000000000450105"}, {"SITUACAO", ""}, {"DATA_PAGAMENTO", ""}},
                   {{"ID", "5"}, {"NUMERO_PAGAMENTO", "450102"}, {"FORMA_PAGAMENTO", "1"}}}},
                 {"segment A: both amounts from 120-134, and its payment date is the effective date",
                  {headerLote("01", "356"),
                   Detalhe{.documento = "450101", .efetiva = "00000000", .banco = "356", .data = "14032025"},
                   Detalhe{.documento = "450102", .codigos = {"BD"}, .banco = "356", .valorA = "000000000250000"},
                   Detalhe{.documento = "450103", .codigos = {"AG", "00"}, .banco = "356"},
                   trailerLote("356")},
                  {{{"ID", "1"}, {"SITUACAO", "OK"}, {"DATA_PAGAMENTO", "14/03/2025"}, {"DATA_VENCIMENTO", "14/03/2025"},
                    {"VALOR_DOCUMENTO", "1000.00"}, {"VALOR_PAGAMENTO", "1000.00"}, {"AGENDAMENTO", ""},
                    {"CAMPO_TOTAL", "237/01234-5/12345-6"}},
                   {{"ID", "2"}, {"SITUACAO", "OK"}, {"DATA_PAGAMENTO", kHoje}, {"VALOR_PAGAMENTO", "2500.00"},
                    {"AGENDAMENTO", ""}},
                   {{"ID", "3"}, {"SITUACAO", "REJEITADO"}, {"DATA_PAGAMENTO", ""}, {"AGENDAMENTO", ""}}}},
                 {"only a header and a trailer", {}, {}},
             },
             "356");
}

// ---- lines that end the run

struct Falha {
    // A run that must end with a ConversionError. Each entry names the entry point itself, since
    // the positions in the message depend on the layout being read.
    const char* name;
    Entry entry;
    const char* lote;  // form of entry of the batch header (line 2)
    Detalhe linha;     // line 4, after a listed line 3
    const char* onde;  // the line and positions the message names
    std::size_t listadas;
};

TEST_F(Cnab240ReturnTest, AMalformedAmountOrDateEndsTheRunAndKeepsTheRowsBefore) {
    const Falha falhas[] = {
        {"invalid effective date", ex_processar_retorno_cnab240, "01", {.documento = "D450102", .efetiva = "31022025"},
         "linha 4, posições 155-162", 1},
        {"malformed amount", ex_processar_retorno_bradescocnab240, "01",
         {.documento = "D450102", .valor = "00000000010070X"}, "linha 4, posições 163-177", 1},
        {"a blank payment date of a Real segment A", ex_processar_retorno_real, "01",
         {.documento = "450102", .data = "        "}, "linha 4, posições 94-101", 1},
        {"a malformed form of entry, once a listed line needs it", ex_processar_retorno_brasil, "0X",
         {.documento = "D450102"}, "linha 2, posições 12-13", 0},
    };
    for (const Falha& f : falhas) {
        SCOPED_TRACE(f.name);
        // A successful run enables the button, so starting from false lets the last check tell
        // that a failed run did not reach that step.
        form_->b_processa.Enabled = false;
        // Line 3 is listed, line 4 ends the run, line 5 is never read.
        auto path = writeFile(cnab240::arquivo({headerLote(f.lote), Detalhe{.documento = "450101"}, f.linha,
                                                Detalhe{.documento = "450103"}}));
        // The exception must reach the caller. A run that returns normally is reported as a
        // failure, and the checks below still run and show what it listed.
        try {
            run(f.entry, path);
            ADD_FAILURE() << "the run did not end";
        } catch (const retorno::ConversionError& error) {
            // Searches for the place alone, so the rest of the wording can change without breaking
            // the test. The full text is printed when the place is missing.
            EXPECT_NE(std::string(error.what()).find(f.onde), std::string::npos) << error.what();
        }
        auto listed = rows();
        ASSERT_EQ(listed.size(), f.listadas);
        // The case with the malformed batch header lists nothing, so there is no first row to look
        // at.
        if (f.listadas) {
            EXPECT_EQ(listed[0]["NUMERO_PAGAMENTO"], "450101");
        }
        EXPECT_FALSE(form_->b_processa.Enabled) << "the button is left as it was";
    }
}

// A line that matches nothing is never converted: its malformed fields do not matter.
TEST_F(Cnab240ReturnTest, AnUnmatchedLineIsNotConverted) {
    // The first detail names an unknown item and the second an applied one, both with the
    // impossible date 99999999. Either date would end the run if it were converted before the
    // lookup, so this fixes the order: match the item first, convert afterwards.
    run(ex_processar_retorno_cnab240,
        writeFile(cnab240::arquivo({headerLote("01"), Detalhe{.documento = "D459999", .efetiva = "99999999", .valor = "X"},
                                    Detalhe{.documento = "D450110", .efetiva = "99999999"},
                                    Detalhe{.documento = "D450101"}})));
    auto listed = rows();
    ASSERT_EQ(listed.size(), 1u);
    // ID 3 shows that the two unmatched lines were still counted, though neither was listed.
    EXPECT_EQ(listed[0]["ID"], "3");
}

}  // namespace
}  // namespace darvo::testing
