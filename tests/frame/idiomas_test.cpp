// The library's forms in Portuguese, Spanish and English: every listed form class built offscreen in each
// language, its texts checked against the catalogues and its accelerators per control; texts wider than their
// controls are printed and a screenshot of each form in each language is written for review.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <typeindex>

#include "darvo/exports.h"
#include "erp/db/demo.h"
#include "forms/FormBase.h"
#include "forms/U_Detail_Grid.h"
#include "forms/U_DetailGrid2.h"
#include "forms/U_EntryGrid2.h"
#include "forms/U_Filter.h"
#include "forms/U_FiltroGlobal.h"
#include "forms/U_Global_Form.h"
#include "forms/U_Global_Form5.h"
#include "forms/U_PesquisaGlobal.h"
#include "forms/U_Print_Form.h"
#include "forms/U_Single_Form.h"
#include "forms/U_Single_Form5.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Erro.h"
#include "frame/U_ProcessarContabilizacaoInconsistencia.h"
#include "frame/library.h"
#include "frame/lifecycle.h"
#include "platform/db/query.h"
#include "platform/i18n/form_texts.h"
#include "platform/ui/application.h"
#include "platform/ui/scripted/scripted_dialogs.h"
#include "platform/values/clock.h"
#include "support/demo_library.h"
#include "treasury/U_Impressao_Cheque_Ravonel.h"
#include "treasury/U_Impressao_Cheque_Ravonel_Relatorios.h"
#include "treasury/U_Transferencia_Novo.h"

namespace darvo::fin {
namespace {

// The date the demo library works with in these tests. The clock warning test moves the
// workstation four hours away from it.
const DateTime kAgora = makeDateTime(2025, 1, 2, 10, 0, 0);

// A form built for the test, with whatever it stands on (the list a detail belongs to).
struct Construido {
    // Owns what was built. For most classes it is the form itself, and for a detail it is the list
    // behind it, which has to outlive the checks on form.
    std::unique_ptr<QWidget> dono;
    QWidget* form = nullptr;
};

// Builds a form that needs no arguments and nothing behind it, so owner and form are the same
// object.
template <class T>
Construido simples() {
    auto* f = new T;
    return {std::unique_ptr<QWidget>(f), f};
}

// Maps a class name to a function that builds the form, not to a finished form, because each
// language needs a fresh one. The names must be those the dispatcher lists. The first test
// compares both directions, so a form added to the dispatcher also needs an entry here.
const std::map<std::string, std::function<Construido()>>& construtores() {
    static const std::map<std::string, std::function<Construido()>> mapa = {
        {"FormBase", [] { auto* f = new FormBase(nullptr, EnterKey{}); return Construido{std::unique_ptr<QWidget>(f), f}; }},
        {"TF_Global_Form", simples<TF_Global_Form>},
        {"TF_Single_Form", simples<TF_Single_Form>},
        {"TF_Global_Form5", simples<TF_Global_Form5>},
        {"TF_Single_Form5", simples<TF_Single_Form5>},
        {"TFilter", simples<TFilter>},
        {"TF_Print_Form", simples<TF_Print_Form>},
        {"TF_Detail_Grid", simples<TF_Detail_Grid>},
        {"TF_EntryGrid2", simples<TF_EntryGrid2>},
        {"TF_DetailGrid2", simples<TF_DetailGrid2>},
        {"TF_Erro", simples<TF_Erro>},
        {"TF_ProcessarContabilizacaoInconsistencia", simples<TF_ProcessarContabilizacaoInconsistencia>},
        {"TF_PesquisaGlobal", simples<TF_PesquisaGlobal>},
        {"TF_PesquisaGlobal2", simples<TF_PesquisaGlobal2>},
        {"TF_PesquisaGlobal5", simples<TF_PesquisaGlobal5>},
        {"TF_PesquisaGlobal5Report", simples<TF_PesquisaGlobal5Report>},
        {"TF_FiltroGlobal", simples<TF_FiltroGlobal>},
        {"TF_Transferencia_Novo", simples<TF_Transferencia_Novo>},
        {"TF_Transferencia_Novo_Detalhe",
         [] {
             auto* lista = new TF_Transferencia_Novo;
             lista->show();  // the detail shows the list's current row
             // The list creates its detail form itself, so the list is the owner and the detail is
             // only pointed to.
             return Construido{std::unique_ptr<QWidget>(lista), lista->F_Detalhe};
         }},
        {"TF_Impressao_Cheque_Ravonel", simples<TF_Impressao_Cheque_Ravonel>},
        {"TF_Impressao_Cheque_Adiciona_Ravonel",
         [] {
             auto* mesa = new TF_Impressao_Cheque_Ravonel;
             mesa->show();
             return Construido{std::unique_ptr<QWidget>(mesa), new TF_Impressao_Cheque_Adiciona_Ravonel(*mesa)};
         }},
        {"TF_Impressao_Cheque_Modifica_Ravonel",
         [] {
             auto* mesa = new TF_Impressao_Cheque_Ravonel;
             mesa->show();
             return Construido{std::unique_ptr<QWidget>(mesa), mesa->F_Modifica};
         }},
        {"TF_Impressao_Cheque_Ravonel_Numero",
         [] {
             auto* f = new TF_Impressao_Cheque_Ravonel_Numero(nullptr);
             return Construido{std::unique_ptr<QWidget>(f), f};
         }},
        {"TF_Relatorio_Recibo",
         [] {
             auto* f = new TF_Relatorio_Recibo(nullptr, {}, 0);
             return Construido{std::unique_ptr<QWidget>(f), f};
         }},
    };
    return mapa;
}

// The accelerator letter of a caption ("&Sair" gives 's'), or 0.
QChar acelerador(const QString& texto) {
    for (int i = 0; i + 1 < texto.size(); ++i) {
        if (texto[i] != '&') continue;
        // A doubled ampersand shows a plain "&" and marks no letter, so both characters are
        // skipped: "A && &B" gives 'b'.
        if (texto[i + 1] == '&') {
            ++i;
            continue;
        }
        // In small letters, so that "&Sair" and "&sair" count as the same key.
        return texto[i + 1].toLower();
    }
    return QChar();
}

// Any Unicode letter counts, accented ones included. Captions made only of digits or signs have
// none, and so need no translation.
bool temLetra(const QString& texto) {
    static const QRegularExpression letra("\\p{L}");
    return texto.contains(letra);
}

// Runs the loaded library on the demo database with the clock at kAgora. Tests change the language
// in two ways: directly through the dispatcher, or through idioma, which leaves a session row as a
// host would and calls DBSync. Forms already open must follow in both cases, and the scripted
// handlers look at them while they are up.
class IdiomasTest : public testing::DemoLibraryTest {
protected:
    IdiomasTest() : DemoLibraryTest("idiomas", kAgora) {}

