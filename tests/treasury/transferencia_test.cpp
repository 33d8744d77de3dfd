// Bank transfers through ex_transferencia on the demo database: new rows, rates across indices, alterations,
// deletes of reconciled transfers, the exit checks, the list's rights and filter, modal and modeless shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "darvo/exports.h"
#include "erp/db/demo.h"
#include "forms/U_FiltroGlobal.h"
#include "forms/U_PesquisaGlobal.h"
#include "frame/library.h"
#include "frame/lifecycle.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/scripted/scripted_dialogs.h"
#include "platform/values/clock.h"
#include "support/demo_library.h"
#include "treasury/U_Transferencia_Novo.h"

namespace darvo::fin {
namespace {

using Lista = TF_Transferencia_Novo;
using Detalhe = TF_Transferencia_Novo_Detalhe;

// The instant the fixture gives its base class as the present. 02/01/2025, the date most tests
// type, is this same day, and the last step of the clock check measures its offset from here.
const DateTime kAgora = makeDateTime(2025, 1, 2, 10, 0, 0);

// Drives the forms through a queue of expected dialogs: a test registers what it expects first,
// then clicks the button that opens it, and the registered body runs inside that click. Bodies
// therefore nest, with the detail's body queued from within the list's body.
class TransferenciaTest : public testing::DemoLibraryTest {
protected:
    TransferenciaTest() : DemoLibraryTest("transferencia", kAgora) {}

    // The list shown modally; `body` runs while it is open.
    void naLista(const std::function<void(Lista&)>& body) {
        // Must be registered before the call below, which does not return until the list has
        // closed; that is why the body can be captured by reference. The second argument of
        // ex_transferencia is 1 here for a modal list, and 0 where lists stay open side by side.
        dialogs_.expectModal("F_Transferencia_Novo", [&](QWidget& w) {
            body(static_cast<Lista&>(w));
            return ui::ModalResult::OK;
        });
        ex_transferencia(nullptr, 1);
    }
    // The next detail show; `body` runs while it is open.
    void noDetalhe(const std::function<void(Detalhe&)>& body) {
        // Only queues the body: the detail opens later, when the caller clicks B_Novo or B_Altera.
        // The body is captured by value because this function has returned by then. Returning
        // d.result() passes on whatever result the form set itself, where naLista always answers
        // OK.
        dialogs_.expectModal("F_Transferencia_Novo_Detalhe", [body](QWidget& w) {
            auto& d = static_cast<Detalhe&>(w);
            // Qt gives keyboard focus only within the active window. Without this wait, the focus
            // changes that trigger the exit checks, and the focusWidget() comparisons, would not
            // be dependable.
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d, 1000));
            body(d);
            return d.result();
        });
    }
    // Selecting everything first makes the typed text replace the old content. The focus stays in
    // the edit afterwards, so its exit handling has not run yet; callers move the focus elsewhere
    // when they need that. An empty text types nothing and leaves the old content in place.
    static void digita(ui::DBEdit* edit, const QString& texto) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, texto);
    }
    // Selects a transfer by key rather than by row number, so tests do not depend on the list's
    // order. A missing key records a failure but does not stop the test, which continues with
    // whatever row was current.
    static void selecionaChave(Lista& lista, std::int64_t chave) {
        auto& model = lista.DBGrid1->model();
        const int coluna = model.columnOf("SEQUENCIAL_TRANSFERENCIA");
        for (int r = 0; r < model.rowCount(); ++r)
            if (model.value(r, coluna).toInteger() == chave) {
                lista.DBGrid1->selectRow(r);
                lista.DBGrid1->locateCurrent();
                return;
            }
        ADD_FAILURE() << "transfer " << chave << " not listed";
    }
    // Column values of a stored transfer, as text ("" for Null); empty when the row is gone.
    std::vector<std::string> transferencia(std::int64_t chave) {
        db::Query q(host_);
        // Callers index the result by position, so this order is a contract: 1 is the value, 2 the
        // rate, 3 and 4 the account keys, 5 and 6 the kinds, 7 the nominal. A row that exists
        // always gives eight entries, which is how it differs from a deleted one.
        q.sql().add("select documento, valor, valor_cambio, sequencial_conta_origem, sequencial_conta_destino, "
                    "codigo_especie_origem, codigo_especie_destino, nominal from darvo_fin.transferencia_bancaria "
                    "where sequencial_transferencia = :c");
        q.paramByName("c").asInteger(chave);
        q.open();
        std::vector<std::string> out;
        if (q.eof()) return out;
        for (std::size_t i = 0; i < q.fieldCount(); ++i) out.push_back(q.field(i).isNull() ? "" : q.field(i).asString());
        return out;
    }
    // "index date value" of every quotation.
    std::vector<std::string> cotacoes() {
        db::Query q(host_);
        // The ordering makes two snapshots comparable with a plain ==, so a test can prove that no
        // quotation changed anywhere. A line looks like "USD 2024-12-31 6.2".
        q.sql().add("select codigo_indice, data, valor from darvo_fin.movimento_indice order by codigo_indice, data");
        std::vector<std::string> out;
        for (q.open(); !q.eof(); q.next())
            out.push_back(q.field(0).asString() + " " + toIsoText(q.field(1).asDateTime()) + " " + q.field(2).asString());
        return out;
    }
    // Index 0 is the origin and 1 the destination. Each company goes in before its account,
    // because entering an account with no company raises an error. The focus ends in the
    // destination account, whose exit handling is still pending on return.
    void preencheContas(Detalhe& d, const char* data, const char* origem, const char* destino) {
        digita(d.edtData, data);
        digita(d.edtEmpresa[0], "1");
        digita(d.edtConta[0], origem);
        digita(d.edtEmpresa[1], "1");
        digita(d.edtConta[1], destino);
    }

};

