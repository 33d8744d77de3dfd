// The duplicatas through their entry points, on the host's invoice list form as the ERP builds it.
// Corvamilha: invoice 2001 (titles 8001 of 244.445,54, whose words take 100 characters, and 8002 already printed),
// invoice 2003 billed on its load 61 (8004, 8005), invoice 2004 whose load counts only a settled title.
// Brunazelo: invoice 2101 (8101 with a discount, 8103 with a rebate and a commercial agreement) and 2102 (8102 of a
// person, issued and due the same day, sold to a rural property).
#include <gtest/gtest.h>

#include <QDir>

#include <iomanip>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "erp/forms/duplicatas_form.h"
#include "platform/errors.h"
#include "platform/print/output.h"
#include "platform/print/raw.h"
#include "platform/text/cp1252.h"
#include "platform/ui/scripted/scripted_dialogs.h"
#include "printing/printing_fixture.h"

namespace darvo::testing {
namespace {

using print::Pitch;

// The file's lines (CR LF cut off); a line not ended by CR LF is reported as such.
std::vector<std::string> linhasCrLf(const std::string& bytes) {
    std::vector<std::string> linhas;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        linhas.push_back(bytes.substr(start, end - start));
    if (start != bytes.size()) linhas.push_back("<no CR LF> " + bytes.substr(start));
    return linhas;
}

std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The review listing of a Dup.txt: each line with its block, its line in the block, what the block's table puts
// there and where, and its text (UTF-8, control bytes named).
std::string dumpDup(const std::string& bytes) {
    static const std::map<int, const char*> conteudo = {
        {1, "ESC SI (condensed on)"},
        {6, "91 data_emissao"},
        {10, "39 nota_saida 000000 | +17 valor ###,###,##0.00 | +17 numero_titulo | +9 data_vencimento"},
        {17, "48 razao_social"},
        {18, "48 endereco"},
        {19, "48 descricao trimmed | +54 uf"},
        {20, "48 descricao \" - \" uf | +43 cep"},
        {21, "48 endereco"},
        {22, "48 cgc | +43 inscricao_estadual"},
        {25, "48 words 1-90"},
        {26, "48 words 91-180"},
        {27, "48 words 181-270"},
    };
    std::ostringstream out;
    const auto linhas = linhasCrLf(bytes);
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        std::string texto;
        for (char c : cp1252::toUtf8(linhas[i])) {
            if (c == '\x1b') texto += "<ESC>";
            else if (c == '\x0f') texto += "<SI>";
            else if (c == '\x12') texto += "<DC2>";
            else texto += c;
        }
        const int linha = static_cast<int>(i % 36) + 1;
        if (i + 1 == linhas.size()) out << "end                | ESC DC2 (condensed off)\n";
        else
            out << "block " << i / 36 + 1 << " line " << std::setw(2) << linha << "    | "
                << (conteudo.count(linha) ? conteudo.at(linha) : "") << "\n";
        out << "    [" << texto << "]\n";
    }
    return out.str();
}

class Duplicatas : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        // Dup.txt is written in the current directory; the printer is a file beside it.
        dir_ = workDir() / testName();
        std::filesystem::create_directories(dir_);
        previousDir_ = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(dir_.string()));
        previousPrinter_ = print::rawPrinter();
        print::setRawPrinter({print::RawDestination::Kind::File, impressora().string()});
        form_ = std::make_unique<host::TF_Nota_Faturada>(host_);
        host::montaNotaFaturada(*form_);
        form_->RDprint_Duplicata.setOutput(capture_);
    }

    void TearDown() override {
        form_.reset();
        print::setRawPrinter(previousPrinter_);
        QDir::setCurrent(previousDir_);
        std::filesystem::remove_all(dir_);
        PrintingTest::TearDown();
    }

    std::filesystem::path impressora() const { return dir_ / "impressora.prn"; }
    std::string dup() const { return readBytes(dir_ / "Dup.txt"); }

    void corvamilha(const std::vector<std::int64_t>& notas) {
        host::selecionaNotas(*form_, notas);
        ui::ScriptedDialogs noPrompt;
        ui::ScopedDialogs scope(noPrompt);
        host::TF_Nota_Faturada* form = form_.get();
        ex_impressao_duplicata_corvamilha(&form);
    }

    // Runs Brunazelo on the form as it stands (the titles listed under key 2) with the prompts given.
    void brunazelo(ui::ScriptedDialogs& dialogs) {
        ui::ScopedDialogs scope(dialogs);
        host::TF_Nota_Faturada* form = form_.get();
        ex_impressao_duplicata_brunazelo(&form);
        EXPECT_TRUE(dialogs.problems().empty()) << dialogs.problems().front();
    }

    // Every job's pages, in order, as one job (one job a title).
    print::Job paginas() const {
        print::Job all{"Duplicatas", {}, {}};
        for (const auto& job : capture_->jobs()) all.pages.insert(all.pages.end(), job.pages.begin(), job.pages.end());
        return all;
    }

    std::filesystem::path dir_;
    QString previousDir_;
    print::RawDestination previousPrinter_;
    std::unique_ptr<host::TF_Nota_Faturada> form_;
    std::shared_ptr<print::CaptureOutput> capture_ = std::make_shared<print::CaptureOutput>();
};

