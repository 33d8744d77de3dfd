// The error dialog: errors of the library's forms in the database's words, the technical text on the clipboard,
// the on-line accounting's inconsistency list and its clean-up, and a translation that fails.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QHeaderView>
#include <QTableView>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <span>

#include "erp/db/demo.h"
#include "frame/U_Erro.h"
#include "frame/U_ProcessarContabilizacaoInconsistencia.h"
#include "frame/library.h"
#include "frame/lifecycle.h"
#include "forms/U_Single_Form.h"
#include "platform/db/query.h"
#include "platform/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/guard.h"
#include "platform/ui/scripted/scripted_dialogs.h"
#include "platform/values/clock.h"
#include "support/demo_library.h"

using namespace darvo;

namespace {

// A screen of the library with one button whose handler runs a statement.
class TelaTeste : public fin::TF_Single_Form {
public:
    // The action is attached through the form's onClick, so an exception it throws takes the same
    // way to the error dialog as one from a real screen's button.
    explicit TelaTeste(std::function<void()> acao) {
        B_Executa = addButton("B_Executa", "&Executa", "");
        onClick(B_Executa, std::move(acao));
    }
    QToolButton* B_Executa;
};

class ErroTest : public darvo::testing::DemoLibraryTest {
protected:
    // The fixed date matters to the print test, which expects the period "15/12/2026 a 15/12/2026"
    // in the report.
    ErroTest() : DemoLibraryTest("erro", makeDateTime(2026, 12, 15, 10, 30, 0)) {}

    void sql(const std::string& text) {
        db::Query q(host_);
        q.sql().add(text);
        q.execSQL();
    }
    std::int64_t count(const std::string& table) {
        db::Query q(host_);
        q.sql().add("select count(*) n from " + table);
        q.open();
        return q.fieldByName("n").asInteger();
    }
    // What the accounting found: n rows for the inconsistency list.
    void encontradas(int n) {
        // Dates run backwards: i = 1 gives 2026-12-14 and i = 2 gives 2026-12-13, so insertion
        // order and date order differ. The day is built from one digit, so n may be at most 5; i =
        // 6 would produce "2026-12-1-1".
        for (int i = 1; i <= n; ++i)
            sql("insert into darvo_fis.demo_inconsistencia_encontrada values (1, '2026-12-1" + std::to_string(5 - i) +
                "', 'CHV" + std::to_string(i) + "', 'NFE', 'DOC" + std::to_string(i) +
                "', 'Conta contábil sem vínculo com o histórico " + std::to_string(i) + "')");
    }
    // Replaces the package's clean-up by one that counts its calls.
    int* contaLimpeza() {
        // The counter is shared between the registered function and the fixture, so the plain
        // pointer returned here stays valid for the whole test. The replacement deletes nothing;
        // call this before raising the error whose clean-up is to be counted.
        auto calls = std::make_shared<int>(0);
        host_.createFunction("darvo_fis.pkg_inconsistencia_contabil.zera_inconsistencia", 0,
                             [calls](std::span<const Variant>) {
                                 ++*calls;
                                 return Variant();
                             });
        calls_ = calls;
        return calls.get();
    }
    // Joins the complaints into one text for failure messages; an empty list gives an empty
    // string.
    static std::string problems(const ui::ScriptedDialogs& d) {
        std::string all;
        for (const auto& p : d.problems()) all += p + "\n";
        return all;
    }