TEST_F(TransferenciaTest, NationalTransferStoresTheSequenceKeyADashNoRateAndZeroForAnEmptyValue) {
    const auto antes = cotacoes();
    naLista([&](Lista& lista) {
        EXPECT_EQ(lista.windowTitle().toStdString(), "Transferência");
        EXPECT_EQ(lista.DBGrid1->model().rowCount(), 3);
        noDetalhe([&](Detalhe& d) {
            EXPECT_EQ(d.MainTable->fieldByName("DOCUMENTO").asString(), "-");
            EXPECT_EQ(d.edtChave->text(), "1001");
            preencheContas(d, "02/01/2025", "70001", "70002");  // histories and kinds left blank
            // Leaves the destination account, so that the names checked next have been looked up.
            d.edtComplemento->setFocus();
            EXPECT_EQ(d.edtNomeConta[1]->text().toStdString(), "BB Aplicação");
            EXPECT_EQ(d.edtNomeBanco[0]->text().toStdString(), "Banco Bradesco S.A.");
            EXPECT_FALSE(lista.IndiceDiferente);
            EXPECT_TRUE(d.lblIndice->text().isEmpty());
            // The height without the rate area; a transfer between different indices expects 599,
            // which is 36 more.
            EXPECT_EQ(d.height(), 563);
            d.B_Grava->click();
        });
        // The detail's body queued above runs inside this click, so the row count that follows
        // already includes the saved transfer: 3 + 1 = 4.
        lista.B_Novo->click();
        EXPECT_EQ(lista.DBGrid1->model().rowCount(), 4);
    });
    // The untouched value is stored as 0, while the rate, both kinds and the nominal stay Null.
    // 700 and 701 are the internal keys of accounts 70001 and 70002.
    EXPECT_EQ(transferencia(1001), (std::vector<std::string>{"-", "0", "", "700", "701", "", "", ""}));
    EXPECT_EQ(cotacoes(), antes);
}

