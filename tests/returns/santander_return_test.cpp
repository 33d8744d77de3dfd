// Santander's return end to end through its entry point, on the demo batch 3311 (items 24101 to 24120 open; 24121
// is a transfer, which this reading never finds).
#include <gtest/gtest.h>

#include "cnab240_lines.h"
#include "platform/errors.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/scripted/scripted_dialogs.h"
#include "return_fixture.h"

namespace darvo::testing {
namespace {

using cnab240::Detalhe;
using cnab240::headerLote;
using cnab240::Linha;
using cnab240::put;
using cnab240::trailerLote;

using Expected = std::map<std::string, std::string>;

const std::filesystem::path kFiles = std::filesystem::path(DARVO_SOURCE_DIR) / "erp/db/retorno";
const char* const kBanco = "033";
const char* const kLegendaAnterior = "Processamento de Retorno";

// A segment I of item 24109 with a name of 40 characters.
std::string segmentoI(std::string_view codigo) {
    // The name fills 33-72 with 40 characters, of which the list keeps the first 26, up to TIETE.
    // The amount at 113-127 is in cents, 3000.00, and the date at 128-135 has a four-digit year;
    // each serves both the document and the payment column. The item number starts at 136.
    std::string line = cnab240::detalhe({.segmento = 'I', .codigos = {std::string(codigo)}, .banco = kBanco});
    put(line, 33, "COOPERATIVA AGRICOLA TIETE DE ITU E REGI");
    put(line, 113, "000000000300000");
    put(line, 128, "15122025");
    put(line, 136, "24109");
    return line;
}
// A segment J whose document value (100-114) is 1.000,00; it pays 1.007,00.
std::string j(std::string documento) {
    std::string line = cnab240::detalhe({.segmento = 'J', .documento = std::move(documento), .efetiva = "15122025",
                                         .banco = kBanco});
    // Fifteen digits in cents, 100000 being 1000.00. As it differs from the 1007.00 paid, the rows
    // show whether the two amounts were mixed up.
    put(line, 100, "000000000100000");
    return line;
}
// The caller chooses the codes, so "00" can stand at any place among them, and an efetiva of
// "00000000" makes a line without an effective date.
Detalhe a(std::string documento, std::vector<std::string> codigos, std::string efetiva = "15122025") {
    return {.documento = std::move(documento), .efetiva = std::move(efetiva), .codigos = std::move(codigos),
            .banco = kBanco};
}

// A test calls roda first, which presets the form and runs the entry point on a file written from
// the lines, and then expectRows, which compares the list that run left behind.
class SantanderReturnTest : public ReturnFixture {
protected:
    void roda(const std::vector<std::string>& linhas) {
        // The form outlives a run, so without these presets one case would leak into the next: the
        // second entry of Cases ends with the payment caption, and the third expects the earlier
        // caption untouched.
        form_->Tipo_Retorno = 0;
        form_->Label8.Caption = kLegendaAnterior;
        form_->b_processa.Enabled = false;
        const std::int64_t before = changes();
        run(ex_processar_retorno_santander, writeFile(linhas));
        EXPECT_EQ(changes(), before) << "a return run wrote to the database";
    }
    void expectRows(const std::vector<Expected>& expected) {
        auto listed = rows();
        // The ASSERT leaves just this function: it keeps the loop from indexing past a shorter
        // list, while the caller goes on to its next case.
        ASSERT_EQ(listed.size(), expected.size());
        // Rows are matched by place, and a column is compared when the expected row names it, so a
        // case can leave out what it does not test.
        for (std::size_t i = 0; i < expected.size(); ++i)
            for (const auto& [column, value] : expected[i])
                EXPECT_EQ(listed[i][column], value) << "row " << i << ", " << column;
    }
};

TEST_F(SantanderReturnTest, Cases) {
    struct Case {
        const char* name;
        std::vector<Linha> linhas;
        bool pagamento;  // a "00" was seen: Tipo_Retorno 0, "Confirmação de Pagamentos", b_processa enabled
        std::vector<Expected> rows;
    };
    // A line that finds no item still takes an ID, but a B segment and a J-52 take none: in the
    // first case 24107 is 4 and 24108 is 5. There 24103 has the code "00" but a zero date, hence
    // no verdict. FORMA_PAGAMENTO comes from the lot header, "01" showing as 1. In the fourth case
    // "24-10.4" is reduced to its digits and finds 24104 as ID 4; the three lines before it find
    // nothing, yet their "00" makes the run a payment.
    const std::vector<Case> cases = {
        {"\"00\" as the second code is OK; a J-52 is passed over and does not count; a zero date has no verdict",
         {headerLote("01", kBanco),
          a("24101", {"BD", "00"}),
          Detalhe{.segmento = 'B', .banco = kBanco},
          a("24102", {"BE"}),
          a("24103", {"00"}, "00000000"),
          trailerLote(kBanco),
          headerLote("30", kBanco),
          j("24107"),
          Detalhe{.segmento = 'J', .documento = "24108", .banco = kBanco, .j52 = true},
          j("24108"),
          trailerLote(kBanco)},
         true,
         {{{"ID", "1"}, {"SITUACAO", "OK"}, {"DATA_PAGAMENTO", "15/12/2025"}, {"IR1", "BD"}, {"IR2", "00"},
           {"NUMERO_PAGAMENTO", "24101"}, {"NUMERO_TITULO", "24101"}, {"FORMA_PAGAMENTO", "1"}, {"TIPO", "D"},
           {"BANCO", "237"}, {"CAMPO_TOTAL", "237/01234-5/12345-6"}, {"VALOR_DOCUMENTO", "1000.00"},
           {"VALOR_PAGAMENTO", "1007.00"}, {"CODIGO_BANCO", "33"}, {"AGENDAMENTO", ""}, {"CGC", ""}},
          {{"ID", "2"}, {"SITUACAO", "REJEITADO"}, {"DATA_PAGAMENTO", ""}},
          {{"ID", "3"}, {"SITUACAO", ""}, {"DATA_PAGAMENTO", ""}},
          {{"ID", "4"}, {"SITUACAO", "OK"}, {"BANCO", "33"}, {"AGENCIA", ""}, {"CONTA_CORRENTE", ""},
           {"CAMPO_TOTAL", "33/JOAO CONCEICAO DA SILVA"}, {"FORMA_PAGAMENTO", "30"}, {"VALOR_DOCUMENTO", "1000.00"},
           {"VALOR_PAGAMENTO", "1007.00"}},
          {{"ID", "5"}, {"NUMERO_PAGAMENTO", "24108"}}}},
        {"segment I: its name cut to 26, one date and amount for both; N and O read",
         {headerLote("35", kBanco), segmentoI("00"), trailerLote(kBanco),
          headerLote("16", kBanco),
          Detalhe{.segmento = 'N', .documento = "24111", .efetiva = "15122025", .codigos = {"AB", "CD", "EF", "GH", "00"},
                  .banco = kBanco},
          trailerLote(kBanco),
          headerLote("11", kBanco),
          Detalhe{.segmento = 'O', .documento = "24120", .efetiva = "15122025", .banco = kBanco},
          trailerLote(kBanco)},
         true,
         {{{"ID", "1"}, {"SITUACAO", "OK"}, {"FORNECEDOR", "COOPERATIVA AGRICOLA TIETE"}, {"BANCO", "33"},
           {"CAMPO_TOTAL", "33/COOPERATIVA AGRICOLA TIETE"}, {"VALOR_DOCUMENTO", "3000.00"},
           {"VALOR_PAGAMENTO", "3000.00"}, {"DATA_VENCIMENTO", "15/12/2025"}, {"DATA_PAGAMENTO", "15/12/2025"},
           {"FORMA_PAGAMENTO", "35"}, {"NUMERO_PAGAMENTO", "24109"}},
          {{"ID", "2"}, {"SITUACAO", "OK"}, {"IR5", "00"}, {"CAMPO_TOTAL", "33/-/-"}, {"FORMA_PAGAMENTO", "16"}},
          {{"ID", "3"}, {"SITUACAO", "OK"}, {"BANCO", "33"}, {"CAMPO_TOTAL", "33/JOAO CONCEICAO DA SILVA"}}}},
        {"no \"00\" anywhere: the caption stays, Tipo_Retorno ends 1, the button disabled, dated lines rejected",
         {headerLote("01", kBanco), a("24101", {"BD"}), a("24102", {"BE", "BD"}), a("24104", {"  "}, "00000000"),
          trailerLote(kBanco)},
         false,
         {{{"ID", "1"}, {"SITUACAO", "REJEITADO"}},
          {{"ID", "2"}, {"SITUACAO", "REJEITADO"}},
          {{"ID", "3"}, {"SITUACAO", ""}}}},
        {"unmatched numbers (unknown, a transfer, no digits) leave gaps, yet their \"00\" is a payment line",
         {headerLote("01", kBanco), a("99999", {"00"}), a("24121", {"00"}), a("ABC", {"00"}), a("24-10.4", {"BD"}),
          trailerLote(kBanco)},
         true,
         {{{"ID", "4"}, {"NUMERO_PAGAMENTO", "24104"}, {"SITUACAO", "REJEITADO"}}}},
        {"only a header and a trailer", {}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        roda(cnab240::arquivo(c.linhas, kBanco));
        // The presets were 0, the earlier caption and a disabled button. A run that saw a "00"
        // must therefore change the caption and the button, and a run without one must change
        // Tipo_Retorno to 1.
        EXPECT_EQ(form_->Tipo_Retorno, c.pagamento ? 0 : 1);
        EXPECT_EQ(form_->Label8.Caption, c.pagamento ? "Confirmação de Pagamentos" : kLegendaAnterior);
        EXPECT_EQ(form_->b_processa.Enabled, c.pagamento);
        expectRows(c.rows);
    }
}

// A remittance file is refused before any line is listed: a header with "1" in 143, and the remittance the
// library itself writes for this bank.
TEST_F(SantanderReturnTest, ARemittanceFileIsRefusedAndListsNothing) {
    // The detail by itself would be listed as paid; the "1" put into the header is what turns the
    // file into a remittance, so the refusal cannot come from the lines.
    std::vector<std::string> remessa = cnab240::arquivo({headerLote("01", kBanco), a("24101", {"00"})}, kBanco);
    put(remessa[0], 143, "1");
    const std::filesystem::path golden =
        std::filesystem::path(DARVO_FIXTURES_DIR) / "remessa/santander/PG131200.TXT";
    for (const std::string& path : {writeFile(remessa), golden.string()}) {
        SCOPED_TRACE(path);
        // A new script for each path means the warning is expected once per file, not once for
        // both.
        ui::ScriptedDialogs dialogs;
        ui::ScopedDialogs scope(dialogs);
        dialogs.expectMessage(ui::MessageKind::Warning,
                              "Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");
        // The path reaches the entry point through Edit2, and the form through the address of a
        // pointer, which is why that pointer needs a variable.
        form_->Edit2.Text = path;
        host::TF_Processar_Retorno* pointer = form_.get();
        EXPECT_THROW(ex_processar_retorno_santander(&pointer), SilentAbort);
        EXPECT_TRUE(rows().empty());
        EXPECT_FALSE(form_->b_processa.Enabled);
        EXPECT_TRUE(dialogs.problems().empty());
    }
}

// The demo return files answer batch 3311.
TEST_F(SantanderReturnTest, DemoFiles) {
    struct Row {
        const char* id;
        const char* numero;
        const char* situacao;
        const char* forma;
        const char* fornecedor;
    };
    struct Arquivo {
        const char* name;
        bool pagamento;
        std::vector<Row> rows;
    };
    // ID 5 is missing because the unknown item takes a number without getting a row, and the J-52
    // takes none, so 24107 is 6. Names are cut by characters and not by bytes: "João Ferragens e
    // Ferrament" is 26 long with the accented letter counted once.
    const Arquivo arquivos[] = {
        // Lot 1: "00" first, "00" second, rejected, not paid yet, unknown (not listed); lot 2: J with its J-52;
        // lot 3: I; lot 4: N; lot 5: O; lot 6: the transfer (not listed).
        {"santander-pagamentos.ret", true,
         {{"1", "24101", "OK", "1", "JOaO DA SILVA ARAuJO"},
          {"2", "24102", "OK", "1", "MARIA CONCEIcaO RIBEIRO"},
          {"3", "24103", "REJEITADO", "1", "FERRAGENS SAO JOAO LTDA"},
          {"4", "24104", "", "1", "MARIA CONCEIcaO RIBEIRO"},
          {"6", "24107", "OK", "30", "Ferragens São João Ltda"},
          {"7", "24109", "OK", "35", "COOPERATIVA AGRICOLA TIETE"},
          {"8", "24111", "OK", "16", "João Ferragens e Ferrament"},
          {"9", "24120", "OK", "11", "Eletropaulo Energia S.A."}}},
        {"santander-sem-confirmacao.ret", false,
         {{"1", "24101", "REJEITADO", "1", "JOaO DA SILVA ARAuJO"},
          {"2", "24102", "", "1", "MARIA CONCEIcaO RIBEIRO"},
          {"3", "24107", "REJEITADO", "30", "Ferragens São João Ltda"}}},
    };
    for (const Arquivo& f : arquivos) {
        SCOPED_TRACE(f.name);
        // The same presets as in roda, repeated because these files are read where they lie
        // instead of being written from lines.
        form_->Tipo_Retorno = 0;
        form_->Label8.Caption = kLegendaAnterior;
        form_->b_processa.Enabled = false;
        run(ex_processar_retorno_santander, (kFiles / f.name).string());
        EXPECT_EQ(form_->b_processa.Enabled, f.pagamento);
        EXPECT_EQ(form_->Tipo_Retorno, f.pagamento ? 0 : 1);
        auto listed = rows();
        // In the test body an ASSERT ends the whole test, so a wrong count in the first file keeps
        // the second from running.
        ASSERT_EQ(listed.size(), f.rows.size());
        for (std::size_t i = 0; i < listed.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(listed[i]["ID"], f.rows[i].id);
            EXPECT_EQ(listed[i]["NUMERO_PAGAMENTO"], f.rows[i].numero);
            EXPECT_EQ(listed[i]["SITUACAO"], f.rows[i].situacao);
            EXPECT_EQ(listed[i]["FORMA_PAGAMENTO"], f.rows[i].forma);
            EXPECT_EQ(listed[i]["FORNECEDOR"], f.rows[i].fornecedor);
        }
    }
}

}  // namespace
}  // namespace darvo::testing
