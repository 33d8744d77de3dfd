// The host's window driven offscreen in the test's own process: the library loaded with dlopen, the dialogs
// scripted, the window's list read cell by cell and its menu actions triggered.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <QAction>
#include <QDate>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>
#include <QTableWidget>
#include <QTest>

#include "erp/db/demo.h"
#include "host_session.h"
#include "janela.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/scripted/scripted_dialogs.h"

namespace {

namespace fs = std::filesystem;
using darvo::ui::MessageKind;

// Drives one real window per test against a library, a session and a demo database that the whole
// suite shares. A test scripts the dialogs it expects, triggers a menu action, and then checks
// what the scripted callbacks captured and what the window shows. Expectations have to be queued
// before the trigger, because the dialogs are answered while it runs. Changes to the database or
// the language outlive a test, so tests either undo them or use batches that the others do not
// need.
class Janela : public testing::Test {
protected:
    // One library load for the whole program: the window runs on it as the host's own window does.
    static void SetUpTestSuite() {
        // Qt needs its application object before any widget is built.
        darvo::ui::ensureApplication();
        dir_ = fs::temp_directory_path() / ("darvo-janela-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "remessa");
        db_ = (dir_ / "demo.db").string();
        darvo::demo::createDemoDatabase(db_);
        session_ = new darvo::host::HostSession(db_);
        darvo::db::Query q(session_->database());
        // Points the remittance directory at the temporary one, so the files sent by the tests
        // land where they can be checked and removed. There is no where clause: every row of the
        // parameter table gets the path.
        q.sql().add("update darvo_fin.parametro_pagamento_eletronico set diretorio_arquivo_remessa = :dir");
        q.paramByName("dir").asString((dir_ / "remessa").string() + "/");
        q.execSQL();
        session_->loadLibrary(DARVO_LIBRARY_PATH);
    }
    static void TearDownTestSuite() {
        // The session goes first because its database file lives in the directory removed next.
        delete session_;
        fs::remove_all(dir_);
    }
    void SetUp() override {
        // The scripted dialogs are in place before the window is built and, in TearDown, stay
        // until it is gone.
        scope_ = std::make_unique<darvo::ui::ScopedDialogs>(dialogs_);
        janela_ = std::make_unique<darvo::host::JanelaPrincipal>(*session_, db_);
        janela_->show();
        // Mouse clicks are aimed at cell positions, so the window must be on display before a test
        // starts.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(janela_.get()));
    }
    void TearDown() override {
        janela_.reset();
        scope_.reset();
        // Read last, so that a problem recorded while the window closes counts too.
        EXPECT_THAT(dialogs_.problems(), testing::IsEmpty());
    }

    QTableWidget& lista() { return janela_->lista(); }
    QString celula(int row, int column) {
        // A cell that was never filled has no item; an empty text lets the comparison fail with a
        // message instead of dereferencing null.
        const QTableWidgetItem* item = lista().item(row, column);
        return item ? item->text() : QString();
    }
    // The row of a batch in the list, or -1.
    int linhaDe(const QString& pagamento) {
        for (int r = 0; r < lista().rowCount(); ++r)
            if (celula(r, 0) == pagamento) return r;
        return -1;
    }
    void seleciona(const QString& pagamento) {
        // Found by batch number, not by a fixed position, since rows move up when a batch is sent.
        const int row = linhaDe(pagamento);
        ASSERT_GE(row, 0) << pagamento.toStdString();
        // A real click, so the window's own selection handling runs. visualItemRect gives viewport
        // coordinates, which is why the viewport receives it.
        QTest::mouseClick(lista().viewport(), Qt::LeftButton, {},
                          lista().visualItemRect(lista().item(row, 1)).center());
        ASSERT_EQ(janela_->pagamentoSelecionado(), pagamento.toLongLong());
    }
    // The approved batches of the database, as the sending form lists them.
    static int aprovados() {
        darvo::db::Query q(session_->database());
        q.sql().add("select count(*) from darvo_fin.pagamento_eletronico where situacao = 'A'");
        q.open();
        return static_cast<int>(q.field(0).asInteger());
    }
    QAction& acao(const std::string& entrada) {
        // Throwing makes an unknown entry name fail the test by that name, where a null pointer
        // could not be returned as a reference.
        QAction* a = janela_->acao(entrada);
        if (!a) throw std::runtime_error("no action " + entrada);
        return *a;
    }

    static inline fs::path dir_;
    static inline std::string db_;
    static inline darvo::host::HostSession* session_ = nullptr;
    // Members are destroyed in reverse order, so the window goes before the scope, and the scope
    // before the dialogs it was given.
    darvo::ui::ScriptedDialogs dialogs_;
    std::unique_ptr<darvo::ui::ScopedDialogs> scope_;
    std::unique_ptr<darvo::host::JanelaPrincipal> janela_;
};

TEST_F(Janela, ListsTheApprovedBatchesAsTheSendingFormDoes) {
    const QStringList heads = {"Pagamento", "Número", "Data", "Banco", "Leiaute", "Situação", "Total", "Exportação"};
    ASSERT_EQ(lista().columnCount(), heads.size());
    for (int c = 0; c < heads.size(); ++c) EXPECT_EQ(lista().horizontalHeaderItem(c)->text(), heads[c]);
    // Without a minimum, an empty list would equal a count of zero and the loops below would check
    // nothing.
    ASSERT_GE(lista().rowCount(), 6);
    ASSERT_EQ(lista().rowCount(), aprovados());
    for (int r = 0; r < lista().rowCount(); ++r)
        for (int c = 0; c < lista().columnCount(); ++c) {
            EXPECT_FALSE(celula(r, c).isEmpty()) << r << "," << c;
            // Being filled is not enough: an error text containing "no such" would also pass the
            // check above.
            EXPECT_THAT(celula(r, c).toStdString(), testing::Not(testing::HasSubstr("no such"))) << r << "," << c;
        }
    const struct {
        const char* pagamento;
        QStringList celulas;
    } kLinhas[] = {
        {"2301", {"2301", "501", "14/03/2025", "237", "CNAB 500", "A", "24.499,80", "bradesco"}},
        {"4001", {"4001", "701", "14/03/2025", "756", "CNAB 240", "A", "40.203,91", "cnab240"}},
        {"2303", {"2303", "503", "21/03/2025", "237", "CNAB 500", "A", "958,00", "bradesco"}},
    };
    for (const auto& l : kLinhas) {
        // Rows are looked up by batch, so the order of the list is not part of what is tested.
        const int row = linhaDe(l.pagamento);
        ASSERT_GE(row, 0) << l.pagamento;
        for (int c = 0; c < l.celulas.size(); ++c) EXPECT_EQ(celula(row, c), l.celulas[c]) << l.pagamento << "," << c;
    }
    const std::string status = janela_->statusBar()->currentMessage().toStdString();
    EXPECT_THAT(status, testing::HasSubstr("Darvo Comércio de Máquinas Ltda"));
    EXPECT_THAT(status, testing::HasSubstr(db_));
}

TEST_F(Janela, EachJobIsEnabledOnceItsEntryPointIsBuilt) {
    // The remittance follows the selected batch.
    EXPECT_FALSE(acao("ex_gera_pagamento_eletronico").isEnabled());
    // A new window has no batch selected, which is why the action was disabled just before; the
    // click is what enables it.
    seleciona("4001");
    EXPECT_TRUE(acao("ex_gera_pagamento_eletronico").isEnabled());
    for (const char* built : {"ex_processar_retorno_bradesco", "ex_processar_retorno_cnab240",
                              "ex_processar_retorno_brasil", "ex_processar_retorno_itau",
                              "ex_imprime_boletos_nota_saida_bradesco",
                              "ex_impressao_boleto_moraxim", "ex_transferencia", "ex_transferencia_nao_modal",
                              "ex_impressao_cheque_ravonel", "ex_impressao_cheque_ravonel_nao_modal",
                              "ex_impressao_duplicata_corvamilha", "ex_impressao_duplicata_brunazelo"})
        EXPECT_TRUE(acao(built).isEnabled()) << built;
}

TEST_F(Janela, TheMenuOpensTheTransferListModalOrBesideTheWindow) {
    // Stays -1 if the form never opens, which tells that case apart from an empty list.
    int linhas = -1;
    dialogs_.expectModal("F_Transferencia_Novo", [&](QWidget& form) {
        linhas = form.findChild<QTableView*>("DBGrid1")->model()->rowCount();
        return 1;
    });
    acao("ex_transferencia").trigger();
    EXPECT_GE(linhas, 3);
    acao("ex_transferencia_nao_modal").trigger();
    // The form opened beside the window is recorded under "Show" and needs no queued expectation.
    // The exact one-element list also proves that the modal opening was not recorded there.
    EXPECT_EQ(dialogs_.shownTexts("Show"), std::vector<std::string>{"F_Transferencia_Novo"});
}

TEST_F(Janela, TheLanguageMenuHandsTheLanguageOverAndTheLibrarysFormsFollow) {
    QAction* ingles = janela_->findChild<QAction*>("Idioma3");
    QAction* portugues = janela_->findChild<QAction*>("Idioma1");
    ASSERT_NE(ingles, nullptr);
    ASSERT_NE(portugues, nullptr);
    EXPECT_TRUE(portugues->isChecked());
    std::vector<std::string> titulos;
    // One callback serves both openings, so the titles pile up in the order the languages were
    // chosen.
    auto titulo = [&](QWidget& form) {
        titulos.push_back(form.windowTitle().toStdString());
        return 1;
    };
    ingles->trigger();
    dialogs_.expectModal("F_Transferencia_Novo", titulo);
    acao("ex_transferencia").trigger();
    // Read before switching back, while the session still holds the language picked from the menu;
    // it is compared only after Portuguese is restored.
    const int idioma = session_->language();
    portugues->trigger();  // back before any check, so the other tests see Portuguese
    dialogs_.expectModal("F_Transferencia_Novo", titulo);
    acao("ex_transferencia").trigger();
    EXPECT_EQ(idioma, 3);
    // The second title shows that the library follows the way back as well as the change to
    // English.
    EXPECT_EQ(titulos, (std::vector<std::string>{"Transfer", "Transferência"}));
    darvo::db::Query q(session_->database());
    q.sql().add("select count(*) from darvo.darvo_session");
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), 0);  // DBSync consumed the rows the menu wrote
}