TEST_F(TransferenciaTest, ForeignOriginTakesTheOriginIndexRateOfTheDayAndWritesOnlyThatQuotation) {
    struct Caso {
        const char* data;
        const char* cambioMostrado;
        const char* cambioDigitado;
        std::string cotacaoMudada;  // the quotation row expected to change, "" for none
    } casos[] = {
        {"31/12/2024", "6,19", "6,2", "USD 2024-12-31 6.2"},
        {"02/01/2025", "1,00", "", ""},  // no dollar quotation that day: the function gives nothing, rate 1
    };
    // Raised before each use, so the two cases expect keys 1001 and 1002.
    std::int64_t chave = 1000;
    for (const auto& c : casos) {
        ++chave;
        // Taken again for each case, because the first one changes the dollar quotation to 6.2 and
        // the second must find that change still there. The rfind with position 0 is a prefix
        // test, so only that day's dollar line is replaced.
        auto esperadas = cotacoes();
        for (auto& linha : esperadas)
            if (!c.cotacaoMudada.empty() && linha.rfind("USD 2024-12-31", 0) == 0) linha = c.cotacaoMudada;
        naLista([&](Lista& lista) {
            noDetalhe([&](Detalhe& d) {
                preencheContas(d, c.data, "70010", "70001");
                digita(d.edtHistorico[0], "10");
                digita(d.edtHistorico[1], "11");
                digita(d.edtValor, "1000");
                EXPECT_TRUE(lista.IndiceDiferente) << c.data;
                EXPECT_EQ(d.lblIndice->text().toStdString(), "Real");
                EXPECT_EQ(d.edtCambio->text().toStdString(), c.cambioMostrado);
                EXPECT_EQ(d.height(), 599);
                EXPECT_EQ(d.gbDestino->height(), 192);
                EXPECT_EQ(d.pnlDadosFinais->y(), 478);
                // The second case types nothing and saves the proposed 1,00.
                if (*c.cambioDigitado) digita(d.edtCambio, c.cambioDigitado);
                d.B_Grava->click();
                EXPECT_FALSE(d.isVisible());
            });
            lista.B_Novo->click();
        });
        const auto gravada = transferencia(chave);
        ASSERT_EQ(gravada.size(), 8u) << c.data;
        // Between different indices even an untouched rate is stored, as 1, where the national
        // transfer leaves it Null.
        EXPECT_EQ(gravada[2], *c.cambioDigitado ? "6.2" : "1") << c.data;
        // Neither kind was typed: D and C appear once histories 10 and 11 are entered. With blank
        // histories both stay empty.
        EXPECT_EQ(gravada[5], "D");
        EXPECT_EQ(gravada[6], "C");
        EXPECT_EQ(cotacoes(), esperadas) << c.data;
    }
}

TEST_F(TransferenciaTest, AlteringACrossIndexTransferKeepsItsRateAndWritesNoQuotation) {
    const auto antes = cotacoes();
    naLista([&](Lista& lista) {
        selecionaChave(lista, 901);
        noDetalhe([&](Detalhe& d) {
            EXPECT_EQ(d.lblIndice->text().toStdString(), "Real");
            EXPECT_EQ(d.edtCambio->text().toStdString(), "6,19");
            // Stays false on an alteration although the index label and rate are shown, so this
            // flag does not tell whether a stored transfer crosses indices.
            EXPECT_FALSE(lista.IndiceDiferente);
            EXPECT_TRUE(d.edtConta[0]->isReadOnly());
            EXPECT_FALSE(d.b_conta->isEnabled());
            d.edtConta[0]->setFocus();
            QTest::keyClick(d.edtConta[0], Qt::Key_F3);  // no lookup: the account cannot change
            digita(d.edtValor, "2000");
            d.B_Grava->click();
        });
        lista.B_Altera->click();
    });
    const auto gravada = transferencia(901);
    ASSERT_EQ(gravada.size(), 8u);
    EXPECT_EQ(gravada[1], "2000");
    // The edit showed 6,19, yet the full 6.187 survives the save, so the rounded display text must
    // never be written back to the field.
    EXPECT_EQ(gravada[2], "6.187");
    EXPECT_EQ(cotacoes(), antes);
}

