// The cheque desk through ex_impressao_cheque_ravonel on the demo database: choosing the account, the proposed
// number, numbering and printing a batch to the printer's capture, "No" and a given-up set-up, the add and remove
// dialogs, an empty batch, and the scratch table's life. The word lines are checked on their own against the rule.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "forms/DataGrid.h"
#include "treasury/cheque_fixture.h"
#include "printing/printing_fixture.h"
#include "platform/print/output.h"
#include "platform/text/amount_in_words.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/scripted/scripted_dialogs.h"
#include "treasury/Cheque.h"
#include "treasury/U_Impressao_Cheque_Ravonel.h"

namespace darvo::fin {
namespace {

using namespace testing_cheque;

// The payee removed and added back sits last in the scratch table though first in the sort, which
// tells the two orders apart. Three numbers for five rows take the first three in the table (8002,
// 8003, 8004), and those three are then numbered by payee. If the batch were picked from the
// sorted list, Auto Peças would get 100 and this test would fail.
TEST_F(ChequeTest, TheFirstRowsInTableOrderAreNumberedInSortedOrderAndPrintedOneAForm) {
    naMesa([&](Mesa& m) {
        // The bank names its default account; the next number is 1001 after "999" and "1000" ("12A" is no number).
        digita(m.AdrockSpinEdit1, "1", m.Edit1);
        // Moving the focus to the agency edit ran the bank's exit check, which filled the agency,
        // account and number edits as well.
        EXPECT_EQ(m.Edit2->text().toStdString(), "Banco do Brasil S.A.");
        EXPECT_EQ(m.Edit1->text(), "3100");
        EXPECT_EQ(m.Edit3->text().toStdString(), "Curitiba Batel");
        EXPECT_EQ(m.AdrockSpinEdit2->text(), "80001");
        EXPECT_EQ(m.Edit4->text().toStdString(), "BB Cheques");
        EXPECT_EQ(m.AdrockSpinEdit3->text(), "1001");
        // Knowing the account is not enough: printing stays disabled until the query has listed
        // its cheques.
        EXPECT_FALSE(m.B_Cheque->isEnabled());
        m.B_Consulta->click();
        EXPECT_TRUE(m.B_Cheque->isEnabled());
        // The five pending movements: 3,00 + 14,54 + 16,54 + 1.234,56 + 150,00.
        EXPECT_EQ(m.Edit_Total->text().toStdString(), "1.418,64");

        // Auto Peças leaves and comes back: last in the table, first in the sort.
        selecionaNominal(m, "Auto Peças Araucária Ltda");
        // The answer has to be queued before the click, because the question is asked and answered
        // inside it.
        dialogs_.expectMessage(MessageKind::Confirmation, "Deseja excluir o registro ?", Answer::Yes);
        m.B_Exclui->click();
        // The row is deleted, so the lookup finds nothing; a numbered cheque instead keeps its row
        // with imprime 0.
        EXPECT_EQ(rascunho(8001), "(none)");
        EXPECT_EQ(movimento(8001), "- Auto Peças Araucária Ltda");  // only the scratch row went
        // This body does not run here but inside the click on B_Adiciona below, while the dialog
        // is open.
        dialogs_.expectModal("F_Impressao_Cheque_Adiciona_Ravonel", [&](QWidget& w) {
            auto& a = static_cast<Adiciona&>(w);
            a.B_Consulta->click();
            EXPECT_EQ(a.DBGrid1->rowCount(), 1);  // the others are pending at the desk
            a.DBGrid1->grid()->selectRow(0);
            a.B_OK->click();
            // OK moves the row to the desk and leaves the dialog open with one row fewer; closing
            // it takes the separate click on B_Cancela, whose result is handed back.
            EXPECT_EQ(a.DBGrid1->rowCount(), 0);
            a.B_Cancela->click();
            return a.result();
        });
        m.B_Adiciona->click();
        // Back in the scratch table without a number ("-") and pending (1).
        EXPECT_EQ(rascunho(8001), "- 1");

        // The range also sets the batch size: 100 to 102 leaves room for three cheques, so two of
        // the five stay pending.
        numeracao(m, "100", "102");
        // Yes to the cheques, printer set-up accepted, then No to the backs, the copies and the
        // list, so the capture holds the cheques alone.
        respondeCheque(true, true);
        m.B_Cheque->click();
        EXPECT_THAT(pendentes(m), ::testing::UnorderedElementsAre("Auto Peças Araucária Ltda",
                                                                "Transportadora Distribuidora Insumos Sul"));
        // What is left is 3,00 + 150,00.
        EXPECT_EQ(m.Edit_Total->text().toStdString(), "153,00");
        // The movements of the batch just numbered, as a list that fits an SQL "in" clause.
        EXPECT_EQ(m.clausula_in_movimento, "8002,8003,8004");
    });
    // Sorted by payee: Cooperativa, Elétrica, Madeireira.
    EXPECT_EQ(movimento(8002), "100 Cooperativa Agroindustrial Campos Gerais");
    // Read after the desk has closed, from the movements and not the scratch table: a printed
    // batch writes its numbers through.
    EXPECT_EQ(movimento(8003), "101 Elétrica Paranaense");
    EXPECT_EQ(movimento(8004), "102 Madeireira Iguaçu");
    EXPECT_EQ(movimento(8001), "- Auto Peças Araucária Ltda");
    EXPECT_EQ(movimento(8005), "- Transportadora Distribuidora Insumos Sul");

    const print::Job& job = unicoTrabalho();
    ASSERT_EQ(job.pages.size(), 3u);
    const print::Page& p = job.pages[0];
    // 24 lines at eight to the inch make a form three inches high.
    EXPECT_EQ(p.geometry().lines, 24);
    EXPECT_EQ(p.geometry().columns, 80);
    EXPECT_EQ(p.geometry().lpi, print::LinesPerInch::Eight);
    // Amount at (2, 60), words from (5, 12), payee (9, 5), place and date (11, 30), year (11, 62).
    EXPECT_EQ(p.textAt(2, 60, 7), "(14,54)");
    // The amount takes 7 of the 54 positions, the words 44, and the two parentheses and one
    // asterisk the rest.
    EXPECT_EQ(p.textAt(5, 12, 54), "(14,54)(QUATORZE REAIS E CINQUENTA E QUATRO CENTAVOS*)");
    EXPECT_EQ(p.textAt(7, 2, 59), "(" + std::string(57, '*') + ")");
    // The name has 40 characters, so 15 asterisks fill it to 55.
    EXPECT_EQ(p.textAt(9, 5, 55), "Cooperativa Agroindustrial Campos Gerais***************");
    EXPECT_EQ(p.textAt(11, 30, 25), "Curitiba, 03    Fevereiro");
    EXPECT_EQ(p.textAt(11, 62, 4), "2025");
    // 1.234,56 goes on to line 2.
    EXPECT_EQ(job.pages[2].textAt(5, 12, 55), "(1.234,56)(MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQU");
    EXPECT_EQ(job.pages[2].lineText(7), " ENTA E SEIS CENTAVOS" + std::string(33, '*') + ")");
    // The checks above name the positions that matter; the golden file holds the rest of the job
    // to the same layout.
    expectGolden("cheques", "banco_do_brasil.txt", print::captureText(job));
}

TEST_F(ChequeTest, ThreeAbreastTheFourthChequeStartsANewFormAtTheLeft) {
    naMesa([&](Mesa& m) {
        escolheConta(m, "237", "3200", "80002");
        EXPECT_EQ(m.Edit4->text().toStdString(), "Bradesco Cheques Agro");
        EXPECT_EQ(m.AdrockSpinEdit3->text(), "1");  // no cheque issued yet
        EXPECT_EQ(m.DBGrid1->rowCount(), 4);
        // The range is far wider than the list, so here the four rows limit the batch and the
        // numbers stop at 504.
        numeracao(m, "501", "999999");
        respondeCheque(true, true);
        m.B_Cheque->click();
        EXPECT_EQ(m.DBGrid1->rowCount(), 0);
        EXPECT_FALSE(m.B_Cheque->isEnabled());
    });
    const print::Job& job = unicoTrabalho();
    // Four cheques at three a form: one full form and one with a single cheque.
    ASSERT_EQ(job.pages.size(), 2u);
    // Three cheques of 72 columns side by side.
    EXPECT_EQ(job.pages[0].geometry().columns, 216);
    EXPECT_EQ(job.pages[0].geometry().lines, 22);
    EXPECT_EQ(job.pages[0].geometry().lpi, print::LinesPerInch::Six);
    // Sorted by payee: Agropecuária, Máquinas, Sementes | Veterinária. Each cheque 72 columns to the right.
    const struct {
        int pagina;
        int coluna;
        // 54, 54 + 72 = 126 and 54 + 144 = 198 on the first form, then 54 again on the second.
        // Pages count from 0, columns from 1.
        const char* valor;
    } kPosicoes[] = {{0, 54, "(44,44)"}, {0, 126, "(987.654,32)"}, {0, 198, "(44,54)"}, {1, 54, "(54,54)"}};
    // The amounts are plain ASCII, so strlen gives their width in columns.
    for (const auto& c : kPosicoes)
        EXPECT_EQ(job.pages[c.pagina].textAt(2, c.coluna, static_cast<int>(std::strlen(c.valor))), c.valor) << c.valor;
    // The 19 characters stop just before the accented last letter of the name.
    EXPECT_EQ(job.pages[1].textAt(9, 4, 19), "Veterinária Carambe");
    // The second place on the last form (4 + 72 = 76) stays blank: a form that is not full is not
    // padded with asterisks.
    EXPECT_TRUE(job.pages[1].textAt(9, 76, 10).find_first_not_of(' ') == std::string::npos);
    // Last by payee, so it gets 501 + 3.
    EXPECT_EQ(movimento(8103), "504 Veterinária Carambeí");
    expectGolden("cheques", "bradesco.txt", print::captureText(job));
}

TEST_F(ChequeTest, NoOrAGivenUpSetUpNumbersTheBatchAtTheDeskOnlyAndPrintsNothing) {
    for (const bool imprime : {false, true}) {
        SCOPED_TRACE(imprime ? "set-up given up" : "No");
        // Both passes start from five unnumbered movements, whatever the pass before left.
        host_.executeScript("UPDATE darvo_fin.movimento_bancario SET documento = '-' WHERE sequencial_movimento_bancario BETWEEN 8001 AND 8005");
        naMesa([&](Mesa& m) {
            escolheConta(m, "1", "3100", "80001");
            numeracao(m, "7", "8");
            // After No the printer set-up is not shown, hence nullopt; after Yes it is shown and
            // given up. The three later questions come either way, since the batch is numbered at
            // the desk in both cases.
            respondeCheque(imprime, imprime ? std::optional<bool>(false) : std::nullopt);
            m.B_Cheque->click();
            // Two numbers, 7 and 8, take two of the five rows off the list.
            EXPECT_EQ(m.DBGrid1->rowCount(), 3);
            // Table order: Auto Peças (7) and Cooperativa (8) numbered at the desk and taken off its list.
            EXPECT_EQ(rascunho(8001), "7 0");
            EXPECT_EQ(rascunho(8002), "8 0");
            EXPECT_EQ(rascunho(8003), "- 1");
        });
        // The number 7 lives in the scratch row only; the movement is written when the cheques
        // really go to the printer.
        EXPECT_EQ(movimento(8001), "- Auto Peças Araucária Ltda");
        EXPECT_EQ(movimento(8002), "- Cooperativa Agroindustrial Campos Gerais");
        EXPECT_TRUE(captura_->jobs().empty());
    }
}

TEST_F(ChequeTest, AnEmptyBatchPrintsNothingAndTakesNothingOff) {
    naMesa([&](Mesa& m) {
        escolheConta(m, "1", "3100", "80001");
        // Another desk of the same user took the rows meanwhile; the grid still shows them.
        host_.executeScript("UPDATE work_cheque SET imprime = 0");
        // Only the first question is scripted: with no rows to number, neither the set-up nor the
        // three later questions may come up.
        dialogs_.expectMessage(MessageKind::Confirmation, kPerguntaCheque, Answer::Yes);
        m.B_Cheque->click();
        EXPECT_TRUE(m.clausula_in_movimento.empty());
        // The click reads the scratch table again, so the stale rows go from the grid as well.
        EXPECT_EQ(m.DBGrid1->rowCount(), 0);
    });
    EXPECT_TRUE(captura_->jobs().empty());
}

TEST_F(ChequeTest, WrongCodesAndNumbersAreRefusedWithTheirMessagesAndWriteNothing) {
    naMesa([&](Mesa& m) {
        const struct {
            ui::DBEdit* edit;
            const char* texto;
            const char* mensagem;
        } kCodigos[] = {
            {m.AdrockSpinEdit1, "998", "Banco Inexistente !"},
            {m.Edit1, "9999", "Agência Inexistente !"},
            {m.AdrockSpinEdit2, "123", "Conta Inexistente !"},
        };
        digita(m.AdrockSpinEdit1, "237", m.Edit1);
        // Bank, agency and account are tried in this order because each is looked up under the one
        // before it.
        for (const auto& c : kCodigos) {
            dialogs_.expectMessage(MessageKind::Error, c.mensagem);
            digita(c.edit, c.texto, m.AdrockSpinEdit4);
            // A refused code takes the focus back, so the user cannot move on with it.
            EXPECT_TRUE(c.edit->hasFocus()) << c.mensagem;
            // The right code is put back before the next case; otherwise the next edit would be
            // checked under a bank or agency that does not exist.
            if (c.edit == m.AdrockSpinEdit1) digita(m.AdrockSpinEdit1, "237", m.Edit1);
            if (c.edit == m.Edit1) digita(m.Edit1, "3200", m.AdrockSpinEdit2);
        }
        // A refused account leaves no account chosen, which the desk holds as 0.
        EXPECT_EQ(m.seq_conta, 0);
        digita(m.AdrockSpinEdit2, "80002", m.AdrockSpinEdit3);
        m.B_Consulta->click();
        // Zero at either end is refused, and so is a range that runs backwards; equal numbers are
        // not among the refused cases.
        const struct {
            const char* inicial;
            const char* final_;
            const char* mensagem;
        } kNumeros[] = {
            {"0", "10", "Número inicial e/ou final não pode ser ZERO !"},
            {"5", "0", "Número inicial e/ou final não pode ser ZERO !"},
            {"10", "9", "Número inicial não pode ser maior que o final !"},
        };
        for (const auto& c : kNumeros) {
            numeracao(m, c.inicial, c.final_);
            dialogs_.expectMessage(MessageKind::Error, c.mensagem);
            m.B_Cheque->click();
        }
        // The refused clicks took none of the four cheques off the list.
        EXPECT_EQ(m.DBGrid1->rowCount(), 4);
    });
    EXPECT_EQ(valor("select count(*) from darvo_fin.movimento_bancario where sequencial_conta_corrente = 801 "
                    "and documento <> '-'"),
              "0");
}

TEST_F(ChequeTest, AddingChecksThePeriodAndMakesAPrintedChequePendingAgain) {
    naMesa([&](Mesa& m) {
        escolheConta(m, "1", "3100", "80001");
        dialogs_.expectModal("F_Impressao_Cheque_Adiciona_Ravonel", [&](QWidget& w) {
            auto& a = static_cast<Adiciona&>(w);
            // The period applies only to cheques already printed, so its edits open with that
            // choice.
            EXPECT_FALSE(a.DataInicial->isEnabled());
            a.RadioImpressos->setChecked(true);
            EXPECT_TRUE(a.DataInicial->isEnabled());
            const struct {
                const char* de;
                const char* ate;
                const char* mensagem;
            } kPeriodos[] = {
                {"", "31/01/2025", "Período inicial e/ou final não pode ficar em branco !"},
                {"01/01/2025", "", "Período inicial e/ou final não pode ficar em branco !"},
                {"01/02/2025", "31/01/2025", "Período inicial não pode ser maior que o final !"},
            };
            // A refused period leaves the dialog open, so the cases can follow one another in it.
            for (const auto& p : kPeriodos) {
                a.DataInicial->setText(p.de);
                a.DataFinal->setText(p.ate);
                dialogs_.expectMessage(MessageKind::Error, p.mensagem);
                a.B_Consulta->click();
            }
            a.DataInicial->setText("01/01/2025");
            a.DataFinal->setText("15/01/2025");
            a.B_Consulta->click();
            EXPECT_EQ(a.DBGrid1->rowCount(), 2);  // 999 and 1000; 12A is dated after the period
            a.DBGrid1->grid()->selectRow(0);
            a.B_OK->click();
            // Cancel closes the dialog but does not undo the row that OK has already added.
            return ui::ModalResult::Cancel;
        });
        m.B_Adiciona->click();
        // The five unnumbered cheques and the printed one.
        EXPECT_EQ(m.DBGrid1->rowCount(), 6);
        // It keeps the number it was issued with, so the user can see which cheque is being
        // printed again.
        EXPECT_EQ(rascunho(8006), "999 1");

        // A printed row taken off the list comes back as it was.
        host_.executeScript("UPDATE work_cheque SET imprime = 0 WHERE sequencial_movimento_bancario = 8006");
        dialogs_.expectModal("F_Impressao_Cheque_Adiciona_Ravonel", [&](QWidget& w) {
            auto& a = static_cast<Adiciona&>(w);
            a.RadioImpressos->setChecked(true);
            a.DataInicial->setText("01/01/2025");
            a.DataFinal->setText("15/01/2025");
            a.B_Consulta->click();
            // Still two: a scratch row with imprime 0 does not count as pending, so its cheque is
            // offered again.
            EXPECT_EQ(a.DBGrid1->rowCount(), 2);
            a.DBGrid1->grid()->selectRow(0);
            a.B_OK->click();
            return ui::ModalResult::Cancel;
        });
        m.B_Adiciona->click();
        EXPECT_EQ(rascunho(8006), "999 1");
        // The row that was there is switched back to pending; a second one would list and number
        // the cheque twice.
        EXPECT_EQ(valor("select count(*) from work_cheque where sequencial_movimento_bancario = 8006"), "1");
    });
}

TEST_F(ChequeTest, ThePayeeIsChangedAtTheDeskOnlyAndHoldsFortyCharacters) {
    naMesa([&](Mesa& m) {
        escolheConta(m, "1", "3100", "80001");
        selecionaNominal(m, "Madeireira Iguaçu");
        dialogs_.expectModal("F_Impressao_Cheque_Modifica_Ravonel", [&](QWidget& w) {
            auto& d = static_cast<TF_Impressao_Cheque_Modifica_Ravonel&>(w);
            // Number and value are shown for reference only; the payee is what this dialog
            // changes.
            EXPECT_FALSE(d.EditNumero->isEnabled());
            EXPECT_FALSE(d.EditValor->isEnabled());
            EXPECT_EQ(d.EditValor->text().toStdString(), "1.234,56");
            d.EditNominal->setFocus();
            d.EditNominal->selectAll();
            // Typed key by key, five characters over the limit, to show that the surplus is
            // dropped without a message.
            QTest::keyClicks(d.EditNominal, QString(45, 'M'));
            d.B_OK->click();
            return d.result();
        });
        m.B_Modifica->click();
        EXPECT_EQ(valor("select nominal from work_cheque where sequencial_movimento_bancario = 8004"),
                  std::string(40, 'M'));
        EXPECT_THAT(pendentes(m), ::testing::Contains(std::string(40, 'M')));
    });
    // The movement keeps its payee: the change was made in the scratch row, and no batch was
    // printed.
    EXPECT_EQ(movimento(8004), "- Madeireira Iguaçu");
}

TEST_F(ChequeTest, TheScratchTableLivesAsLongAsTheDeskAndItsDropNeverFails) {
    for (const bool outraMesaApagou : {false, true}) {
        SCOPED_TRACE(outraMesaApagou ? "dropped by another desk" : "still there");
        // LibExit ends each pass, so the next one has to load the library and hand over the
        // database again before it can open a desk.
        fin::LibraryLoad();
        ::DBSync(nullptr, host_.handle(), nullptr);
        // With 0 the desk is shown without blocking and the call returns while it is open; naMesa
        // passes 1 for the modal desk.
        ex_impressao_cheque_ravonel(nullptr, 0);
        // Five of the first account and four of the second; no account has been chosen yet, so
        // none is filtered out.
        EXPECT_EQ(valor("select count(*) from work_cheque"), "9");  // every unnumbered cheque of every account
        if (outraMesaApagou) host_.executeScript("DROP TABLE work_cheque");
        // In the second pass the table is already gone, and the exit must get through its own drop
        // all the same.
        LibExit();  // frees the live desk first
        // The query fails because the table no longer exists, whichever side dropped it.
        EXPECT_THROW(valor("select count(*) from work_cheque"), std::exception);
    }
    EXPECT_EQ(dialogs_.shownTexts("Show"),
              (std::vector<std::string>{"F_Impressao_Cheque_Ravonel", "F_Impressao_Cheque_Ravonel"}));
}

// The word lines of a cheque against the rule, written out by hand.
TEST(ChequeLinhas, TheWordsEndWithAsterisksAndAParenthesisAtTheSameWidth) {
    const std::string s57(57, '*'), s54(54, '*');
    const struct {
        // Written with a decimal point for the parser; on the cheque 1234.56 becomes 1.234,56.
        const char* valor;
        bool dentro;
        std::string linha1, linha2;
    } kCasos[] = {
        // well inside line 1
        {"3", true, "(3,00)(TRêS REAIS" + std::string(36, '*') + ")", "(" + s57 + ")"},
        // ends one position before the end of line 1 (52 - 5 = 47; the end is position n + 2 = 46)
        {"14.54", true, "(14,54)(QUATORZE REAIS E CINQUENTA E QUATRO CENTAVOS*)", "(" + s57 + ")"},
        // ends at its end: no asterisks
        {"16.54", true, "(16,54)(DEZESSEIS REAIS E CINQUENTA E QUATRO CENTAVOS)", "(" + s57 + ")"},
        // goes on to line 2, which ends at 54 characters
        {"1234.56", true, "(1.234,56)(MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQU",
         "ENTA E SEIS CENTAVOS" + std::string(33, '*') + ")"},
        // words only: line 1 is 55 characters
        {"44.44", false, "(QUARENTA E QUATRO REAIS E QUARENTA E QUATRO CENTAVOS*)", "(" + s54 + ")"},
        {"44.54", false, "(QUARENTA E QUATRO REAIS E CINQUENTA E QUATRO CENTAVOS)", "(" + s54 + ")"},
        // the last character fills line 1: the end falls on line 2, which is asterisks only
        {"54.54", false, "(CINQUENTA E QUATRO REAIS E CINQUENTA E QUATRO CENTAVOS", s54 + ")"},
        {"987654.32", false, "(NOVECENTOS E OITENTA E SETE MIL SEISCENTOS E CINQUENTA ",
         "E QUATRO REAIS E TRINTA E DOIS CENTAVOS" + std::string(14, '*') + ")"},
    };
    for (const auto& c : kCasos) {
        // The parse result is dereferenced unchecked, so a new case needs a string that parses.
        const Money valor = *Money::parse(c.valor);
        const cheque::LinhasExtenso l =
            cheque::LinhasValorExtenso(amountInWords(valor), cheque::ValorFormatado(valor), c.dentro);
        EXPECT_EQ(l.linha1, c.linha1) << c.valor;
        EXPECT_EQ(l.linha2, c.linha2) << c.valor;
    }
}

TEST(ChequeLinhas, ThePayeeIsFilledWithAsterisksTo55) {
    // 8 characters and 47 asterisks make 55.
    EXPECT_EQ(cheque::NominalCheque("Correios"), "Correios" + std::string(47, '*'));
    // Exactly 55 characters, so nothing is added. The accented letter counts as one although it
    // takes two bytes in UTF-8; a count of bytes would give 56.
    EXPECT_EQ(cheque::NominalCheque("Transportadora e Distribuidora de Insumos Agrícolas Sul"),
              "Transportadora e Distribuidora de Insumos Agrícolas Sul");
    // One short of the width, the smallest fill there is.
    EXPECT_EQ(cheque::NominalCheque(std::string(54, 'A')), std::string(54, 'A') + "*");
}

}  // namespace
}  // namespace darvo::fin