// ---------------------------------------------------------------------------------------------------------------
// Corvamilha

TEST_F(Duplicatas, CorvamilhaWritesItsBlocksMarksAndSendsTheFileUnchanged) {
    corvamilha({5201});
    const std::string bytes = dup();
    expectGolden("duplicatas", "Dup.txt", bytes);
    expectGolden("duplicatas", "Dup.txt.dump", dumpDup(bytes));
    EXPECT_EQ(readBytes(impressora()), bytes);  // the printer gets the file as it is

    const auto linhas = linhasCrLf(bytes);
    ASSERT_EQ(linhas.size(), 2u * 36 + 1);
    EXPECT_EQ(linhas[0], "\x1b\x0f");   // ESC SI opens each block
    EXPECT_EQ(linhas[36], "\x1b\x0f");
    EXPECT_EQ(linhas[72], "\x1b\x12");  // ESC DC2 is the last line
    for (int n : {2, 3, 4, 5, 7, 8, 9, 11, 16, 23, 24, 28, 36}) EXPECT_EQ(linhas[n - 1], "") << "line " << n;

    // 8001, from the block's table.
    EXPECT_EQ(linhas[5], sp(90) + "05/03/2025");
    EXPECT_EQ(linhas[9], sp(38) + "002001" + sp(17) + "244.445,54" + sp(17) + "2001/1" + sp(9) + "04/04/2025");
    EXPECT_EQ(linhas[16], sp(47) + "Casa Agropecu\xe1ria Serra Verde Ltda");  // Windows-1252
    EXPECT_EQ(linhas[17], sp(47) + "Avenida das Arauc\xe1rias, 2200");
    EXPECT_EQ(linhas[18], sp(47) + "Guarapuava" + sp(54) + "PR");
    EXPECT_EQ(linhas[19], sp(47) + "Guarapuava - PR" + sp(43) + "85010-100");
    EXPECT_EQ(linhas[20], linhas[17]);
    EXPECT_EQ(linhas[21], sp(47) + "04567812000174" + sp(43) + "9087654321");
    // 100 characters of words: 90, 10 and an empty piece.
    const std::string palavras =
        "DUZENTOS E QUARENTA E QUATRO MIL QUATROCENTOS E QUARENTA E CINCO REAIS E CINQUENTA E QUATRO CENTAVOS";
    ASSERT_EQ(palavras.size(), 100u);
    EXPECT_EQ(linhas[24], sp(47) + palavras.substr(0, 90));
    EXPECT_EQ(linhas[25], sp(47) + palavras.substr(90));
    EXPECT_EQ(linhas[26], sp(47));
    EXPECT_EQ(form_->Extenso, "MIL REAIS");  // the form keeps the last title's words
    // 8002 was printed before: printed again, its state kept.
    EXPECT_EQ(linhas[36 + 9], sp(38) + "002001" + sp(17) + "1.000,00" + sp(17) + "2001/2" + sp(9) + "04/05/2025");
    EXPECT_EQ(titulo(8001, "situacao_duplicata"), "I");
    EXPECT_EQ(titulo(8002, "situacao_duplicata"), "I");
}

TEST_F(Duplicatas, CorvamilhaMarksOnlyGeneratedTitles) {
    sql("update darvo_fin.titulo_receber set situacao_duplicata = 'C' where sequencial_titulo_receber = 8001");
    corvamilha({5201});
    EXPECT_EQ(linhasCrLf(dup()).size(), 2u * 36 + 1);
    EXPECT_EQ(titulo(8001, "situacao_duplicata"), "C");
}