TEST_F(TransferenciaTest, DeleteIsRefusedWhileAMovementIsReconciledOriginFirst) {
    // Transfer 900 is reconciled on both sides, 901 only on the destination and 902 on neither. In
    // the texts, the escape \x7f ends before the O because O is not a hexadecimal digit; a
    // following letter from A to F would be absorbed into it.
    struct Caso {
        std::int64_t chave;
        std::string aviso;  // "" when the delete goes through
    } casos[] = {
        // Both sides reconciled: only the origin is reported.
        {900, "ATENÇÃO: \x7fO movimento bancário referente a conta origem (70001) foi conciliado no dia 05/01/2025. "
              "Para realizar a exclusão deverá ser feito o cancelamento da conciliação!"},
        {901, "ATENÇÃO: \x7fO movimento bancário referente a conta destino (70001) foi conciliado no dia 06/01/2025. "
              "Para realizar a exclusão deverá ser feito o cancelamento da conciliação!"},
        {902, ""},
    };
    naLista([&](Lista& lista) {
        for (const auto& c : casos) {
            selecionaChave(lista, c.chave);
            // The question comes before the reconciliation check, so the warning is queued second
            // and appears only after a Yes.
            dialogs_.expectMessage(ui::MessageKind::Confirmation, "Deseja excluir registro?", ui::Answer::Yes);
            if (!c.aviso.empty()) dialogs_.expectMessage(ui::MessageKind::Warning, c.aviso);
            lista.B_Exclui->click();
            // The row must be gone exactly when no warning was expected. The transaction check
            // after it covers both paths: a refused delete may not leave one open either.
            EXPECT_EQ(transferencia(c.chave).empty(), c.aviso.empty()) << c.chave;
            EXPECT_FALSE(host_.inTransaction());
        }
        EXPECT_EQ(lista.DBGrid1->model().rowCount(), 2);
    });
}

TEST_F(TransferenciaTest, ExitChecksOfHistoriesAndKindsAndTheNominalOfACheque) {
    naLista([&](Lista& lista) {
        noDetalhe([&](Detalhe& d) {
            preencheContas(d, "02/01/2025", "70001", "70002");
            dialogs_.expectMessage(ui::MessageKind::Error,
                                   "Histórico de Origem Inválido! Utilize somente históricos para transferência manual.");
            // The error is queued first because it fires when the focus leaves this edit, not
            // while typing. The focus then returns here.
            digita(d.edtHistorico[0], "20");  // a bank fee, not a transfer
            d.edtValor->setFocus();
            EXPECT_EQ(QApplication::focusWidget(), d.edtHistorico[0]);
            dialogs_.expectMessage(ui::MessageKind::Error,
                                   "Histórico de Origem Inválido! Utilize somente históricos para transferência manual.");
            // The same message is expected a second time because saving repeats the history check
            // by itself. The dataset remains in Insert, so the user can correct the entry and go
            // on.
            d.B_Grava->click();  // refused before the post
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(lista.Q_Transferencia.state(), db::DatasetState::Insert);

            // A history that lets the kind change, with a kind of type 'C' on the origin.
            digita(d.edtHistorico[0], "13");
            // Typing here also leaves the origin history, which fills in the origin kind and
            // decides whether it can be edited: history 13 opens it, while 11 keeps the
            // destination kind read-only.
            digita(d.edtHistorico[1], "11");
            EXPECT_EQ(d.edtEspecie[0]->text().toStdString(), "C");
            EXPECT_FALSE(d.edtEspecie[0]->isReadOnly());
            EXPECT_TRUE(d.b_especie->isEnabled());
            EXPECT_TRUE(d.edtEspecie[1]->isReadOnly());
            dialogs_.expectMessage(
                ui::MessageKind::Error,
                "ATENÇÃO: Apenas é permitido informar espécie de origem do tipo 'Débito'. Por favor verifique!");
            // The kind has to be entered and left for its exit check to run; the prefilled C is
            // then refused and the focus is sent back.
            d.edtEspecie[0]->setFocus();
            d.edtValor->setFocus();
            EXPECT_EQ(QApplication::focusWidget(), d.edtEspecie[0]);

            EXPECT_FALSE(d.edtNominal->isVisible());
            digita(d.edtEspecie[0], "CHE");
            // Asks for the value edit, but leaving the kind with CHE reveals the nominal, filled
            // with the company's name, and the focus lands there instead.
            d.edtValor->setFocus();
            EXPECT_TRUE(d.edtNominal->isVisible());
            EXPECT_EQ(d.edtNominal->text().toStdString(), "Darvo Comércio de Máquinas Ltda");
            EXPECT_EQ(QApplication::focusWidget(), d.edtNominal);
            d.B_Grava->click();
            EXPECT_FALSE(d.isVisible());
        });
        lista.B_Novo->click();
    });
    EXPECT_EQ(transferencia(1001), (std::vector<std::string>{"-", "0", "", "700", "701", "CHE", "C",
                                                             "Darvo Comércio de Máquinas Ltda"}));
}

