// Unibanco's return end to end through its entry point, on the demo batch 4091 (items 30001 to 30013 open): the
// demo file, and one table of the layout's cases.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "return_fixture.h"
#include "returns/ReturnLayout.h"

namespace darvo::testing {
namespace {

using Expected = std::map<std::string, std::string>;

// A record of 500 positions: texts placed at their first positions, blanks elsewhere.
std::string registro(std::initializer_list<std::pair<int, std::string>> campos) {
    std::string l(500, ' ');
    // Position 66 is index 65. The length stays 500 as long as no text runs past the end.
    for (const auto& [de, texto] : campos) l.replace(static_cast<std::size_t>(de - 1), texto.size(), texto);
    return l;
}
std::string tipo1(const std::string& numero, const std::string& situacao, const std::string& efetiva) {
    // The status fills 376-377 and the effective date follows at 378-383, day first. Both amounts
    // are in cents, 1500.00, and the one at 488 ends exactly at position 500, so one digit more
    // would lengthen the record.
    return registro({{1, "1"}, {165, "METALURGICA OSASCO LTDA"}, {215, "409"}, {273, numero}, {376, situacao},
                     {378, efetiva}, {405, "0000000150000"}, {488, "0000000150000"}});
}
std::string tipo2(const std::string& subTipo, const std::string& numero, const std::string& situacao,
                  const std::string& efetiva, const std::string& ir1 = "") {
    // Type 2 has its fields elsewhere: the amount, 100.00, fills 66-78 with the item right behind
    // it at 79, and the effective date stands at 351. With ir1 left empty, 384 stays blank and the
    // line has no code to reject it.
    return registro({{1, "2"}, {44, "0409"}, {65, subTipo}, {66, "0000000010000"}, {79, numero},
                     {106, "METALURGICA OSASCO LTDA"}, {351, efetiva}, {376, situacao}, {384, ir1}});
}
std::string tributo(const std::string& tipo, const std::string& data) {
    // A tax is a type 2 line of sub-type 6. Its item stands at 357 instead of 79, right behind the
    // date at 351-356, which is year first: "250314" is 14/03/2025. The kind at 334 decides
    // CAMPO_TOTAL: "2" names GPS and "3" leaves the column empty.
    return registro({{1, "2"}, {13, "DARVO COMERCIO"}, {65, "6"}, {66, "0000000123456"}, {334, tipo}, {351, data},
                     {357, "30012"}, {376, "52"}});
}

class UnibancoReturnTest : public ReturnFixture {
protected:
    // Runs the file; Tipo_Retorno and the caption are the host's before and after, the button enabled.
    void le(const std::vector<std::string>& linhas) {
        // 7 and the made-up caption are marks that the run has to leave alone; a run that set
        // either of them would show in the checks below. The button starts disabled, so finding it
        // enabled is the work of the run.
        form_->Tipo_Retorno = 7;
        form_->Label8.setCaption("legenda do host");
        form_->b_processa.Enabled = false;
        const std::int64_t before = changes();
        run(ex_processar_retorno_unibanco, writeFile(linhas));
        EXPECT_EQ(changes(), before);
        EXPECT_EQ(form_->Tipo_Retorno, 7);
        EXPECT_EQ(form_->Label8.Caption, "legenda do host");
        EXPECT_TRUE(form_->b_processa.Enabled);
    }
    void expectRows(const std::vector<Expected>& expected) {
        auto listed = rows();
        // A wrong count stops the comparison here, before the loop could index past the end of the
        // list.
        ASSERT_EQ(listed.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            for (const auto& [column, value] : expected[i])
                EXPECT_EQ(listed[i][column], value) << "row " << i << ", " << column;
    }
};

TEST_F(UnibancoReturnTest, TheDemoFileListsItsItems) {
    const std::filesystem::path file = std::filesystem::path(DARVO_SOURCE_DIR) / "erp/db/retorno/unibanco-pagamentos.ret";
    // Binary mode and getline keep the '\r' of a CRLF line, which would add a character to the
    // record. Where a line has none, find returns npos and substr keeps the line whole.
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> linhas;
    for (std::string l; std::getline(in, l);) linhas.push_back(l.substr(0, l.find('\r')));
    // Going through le gives the demo file the same checks of form and database as the made-up
    // lines. In the rows below NUMERO_PAGAMENTO keeps the zeros of the file, ten characters in row
    // 1 and fifteen in row 4, while NUMERO_TITULO is the bare number: 0000030001 against 30001.
    le(linhas);
    // IDs 14 (sub-type 5) and 15 (no such item) count and are not listed; the trailer does not count.
    expectRows({
        {{"ID", "1"}, {"SITUACAO", "OK"}, {"DATA_PAGAMENTO", "14/03/2025"}, {"DATA_VENCIMENTO", "10/03/2025"},
         {"PROCESSAR", "1"}, {"BANCO", "409"}, {"AGENCIA", "0321"}, {"DIGITO_AGENCIA", ""},
         {"CONTA_CORRENTE", "123456"}, {"DIGITO_CONTA_CORRENTE", "7"},
         {"CAMPO_TOTAL", "409/0321/123456-7/METALURGICA OSASCO LTDA"}, {"VALOR_DOCUMENTO", "1500.00"},
         {"VALOR_PAGAMENTO", "1512.34"}, {"NUMERO_PAGAMENTO", "0000030001"}, {"NUMERO_TITULO", "30001"},
         {"ID_TITULO_PAGAR_MODALIDADE", "30001"}, {"TIPO", "D"}, {"TIPO_DOCUMENTO", "0"}, {"FORMA_PAGAMENTO", ""},
         {"CODIGO_BANCO", "409"}, {"IR1", ""}},
        {{"ID", "2"}, {"SITUACAO", "OK"}, {"PROCESSAR", "1"}, {"NUMERO_TITULO", "30002"}},
        {{"ID", "3"}, {"SITUACAO", ""}, {"DATA_PAGAMENTO", ""}, {"PROCESSAR", "0"}},
        {{"ID", "4"}, {"SITUACAO", "OK"}, {"DATA_PAGAMENTO", "14/03/2025"}, {"DATA_VENCIMENTO", "14/03/2025"},
         {"BANCO", "237"}, {"AGENCIA", "1234"}, {"DIGITO_AGENCIA", "5"}, {"CONTA_CORRENTE", "987651"},
         {"DIGITO_CONTA_CORRENTE", "2"}, {"CAMPO_TOTAL", "237/1234-5/987651-2"}, {"VALOR_DOCUMENTO", "1000.00"},
         {"VALOR_PAGAMENTO", "1000.00"}, {"NUMERO_PAGAMENTO", "000000000030004"}, {"CODIGO_BANCO", "409"}},
        {{"ID", "5"}, {"SITUACAO", "REJEITADO"}, {"DATA_PAGAMENTO", ""}, {"IR1", "AB"}, {"PROCESSAR", "1"}},
        {{"ID", "6"}, {"SITUACAO", ""}, {"DATA_PAGAMENTO", ""}, {"PROCESSAR", "1"}},
        {{"ID", "7"}, {"SITUACAO", ""}, {"PROCESSAR", "0"}},
        {{"ID", "8"}, {"SITUACAO", "OK"}, {"VALOR_PAGAMENTO", "400.00"}},
        {{"ID", "9"}, {"SITUACAO", "OK"}, {"VALOR_PAGAMENTO", "730.50"}},
        {{"ID", "10"}, {"SITUACAO", "OK"}, {"VALOR_PAGAMENTO", "612.00"}},
        {{"ID", "11"}, {"SITUACAO", "OK"}, {"DATA_VENCIMENTO", "20/03/2025"}, {"AGENCIA", ""},
         {"CONTA_CORRENTE", ""}, {"CAMPO_TOTAL", "237/METALURGICA OSASCO LTDA"}, {"NUMERO_PAGAMENTO", "000000000030011"}},
        // Taxes: the bank itself, the date read year first for both columns; the name as the column holds it.
        {{"ID", "12"}, {"SITUACAO", "OK"}, {"DATA_PAGAMENTO", "14/03/2025"}, {"DATA_VENCIMENTO", "14/03/2025"},
         {"BANCO", "409"}, {"AGENCIA", "0321"}, {"CONTA_CORRENTE", "123456"}, {"DIGITO_CONTA_CORRENTE", "7"},
         {"FORNECEDOR", "DARVO COMERCIO DE MAQUINAS"}, {"CAMPO_TOTAL", "409/DARF/DARVO COMERCIO DE MAQUINAS"}, {"VALOR_PAGAMENTO", "1234.56"}},
        {{"ID", "13"}, {"SITUACAO", "OK"}, {"DATA_PAGAMENTO", "20/03/2025"},
         {"CAMPO_TOTAL", "409/GPS/DARVO COMERCIO DE MAQUINAS"}},
    });
}

TEST_F(UnibancoReturnTest, LayoutCases) {
    struct Case {
        const char* name;
        std::vector<std::string> linhas;  // after the header
        std::vector<Expected> rows;
    };
    // PROCESSAR follows the status and not the verdict: a type 1 line of status 17 without a date
    // is unjudged but has 1, and a type 2 line of status 99 is rejected by its code XY and has 0.
    // In the third case the sub-type 5 line uses up ID 1 and the type 3 line takes none, so the
    // line after them is ID 2.
    const std::vector<Case> cases = {
        {"type 1: 17 and 22 pay, any other status is listed unjudged, no effective date no verdict",
         {tipo1("30001", "17", "140325"), tipo1("30001", "22", "130325"), tipo1("30001", "05", "140325"),
          tipo1("30001", "17", "000000")},
         {{{"SITUACAO", "OK"}, {"DATA_PAGAMENTO", "14/03/2025"}, {"PROCESSAR", "1"}},
          {{"SITUACAO", "OK"}, {"DATA_PAGAMENTO", "13/03/2025"}},
          {{"SITUACAO", ""}, {"PROCESSAR", "0"}},
          {{"SITUACAO", ""}, {"DATA_PAGAMENTO", ""}, {"PROCESSAR", "1"}}}},
        {"type 2: a first code rejects whatever the status; 52 without one pays on the effective date",
         {tipo2("0", "30004", "52", "140325", "XY"), tipo2("7", "30004", "99", "140325", "XY"),
          tipo2("8", "30004", "52", "120325")},
         {{{"SITUACAO", "REJEITADO"}, {"DATA_PAGAMENTO", ""}, {"IR1", "XY"}},
          {{"SITUACAO", "REJEITADO"}, {"PROCESSAR", "0"}},
          {{"SITUACAO", "OK"}, {"DATA_PAGAMENTO", "12/03/2025"}, {"PROCESSAR", "1"}}}},
        {"sub-type 5 counts and is never listed; lines of another type do not count",
         {tipo2("5", "30004", "52", "140325"), registro({{1, "3"}, {79, "30004"}}), tipo2("0", "30004", "52", "140325")},
         {{{"ID", "2"}}}},
        {"a tax of another kind leaves CAMPO_TOTAL empty; GPS names it; the date is year first",
         {tributo("3", "250314"), tributo("2", "250314")},
         {{{"CAMPO_TOTAL", ""}, {"BANCO", "409"}, {"DATA_PAGAMENTO", "14/03/2025"}},
          {{"CAMPO_TOTAL", "409/GPS/DARVO COMERCIO"}}}},
        {"a number with letters is not listed",
         {tipo1("3000A", "17", "140325"), tipo1("30001", "17", "140325")},
         {{{"ID", "2"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The header takes no ID, so the first line of a case is ID 1. No trailer is added here.
        std::vector<std::string> linhas{registro({{1, "0"}})};
        linhas.insert(linhas.end(), c.linhas.begin(), c.linhas.end());
        le(linhas);
        expectRows(c.rows);
    }
}

// A field that does not convert ends the run naming the line.
TEST_F(UnibancoReturnTest, AMalformedAmountEndsTheRun) {
    std::string linha = tipo2("0", "30004", "52", "140325");
    // Index 65 is position 66, and the 13 characters cover the amount exactly, so the record keeps
    // its length and its other fields. The X among the digits is what fails to convert.
    linha.replace(65, 13, "00000001X0000");
    // The entry point is called directly, because an exception would skip the checks that le makes
    // after its run.
    form_->Edit2.Text = writeFile({registro({{1, "0"}}), linha});
    host::TF_Processar_Retorno* pointer = form_.get();
    EXPECT_THROW(ex_processar_retorno_unibanco(&pointer), retorno::ConversionError);
}

}  // namespace
}  // namespace darvo::testing
