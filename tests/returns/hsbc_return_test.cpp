// HSBC's return end to end through its entry point, on the demo batch 3991 (items 26101 to 26109 and the
// transfer 26150 open): the demo files, one table of the layout's cases, and a file that is no return.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "return_fixture.h"
#include "returns/ReturnLayout.h"

namespace darvo::testing {
namespace {

using Expected = std::map<std::string, std::string>;

// A record of 240 positions: texts placed at their first positions, blanks elsewhere.
std::string registro(std::initializer_list<std::pair<int, std::string>> campos) {
    // Layout positions count from 1 and string indexes from 0, hence the minus one: position 181
    // is index 180. Each text overwrites as many characters as it has, so the record stays at 240
    // as long as the text ends by position 240. Where two fields overlap, the later one in the
    // list wins.
    std::string l(240, ' ');
    for (const auto& [de, texto] : campos) l.replace(static_cast<std::size_t>(de - 1), texto.size(), texto);
    return l;
}
// Position 181 holds the kind of return, the digit that ends up in Tipo_Retorno.
std::string header(const std::string& tipo) { return registro({{1, "39900000"}, {181, tipo}}); }
// The service stands at 10-11 and the form of entry at 12-13. They apply to the details that
// follow, up to the next batch header.
std::string lote(const std::string& servico, const std::string& forma) {
    return registro({{1, "39900011C"}, {10, servico}, {12, forma}});
}
// The item number is at 74, the one date at 94 and the return code at 231. The amount at 122-134
// has two implied decimals, so 0000000080050 is listed as 800.50.
std::string segmentoA(const std::string& doc, const std::string& data, const std::string& ir) {
    return registro({{1, "3990001300001A"}, {21, "399"}, {24, "00123"}, {30, "000000987652"}, {42, "5"},
                     {44, "COOPERATIVA AGRICOLA TIBAGI"}, {74, doc}, {94, data}, {122, "0000000080050"}, {231, ir}});
}
// A J keeps the item number at 183 and has two dates: the due date at 92, fixed here, and the
// payment date at 145.
std::string segmentoJ(const std::string& doc, const std::string& pago, const std::string& ir) {
    return registro({{1, "3990001300001J"}, {18, "399"}, {62, "EMBALAGENS GUAIRA LTDA"}, {92, "12032025"},
                     {145, pago}, {155, "0000000100000"}, {183, doc}, {231, ir}});
}
// Puts an open item's number at 18, 74 and 183 at once. If one of these segments were read by
// mistake it would find item 26101, and the extra row or the shifted ID would fail the test.
std::string outro(char segmento) { return registro({{1, "3990001300001"}, {14, std::string(1, segmento)}, {18, "26101"}, {74, "26101"}, {183, "26101"}}); }
std::string trailer() { return registro({{1, "39999999"}}); }

using HsbcReturnTest = ReturnFixture;

// Runs the stored files instead of built lines. Gaps in the IDs come from lines that were counted
// but matched no open item, as ID 3 in the payment file.
TEST_F(HsbcReturnTest, TheDemoFilesListTheirItems) {
    const std::filesystem::path files = std::filesystem::path(DARVO_SOURCE_DIR) / "erp/db/retorno";
    struct DemoFile {
        const char* name;
        int tipo;
        const char* legenda;
        std::vector<Expected> rows;
    };
    const DemoFile demo[] = {
        // Paid; "BD" rejected in a payment confirmation; 26999 unknown (ID 3 not listed); not paid yet; the
        // transfer under service 50; the slip paid, its J-52 read as a J (ID 7, no item at 183-202); N and O
        // passed over.
        {"hsbc-pagamentos.ret", 2, "Confirmação de Pagamentos",
         {{{"ID", "1"}, {"SITUACAO", "OK"}, {"DATA_PAGAMENTO", "14/03/2025"}, {"DATA_VENCIMENTO", "14/03/2025"},
           {"NUMERO_PAGAMENTO", "26101"}, {"NUMERO_TITULO", "26101"}, {"ID_TITULO_PAGAR_MODALIDADE", "26101"},
           {"TIPO", "D"}, {"TIPO_DOCUMENTO", "1"}, {"FORMA_PAGAMENTO", "1"}, {"BANCO", "399"}, {"AGENCIA", "00123"},
           {"DIGITO_AGENCIA", ""}, {"CONTA_CORRENTE", "987652"}, {"DIGITO_CONTA_CORRENTE", "5"},
           {"CAMPO_TOTAL", "399/00123-/987652-5"}, {"VALOR_PAGAMENTO", "800.00"}, {"IR1", "00"}, {"IR2", ""},
           {"CODIGO_BANCO", "399"}, {"AGENDAMENTO", ""}},
          {{"ID", "2"}, {"SITUACAO", "REJEITADO"}, {"DATA_PAGAMENTO", ""}, {"NUMERO_PAGAMENTO", "26102"},
           {"VALOR_DOCUMENTO", "1234.56"}},
          {{"ID", "4"}, {"SITUACAO", ""}, {"DATA_PAGAMENTO", ""}, {"DATA_VENCIMENTO", ""}, {"NUMERO_PAGAMENTO", "26105"}},
          {{"ID", "5"}, {"SITUACAO", "OK"}, {"TIPO", "T"}, {"TIPO_DOCUMENTO", "50"}, {"NUMERO_PAGAMENTO", "26150"},
           {"NUMERO_TITULO", "26150"}, {"ID_TITULO_PAGAR_MODALIDADE", "0"}, {"VALOR_PAGAMENTO", "3000.00"}},
          {{"ID", "6"}, {"SITUACAO", "OK"}, {"DATA_PAGAMENTO", "14/03/2025"}, {"DATA_VENCIMENTO", "12/03/2025"},
           {"FORMA_PAGAMENTO", "30"}, {"NUMERO_TITULO", "26107"}, {"CAMPO_TOTAL", "399/EMBALAGENS GUAIRA LTDA"},
           {"AGENCIA", ""}, {"VALOR_DOCUMENTO", "1000.00"}}}},
        // A consistency answer with one line refused.
        {"hsbc-consistencia.ret", 1, "Consistência de Arquivo",
         {{{"ID", "1"}, {"SITUACAO", "OK"}, {"DATA_PAGAMENTO", "14/03/2025"}},
          {{"ID", "2"}, {"SITUACAO", "OK"}},
          {{"ID", "3"}, {"SITUACAO", "REJEITADO"}, {"IR1", "AG"}},
          {{"ID", "4"}, {"SITUACAO", "OK"}, {"NUMERO_PAGAMENTO", "26107"}}}},
    };
    for (const DemoFile& f : demo) {
        SCOPED_TRACE(f.name);
        // Both files must enable the button, so it starts disabled for each. The consistency file
        // does so because of its refused line; one with accepted lines alone would not.
        form_->b_processa.Enabled = false;
        const std::int64_t before = changes();
        run(ex_processar_retorno_hsbc, (files / f.name).string());
        EXPECT_EQ(changes(), before);
        EXPECT_EQ(form_->Tipo_Retorno, f.tipo);
        EXPECT_EQ(form_->Label8.Caption, f.legenda);
        EXPECT_TRUE(form_->b_processa.Enabled);
        expectRows(f.rows);
    }
}

TEST_F(HsbcReturnTest, LayoutCases) {
    struct Case {
        const char* name;
        std::vector<std::string> linhas;  // between the file header and the trailer
        std::string tipo;                 // position 181
        // The expected state of the button after the run. It is false when a consistency file
        // holds no rejection, since nothing is left to process.
        bool botao;
        std::vector<Expected> rows;
    };
    // The kind changes the meaning of BD: accepted under 1, a rejection under 0. In the first case
    // the AG line has a zero date, so it gets no verdict and does not enable the button. In the
    // service 50 case the J is looked up by 26150 at 74 but lists 26101 from 183 as its number;
    // the last 26150, under service 01, is sought among the ordinary items and not listed. X26101
    // gives no row but still takes ID 1, so the next line is ID 2.
    const std::vector<Case> cases = {
        {"a consistency file of BD lines only lists them OK and leaves nothing to process",
         {lote("01", "01"), segmentoA("26101", "14032025", "BD"), segmentoJ("26107", "14032025", "BD"),
          segmentoA("26102", "00000000", "AG")},
         "1", false,
         {{{"SITUACAO", "OK"}, {"DATA_PAGAMENTO", "14/03/2025"}}, {{"SITUACAO", "OK"}}, {{"SITUACAO", ""}}}},
        {"BD in a payment confirmation is a rejection; 00 pays",
         {lote("01", "01"), segmentoA("26101", "14032025", "BD"), segmentoA("26102", "14032025", "00")},
         "0", true,
         {{{"SITUACAO", "REJEITADO"}, {"DATA_PAGAMENTO", ""}}, {{"SITUACAO", "OK"}, {"DATA_PAGAMENTO", "14/03/2025"}}}},
        {"segment A shows one field as both dates",
         {lote("01", "01"), segmentoA("26101", "13032025", "00")},
         "2", true,
         {{{"DATA_VENCIMENTO", "13/03/2025"}, {"DATA_PAGAMENTO", "13/03/2025"}, {"VALOR_PAGAMENTO", "800.50"}}}},
        {"a service 50 batch looks its details up among the transfers by 74-89, a J too",
         {lote("50", "03"), segmentoA("26150", "14032025", "00"),
          registro({{1, "3990001300002J"}, {18, "399"}, {74, "26150"}, {145, "14032025"}, {155, "0000000300000"},
                    {183, "26101"}, {231, "00"}}),
          lote("01", "01"), segmentoA("26150", "14032025", "00")},
         "2", true,
         {{{"ID", "1"}, {"TIPO", "T"}, {"TIPO_DOCUMENTO", "50"}, {"FORMA_PAGAMENTO", "3"}, {"NUMERO_TITULO", "26150"}},
          {{"ID", "2"}, {"TIPO", "T"}, {"NUMERO_PAGAMENTO", "26101"}, {"NUMERO_TITULO", "26150"}}}},
        {"segments B, N and O are passed over and do not count",
         {lote("01", "01"), outro('B'), outro('N'), outro('O'), segmentoA("26101", "14032025", "00")},
         "2", true, {{{"ID", "1"}, {"NUMERO_PAGAMENTO", "26101"}}}},
        {"a J-52 is read as a J",
         {lote("01", "31"), segmentoJ("26108", "14032025", "00"),
          registro({{1, "3990001300001J"}, {16, "0052"}, {145, "14032025"}, {155, "0000000061240"}, {183, "26108"}, {231, "00"}})},
         "2", true, {{{"ID", "1"}, {"FORMA_PAGAMENTO", "31"}}, {{"ID", "2"}, {"NUMERO_PAGAMENTO", "26108"}}}},
        {"a number with letters is not listed",
         {lote("01", "01"), segmentoA("X26101", "14032025", "00"), segmentoA("26101", "14032025", "00")},
         "2", true, {{{"ID", "2"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at the opposite of the expected state, so the run itself must set the button, to
        // enabled or to disabled.
        form_->b_processa.Enabled = !c.botao;
        std::vector<std::string> linhas{header(c.tipo)};
        linhas.insert(linhas.end(), c.linhas.begin(), c.linhas.end());
        linhas.push_back(trailer());
        run(ex_processar_retorno_hsbc, writeFile(linhas));
        // Kind 0 is kept as 0 and not turned into 2, although both confirm payments.
        EXPECT_EQ(form_->Tipo_Retorno, std::stoi(c.tipo));
        EXPECT_EQ(form_->b_processa.Enabled, c.botao);
        expectRows(c.rows);
    }
}

// A remittance file has no digit at 181: the run ends naming the file, line 1 and the position, nothing listed.
TEST_F(HsbcReturnTest, ARemittanceFileEndsTheRunAtPosition181) {
    const std::string remessa = std::string(DARVO_FIXTURES_DIR) + "/remessa/hsbc/PG130300.REM";
    // The run must end by the exception. If it returns, that is reported and the check for an
    // empty list still follows.
    try {
        run(ex_processar_retorno_hsbc, remessa);
        ADD_FAILURE() << "the run went on";
    } catch (const retorno::ConversionError& e) {
        const std::string texto = e.what();
        // The file name is part of the expected text, so the user can tell which file was refused.
        EXPECT_NE(texto.find("\"" + remessa + "\", linha 1, posição 181"), std::string::npos) << texto;
    }
    // The kind is needed before the details can be judged, so the run ends with no row listed.
    EXPECT_TRUE(rows().empty());
}

}  // namespace
}  // namespace darvo::testing
