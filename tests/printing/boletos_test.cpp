// The invoice boletos through their entry points, on the demo invoice 1234 (titles 7001 of 1.234,50, 7002 of
// 30,00 below the minimum of 50,00, and 7003 of 2.000,00 linked to ten earlier invoices).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "erp/forms/boletos_form.h"
#include "platform/errors.h"
#include "platform/print/output.h"
#include "platform/print/rdprint.h"
#include "platform/ui/scripted/scripted_dialogs.h"
#include "printing/printing_fixture.h"

namespace darvo::testing {
namespace {

using print::Pitch;
using Entry = void (*)(db::Query**, print::TRDprint**);

constexpr std::int64_t kNota = 5001;  // the key of invoice 1234

class Boletos : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        printer_.setOutput(capture_);
    }

    // Runs an export through its entry point on the demo invoice, the way the host calls it, into a new capture.
    // The printer set-up is the one prompt a run shows; `setup` answers it.
    void run(Entry entry, std::int64_t primeiro = 1000, std::int64_t nota = kNota, bool setup = true) {
        capture_ = std::make_shared<print::CaptureOutput>();
        printer_.setOutput(capture_);
        db::Query dataset(host_);
        host::preparaImpressaoBoleto(dataset, nota, primeiro);
        ui::ScriptedDialogs dialogs;
        dialogs.expectPrinterSetup(setup);
        ui::ScopedDialogs scope(dialogs);
        db::Query* q = &dataset;
        print::TRDprint* p = &printer_;
        entry(&q, &p);
        EXPECT_TRUE(dialogs.problems().empty()) << dialogs.problems().front();
    }

    const print::Job& job() { return capture_->jobs().at(0); }
    const print::Page& page(std::size_t n) { return job().pages.at(n - 1); }

    // NUMERO_TITULO_BANCO and SITUACAO of a title, as "number/state".
    std::string marca(std::int64_t t) { return titulo(t, "numero_titulo_banco") + "/" + titulo(t, "situacao"); }

    void expectGolden(const std::string& name) {
        PrintingTest::expectGolden("boletos", name + ".txt", print::captureText(job()));
    }

    print::TRDprint printer_;
    std::shared_ptr<print::CaptureOutput> capture_ = std::make_shared<print::CaptureOutput>();
};

// The run of every layout: its golden pages, the form's geometry, and the titles stored in dataset order.
TEST_F(Boletos, EachFormMatchesItsGoldenPagesAndMarksTheTitles) {
    struct Case {
        const char* name;
        Entry entry;
        int lines;
        print::LinesPerInch lpi;
    } cases[] = {
        {"banco_do_brasil", ex_imprime_boletos_nota_saida_banco_do_brasil, 24, print::LinesPerInch::Six},
        {"bradesco", ex_imprime_boletos_nota_saida_bradesco, 24, print::LinesPerInch::Six},
        {"solventra", ex_imprime_boletos_nota_saida_solventra, 32, print::LinesPerInch::Eight},
        {"real", ex_imprime_boletos_nota_saida_real, 24, print::LinesPerInch::Six},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        printer_.TamanhoQteLPP = print::LinesPerInch::Six;  // the host's setting
        sql("update darvo_fin.titulo_receber set numero_titulo_banco = null, situacao = 'A'");
        run(c.entry);
        ASSERT_EQ(capture_->jobs().size(), 1u);
        ASSERT_EQ(job().pages.size(), 3u);
        for (const auto& p : job().pages)
            EXPECT_EQ(p.geometry(), (print::PageGeometry{c.lines, 82, Pitch::Cpi12, c.lpi}));
        EXPECT_TRUE(job().clippings.empty());
        EXPECT_EQ(marca(7001), "1000/I");
        EXPECT_EQ(marca(7002), "1001/I");
        EXPECT_EQ(marca(7003), "1002/I");
        expectGolden(c.name);
    }
}