// An invoice without titles of its own is billed on its load: the load's query replaces the form's base text.
TEST_F(Duplicatas, CorvamilhaTakesTheLoadsQueryOnceAndKeepsIt) {
    corvamilha({5203});
    const auto linhas = linhasCrLf(dup());
    ASSERT_EQ(linhas.size(), 2u * 36 + 1);
    EXPECT_EQ(linhas[9], sp(38) + "002003" + sp(17) + "490,00" + sp(17) + "R61/1" + sp(9) + "06/04/2025");
    EXPECT_EQ(linhas[36 + 9], sp(38) + "002003" + sp(17) + "490,00" + sp(17) + "R61/2" + sp(9) + "06/05/2025");
    EXPECT_EQ(titulo(8004, "situacao_duplicata"), "I");
    EXPECT_EQ(titulo(8005, "situacao_duplicata"), "I");
    EXPECT_EQ(form_->SQL_Duplicata, form_->Q_Impressao_Duplicata_Romaneio.sql().text());
    EXPECT_EQ(readBytes(impressora()), readBytes(dir_ / "Dup.txt"));
}

// Invoice 2004's load counts a title, but it is settled: neither query finds anything.
TEST_F(Duplicatas, CorvamilhaFindingNothingPrintsMarksAndSendsNothing) {
    const std::string base = form_->SQL_Duplicata;
    corvamilha({5204});
    EXPECT_EQ(dup(), "");
    EXPECT_FALSE(std::filesystem::exists(impressora()));
    EXPECT_EQ(titulo(8006, "situacao_duplicata"), "G");
    EXPECT_NE(form_->SQL_Duplicata, base);  // the switch was made, once
}

TEST_F(Duplicatas, CorvamilhaStopsBeforeMarkingWhenTheFileCannotBeCreated) {
    std::filesystem::create_directory(dir_ / "Dup.txt");
    try {
        corvamilha({5201});
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("Dup.txt"), std::string::npos) << e.what();
    }
    EXPECT_EQ(titulo(8001, "situacao_duplicata"), "G");
    EXPECT_FALSE(std::filesystem::exists(impressora()));
}

// ---------------------------------------------------------------------------------------------------------------
// Brunazelo