    i18n::LanguageDispatcher& dispatcher() { return DataModule_Library->siLangDispatcher_Main; }
    // The host's way: the LANGUAGE row handed over, then DBSync.
    void idioma(const std::string& valor) {
        db::Query q(host_);
        q.sql().add("insert into darvo.darvo_session (name, c_value, n_value) values ('*BDE*LANGUAGE', :v, 1)");
        q.paramByName("v").asString(valor);
        q.execSQL();
        // The row alone changes nothing. This call reads it and sets the dispatcher's language.
        DBSync(host_.handle());
    }

};

// Goes through the three languages and builds each listed form anew. It compares the shown texts
// with the design texts or the catalogues, looks for accelerators used twice and saves a picture.
// Texts too wide for their control are printed and do not fail the test, so the output has to be
// read.
TEST_F(IdiomasTest, EveryListedFormShowsItsDesignTextsInPortugueseAndFinishedTranslationsOtherwise) {
    const QString pasta = QCoreApplication::applicationDirPath() + "/idiomas";
    QDir().mkpath(pasta);
    std::set<std::string> listadas;
    for (const auto& classe : dispatcher().formClasses()) {
        listadas.insert(classe.name);
        EXPECT_TRUE(construtores().count(classe.name)) << classe.name << " is listed but the test cannot build it";
    }
    for (const auto& [nome, construtor] : construtores())
        EXPECT_TRUE(listadas.count(nome)) << nome << " is not in the dispatcher's list";

    for (int lingua = 1; lingua <= 3; ++lingua) {
        // Set before the forms are built, so each one is created under the language being checked.
        dispatcher().setActiveLanguage(lingua);
        for (const auto& classe : dispatcher().formClasses()) {
            SCOPED_TRACE(classe.name + " in language " + std::to_string(lingua));
            auto construtor = construtores().find(classe.name);
            // The missing builder was already reported above, so the loop just goes on to the next
            // class.
            if (construtor == construtores().end()) continue;
            Construido c = construtor->second();
            ASSERT_NE(c.form, nullptr);
            // Compares the real class of the object. The catalogue contexts below are looked up by
            // the listed type, so a builder making another class would be checked against the
            // wrong texts.
            EXPECT_EQ(std::type_index(typeid(*c.form)), classe.type) << "the builder makes another class";
            c.form->show();
            // Lets the pending show and layout events run, as the widths compared below and the
            // picture depend on them.
            QApplication::processEvents();
            const std::vector<std::string> contextos = dispatcher().contexts(classe.type);

            // Menu items are kept apart for each menu, since the same letter may serve in two
            // menus. The form's visible controls share the second map.
            std::map<QWidget*, std::map<QChar, QString>> porMenu;
            std::map<QChar, QString> porControle;
            for (const i18n::ShownText& t : i18n::shownTexts(*c.form)) {
                const QString onde = (t.owner ? t.owner->objectName() : QString()) + " \"" + t.shown + "\"";
                // Portuguese is the language of the design, so nothing may differ from it.
                if (lingua == 1) {
                    EXPECT_EQ(t.shown.toStdString(), t.design.toStdString()) << onde.toStdString();
                } else if (temLetra(t.design)) {
                    // Asks the catalogue and does not compare the shown text, because a correct
                    // translation may be spelled like the original.
                    EXPECT_FALSE(dispatcher().translate(lingua, contextos, t.design).isNull())
                        << "no finished translation of \"" << t.design.toStdString() << "\" (" << t.kind << ")";
                }
                if (t.widthNeeded > t.width && t.control && t.control->isVisibleTo(c.form))
                    std::cout << "wider: " << lingua << " " << classe.name << " " << onde.toStdString() << " needs "
                              << t.widthNeeded << " px, has " << t.width << "\n";
                const QChar letra = acelerador(t.shown);
                // Hints and texts without a marked letter take no part in the accelerator check.
                if (letra.isNull() || t.hint) continue;
                if (t.menuItem) {
                    auto& vistos = porMenu[t.control];
                    EXPECT_FALSE(vistos.count(letra)) << "menu items \"" << vistos[letra].toStdString() << "\" and \""
                                                      << t.shown.toStdString() << "\" share an accelerator";
                    vistos[letra] = t.shown;
                } else if (t.control && t.control->isVisibleTo(c.form)) {
                    EXPECT_FALSE(porControle.count(letra)) << "\"" << porControle[letra].toStdString() << "\" and \""
                                                           << t.shown.toStdString() << "\" share an accelerator";
                    porControle[letra] = t.shown;
                }
            }
            const QString arquivo = pasta + "/" + QString::fromStdString(classe.name) + "-" + QString::number(lingua) + ".png";
            // Fails when the picture cannot be written, so a missing file does not go unnoticed.
            EXPECT_TRUE(c.form->grab().save(arquivo)) << arquivo.toStdString();
            c.form->close();
        }
    }
    std::cout << "screenshots: " << pasta.toStdString() << "\n";
}

TEST_F(IdiomasTest, LanguageOutsideOneToThreeOrNotANumberSelectsPortuguese) {
    // The order matters: "0", "4" and the first "x" each follow a 2 or a 3, so falling back to 1
    // is a visible change. After a 1, a value that was simply ignored would look the same.
    const std::pair<const char*, int> casos[] = {{"2", 2}, {"0", 1}, {"3", 3}, {"4", 1}, {"2", 2}, {"x", 1}, {"-1", 1}};
    for (const auto& [valor, esperado] : casos) {
        idioma(valor);
        EXPECT_EQ(dispatcher().activeLanguage(), esperado) << valor;
    }
}

// The texts of a form as "design=shown" lines.
std::vector<std::string> textos(QWidget& form) {
    std::vector<std::string> out;
    for (const i18n::ShownText& t : i18n::shownTexts(form))
        out.push_back(t.design.toStdString() + "=" + t.shown.toStdString());
    return out;
}

// Walks the header from left to right as displayed and turns each position into its logical
// column, since the two differ once columns are moved. Hidden columns are left out, and the titles
// are read as the user sees them, translated.
std::vector<std::string> titulosVisiveis(ui::QueryGrid& grid) {
    std::vector<std::string> out;
    QHeaderView* header = grid.horizontalHeader();
    for (int v = 0; v < header->count(); ++v) {
        const int logical = header->logicalIndex(v);
        if (!grid.isColumnHidden(logical))
            out.push_back(grid.model().headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
    }
    return out;
}

TEST_F(IdiomasTest, AnOpenTransferDetailFollowsTheDispatcherAndReturnsToExactlyItsFirstTexts) {
    dialogs_.expectModal("F_Transferencia_Novo", [&](QWidget& w) {
        auto& lista = static_cast<TF_Transferencia_Novo&>(w);
        // Queued before B_Novo is clicked below, because that click opens the detail and does not
        // return until it closes.
        dialogs_.expectModal("F_Transferencia_Novo_Detalhe", [&](QWidget& d) {
            const std::vector<std::string> primeiros = textos(d);
            EXPECT_EQ(d.windowTitle().toStdString(), "Detalhes Transferência");
            dispatcher().setActiveLanguage(3);
            EXPECT_EQ(d.windowTitle().toStdString(), "Transfer Details");
            EXPECT_EQ(lista.F_Detalhe->lblNominal->text().toStdString(), "Payee");
            EXPECT_EQ(lista.F_Detalhe->B_Grava->text().toStdString(), "&Save");
            EXPECT_EQ(lista.windowTitle().toStdString(), "Transfer");  // the list behind it follows too
            // Gives the comparison after the switch back its meaning: if nothing had changed,
            // equality would prove nothing.
            EXPECT_NE(textos(d), primeiros);
            dispatcher().setActiveLanguage(1);
            // Must match exactly, which holds only if texts are derived from the design each time
            // and not from the translation last shown.
            EXPECT_EQ(textos(d), primeiros);
            for (const i18n::ShownText& t : i18n::shownTexts(d)) EXPECT_EQ(t.shown, t.design);
            return ui::ModalResult::Cancel;
        });
        lista.B_Novo->click();
        return ui::ModalResult::OK;
    });
    // With 1 as the second argument the list runs as a modal dialog and the call returns after it
    // closes; with 0, used further down, it stays open while the caller goes on.
    ex_transferencia(nullptr, 1);
}

TEST_F(IdiomasTest, InEnglishTheListSortsByATitleClickItsFilterWorksAndBoxesStayPortuguese) {
    idioma("3");
    dialogs_.expectModal("F_Transferencia_Novo", [&](QWidget& w) {
        auto& lista = static_cast<TF_Transferencia_Novo&>(w);
        EXPECT_EQ(lista.B_Novo->text().toStdString(), "&New");
        // "Name" stands twice because two columns share that title, so a title cannot identify a
        // column. The code below finds columns by field name.
        EXPECT_EQ(titulosVisiveis(*lista.DBGrid1),
                  (std::vector<std::string>{"Key", "Date", "From Account", "Name", "To Account", "Name", "Amount"}));
        auto& model = lista.DBGrid1->model();
        // Two fields in turn: the first click on another column starts ascending again, so both
        // lists must come out rising.
        for (const char* campo : {"VALOR", "SEQUENCIAL_TRANSFERENCIA"}) {
            emit lista.DBGrid1->horizontalHeader()->sectionClicked(model.columnOf(campo));
            std::vector<double> valores;
            for (int r = 0; r < model.rowCount(); ++r) valores.push_back(model.value(r, model.columnOf(campo)).toDouble());
            // A list of one row or none is always sorted, so the check needs at least two.
            EXPECT_GT(valores.size(), 1u);
            EXPECT_TRUE(std::is_sorted(valores.begin(), valores.end())) << campo;
        }
        // Sorting must not bring the Portuguese titles back.
        EXPECT_EQ(titulosVisiveis(*lista.DBGrid1).front(), "Key");

        dialogs_.expectModal("F_FiltroGlobal", [&](QWidget& f) {
            auto& filtro = static_cast<TF_FiltroGlobal&>(f);
            EXPECT_EQ(filtro.windowTitle().toStdString(), "Filter");
            // The filter lists the field under its database name, in Portuguese even here, and
            // this match ignores case. If the name were missing, value(0) would give a null
            // pointer and not an item.
            filtro.ListFieldWhere->setCurrentItem(filtro.ListFieldWhere->findItems("DATA", Qt::MatchFixedString).value(0));
            // Found by object name, so the test does not depend on the caption or its language.
            filtro.findChild<QToolButton*>("Operador_=")->click();
            filtro.B_OK->click();
            return filtro.result();
        });
        dialogs_.expectInput("Valor igual a", "31/12/2024");  // the input box keeps its Portuguese
        lista.B_Filtro->click();
        std::vector<std::int64_t> chaves;
        for (int r = 0; r < model.rowCount(); ++r)
            chaves.push_back(model.value(r, model.columnOf("SEQUENCIAL_TRANSFERENCIA")).toInteger());
        // The filter is what matters here, not the order, so the keys are sorted before being
        // compared.
        std::sort(chaves.begin(), chaves.end());
        EXPECT_EQ(chaves, (std::vector<std::int64_t>{901, 902}));
        return ui::ModalResult::OK;
    });
    ex_transferencia(nullptr, 1);

    // Puts the workstation at 14:00 against 10:00 on the server, far enough apart to bring up the
    // warning.
    FixedClock adiantado(kAgora + std::chrono::hours{4});
    dialogs_.expectMessage(ui::MessageKind::Warning, "Data/hora do servidor é muito diferente do computador local.");
    // Only the message is queued, with no list, because the call is expected to stop at the
    // warning.
    ex_transferencia(nullptr, 1);
}

TEST_F(IdiomasTest, InEnglishALookupShowsItsTitlesTranslatedAndATitleClickStillSortsByTheField) {
    idioma("3");
    dialogs_.expectModal("F_PesquisaGlobal", [&](QWidget& w) {
        auto& f = static_cast<TF_PesquisaGlobal&>(w);
        // The blank at the end belongs to the translated title and is compared as it is.
        EXPECT_EQ(f.windowTitle().toStdString(), "Search ");
        EXPECT_EQ(titulosVisiveis(*f.DBGrid1), (std::vector<std::string>{"Company Name", "Code"}));
        auto& model = f.DBGrid1->model();
        for (bool crescente : {true, false}) {
            // Addressed by "Código", the name of the field in the statement, although the header
            // reads "Code". The sort has to use the former, since the translated title is unknown
            // to the database.
            emit f.DBGrid1->horizontalHeader()->sectionClicked(model.columnOf("Código"));
            std::vector<std::int64_t> codigos;
            for (int r = 0; r < model.rowCount(); ++r) codigos.push_back(model.value(r, 1).toInteger());
            EXPECT_GT(codigos.size(), 1u);
            if (crescente) EXPECT_TRUE(std::is_sorted(codigos.begin(), codigos.end()));
            else EXPECT_TRUE(std::is_sorted(codigos.rbegin(), codigos.rend()));
        }
        EXPECT_EQ(titulosVisiveis(*f.DBGrid1), (std::vector<std::string>{"Company Name", "Code"}));
        return ui::ModalResult::Cancel;
    });
    Pesquisa("SELECT razao_social \"Razão Social\", codigo_empresa \"Código\" FROM DARVO_FIS.empresa", 2, false);
}

TEST_F(IdiomasTest, AListingInSpanishHasTheShownTitlesInAPortugueseFrame) {
    idioma("2");
    dialogs_.expectModal("F_Transferencia_Novo", [&](QWidget& w) {
        auto& lista = static_cast<TF_Transferencia_Novo&>(w);
        // Queued before the print button is clicked, as the preview comes up during that click.
        dialogs_.expectPreview("Listagem Transferencia", [](const ui::Document& d) {
            const std::string texto = d.text();
            // The column titles follow the grid in Spanish, while the listing's own title, the
            // issue date and the page label keep their Portuguese.
            for (const char* esperado : {"Listagem Transferencia", "Clave", "Fecha", "Cuenta origen", "Cuenta destino",
                                         "Importe", "Emissão:", "Página:"})
                EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << " in\n" << texto;
            // Rules out that a Portuguese column title was printed beside or instead of the
            // Spanish one.
            EXPECT_EQ(texto.find("Conta Origem"), std::string::npos);
        });
        lista.B_Print->click();
        return ui::ModalResult::OK;
    });
    ex_transferencia(nullptr, 1);
}

TEST_F(IdiomasTest, AModelessFormFollowsALaterDBSync) {
    // Returns with the list still open, so no handler is queued and the form is looked up among
    // the top-level windows by its object name.
    ex_transferencia(nullptr, 0);
    QWidget* lista = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "F_Transferencia_Novo") lista = w;
    // Stops here if the form was not found, since the lines below use the pointer.
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->windowTitle().toStdString(), "Transferência");
    // Goes through DBSync while the form is open, which must retitle it without its being
    // reopened. The Spanish title differs from the Portuguese one only by the missing accent.
    idioma("2");
    EXPECT_EQ(lista->windowTitle().toStdString(), "Transferencia");
    // A value that is no number selects Portuguese, so the open form gets its first title back.
    idioma("x");
    EXPECT_EQ(lista->windowTitle().toStdString(), "Transferência");
}

}  // namespace
}  // namespace darvo::fin