// Moraxim's own invoice 2201: 1.000,00 and 1.502,50 at 0.2 % a day, numbered from 500. The form keeps the
// component's geometry and prints no boleto number.
TEST_F(Boletos, MoraximPrintsTheDailyInterestOnTheComponentsOwnForm) {
    run(ex_impressao_boleto_moraxim, 500, 5401);
    ASSERT_EQ(job().pages.size(), 2u);
    for (const auto& p : job().pages)  // the host's component as it was: 66 lines of 80 columns at 10 cpi
        EXPECT_EQ(p.geometry(), (print::PageGeometry{66, 80, Pitch::Cpi10, print::LinesPerInch::Six}));
    EXPECT_TRUE(job().clippings.empty());
    const auto& p = page(1);
    EXPECT_EQ(p.lineText(2), " Ponta Grossa                                                16/04/2025");
    EXPECT_EQ(p.lineText(6), " 17/03/2025  2201/1          DUPL.    N");
    // The amount ends in column 71 whatever its length.
    EXPECT_EQ(p.lineText(7), std::string(63, ' ') + "1.000,00");
    EXPECT_EQ(page(2).lineText(7), std::string(63, ' ') + "1.502,50");
    // 1.000,00 x 0.002 = 2,00; 1.502,50 x 0.002 = 3,005, half a cent away from zero.
    EXPECT_EQ(p.lineText(9), std::string(35, ' ') + "R$ 2,00");
    EXPECT_EQ(page(2).lineText(9), std::string(35, ' ') + "R$ 3,01");
    EXPECT_EQ(p.lineText(11), " PROTESTAR APOS 03 DIAS DO VENCIMENTO");
    EXPECT_EQ(p.lineText(12), " NAO EFETUAR DEPOSITOS");
    EXPECT_EQ(p.lineText(16), "        Moraxim Distribuidora de Insumos Ltda - 87.654.321/0001-98");
    EXPECT_EQ(p.lineText(17), "        Rua Tibagi, 51 - Vila Estrela");
    EXPECT_EQ(p.lineText(18), "        84040-000 - Ponta Grossa");
    EXPECT_EQ(marca(8201), "500/I");
    EXPECT_EQ(marca(8202), "501/I");
    for (const auto& each : job().pages) {
        EXPECT_EQ(each.text().find("500"), std::string::npos);
        EXPECT_EQ(each.text().find("501"), std::string::npos);
    }
    expectGolden("moraxim");
}

TEST_F(Boletos, BancoDoBrasilPlacesItsFields) {
    run(ex_imprime_boletos_nota_saida_banco_do_brasil);
    const auto& p = page(1);
    const print::Glyph* due = p.at(2, 67);
    ASSERT_NE(due, nullptr);
    EXPECT_TRUE(due->bold);
    EXPECT_EQ(due->pitch, Pitch::Cpi12);
    EXPECT_EQ(p.textAt(2, 67, 10), "02/04/2025");
    EXPECT_EQ(p.lineText(5), " 03/03/2025  1234/1                  DM       N   03/03/2025");
    EXPECT_EQ(p.lineText(6), std::string(72, ' ') + "1.234,50");   // ends in column 80
    EXPECT_EQ(p.textAt(8, 2, 5), "1.000");
    EXPECT_EQ(page(2).textAt(8, 2, 5), "1.001");
    EXPECT_EQ(page(3).textAt(8, 2, 5), "1.002");
    EXPECT_EQ(p.lineText(9), " Permanencia por dia: R$ 4,07");  // 1.234,50 x 0,33 % a day
    EXPECT_EQ(p.lineText(11), " CNPJ cedente : 56.565.656/0001-06");
    EXPECT_EQ(p.lineText(12), " PROTESTAR 05 DIAS APÓS O VENCIMENTO");
    EXPECT_EQ(p.lineText(15), "     Cooperativa Agrícola Vale do Tibagi - 12.345.678/0001-95");
    EXPECT_EQ(p.textAt(17, 6, 25), "84015-350 - Ponta Grossa ");
    EXPECT_EQ(p.textAt(17, 75, 6), "345/12");  // right-aligned to column 80
    EXPECT_EQ(p.at(17, 81), nullptr);
}