TEST_F(Duplicatas, BrunazeloPlacesEveryFieldOneJobATitle) {
    host::selecionaNotas(*form_, {5301, 5302});  // titles 8101, 8103 and 8102
    ui::ScriptedDialogs dialogs;
    dialogs.expectInput("Condições Especiais", std::nullopt);  // cancelled: the default answer
    dialogs.expectPrinterSetup(true).expectPrinterSetup(true).expectPrinterSetup(true);
    brunazelo(dialogs);
    ASSERT_EQ(capture_->jobs().size(), 3u);
    for (const auto& job : capture_->jobs()) ASSERT_EQ(job.pages.size(), 1u);
    expectGolden("duplicatas", "brunazelo.txt", print::captureText(paginas()));
    EXPECT_TRUE(form_->Condicoes_Perguntadas);

    // 8101: a company, a discount, the original due date (impressao_vencimento_fat 'O').
    const print::Page& p = capture_->jobs()[0].pages[0];
    EXPECT_EQ(p.textAt(7, 56, 19), "10 DE MARÇO DE 2025");
    EXPECT_EQ(p.lineText(9), sp(6) + "MARÇO" + sp(10) + "2025");
    EXPECT_EQ(p.textAt(11, 29, 6), "2101/1");
    EXPECT_EQ(p.at(11, 29)->pitch, Pitch::Cpi17);
    EXPECT_EQ(p.textAt(11, 38, 13), "R$   1.234,56");  // the amount right-aligned in 10 characters from column 41
    EXPECT_EQ(p.at(11, 43)->pitch, Pitch::Cpi10);
    EXPECT_EQ(p.textAt(11, 53, 6), "2101/1");
    EXPECT_EQ(p.at(11, 53)->pitch, Pitch::Cpi17);
    EXPECT_EQ(p.textAt(11, 62, 10), "09/04/2025");
    EXPECT_EQ(p.at(11, 62)->pitch, Pitch::Cpi12);
    EXPECT_EQ(p.textAt(13, 38, 5), "12,35");
    EXPECT_EQ(p.textAt(13, 60, 10), "05/04/2025");
    const auto condicoes = p.runs(14).back();
    EXPECT_EQ(condicoes.column, 38);
    EXPECT_EQ(condicoes.pitch, Pitch::Cpi17);
    EXPECT_EQ(condicoes.text, "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES");
    // The observations from line 13, at columns 2, 5, 13 and 17.
    EXPECT_EQ(p.textAt(13, 2, 25), "NF 002101  S25    1234,56");
    EXPECT_EQ(p.textAt(14, 2, 25), "PD 000901  ENT       0,00");
    EXPECT_EQ(p.textAt(15, 39, 34), "Casa Agropecuária Serra Verde Ltda");
    EXPECT_EQ(p.textAt(16, 39, 28), "Avenida das Araucárias, 2200");
    EXPECT_EQ(p.textAt(17, 39, 10), "Guarapuava");
    EXPECT_EQ(p.runs(17)[1], (print::Run{66, 780, "85010-100", Pitch::Cpi17, false}));
    EXPECT_EQ(p.runs(17)[2].text, "PR");
    EXPECT_EQ(p.runs(17)[2].column, 77);
    EXPECT_EQ(p.runs(18).at(0).text, "Rua XV de Novembro, 880 - CEP.80020-310 - Curitiba-PR");
    EXPECT_EQ(p.runs(19).at(0).text, "Batel");
    EXPECT_EQ(p.runs(20).at(0), (print::Run{39, 456, "04.567.812/0001-74", Pitch::Cpi17, false}));
    EXPECT_EQ(p.runs(20).at(1).text, "9087654321");
    // The words and 135 asterisks, in folded capitals, 43 a line.
    EXPECT_EQ(p.lineText(22), sp(37) + "MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQ");
    EXPECT_EQ(p.lineText(23), sp(37) + "UENTA E SEIS CENTAVOS " + std::string(21, '*'));
    EXPECT_EQ(p.lineText(24), sp(37) + std::string(43, '*'));
    EXPECT_EQ(p.lineText(31), sp(28) + "11");
    EXPECT_EQ(p.lineText(32), sp(28) + "DUPLICATA MERCANTIL P/ INDICACAO");
    EXPECT_EQ(p.lineText(33), sp(28) + "REPRESENTANTE.: 15 - Paulo Mendes Representações Com");

    // 8102: a person (CPF), issued and due the same day, the rural property's address.
    const print::Page& f = capture_->jobs()[1].pages[0];
    EXPECT_EQ(f.textAt(11, 62, 10), "C/Apresen.");
    EXPECT_EQ(f.at(11, 62)->pitch, Pitch::Cpi12);
    EXPECT_EQ(f.textAt(16, 39, 27), "Fazenda Capão Alto, Linha 4");
    EXPECT_EQ(f.textAt(17, 39, 6), "Castro");
    EXPECT_EQ(f.runs(17)[1].text, "84196-000");
    EXPECT_EQ(f.runs(19).at(0), (print::Run{40, 463, "-", Pitch::Cpi17, false}));  // no district: " - "
    EXPECT_EQ(f.runs(20).at(0).text, "123.456.789-09");
    EXPECT_EQ(f.runs(20).at(1).text, "PR-0417.55.201-3");
    EXPECT_TRUE(f.glyphs(13).empty());
    EXPECT_TRUE(f.glyphs(31).empty());  // the invoice has not left yet
    EXPECT_EQ(f.lineText(33), sp(28) + "REPRESENTANTE.:");

    // 8103: a rebate hides the discount; the agreement remark follows it.
    const print::Page& r = capture_->jobs()[2].pages[0];
    EXPECT_EQ(r.runs(13), (std::vector<print::Run>{{36, 420, "R$ 50,00 REF. ACORDO COMERCIAL", Pitch::Cpi17, false}}));

    for (std::int64_t t : {8101, 8102, 8103}) EXPECT_EQ(titulo(t, "situacao_duplicata"), "I") << t;
}

// A customer whose CNPJ is alphanumeric (invoice 9121): printed as AA.AAA.AAA/AAAA-00, upper-case, however stored.
TEST_F(Duplicatas, BrunazeloPrintsAnAlphanumericCnpjInItsForm) {
    for (const char* cgc : {"AB.1CD.2EF/0001-70", "ab1cd2ef000170"}) {
        SCOPED_TRACE(cgc);
        sql(std::string("update darvo_fin.cliente set cgc = '") + cgc + "' where codigo_cliente = 9121");
        sql("update darvo_fin.titulo_receber set situacao_duplicata = 'G' where sequencial_titulo_receber = 912101");
        capture_ = std::make_shared<print::CaptureOutput>();
        form_->RDprint_Duplicata.setOutput(capture_);
        host::selecionaNotas(*form_, {9121});
        ui::ScriptedDialogs dialogs;
        if (!form_->Condicoes_Perguntadas) dialogs.expectInput("Condições Especiais", std::nullopt);
        dialogs.expectPrinterSetup(true);
        brunazelo(dialogs);
        ASSERT_EQ(capture_->jobs().size(), 1u);
        const print::Page& p = capture_->jobs()[0].pages.at(0);
        EXPECT_EQ(p.textAt(15, 39, 18), "Laticínios AB Ltda");
        EXPECT_EQ(p.runs(20).at(0), (print::Run{39, 456, "AB.1CD.2EF/0001-70", Pitch::Cpi17, false}));
        EXPECT_EQ(titulo(912101, "situacao_duplicata"), "I");
    }
}

