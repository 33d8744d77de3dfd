// What the cheque desk prints besides the cheques, through ex_impressao_cheque_ravonel on the demo database: the
// backs (golden capture), the text copies in Cheque.txt (golden file, and the bytes the printer device gets), the
// list of cheques issued and the receipts (laid-out pages), and step 4 of printing running them.
#include <QDir>

#include <filesystem>

#include "platform/print/raw.h"
#include "platform/report/layout.h"
#include "platform/text/cp1252.h"
#include "treasury/Cheque.h"
#include "treasury/U_Impressao_Cheque_Ravonel_Relatorios.h"
#include "treasury/cheque_fixture.h"

namespace darvo::fin {
namespace {

using namespace testing_cheque;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::vector<std::string> Linhas(const std::string& bytes) {
    std::vector<std::string> linhas;
    std::size_t de = 0;
    for (std::size_t fim; (fim = bytes.find("\r\n", de)) != std::string::npos; de = fim + 2)
        linhas.push_back(bytes.substr(de, fim - de));
    EXPECT_EQ(de, bytes.size()) << "the last line has no CR LF";
    return linhas;
}

// Every line of the report's pages, page after page, with the gaps between texts closed to one blank.
std::vector<std::string> LinhasRelatorio(const ui::Document& d) {
    const auto& pages = dynamic_cast<const report::Pages&>(d);
    std::vector<std::string> out;
    for (int p = 0; p < pages.pageCount(); ++p)
        for (const std::string& l : pages.lines(p)) {
            std::string junta;
            for (char c : l)
                if (c != ' ' || (!junta.empty() && junta.back() != ' ')) junta += c;
            while (!junta.empty() && junta.back() == ' ') junta.pop_back();
            out.push_back(junta);
        }
    return out;
}
bool Contem(const std::vector<std::string>& linhas, const std::string& trecho) {
    for (const std::string& l : linhas)
        if (l.find(trecho) != std::string::npos) return true;
    return false;
}

class ChequeRelatoriosTest : public ChequeTest {
protected:
    void SetUp() override {
        ChequeTest::SetUp();
        // Cheque.txt goes to the current directory: one of the test's own.
        dir_ = workDir() / (testName() + "-cwd");
        std::filesystem::create_directories(dir_);
        anterior_ = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(dir_.string()));
        dispositivo_ = (dir_ / "impressora.prn").string();
        print::setRawPrinter({print::RawDestination::Kind::File, dispositivo_});
    }
    void TearDown() override {
        print::setRawPrinter({});
        QDir::setCurrent(anterior_);
        std::filesystem::remove_all(dir_);
        ChequeTest::TearDown();
    }
    static void contaBB(Mesa& m) { escolheConta(m, "1", "3100", "80001"); }
    void respondeCopia(const char* numero) {
        dialogs_.expectModal("F_Impressao_Cheque_Ravonel_Numero", [numero](QWidget& w) {
            auto& f = static_cast<TF_Impressao_Cheque_Ravonel_Numero&>(w);
            f.Edit_Copia->setText(numero);
            f.B_OK->click();
            return f.result();
        });
    }
    std::string copia() { return testing::readBytes(dir_ / "Cheque.txt"); }