TEST_F(TransferenciaTest, CompanyIsRequiredAndF3OpensTheAccountLookupOfThatCompanysActiveAccounts) {
    naLista([&](Lista& lista) {
        noDetalhe([&](Detalhe& d) {
            d.edtEmpresa[0]->setFocus();
            // The trailing space belongs to the expected text.
            dialogs_.expectMessage(ui::MessageKind::Error, "Informe a Empresa! ");
            d.edtConta[0]->setFocus();
            EXPECT_EQ(QApplication::focusWidget(), d.edtEmpresa[0]);
            // The refused exit put the focus back here, so the keys can be sent without digita.
            QTest::keyClicks(d.edtEmpresa[0], "1");
            d.edtConta[0]->setFocus();
            EXPECT_EQ(d.edtRazao[0]->text().toStdString(), "Darvo Comércio de Máquinas Ltda");
            dialogs_.expectModal("F_PesquisaGlobal", [&](QWidget&) {
                TF_PesquisaGlobal& f = *F_PesquisaGlobal;
                auto& model = f.DBGrid1->model();
                // Loads every row first; otherwise an account absent from the loaded part would
                // satisfy the two zero counts below without proving anything.
                model.fetchAll();
                std::vector<std::string> contas;
                int dolar = -1;
                for (int r = 0; r < model.rowCount(); ++r) {
                    contas.push_back(model.value(r, 1).toString());
                    if (contas.back() == "70010") dolar = r;
                }
                EXPECT_EQ(std::count(contas.begin(), contas.end(), "70099"), 0);  // inactive
                EXPECT_EQ(std::count(contas.begin(), contas.end(), "70003"), 0);  // the other company's
                EXPECT_GE(dolar, 0);
                f.DBGrid1->setCurrentIndex(model.index(dolar, 0));
                f.B_OK->click();
                return f.result();
            });
            // Returns only after the lookup has closed, so the chosen account, its name and its
            // key 703 can be read straight away.
            QTest::keyClick(d.edtConta[0], Qt::Key_F3);
            EXPECT_EQ(d.edtConta[0]->text().toStdString(), "70010");
            EXPECT_EQ(d.edtNomeConta[0]->text().toStdString(), "Conta em Dólar");
            EXPECT_EQ(lista.Q_Transferencia.fieldByName("SEQUENCIAL_CONTA_ORIGEM").asInteger(), 703);
            d.Cancela();
            d.close();
        });
        lista.B_Novo->click();
    });
}

TEST_F(TransferenciaTest, ValueEditDropsThousandsSeparatorsAndARefusedRowRollsBackAndStaysInEdit) {
    naLista([&](Lista& lista) {
        noDetalhe([&](Detalhe& d) {
            preencheContas(d, "02/01/2025", "70001", "99999");  // no such account: 0 is written
            // The edit has two forms: with separators once left (1.234,56) and without them while
            // focused (1234,56). The field holds 1234.56 in both cases.
            digita(d.edtValor, "1.234,56");
            d.edtComplemento->setFocus();
            EXPECT_EQ(d.edtValor->text().toStdString(), "1.234,56");
            d.edtValor->setFocus();
            EXPECT_EQ(d.edtValor->text().toStdString(), "1234,56");
            EXPECT_EQ(lista.Q_Transferencia.fieldByName("VALOR").asString(), "1234.56");
            EXPECT_EQ(lista.Q_Transferencia.fieldByName("SEQUENCIAL_CONTA_DESTINO").asInteger(), 0);
            // The destination key 0 gets past the form and is refused only at the post, which
            // brings up the error dialog.
            dialogs_.expectModal("F_Erro", ui::ModalResult::OK);
            d.B_Grava->click();
            EXPECT_TRUE(d.isVisible());
            // After the failed post the dataset is in Edit with the typed values kept, and the
            // transaction has ended, so the user can correct the row and save again.
            EXPECT_EQ(lista.Q_Transferencia.state(), db::DatasetState::Edit);
            EXPECT_EQ(lista.Q_Transferencia.fieldByName("VALOR").asString(), "1234.56");
            EXPECT_FALSE(host_.inTransaction());
            d.Cancela();
            d.close();
        });
        lista.B_Novo->click();
    });
    EXPECT_TRUE(transferencia(1001).empty());
}