TEST_F(Duplicatas, BrunazeloAsksOnceAndPutsTheAnswerInAsTyped) {
    struct Case {
        const char* typed;
        const char* line14;
    } cases[] = {
        {"%S %n 3%", "APOS VCTO COBRAR COMIS.DE PERMANEN.DE %S %n 3% AO MES"},
        {"   ", ""},  // blank: an empty line 14, on this and every later duplicata of the form
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        form_ = std::make_unique<host::TF_Nota_Faturada>(host_);
        host::montaNotaFaturada(*form_);
        capture_ = std::make_shared<print::CaptureOutput>();
        form_->RDprint_Duplicata.setOutput(capture_);
        host::selecionaNotas(*form_, {5302});
        ui::ScriptedDialogs first;
        first.expectInput("Condições Especiais", std::string(c.typed)).expectPrinterSetup(true);
        brunazelo(first);
        host::selecionaNotas(*form_, {5301});
        ui::ScriptedDialogs later;  // no second question
        later.expectPrinterSetup(true).expectPrinterSetup(true);
        brunazelo(later);
        ASSERT_EQ(capture_->jobs().size(), 3u);
        for (const auto& job : capture_->jobs()) {
            const auto& page = job.pages.at(0);
            std::string line14;
            for (const auto& run : page.runs(14))
                if (run.column >= 38) line14 += run.text;
            EXPECT_EQ(line14, c.line14);
        }
    }
}

TEST_F(Duplicatas, BrunazeloCancelledSetupPrintsNothingOfThatTitleAndLeavesIt) {
    host::selecionaNotas(*form_, {5301, 5302});
    ui::ScriptedDialogs dialogs;
    dialogs.expectInput("Condições Especiais", std::string("2%"));
    dialogs.expectPrinterSetup(true).expectPrinterSetup(false).expectPrinterSetup(true);
    brunazelo(dialogs);
    ASSERT_EQ(capture_->jobs().size(), 2u);
    EXPECT_EQ(capture_->jobs()[0].pages[0].textAt(11, 29, 6), "2101/1");
    EXPECT_EQ(capture_->jobs()[1].pages[0].textAt(11, 29, 6), "2101/2");
    EXPECT_EQ(titulo(8101, "situacao_duplicata"), "I");
    EXPECT_EQ(titulo(8102, "situacao_duplicata"), "G");
    EXPECT_EQ(titulo(8103, "situacao_duplicata"), "I");
    EXPECT_FALSE(form_->RDprint_Duplicata.isOpen());
}

TEST_F(Duplicatas, BrunazeloEndsOnADocumentWithoutDigitsKeepingEarlierMarks) {
    sql("update darvo_fin.cliente set cgc = 'ISENTO' where codigo_cliente = 420");
    host::selecionaNotas(*form_, {5301, 5302});
    ui::ScriptedDialogs dialogs;
    dialogs.expectInput("Condições Especiais", std::string("2%")).expectPrinterSetup(true);
    ui::ScopedDialogs scope(dialogs);
    host::TF_Nota_Faturada* form = form_.get();
    try {
        ex_impressao_duplicata_brunazelo(&form);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "O CPF \"ISENTO\" do cliente do título PDV77 não é um número válido.");
    }
    EXPECT_EQ(titulo(8101, "situacao_duplicata"), "I");
    EXPECT_EQ(titulo(8102, "situacao_duplicata"), "G");
    EXPECT_EQ(titulo(8103, "situacao_duplicata"), "G");
    EXPECT_EQ(capture_->jobs().size(), 1u);
    EXPECT_FALSE(form_->RDprint_Duplicata.isOpen());  // the component takes the next job
}

}  // namespace
}  // namespace darvo::testing
