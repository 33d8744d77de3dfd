// Safra's return end to end through its entry point, on the demo batch 4221 (items 28101 to 28107 and the transfer
// 28150 open): the demo file, one table of the layout's cases, and the remittance file refused.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "return_fixture.h"
#include "returns/ReturnLayout.h"

namespace darvo::testing {
namespace {

using Expected = std::map<std::string, std::string>;

// A record of 400 positions: texts placed at their first positions, blanks elsewhere.
std::string registro(std::initializer_list<std::pair<int, std::string>> campos) {
    std::string l(400, ' ');
    // Positions count from 1 and string indexes from 0, hence the minus one: {38, "D"} lands on
    // index 37. A text overwrites as many characters as it has, so the fields behind it do not
    // shift and an empty text changes nothing. Where two fields overlap the later one wins, and a
    // text running past 400 would lengthen the record.
    for (const auto& [de, texto] : campos) l.replace(static_cast<std::size_t>(de - 1), texto.size(), texto);
    return l;
}
const std::string kHeader = registro({{1, "02RETORNO"}});
const std::string kTrailer = registro({{1, "9"}});

// A detail: the marker at 38, the item at 39-62, the kind at 108, the status at 109-110, then the kind's fields.
std::string detalhe(const std::string& marcador, const std::string& item, const std::string& tipo,
                    const std::string& status, std::initializer_list<std::pair<int, std::string>> outros = {}) {
    // Zeros fill the item up to 24 characters: "28101" gets 19 of them. An item longer than 24
    // would wrap the unsigned subtraction, and the string constructor would throw. The due date at
    // 147 is day, month and year of two digits each.
    std::string l = registro({{38, marcador}, {39, std::string(24 - item.size(), '0') + item}, {63, "11222333000181"},
                              {80, "NF 1"}, {108, tipo}, {109, status}, {147, "140325"},
                              {296, "METALURGICA IGUACU LTDA"}});
    // These go in after the common fields, so a case can replace a default as well as add a field:
    // {147, "000000"} wipes the due date set above.
    for (const auto& [de, texto] : outros) l.replace(static_cast<std::size_t>(de - 1), texto.size(), texto);
    return l;
}
// A "K" line paid on 14/03/2025 with these codes. An "L" line would carry its paid amount, bank and account inside
// the complement (169-273), which the codes are read from.
std::string pagoK(const std::string& item, const std::string& status, const std::string& codigo2 = "",
                  const std::string& complemento = "") {
    // The amount at 358-370 is in cents, so 0000000009900 reads as 99.00. When the status is one
    // whose codes are read, it becomes IR1, the code at 166 becomes IR2, and the complement from
    // 169 fills IR3 to IR5 three characters at a time.
    return detalhe("D", item, "K", status,
                   {{166, codigo2}, {169, complemento}, {358, "0000000009900"}, {371, "140325"}});
}

using SafraReturnTest = ReturnFixture;

// The demo file answers batch 4221: every kind, statuses in and out of the list, lines never listed (K of status
// 11 at ID 6, kind A at ID 7, an unknown number at ID 10).
TEST_F(SafraReturnTest, TheDemoFileListsItsItems) {
    // The form starts in the state opposite to the expected one, so the checks below show that the
    // run itself set Tipo_Retorno to 0 and enabled the button.
    form_->b_processa.Enabled = false;
    form_->Tipo_Retorno = 1;
    // The write count is taken on both sides of the run, because listing a return must not change
    // the database.
    const std::int64_t before = changes();
    run(ex_processar_retorno_safra, (std::filesystem::path(DARVO_SOURCE_DIR) / "erp/db/retorno/safra-pagamentos.ret").string());
    EXPECT_EQ(changes(), before);
    EXPECT_EQ(form_->Tipo_Retorno, 0);
    EXPECT_EQ(form_->Label8.Caption, "Confirmação de Pagamentos");
    EXPECT_TRUE(form_->b_processa.Enabled);
    // IDs number the detail lines, not the listed rows, so they jump from 5 to 8 and from 9 to 11.
    // One 00 among the codes is enough: row 3, status 13 with IR2 at 00, is OK although IR3 to IR5
    // hold other codes. Row 2 has 00 just in the unfilled IR4 and IR5, so it is rejected and loses
    // its payment date, but keeps its amount.
    expectRows({
        {{"ID", "1"}, {"SITUACAO", "OK"}, {"DATA_PAGAMENTO", "14/03/2025"}, {"DATA_VENCIMENTO", "14/03/2025"},
         {"CGC", "11222333000181"}, {"FORNECEDOR", "METALURGICA IGUACU LTDA"}, {"BANCO", "237"},
         {"AGENCIA", "0001234"}, {"CONTA_CORRENTE", "12345"}, {"CAMPO_TOTAL", "237/0001234/12345"},
         {"NUMERO_PAGAMENTO", "28101"}, {"VALOR_DOCUMENTO", "1500.00"}, {"VALOR_PAGAMENTO", "1500.00"},
         {"TIPO_DOCUMENTO", "0"}, {"FORMA_PAGAMENTO", "0"}, {"IR1", "00"}, {"IR5", "00"}, {"NUMERO_TITULO", "1234"},
         {"TIPO", "D"}, {"ID_TITULO_PAGAR_MODALIDADE", "28101"}},
        {{"ID", "2"}, {"SITUACAO", "REJEITADO"}, {"DATA_PAGAMENTO", ""}, {"IR1", "12"}, {"IR2", "BD1"}, {"IR3", "AB1"},
         {"IR4", "00"}, {"IR5", "00"}, {"VALOR_PAGAMENTO", "2750.40"}},
        {{"ID", "3"}, {"SITUACAO", "OK"}, {"IR1", "13"}, {"IR2", "00"}, {"IR3", "AAA"}, {"IR4", "BBB"}, {"IR5", "CCC"}},
        {{"ID", "4"}, {"SITUACAO", ""}, {"BANCO", "422"}, {"AGENCIA", "0002150"}, {"CONTA_CORRENTE", "77665"},
         {"CAMPO_TOTAL", "422/0002150/77665"}, {"VALOR_DOCUMENTO", "320.00"}, {"VALOR_PAGAMENTO", "320.00"}},
        {{"ID", "5"}, {"SITUACAO", "OK"}, {"DATA_PAGAMENTO", "14/03/2025"}, {"DATA_VENCIMENTO", "12/03/2025"},
         {"BANCO", ""}, {"CAMPO_TOTAL", "/METALURGICA IGUACU LTDA"}, {"VALOR_PAGAMENTO", "90.00"}},
        {{"ID", "8"}, {"SITUACAO", ""}, {"DATA_VENCIMENTO", "15/06/2024"}, {"CAMPO_TOTAL", ""},
         {"VALOR_DOCUMENTO", "0.00"}, {"VALOR_PAGAMENTO", "0.00"}, {"NUMERO_PAGAMENTO", "28105"}},
        {{"ID", "9"}, {"SITUACAO", "OK"}, {"TIPO", "X"}, {"ID_TITULO_PAGAR_MODALIDADE", "0"},
         {"NUMERO_PAGAMENTO", "28150"}, {"VALOR_PAGAMENTO", "5000.00"}},
        {{"ID", "11"}, {"SITUACAO", ""}, {"DATA_PAGAMENTO", ""}, {"DATA_VENCIMENTO", ""}},
    });
}

// The layout's cases, each a file of a header, these lines and a trailer.
TEST_F(SafraReturnTest, LayoutCases) {
    // An empty rows asks for an empty list, as in the case of the transfer number 28999.
    struct Case {
        const char* name;
        std::vector<std::string> linhas;
        std::vector<Expected> rows;
    };
    // Status 19 with "AB" and "00" gives IR1 19, IR2 AB and IR3 00, and that last code makes it
    // OK. In the L case the blanks before 218 are skipped, so the paid amount 0000000009900
    // supplies 000 three times, and 000 is not 00. An impossible due date such as 310224 just
    // empties its column, whereas an impossible effective date ends the run.
    const std::vector<Case> cases = {
        {"a status outside the list keeps its five codes at 00 and is OK",
         {pagoK("28101", "07", "XYZ", "AAABBBCCC")},
         {{{"SITUACAO", "OK"}, {"IR1", "00"}, {"IR2", "00"}, {"IR3", "00"}, {"IR4", "00"}, {"IR5", "00"}}}},
        // The codes it leaves unread do not pass it.
        {"status 12, a second code and a complement of three characters is refused",
         {pagoK("28101", "12", "AB", "XYZ")},
         {{{"SITUACAO", "REJEITADO"}, {"DATA_PAGAMENTO", ""}, {"IR1", "12"}, {"IR2", "AB"}, {"IR3", "XYZ"},
           {"IR4", "00"}, {"IR5", "00"}}}},
        {"status 12 with nine characters of complement and no 00 is refused",
         {pagoK("28101", "12", "AB", "AAABBBCCC")},
         {{{"SITUACAO", "REJEITADO"}, {"IR3", "AAA"}, {"IR4", "BBB"}, {"IR5", "CCC"}}}},
        {"an empty complement leaves IR3 to IR5 at 00", {pagoK("28101", "21", "AB")},
         {{{"SITUACAO", "REJEITADO"}, {"IR2", "AB"}, {"IR3", "00"}}}},
        {"a complement of six characters fills IR3 and IR4", {pagoK("28101", "16", "AB", "AAABBB")},
         {{{"IR3", "AAA"}, {"IR4", "BBB"}, {"IR5", "00"}}}},
        {"a code 00 read from the complement passes it", {pagoK("28101", "19", "AB", "00")},
         {{{"SITUACAO", "OK"}, {"DATA_PAGAMENTO", "14/03/2025"}, {"IR3", "00"}}}},
        {"a C line is listed without verdict",
         {detalhe("D", "28104", "C", "00", {{127, "422"}, {153, "0000000032000"}, {346, "0002150"}, {353, "0000077665"}})},
         {{{"SITUACAO", ""}, {"DATA_PAGAMENTO", ""}, {"VALOR_PAGAMENTO", "320.00"}, {"CAMPO_TOTAL", "422/0002150/77665"}}}},
        {"a K line of status 11 and a line of kind A are never listed",
         {pagoK("28106", "11"), detalhe("D", "28105", "A", "00"), pagoK("28106", "12")},
         {{{"ID", "3"}, {"SITUACAO", "REJEITADO"}, {"VALOR_DOCUMENTO", "99.00"}}}},
        {"an L line reads its complement over its own fields",
         {detalhe("D", "28101", "L", "14", {{153, "0000000010000"}, {218, "0000000009900"}, {385, "140325"}})},
         {{{"SITUACAO", "REJEITADO"}, {"IR3", "000"}, {"IR4", "000"}, {"IR5", "000"}, {"VALOR_PAGAMENTO", "99.00"}}}},
        {"a matched transfer is X with modality key 0",
         {detalhe("T", "28150", "C", "00", {{121, "000000000028150"}, {153, "0000000500000"}})},
         {{{"TIPO", "X"}, {"ID_TITULO_PAGAR_MODALIDADE", "0"}, {"NUMERO_PAGAMENTO", "28150"}}}},
        {"a transfer is found by 121-135, not by 39-62",
         {detalhe("T", "28150", "C", "00", {{121, "000000000028999"}})}, {}},
        {"a due date of 15 06 24 is 15 June 2024, zeros none",
         {detalhe("D", "28105", "P", "00", {{147, "150624"}}), detalhe("D", "28105", "P", "00", {{147, "000000"}}),
          detalhe("D", "28105", "P", "00", {{147, "310224"}})},
         {{{"DATA_VENCIMENTO", "15/06/2024"}}, {{"DATA_VENCIMENTO", ""}}, {{"DATA_VENCIMENTO", ""}}}},
        {"an empty or malformed amount is 0",
         {detalhe("D", "28101", "L", "00", {{153, "000000001A000"}, {385, "140325"}})},
         {{{"VALOR_DOCUMENTO", "0.00"}, {"VALOR_PAGAMENTO", "0.00"}, {"SITUACAO", "OK"}}}},
        {"a zero effective date has no verdict",
         {detalhe("D", "28101", "K", "00", {{358, "0000000009000"}, {371, "000000"}})},
         {{{"SITUACAO", ""}, {"DATA_PAGAMENTO", ""}, {"VALOR_PAGAMENTO", "90.00"}}}},
        {"a number of zero, with letters or of no item is not listed, yet counted",
         {detalhe("D", "0", "C", "00"), detalhe("D", "28A01", "C", "00"), detalhe("D", "28999", "C", "00"),
          detalhe("D", "28101", "C", "00")},
         {{{"ID", "4"}, {"NUMERO_PAGAMENTO", "28101"}}}},
    };
    // The cases share one form, so each run must replace the previous list and number its lines
    // from 1 again: ID 3 is the third detail of its own file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> linhas{kHeader};
        linhas.insert(linhas.end(), c.linhas.begin(), c.linhas.end());
        linhas.push_back(kTrailer);
        run(ex_processar_retorno_safra, writeFile(linhas));
        EXPECT_TRUE(form_->b_processa.Enabled);
        expectRows(c.rows);
    }
}

// An effective date that is no date ends the run naming the line and the positions.
TEST_F(SafraReturnTest, AnInvalidEffectiveDateEndsTheRun) {
    const std::string arquivo = writeFile({kHeader, pagoK("28101", "00"),
                                           detalhe("D", "28102", "K", "00", {{358, "0000000009000"}, {371, "310225"}}),
                                           kTrailer});
    // The exception is caught by hand because its message is checked too. ADD_FAILURE covers a run
    // that ends normally; an exception of another type escapes and fails the test.
    try {
        run(ex_processar_retorno_safra, arquivo);
        ADD_FAILURE() << "the run went on";
    } catch (const retorno::ConversionError& e) {
        EXPECT_NE(std::string(e.what()).find("linha 3, posições 371-376"), std::string::npos) << e.what();
    }
    // The good line was listed before the bad one was reached, and the failure does not take it
    // back.
    EXPECT_EQ(rows().size(), 1u);
}

// The demo batch's remittance file (its golden file) says "1" at position 2.
TEST_F(SafraReturnTest, TheRemittanceFileOfTheDemoBatchIsRefused) {
    // The expected message must be scripted before the run shows it. The scope refers to dialogs,
    // so it is declared after it and destroyed first.
    ui::ScriptedDialogs dialogs;
    dialogs.expectMessage(ui::MessageKind::Warning, "Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");
    ui::ScopedDialogs scope(dialogs);
    EXPECT_THROW(run(ex_processar_retorno_safra, std::string(DARVO_FIXTURES_DIR) + "/remessa/safra/PG130300.REM"),
                 SilentAbort);
    EXPECT_TRUE(dialogs.problems().empty());
    EXPECT_TRUE(rows().empty());
}

}  // namespace
}  // namespace darvo::testing