TEST_F(Janela, TheMenuOpensTheChequeDeskModalOrBesideTheWindow) {
    std::string titulo;
    // Starts true so that only a disabled button seen in the opened form can make the check below
    // pass.
    bool chequeHabilitado = true;
    dialogs_.expectModal("F_Impressao_Cheque_Ravonel", [&](QWidget& form) {
        titulo = form.windowTitle().toStdString();
        chequeHabilitado = form.findChild<QToolButton*>("B_Cheque")->isEnabled();  // no account chosen yet
        return 1;
    });
    acao("ex_impressao_cheque_ravonel").trigger();
    EXPECT_EQ(titulo, "Impressão de Cheques");
    EXPECT_FALSE(chequeHabilitado);
    acao("ex_impressao_cheque_ravonel_nao_modal").trigger();
    EXPECT_EQ(dialogs_.shownTexts("Show"), std::vector<std::string>{"F_Impressao_Cheque_Ravonel"});
}

TEST_F(Janela, TheRemittanceSendsTheSelectedBatchAndTheListIsRefreshed) {
    seleciona("2302");
    // Counted before the trigger, so the later comparison holds whatever number of batches the
    // demo has.
    const int aprovados = lista().rowCount();
    const QDate hoje = QDate::currentDate();
    // The name is PG, day, month and 00: on 14 March it is PG140300.REM. The 00 holds because this
    // is the only test here that sends a batch, so the directory is still empty.
    const std::string arquivo = (dir_ / "remessa").string() + "/PG" + hoje.toString("ddMM").toStdString() + "00.REM";
    dialogs_.expectMessage(MessageKind::Information, "Arquivo " + arquivo + " gerado !");
    acao("ex_gera_pagamento_eletronico").trigger();
    EXPECT_TRUE(fs::exists(arquivo));
    // The batch stays sent for the rest of the suite; other tests must not count on 2302 being in
    // the list.
    EXPECT_EQ(linhaDe("2302"), -1);  // sent: no longer approved
    EXPECT_EQ(lista().rowCount(), aprovados - 1);
    // Back at zero, so each busy state entered during the job was also left.
    EXPECT_EQ(dialogs_.busyDepth(), 0);
}