    std::filesystem::path dir_;
    QString anterior_;
    std::string dispositivo_;
};

// Step 4 after numbering 100-104: backs, copies from 7 and the list, each answered Yes.
TEST_F(ChequeRelatoriosTest, StepFourPrintsBacksCopiesAndTheListOfTheBatchJustNumbered) {
    naMesa([&](Mesa& m) {
        contaBB(m);
        numeracao(m, "100", "104");
        dialogs_.expectMessage(MessageKind::Confirmation, kPerguntaCheque, Answer::No);
        dialogs_.expectMessage(MessageKind::Confirmation, kPerguntas4[0], Answer::Yes);
        dialogs_.expectPrinterSetup(true);
        dialogs_.expectMessage(MessageKind::Confirmation, kPerguntas4[1], Answer::Yes);
        respondeCopia("7");
        dialogs_.expectMessage(MessageKind::Confirmation, kPerguntas4[2], Answer::Yes);
        dialogs_.expectPreview("Relação Cheques Emitidos", [](const ui::Document& d) {
            EXPECT_TRUE(Contem(LinhasRelatorio(d), "1.418,64"));
        });
        m.B_Cheque->click();
        EXPECT_EQ(m.inicial_copia, 11);  // the next run goes on from here
    });

    // Backs: only the three cheques with titles, one a form (24 lines at 1/8"), lists from column 46 and 5.
    const print::Job& verso = unicoTrabalho();
    ASSERT_EQ(verso.pages.size(), 3u);
    expectGolden("cheques", "verso_banco_do_brasil.txt", print::captureText(verso));
    const print::Page& p1 = verso.pages[0];  // 102: Elétrica Paranaense
    EXPECT_EQ(p1.textAt(5, 5, 40), "Este cheque destina-se ao pagamento de: ");
    EXPECT_EQ(p1.textAt(5, 46, 20), "DUP-0019000009001234");
    EXPECT_EQ(p1.textAt(6, 5, 33), "5678, REC-7710, REC-7711, NF-5530");
    const print::Page& p2 = verso.pages[1];  // 103: fifteen titles, 331 characters cut at 320
    EXPECT_EQ(p2.textAt(5, 46, 20), "DUP-0019000009410100");
    EXPECT_EQ(p2.textAt(6, 5, 60), "0001, DUP-4101/2, DUP-4101/3, DUP-00190000094102000001, DUP-");
    EXPECT_EQ(p2.textAt(9, 5, 60), "01, DUP-00190000094105000002, DUP-00190000094106000001, DUP-");
    EXPECT_EQ(p2.textAt(10, 5, 60), "00190000094106000002, DUP-00190000094107000001, NF-001900000");
    EXPECT_EQ(p2.lineText(11), "");  // "94108000001" is past 320

    // Copies: 101 (commitment), 102, 103 (two pages), 104 (fourteen titles, one page); 100 pays nothing.
    const std::string bytes = copia();
    expectGolden("cheques", "Cheque.txt", bytes);
    EXPECT_EQ(testing::readBytes(dispositivo_), bytes);  // the printer gets the file unchanged
    const std::vector<std::string> l = Linhas(cp1252::toUtf8(bytes));
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'));
    // One-page copies are 12 + 22 lines; the continued one 12 + 22 + 13 + 21.
    ASSERT_EQ(l.size(), 3u * 34 + 34 + 34);
    EXPECT_EQ(l[0], std::string(46, ' ') + "Copia: 7/1");
    EXPECT_EQ(l[1], std::string(12, ' ') + "Banco do Brasil S.A.");
    EXPECT_EQ(l[2], std::string(12, ' ') + "3100" + std::string(44, ' ') + "03/02/2025");
    EXPECT_EQ(l[5], std::string(8, ' ') + "       101" + std::string(30, ' ') + "14,54");
    EXPECT_EQ(l[7], "       QUATORZE REAIS E CINQUENTA E QUATRO CENTAVOS");
    EXPECT_EQ(l[8], "       ");
    EXPECT_EQ(l[10], std::string(29, ' ') + "Cooperativa Agroindustrial Campos Gerais");
    EXPECT_EQ(l[12], "                - Contribuição associativa de fevereiro         14,54");
    EXPECT_EQ(l[34], std::string(46, ' ') + "Copia: 8/1");
    EXPECT_EQ(l[46], "     DUP   5521/1 Elétrica Paranaense Ltda                        10,00");
    // 103: fourteen title lines, the continuation, page 2 in the counter, one title and 20 empty lines.
    const std::size_t c9 = 68;
    EXPECT_EQ(l[c9], std::string(46, ' ') + "Copia: 9/1");
    EXPECT_EQ(l[c9 + 12], "     DUP   4101/1 Madeireira Iguaçu Ltda                          80,00");
    EXPECT_EQ(l[c9 + 25], "     DUP   4107/1 Madeireira Iguaçu Ltda                          80,00");
    EXPECT_THAT(std::vector<std::string>(l.begin() + c9 + 26, l.begin() + c9 + 34),
                ElementsAre("", "", "", "", "       CONTINUA NA PROXIMA COPIA", "", "", ""));
    EXPECT_EQ(l[c9 + 34], "       CONTINUACAO DA COPIA ANTERIOR         Copia: 9/2");
    EXPECT_EQ(l[c9 + 35], l[c9 + 1]);
    EXPECT_EQ(l[c9 + 45], l[c9 + 10]);  // eight empty lines, then the payee
    EXPECT_EQ(l[c9 + 47], "      NF     4108 Madeireira Iguaçu Ltda                         114,56");
    EXPECT_EQ(l[c9 + 48 + 19], "");
    const std::size_t c10 = c9 + 34 + 34;
    EXPECT_EQ(l[c10], std::string(46, ' ') + "Copia: 10/1");
    EXPECT_EQ(l[c10 + 12 + 13], "     DUP  88120/1 Transportadora e Distribuidora de Insumo        20,00");
    EXPECT_EQ(l.size(), c10 + 34);
}

TEST_F(ChequeRelatoriosTest, TheCopysWordsRunOntoTheSecondLineAndCancelOrAnUnwritableFilePrintNothing) {
    naMesa([&](Mesa& m) {
        escolheConta(m, "237", "3200", "80002");
        // Cancel stops: no file.
        dialogs_.expectModal("F_Impressao_Cheque_Ravonel_Numero", ui::ModalResult::Cancel);
        m.B_Copia->click();
        EXPECT_FALSE(std::filesystem::exists(dir_ / "Cheque.txt"));

        respondeCopia("1");
        m.B_Copia->click();
        const std::vector<std::string> l = Linhas(cp1252::toUtf8(copia()));
        ASSERT_EQ(l.size(), 34u);  // only the cheque with a commitment has a copy
        const std::string palavras = "NOVECENTOS E OITENTA E SETE MIL SEISCENTOS E CINQUENTA E QUATRO REAIS E TRINTA E DOIS CENTAVOS";
        EXPECT_EQ(l[7], "       " + palavras.substr(0, 65));
        EXPECT_EQ(l[8], "       " + palavras.substr(65));
        EXPECT_EQ(l[5], std::string(8, ' ') + "         -" + std::string(30, ' ') + "987.654,32");

        // A Cheque.txt that cannot be written ends the copies, named, and nothing reaches the printer.
        std::filesystem::remove(dir_ / "Cheque.txt");
        std::filesystem::create_directory(dir_ / "Cheque.txt");
        std::filesystem::remove(dispositivo_);
        respondeCopia("5");
        dialogs_.expectMessage(MessageKind::Error, "Não foi possível criar o arquivo Cheque.txt.");
        m.B_Copia->click();
        EXPECT_FALSE(std::filesystem::exists(dispositivo_));
        EXPECT_EQ(m.inicial_copia, 5);
    });
}

TEST_F(ChequeRelatoriosTest, BacksPrintNothingForChequesWithoutTitlesAndAGivenUpSetUpPrintsNothing) {
    naMesa([&](Mesa& m) {
        escolheConta(m, "237", "3200", "80002");
        m.B_Verso->click();  // none of its cheques pays a title: not even the set-up
        contaBB(m);
        dialogs_.expectPrinterSetup(false);
        m.B_Verso->click();
    });
    EXPECT_TRUE(captura_->jobs().empty());
}

TEST_F(ChequeRelatoriosTest, ThreeAbreastACheckWithoutTitlesLeavesNoGapOnTheFormOfBacks) {
    // Bradesco's form of three: the first and third cheques pay a title each, the second none.
    sql("INSERT INTO darvo_fin.titulo_pago VALUES (31901, 31101, 8101, 44.44, 0, 0, 0, 0, 44.44)");
    sql("INSERT INTO darvo_fin.titulo_pago VALUES (31902, 31112, 8103, 54.54, 0, 0, 0, 0, 54.54)");
    naMesa([&](Mesa& m) {
        escolheConta(m, "237", "3200", "80002");
        dialogs_.expectPrinterSetup(true);
        m.B_Verso->click();
    });
    const print::Job& job = unicoTrabalho();
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(job.pages[0].textAt(5, 5, 40), "Este cheque destina-se ao pagamento de: ");
    EXPECT_EQ(job.pages[0].textAt(5, 46, 20), "DUP-0019000009001234");
    EXPECT_EQ(job.pages[0].textAt(5, 72 + 5, 40), "Este cheque destina-se ao pagamento de: ");
    EXPECT_EQ(job.pages[0].textAt(5, 72 + 46, 10), "DUP-4101/2");
    EXPECT_EQ(job.pages[0].textAt(5, 144 + 5, 4), "    ");
}

TEST_F(ChequeRelatoriosTest, TheListGroupsBySupplierWithSumsAndAFinalSumEqualToTheBatch) {
    std::vector<std::string> l;
    naMesa([&](Mesa& m) {
        contaBB(m);
        numeracao(m, "1", "5");
        dialogs_.expectPreview("Relação Cheques Emitidos", [&](const ui::Document& d) {
            const auto& pages = dynamic_cast<const report::Pages&>(d);
            EXPECT_EQ(pages.setup().paper, report::Paper::Letter);
            l = LinhasRelatorio(d);
        });
        m.B_Relacao->click();
    });
    ASSERT_FALSE(l.empty());
    auto indice = [&](const std::string& trecho) {
        for (std::size_t i = 0; i < l.size(); ++i)
            if (l[i].find(trecho) != std::string::npos) return i;
        ADD_FAILURE() << trecho << " not in the list";
        return l.size();
    };
    EXPECT_THAT(l[indice("Banco:")], HasSubstr("Banco: Banco do Brasil S.A."));
    for (const char* titulo : {"Cta. Contabil", "No. Título", "No. Tit. Banco", "Data", "Cheque", "Favorecido", "Valor"})
        EXPECT_THAT(l[indice("Cta. Contabil")], HasSubstr(titulo));
    // Cheques paying nothing: ledger account 0, the payee as the group's name, the movement's value.
    const std::size_t auto_ = indice("Fornecedor Auto Peças Araucária Ltda");
    EXPECT_THAT(l[auto_ + 1], ::testing::MatchesRegex("^0 .*03/02/2025 .*Auto Peças Araucária Ltda 3,00$"));
    EXPECT_THAT(l[auto_ + 2], ::testing::MatchesRegex("^3,00$"));
    const std::size_t coop = indice("Fornecedor Cooperativa");
    EXPECT_THAT(l[coop + 1], ::testing::MatchesRegex("^0 .*14,54$"));
    // A supplier's titles of one cheque, and a customer's.
    const std::size_t eletrica = indice("Fornecedor Elétrica Paranaense Ltda");
    EXPECT_THAT(l[eletrica + 1], ::testing::MatchesRegex("^2\\.1\\.1\\.01\\.0001 5521/1 00190000090012345678 04/02/2025 .*10,00$"));
    EXPECT_THAT(l[eletrica + 2], ::testing::MatchesRegex("^2\\.1\\.1\\.01\\.0001 5530 \\. .*1,00$"));
    EXPECT_THAT(l[eletrica + 3], ::testing::MatchesRegex("^11,00$"));
    const std::size_t mercearia = indice("Fornecedor Mercearia Boqueirão");
    EXPECT_THAT(l[mercearia + 1], ::testing::StartsWith("1.1.2.01.0001"));
    EXPECT_THAT(l[mercearia + 3], ::testing::MatchesRegex("^5,54$"));
    EXPECT_THAT(l[indice("Fornecedor Madeireira") + 16], ::testing::MatchesRegex("^1\\.234,56$"));
    EXPECT_THAT(l[indice("Fornecedor Transportadora") + 15], ::testing::MatchesRegex("^150,00$"));
    EXPECT_THAT(l[indice("Total Geral")], ::testing::EndsWith(" 1.418,64"));
}

TEST_F(ChequeRelatoriosTest, ReceiptsNeedASelectionAndLeaveOutOtherOriginsAndTitlesWithoutABank) {
    std::vector<std::string> com, sem;
    auto recibos = [&](Mesa& m, std::vector<std::string>& l) {
        dialogs_.expectModal("F_Relatorio_Recibo", [&](QWidget& w) {
            auto& f = static_cast<TF_Relatorio_Recibo&>(w);
            EXPECT_EQ(f.windowTitle().toStdString(), "Impressão de Recibos");
            dialogs_.expectPreview("Recibo", [&](const ui::Document& d) {
                EXPECT_EQ(d.pageCount(), 5);  // one receipt a movement
                l = LinhasRelatorio(d);
            });
            f.B_Visualiza->click();
            return ui::ModalResult::OK;
        });
        m.B_Recibo->click();
    };
    naMesa([&](Mesa& m) {
        contaBB(m);
        m.DBGrid1->grid()->clearSelection();
        dialogs_.expectMessage(MessageKind::Information,
                               "ATENÇÃO: É necessário selecionar os cheques pra emitir o recibo !");
        m.B_Recibo->click();
        m.B_SelecionarTodos->click();
        recibos(m, com);
        sql("UPDATE darvo.config_darvo SET obrigatorio_banco_pagar = 0");
        recibos(m, sem);

        // "&Imprime" prints after the print dialog; given up, nothing is printed.
        dialogs_.expectModal("F_Relatorio_Recibo", [&](QWidget& w) {
            auto& f = static_cast<TF_Relatorio_Recibo&>(w);
            dialogs_.expectPrinterSetup(false);
            f.B_Imprime->click();
            dialogs_.expectPrinterSetup(true);
            f.B_Imprime->click();
            return ui::ModalResult::OK;
        });
        m.B_Recibo->click();
    });
    EXPECT_THAT(dialogs_.shownTexts("Print"), ElementsAre("Recibo"));
    ASSERT_FALSE(com.empty());
    EXPECT_TRUE(Contem(com, "R E C I B O"));
    EXPECT_TRUE(Contem(com, "Recebemos de DARVO COMÉRCIO DE MÁQUINAS LTDA"));
    EXPECT_TRUE(Contem(com, "A Importância de : DEZESSEIS REAIS E CINQUENTA E QUATRO CENTAVOS"));
    EXPECT_TRUE(Contem(com, "Referente a: DUP-5521/1, REC-7710, REC-7711, NF-5530"));
    // 8003 with the bank required: the supplier's 10,00 (9,50 + 0,60 + 0,20 - 0,30) and the 'F' refund 4,00.
    EXPECT_TRUE(Contem(com, "VALOR............... R$ 13,50"));
    EXPECT_TRUE(Contem(com, "ACRÉSCIMOS.......... R$ 0,60 Juros Pagos"));
    EXPECT_TRUE(Contem(com, "DESCONTOS........... R$ 0,30 Descontos Obtidos"));
    EXPECT_TRUE(Contem(com, "LÍQUIDO............. R$ 14,00"));
    EXPECT_TRUE(Contem(sem, "LÍQUIDO............. R$ 15,00"));  // the title without a bank is in
    EXPECT_FALSE(Contem(sem, "R$ 16,54"));                       // the 'REC' of origin 'C' never is
    // Cheques paying nothing: their value as gross and net, the payee as name.
    EXPECT_TRUE(Contem(com, "A Importância de : TRÊS REAIS"));
    EXPECT_TRUE(Contem(com, "Auto Peças Araucária Ltda"));
    EXPECT_TRUE(Contem(com, "LÍQUIDO............. R$ 1.234,56"));
    EXPECT_TRUE(Contem(com, "NUMERO DO CHEQUE: -"));
    EXPECT_TRUE(Contem(com, "Banco: 1 - Banco do Brasil S.A."));
    EXPECT_TRUE(Contem(com, "CURITIBA, 05 de FEVEREIRO de 2025"));
    EXPECT_TRUE(Contem(com, "CNPJ/CPF: 44.555.666/0001-08"));
}

TEST(ChequeVerso, TheTitleListTakesTheBanksNumberUnlessItIsADotOrADash) {
    using cheque::TituloVerso;
    EXPECT_EQ(cheque::ListaTitulosVerso({{"1", "001234", "DUP"}, {"2", ".", "NF"}, {"3", "-", "REC"}, {"4", "", "CTE"}}),
              "DUP-001234, NF-2, REC-3, CTE-4");
    EXPECT_TRUE(cheque::PedacosVerso("").empty());
    EXPECT_THAT(cheque::PedacosVerso("ABCDEFGHIJKLMNOPQRST"), ElementsAre("ABCDEFGHIJKLMNOPQRST"));
    const std::string longa(400, 'x');
    const std::vector<std::string> p = cheque::PedacosVerso(longa);
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(p[0].size(), 20u);
    EXPECT_EQ(p[5].size(), 60u);  // 261-320; the rest is cut
}

}  // namespace
}  // namespace darvo::fin