TEST_F(Boletos, BradescoPlacesItsFieldsAndTheExtraFeeOnlyBelowTheMinimum) {
    run(ex_imprime_boletos_nota_saida_bradesco);
    const auto& p = page(1);
    EXPECT_TRUE(p.at(1, 68)->bold);
    EXPECT_EQ(p.textAt(1, 68, 10), "02/04/2025");
    EXPECT_EQ(p.lineText(2), "Ponta Grossa");
    // 1234,5 ends in column 77 with thousands separator and two decimals.
    EXPECT_EQ(p.textAt(6, 70, 8), "1.234,50");
    EXPECT_EQ(p.at(6, 69), nullptr);
    EXPECT_EQ(p.at(6, 78), nullptr);
    EXPECT_EQ(p.lineText(8), "R$ 24,69              28/03/2025  R$ 4,07");
    EXPECT_EQ(page(2).lineText(8), "R$ 0,00                           R$ 0,10");  // no discount, no date
    EXPECT_EQ(p.lineText(10), "1.000");
    EXPECT_EQ(p.lineText(11), "CNPJ cedente: 56.565.656/0001-06");
    EXPECT_EQ(p.lineText(13), "");
    EXPECT_EQ(page(2).lineText(13), "Taxa Adicional: 2,50");
    EXPECT_EQ(page(3).lineText(13), "");
    EXPECT_EQ(p.lineText(14), "Boletos abaixo de R$ 50,00 pagam taxa de R$ 2,50");
    EXPECT_EQ(p.lineText(15), "    Cooperativa Agrícola Vale do Tibagi - 12.345.678/0001-95");
    EXPECT_EQ(p.lineText(16), "    Rua Coronel Dulcídio, 1450 - Jardim Carvalho");
    EXPECT_EQ(p.textAt(17, 5, 32), "84015-350 - Ponta Grossa - PR   ");
    EXPECT_EQ(p.textAt(17, 72, 6), "345/12");  // right-aligned to column 77
}

TEST_F(Boletos, SolventraAndRealPlaceTheInvoiceListInCondensedPitch) {
    // Ten linked invoices: "Nota Fiscal: 001101/.../001110" is 82 characters, cut after 55.
    const std::string lista = "Nota Fiscal: 001101/001102/001103/001104/001105/001106/001107/001108/001109/001110";
    struct Case { Entry entry; int first; int razao; int razaoColumn; } cases[] = {
        {ex_imprime_boletos_nota_saida_solventra, 15, 21, 3},
        {ex_imprime_boletos_nota_saida_real, 12, 15, 5},
    };
    for (const auto& c : cases) {
        run(c.entry);
        const auto& third = page(3);
        EXPECT_EQ(third.runs(c.first), (std::vector<print::Run>{{1, 0, lista.substr(0, 55), Pitch::Cpi20, false}}));
        EXPECT_EQ(third.runs(c.first + 1), (std::vector<print::Run>{{1, 0, lista.substr(55), Pitch::Cpi20, false}}));
        EXPECT_TRUE(page(1).glyphs(c.first).empty());  // titles without linked invoices print no list
        const auto& razao = page(1).runs(c.razao);
        ASSERT_EQ(razao.size(), 1u);
        EXPECT_EQ(razao[0].column, c.razaoColumn);
        EXPECT_EQ(razao[0].pitch, Pitch::Cpi20);
        // These forms print no boleto number.
        for (int n = 1; n <= page(1).geometry().lines; ++n) EXPECT_EQ(page(1).lineText(n).find("1.000"), std::string::npos);
    }
}