TEST_F(Janela, TheReturnReadsTheChosenFileIntoTheReturnForm) {
    const std::string ret = std::string(DARVO_SOURCE_DIR) + "/erp/db/retorno/bradesco-pagamentos.ret";
    dialogs_.expectOpenFile(ret);
    int linhas = -1;
    std::string tipo;
    bool processa = false;
    dialogs_.expectModal("F_Processar_Retorno", [&](QWidget& form) {
        linhas = form.findChild<QTableView*>("Q_Retorno")->model()->rowCount();
        tipo = form.findChild<QLabel*>("Label8")->text().toStdString();
        // The button is only looked at, never pressed, so the listed rows are not processed and
        // the shared database is left to the other tests.
        processa = form.findChild<QPushButton*>("b_processa")->isEnabled();
        return 0;
    });
    acao("ex_processar_retorno_bradesco").trigger();
    EXPECT_EQ(linhas, 11);
    EXPECT_EQ(tipo, "Confirmação de Pagamentos");
    EXPECT_TRUE(processa);

    // Cancelling the file dialog runs nothing.
    dialogs_.expectOpenFile(std::nullopt);
    acao("ex_processar_retorno_cnab240").trigger();
}

TEST_F(Janela, TheBoletosAskTheInvoiceAndPreviewItsSlips) {
    // Both prompts carry the same title, so only their order tells the answers apart. The first,
    // 1234, is the invoice, as the preview's title confirms.
    dialogs_.expectInput("Imprimir Boletos", "1234").expectInput("Imprimir Boletos", "1000");
    dialogs_.expectPrinterSetup(true);
    std::string texto;
    // The text is copied out inside the callback, for checking once the trigger has returned.
    dialogs_.expectPreview("Boletos da nota 1234", [&](const darvo::ui::Document& d) { texto = d.text(); });
    acao("ex_imprime_boletos_nota_saida_bradesco").trigger();
    EXPECT_THAT(texto, testing::HasSubstr("1234/1"));
}