TEST_F(TransferenciaTest, ListRightsFilterAndTheModalClockCheck) {
    db::Query direitos(host_);
    direitos.sql().add("SELECT darvo.pkg_darvo.set_direitos(0, 1, 0) FROM DUAL");
    // Must run before the list opens, since the button's caption is checked as soon as it is
    // shown.
    direitos.open();
    naLista([&](Lista& lista) {
        EXPECT_EQ(lista.B_Altera->text().toStdString(), "&Visualiza");
        dialogs_.expectModal("F_FiltroGlobal", [&](QWidget& w) {
            auto& f = static_cast<TF_FiltroGlobal&>(w);
            // MatchFixedString compares the whole text without regard to case, so a field whose
            // name merely contains DATA is not picked.
            f.ListFieldWhere->setCurrentItem(f.ListFieldWhere->findItems("DATA", Qt::MatchFixedString).value(0));
            f.findChild<QToolButton*>("Operador_=")->click();
            f.B_OK->click();
            return f.result();
        });
        // The value is asked for after the filter form closes, but it must be queued before the
        // click, which runs through both dialogs.
        dialogs_.expectInput("Valor igual a", "31/12/2024");
        lista.B_Filtro->click();
        auto& model = lista.DBGrid1->model();
        std::vector<std::int64_t> chaves;
        for (int r = 0; r < model.rowCount(); ++r)
            chaves.push_back(model.value(r, model.columnOf("SEQUENCIAL_TRANSFERENCIA")).toInteger());
        // Sorted because only the set of filtered transfers matters here, not the order of the
        // list.
        std::sort(chaves.begin(), chaves.end());
        EXPECT_EQ(chaves, (std::vector<std::int64_t>{901, 902}));
        // The query read anew by the filter still shows only the list's columns, in order, under their titles.
        QHeaderView* header = lista.DBGrid1->horizontalHeader();
        std::vector<std::string> titulos;
        // Walks the columns by visual position and maps each to its logical index, so the titles
        // are compared in the order the user sees, with hidden columns left out.
        for (int v = 0; v < header->count(); ++v) {
            const int logical = header->logicalIndex(v);
            if (!lista.DBGrid1->isColumnHidden(logical))
                titulos.push_back(model.headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
        }
        EXPECT_EQ(titulos, (std::vector<std::string>{"Chave", "Data", "Conta Origem", "Nome", "Conta Destino", "Nome",
                                                     "Valor"}));
    });

    // One second more than three hours ahead of the fixture's time. No modal is queued for the
    // call that follows: the warning has to stop the list from opening, which the count of two
    // confirms.
    FixedClock adiantado(kAgora + std::chrono::hours{3} + std::chrono::seconds{1});
    dialogs_.expectMessage(ui::MessageKind::Warning, "Data/hora do servidor é muito diferente do computador local.");
    ex_transferencia(nullptr, 1);
    EXPECT_TRUE(dialogs_.shownTexts("Modal").size() == 2);  // the list and its filter, nothing more
}

TEST_F(TransferenciaTest, ModelessListsKeepTheirOwnStateAndAreFreedAtLibExit) {
    ex_transferencia(nullptr, 0);
    ex_transferencia(nullptr, 0);
    auto listas = dialogs_.shownTexts("Show");
    ASSERT_EQ(listas.size(), 2u);
    // A QPointer turns null when its widget is destroyed, so the lists can still be tested after
    // LibExit has freed them.
    std::vector<QPointer<Lista>> vivas;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "F_Transferencia_Novo") vivas.emplace_back(static_cast<Lista*>(w));
    ASSERT_EQ(vivas.size(), 2u);
    // Parameters go to the first list only. Its detail must point back to that same list, and the
    // second list's num_conta must remain 0, which shows that two open lists share no state.
    vivas[0]->RecebeParametros("0452", 1, 70002);
    EXPECT_EQ(&vivas[0]->F_Detalhe->Lista, vivas[0].data());
    EXPECT_EQ(vivas[1]->num_conta, 0);
    LibExit();
    EXPECT_TRUE(vivas[0].isNull());
    EXPECT_TRUE(vivas[1].isNull());
    LibraryLoad();  // TearDown unloads again
}

}  // namespace
}  // namespace darvo::fin