    std::shared_ptr<int> calls_;
};

TEST_F(ErroTest, AnErrorInAFormHandlerIsShownInTheDatabasesWords) {
    ui::ScriptedDialogs dialogs;
    ui::ScopedDialogs use(dialogs);
    // A real failure of the database: a key that is already there.
    TelaTeste tela([] {
        // Relies on the demo data already holding a row with ordem 10. The query names its
        // database by alias, as a screen does, and does not use the fixture's connection.
        db::Query q("Data_Base");
        q.sql().add("insert into darvo.erro_mensagem (ordem, trecho, mensagem) values (10, 'x', 'y')");
        q.execSQL();
    });
    std::string shown;
    // The memo is read while the dialog is open, and a dialog that never appears leaves shown
    // empty, which fails the comparison below.
    dialogs.expectModal("F_Erro", [&](QWidget&) {
        shown = fin::F_Erro->Memo1->toPlainText().toStdString();
        return ui::ModalResult::OK;
    });
    tela.B_Executa->click();
    EXPECT_EQ(shown, "Registro já cadastrado. Verifique os dados informados (darvo.erro_mensagem.ordem).");
    // The raw engine text is kept apart from the translated one and can still be read after the
    // dialog has closed.
    EXPECT_EQ(fin::F_Erro->sMensagemTecnica, "UNIQUE constraint failed: darvo.erro_mensagem.ordem");
    EXPECT_TRUE(dialogs.problems().empty()) << problems(dialogs);
}

TEST_F(ErroTest, TranslationTable) {
    struct Case {
        const char* raw;
        const char* shown;
    } cases[] = {
        {"NOT NULL constraint failed: darvo_fin.banco.nome", "Campo obrigatório não preenchido: darvo_fin.banco.nome."},
        {"ORA-20001: Título já baixado!\nORA-06512: at line 3", "Título já baixado!"},
        {"database is locked", "O banco de dados está ocupado por outra operação. Tente novamente."},
        {"Algo inesperado", "Algo inesperado"},  // unknown: the raw text
    };
    for (const Case& c : cases) {
        // A new script for each case, so problems() speaks of that case alone.
        ui::ScriptedDialogs dialogs;
        ui::ScopedDialogs use(dialogs);
        std::string shown;
        dialogs.expectModal("F_Erro", [&](QWidget&) {
            shown = fin::F_Erro->Memo1->toPlainText().toStdString();
            return ui::ModalResult::OK;
        });
        ui::runGuarded([&] { throw Error(c.raw); });
        EXPECT_EQ(shown, c.shown) << c.raw;
        EXPECT_TRUE(dialogs.problems().empty()) << problems(dialogs);
    }
}

TEST_F(ErroTest, OkEnterAndFecharCloseTheDialog) {
    // The three ways are the button, Enter inside the memo and the menu action; each must end with
    // the dialog hidden and its result Accepted.
    const std::function<void(fin::TF_Erro&)> ways[] = {
        [](fin::TF_Erro& f) { QTest::mouseClick(f.SpeedButton1, Qt::LeftButton); },
        [](fin::TF_Erro& f) { QTest::keyClick(f.Memo1, Qt::Key_Return); },
        [](fin::TF_Erro& f) { f.Fechar1->trigger(); },
    };
    for (std::size_t i = 0; i < std::size(ways); ++i) {
        ui::ScriptedDialogs dialogs;
        ui::ScopedDialogs use(dialogs);
        bool closed = false;
        dialogs.expectModal("F_Erro", [&](QWidget& form) {
            auto& erro = dynamic_cast<fin::TF_Erro&>(form);
            EXPECT_TRUE(erro.isVisible());
            ways[i](erro);
            // Measured inside the callback, right after the action, so it is the action that
            // closed the dialog and not the end of the modal run. If the dialog never opens,
            // closed stays false.
            closed = !erro.isVisible() && erro.result() == QDialog::Accepted;
            return erro.result();
        });
        ui::runGuarded([] { throw Error("falha"); });
        EXPECT_TRUE(closed) << "way " << i;
        EXPECT_EQ(fin::F_Erro->Fechar1->text().toStdString(), "Fechar");
        EXPECT_TRUE(dialogs.problems().empty()) << problems(dialogs);
    }
}

TEST_F(ErroTest, AfterTwoErrorsTheClipboardHoldsTheSecondRawMessage) {
    ui::ScriptedDialogs dialogs;
    ui::ScopedDialogs use(dialogs);
    // The first dialog is dismissed without copying. The two errors name different columns, so a
    // text left over from the first would show up in the clipboard.
    dialogs.expectModal("F_Erro", ui::ModalResult::OK);
    dialogs.expectModal("F_Erro", [](QWidget&) {
        fin::F_Erro->Copiarinformaestcnicas1->trigger();
        return ui::ModalResult::OK;
    });
    ui::runGuarded([] { throw Error("UNIQUE constraint failed: darvo_fin.banco.codigo_banco"); });
    ui::runGuarded([] { throw Error("NOT NULL constraint failed: darvo_fin.agencia.nome"); });
    EXPECT_EQ(dialogs.clipboard(),
              "****** Mensagem Exibida ******\n"
              "Campo obrigatório não preenchido: darvo_fin.agencia.nome.\n"
              "\n"
              "****** Mensagem Técnica ******\n"
              "NOT NULL constraint failed: darvo_fin.agencia.nome");
    EXPECT_EQ(fin::F_Erro->Copiarinformaestcnicas1->text().toStdString(), "Copiar informações técnicas");
    EXPECT_TRUE(dialogs.problems().empty()) << problems(dialogs);
}

TEST_F(ErroTest, AFailingTranslationShowsTheRawMessageAndTheProgramGoesOn) {
    ui::ScriptedDialogs dialogs;
    ui::ScopedDialogs use(dialogs);
    // Only the table behind the translation goes; the error raised below has nothing to do with
    // the database. The script expects plain message boxes and no F_Erro, so opening the dialog
    // would be reported as a problem.
    sql("drop table darvo.erro_mensagem");  // mensagem_erro now fails
    int runs = 0;
    TelaTeste tela([&] {
        ++runs;
        throw Error("Saldo insuficiente na conta 123");
    });
    dialogs.expectMessage(ui::MessageKind::Error, "Saldo insuficiente na conta 123");
    dialogs.expectMessage(ui::MessageKind::Error, "Saldo insuficiente na conta 123");
    tela.B_Executa->click();
    // The second click shows that the failed translation left neither the button nor the error
    // handling blocked: runs reaches 2 and the second box appears.
    tela.B_Executa->click();  // the form still answers
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(fin::F_Erro->sMensagemTecnica, "Saldo insuficiente na conta 123");
    EXPECT_TRUE(dialogs.problems().empty()) << problems(dialogs);
}

TEST_F(ErroTest, CtbOnlineAnywhereOpensTheInconsistencyListAndCleansUp) {
    // The marker stands alone, at the end of a line and at the start of a second line, so a search
    // limited to the beginning or to the first line would miss some.
    const char* messages[] = {
        "CTB_ONLINE",
        "ORA-20500: Lançamento contábil inconsistente CTB_ONLINE",
        "ORA-06512: at \"DARVO_CTB.PKG\", line 12\nCTB_ONLINE: verifique a lista",
    };
    for (const char* message : messages) {
        SCOPED_TRACE(message);
        // Filled again on each pass, because the clean-up of the previous pass has emptied the
        // table.
        encontradas(2);
        ui::ScriptedDialogs dialogs;
        ui::ScopedDialogs use(dialogs);
        std::vector<std::string> rows;
        std::string footer;
        dialogs.expectModal("F_ProcessarContabilizacaoInconsistencia", [&](QWidget& form) {
            auto& lista = dynamic_cast<fin::TF_ProcessarContabilizacaoInconsistencia&>(form);
            EXPECT_EQ(lista.windowTitle().toStdString(), "Inconsistências Contábeis");
            for (int r = 0; r < lista.cxGrid1->rowCount(); ++r)
                rows.push_back(lista.cxGrid1->cellText(r, 1) + " " + lista.cxGrid1->cellText(r, 2));
            footer = lista.cxGrid1->footerText();
            // The six columns in their order, under their captions; the query's other fields are hidden.
            QTableView* view = lista.cxGrid1->grid();
            std::vector<std::string> captions;
            // Walks the header by visual position and maps each one to its logical column, so the
            // captions come out in the order seen on screen even if the columns were moved.
            for (int v = 0; v < view->horizontalHeader()->count(); ++v) {
                const int logical = view->horizontalHeader()->logicalIndex(v);
                if (!view->isColumnHidden(logical))
                    captions.push_back(
                        view->model()->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
            }
            EXPECT_EQ(captions, (std::vector<std::string>{"Empresa", "Data", "Chave", "Espécie", "Documento",
                                                          "Descrição"}));
            return ui::ModalResult::OK;
        });
        ui::runGuarded([&] { throw Error(message); });
        // Ordered by date: the second row found is the older one.
        EXPECT_EQ(rows, (std::vector<std::string>{"13/12/2026 CHV2", "14/12/2026 CHV1"}));
        // The texts were copied out inside the callback, while the list was open, and the footer's
        // total must match the two rows inserted.
        EXPECT_EQ(footer, "Total:2");
        EXPECT_EQ(count("darvo_fis.inconsistencia_contabilizacao"), 0);
        EXPECT_EQ(count("darvo_fis.demo_inconsistencia_encontrada"), 0);
        EXPECT_TRUE(dialogs.shownTexts("Error").empty());  // no message box in this branch
        EXPECT_TRUE(dialogs.problems().empty()) << problems(dialogs);
    }
}

// The marker alone triggers the clean-up, whether or not the accounting found anything. The count
// must be exactly 1, so a second run would fail as well.
TEST_F(ErroTest, WithNoRowsTheListIsNotShownButTheCleanUpRuns) {
    int* limpezas = contaLimpeza();
    ui::ScriptedDialogs dialogs;  // nothing expected: no form, no box
    ui::ScopedDialogs use(dialogs);
    ui::runGuarded([] { throw Error("ORA-20500: CTB_ONLINE"); });
    EXPECT_EQ(*limpezas, 1);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(dialogs.problems().empty()) << problems(dialogs);
}

TEST_F(ErroTest, TheCleanUpRunsAfterAFailureAndTheFailureIsReported) {
    int* limpezas = contaLimpeza();
    encontradas(1);
    ui::ScriptedDialogs dialogs;
    ui::ScopedDialogs use(dialogs);
    // The return type is written out because a lambda that only throws would be deduced as void,
    // which does not fit a callback that returns a modal result.
    dialogs.expectModal("F_ProcessarContabilizacaoInconsistencia", [](QWidget&) -> int {
        throw Error("falha ao exibir a lista");
    });
    // The failure continues to the guard, which shows the original raw message in a plain box.
    dialogs.expectMessage(ui::MessageKind::Error, "ORA-20500: CTB_ONLINE");
    ui::runGuarded([] { throw Error("ORA-20500: CTB_ONLINE"); });
    EXPECT_EQ(*limpezas, 1);
    // The counting replacement removes no rows, so the list's table must be empty here without the
    // package's clean-up having done it.
    EXPECT_EQ(count("darvo_fis.inconsistencia_contabilizacao"), 0);
    EXPECT_TRUE(dialogs.problems().empty()) << problems(dialogs);
}

TEST_F(ErroTest, ImprimePrintsTheReportAtOnceWithItsHeaderAndFooter) {
    encontradas(2);
    ui::ScriptedDialogs dialogs;
    ui::ScopedDialogs use(dialogs);
    dialogs.expectModal("F_ProcessarContabilizacaoInconsistencia", [](QWidget& form) {
        auto& lista = dynamic_cast<fin::TF_ProcessarContabilizacaoInconsistencia&>(form);
        EXPECT_EQ(lista.B_Imprime->text().toStdString(), "&Imprime");
        // Clicked while the list is still open, since the report is started from the list's own
        // button.
        lista.B_Imprime->click();
        return ui::ModalResult::OK;
    });
    ui::runGuarded([] { throw Error("CTB_ONLINE"); });
    // An ASSERT, because the search below makes sense only if the scripted dialog ran as expected.
    ASSERT_TRUE(dialogs.problems().empty()) << problems(dialogs);
    EXPECT_TRUE(dialogs.shownTexts("Preview").empty());  // printed, never previewed
    const std::vector<ui::Shown>& shown = dialogs.shown();
    auto print = std::find_if(shown.begin(), shown.end(), [](const ui::Shown& s) { return s.what == "Print"; });
    // Stops the test before print is dereferenced when nothing was printed.
    ASSERT_NE(print, shown.end());
    const std::string& text = print->detail;
    // Each text only has to occur somewhere in the printed output; order and position are not
    // checked. "CHV2" with "13/12/2026" comes from the second inserted row and the description
    // ending in 1 from the first, so both rows must be there.
    for (const char* expected :
         {"Relação Inconsistências Contabilização", "Empresa:", "DARVO COMÉRCIO DE MÁQUINAS LTDA", "Período:",
          "15/12/2026 a 15/12/2026", "Espécie", "Documento", "Descrição", "Chave",
          "Conta contábil sem vínculo com o histórico 1", "CHV2", "13/12/2026", "Darvo - Sistemas Corporativos - RB",
          "Emissão:", "Pag.:"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

}  // namespace