TEST_F(Janela, TheDuplicatasAskTheInvoiceAndPreviewItsTitles) {
    dialogs_.expectInput("Imprimir Duplicatas", "2101");
    dialogs_.expectInput("Condições Especiais", "");
    // One print job a title: the invoice has two.
    std::string texto;
    // Each pass queues a printer setup and then a preview, so the script expects setup, preview,
    // setup, preview. The text is appended, not replaced, so it covers both jobs.
    for (int titulo = 0; titulo < 2; ++titulo) {
        dialogs_.expectPrinterSetup(true);
        dialogs_.expectPreview("Duplicatas", [&](const darvo::ui::Document& d) { texto += d.text(); });
    }
    acao("ex_impressao_duplicata_brunazelo").trigger();
    // TearDown checks this too; here a mismatch with the script is reported ahead of the text it
    // would explain.
    EXPECT_THAT(dialogs_.problems(), testing::IsEmpty());
    EXPECT_THAT(texto, testing::HasSubstr("2101"));
}

TEST_F(Janela, AFailingJobGoesToTheErrorDialogAndTheWindowStaysUsable) {
    dialogs_.expectInput("Imprimir Boletos", "9999").expectInput("Imprimir Boletos", "1000");
    std::string mensagem;
    dialogs_.expectModal("F_Erro", [&](QWidget& form) {
        mensagem = form.findChild<QPlainTextEdit*>("Memo1")->toPlainText().toStdString();
        return 0;
    });
    acao("ex_imprime_boletos_nota_saida_bradesco").trigger();
    // The invoice number typed above comes back in the message, so the error shown belongs to this
    // job and not to another failure.
    EXPECT_THAT(mensagem, testing::HasSubstr("Nota 9999 não encontrada."));
    // The failure must unwind the busy state as success does, or the window would stay blocked for
    // the next job.
    EXPECT_EQ(dialogs_.busyDepth(), 0);
    EXPECT_TRUE(janela_->isEnabled());

    // The list is still there and the next job runs as usual.
    EXPECT_GE(linhaDe("4002"), 0);
    seleciona("4002");
    EXPECT_TRUE(acao("ex_gera_pagamento_eletronico").isEnabled());
    // A cancelled file dialog is enough to prove that the next job starts, without reading a file.
    dialogs_.expectOpenFile(std::nullopt);
    acao("ex_processar_retorno_bradesco").trigger();
}

// Outside the fixture, because it runs the host as separate processes with their own database and
// uses nothing of the shared session. std::system waits for its command, so the gui run has to end
// by itself after writing the picture.
TEST(JanelaCaptura, TheHostWritesAPictureOfTheFilledWindowAndExits) {
    const fs::path dir = fs::temp_directory_path() / ("darvo-captura-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string db = (dir / "demo.db").string(), png = (dir / "janela.png").string();
    const std::string host = DARVO_HOST_PATH;
    ASSERT_EQ(std::system((host + " init-demo --db " + db + " >/dev/null 2>&1").c_str()), 0);
    ASSERT_EQ(std::system((host + " gui --db " + db + " --captura " + png + " >/dev/null 2>&1").c_str()), 0);
    QImage picture(QString::fromStdString(png));
    // An image that could not be loaded has width 0, so a missing or unreadable picture fails here
    // as well as one that is too small.
    EXPECT_GE(picture.width(), 800);
    EXPECT_GE(picture.height(), 400);
    fs::remove_all(dir);
}

}  // namespace