TEST_F(Boletos, InvoiceListReadsLinkedInvoicesInOrderAndIsCutAt55And111) {
    sql("insert into darvo_fin.titulo_receber_observacao values (9101, 7001, 'NF', '4001', null, null)");
    sql("insert into darvo_fin.titulo_receber_observacao values (9102, 7001, 'NF', '4002', null, null)");
    sql("insert into darvo_fin.titulo_receber_observacao values (9103, 7001, 'NF', '4003', null, null)");
    std::string longa = "Nota Fiscal: ";
    for (int k = 0; k < 25; ++k) {
        std::string numero = std::to_string(500100 + k);
        sql("insert into darvo_fin.titulo_receber_observacao values (" + std::to_string(9200 + k) +
            ", 7002, 'NF', '" + numero + "', null, null)");
        longa += (k ? "/" : "") + numero;
    }
    ASSERT_GT(longa.size(), 166u);
    run(ex_imprime_boletos_nota_saida_solventra);
    EXPECT_EQ(page(1).lineText(15), "Nota Fiscal: 4001/4002/4003");
    EXPECT_EQ(page(1).lineText(16), "");
    EXPECT_EQ(page(2).lineText(15), longa.substr(0, 55));
    EXPECT_EQ(page(2).lineText(16), longa.substr(55, 111));

    // With "CODIGO_COOPERATIVA" at 0 no form has a list.
    sql("update darvo.config_darvo set codigo_cooperativa = 0");
    run(ex_imprime_boletos_nota_saida_real);
    for (std::size_t n = 1; n <= 3; ++n) {
        EXPECT_TRUE(page(n).glyphs(12).empty()) << n;
        EXPECT_TRUE(page(n).glyphs(13).empty()) << n;
    }
}

TEST_F(Boletos, AnInvoiceWithoutTitlesOpensAndClosesAnEmptyJob) {
    auto before = testing_db::writesSoFar(host_);
    run(ex_imprime_boletos_nota_saida_bradesco, 1000, 999999);
    ASSERT_EQ(capture_->jobs().size(), 1u);
    EXPECT_TRUE(job().pages.empty());
    EXPECT_EQ(testing_db::writesSoFar(host_), before);
    EXPECT_FALSE(printer_.isOpen());
}

TEST_F(Boletos, ACancelledSetupStillLeavesTheTitlesMarkedAndPrints) {
    run(ex_imprime_boletos_nota_saida_bradesco, 500, kNota, false);
    EXPECT_EQ(job().pages.size(), 3u);
    EXPECT_EQ(marca(7003), "502/I");
}

TEST_F(Boletos, AFailedUpdateClosesTheJobWithTheStoredTitlesOnlyAndGoesOn) {
    // The database refuses the second title's update.
    host_.exec("create trigger falha before update on \"darvo_fin.titulo_receber\" "
               "when new.sequencial_titulo_receber = 7002 begin select raise(abort, 'registro bloqueado'); end");
    db::Query dataset(host_);
    host::preparaImpressaoBoleto(dataset, kNota, 1000);
    ui::ScriptedDialogs noPrompt;
    ui::ScopedDialogs scope(noPrompt);
    db::Query* q = &dataset;
    print::TRDprint* p = &printer_;
    try {
        ex_imprime_boletos_nota_saida_banco_do_brasil(&q, &p);
        FAIL() << "the failure did not reach the host";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("registro bloqueado"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(printer_.isOpen());
    ASSERT_EQ(capture_->jobs().size(), 1u);
    ASSERT_EQ(job().pages.size(), 1u);  // the second title's form never reaches the printer
    EXPECT_EQ(page(1).textAt(8, 2, 5), "1.000");
    EXPECT_EQ(marca(7001), "1000/I");  // committed before the failure
    EXPECT_EQ(marca(7002), "/A");
    EXPECT_EQ(marca(7003), "/A");

    // The component takes the next job.
    host_.exec("drop trigger falha");
    run(ex_imprime_boletos_nota_saida_banco_do_brasil, 2000);
    EXPECT_EQ(job().pages.size(), 3u);
    EXPECT_EQ(marca(7002), "2001/I");
}

}  // namespace
}  // namespace darvo::testing
