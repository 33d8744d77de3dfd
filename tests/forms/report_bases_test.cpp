// The report bases and the remittance error listing, over a fresh demo database through the library's connection.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <regex>

#include "darvo/exports.h"
#include "erp/db/demo.h"
#include "forms/U_Relatorio_Default.h"
#include "forms/U_Relatorio_Default5.h"
#include "frame/library.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/scripted/scripted_dialogs.h"
#include "platform/values/clock.h"
#include "remittance/U_Relatorio_Log_Remessa_Pagfor.h"

namespace darvo::fin {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// Works in two passes: runs of blanks and tabs shrink to one blank, then a blank at either end
// goes. "  a \t b " becomes " a b " and then "a b". The order matters, since the second pass takes
// off just one blank per end. Comparisons thus ignore the column padding of a layout.
std::string squeeze(const std::string& text) {
    return std::regex_replace(std::regex_replace(text, std::regex("[ \t]+"), " "), std::regex("^ | $"), "");
}

// The page index counts from 0, while the number printed in the footer counts from 1.
std::vector<std::string> squeezedLines(const report::Pages& pages, int page) {
    std::vector<std::string> lines;
    for (const std::string& line : pages.lines(page)) lines.push_back(squeeze(line));
    return lines;
}

// Waits at most a minute and returns the standard output read as UTF-8, which keeps accented
// letters comparable. A program that cannot start yields an empty text, which the caller's
// comparison then reports.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Rows numbered 1..n in a field N.
class Numbers : public report::RowSource {
public:
    explicit Numbers(int n) : n_(n) {}
    // Going to the first row resets the counter, so the same source can be walked again. With n =
    // 0 the comparison 1 <= 0 reports an empty source at once.
    bool first() override { return (i_ = 1) <= n_; }
    // Steps first and compares afterwards: with n = 3 it answers true for 2 and 3 and false at 4.
    bool next() override { return ++i_ <= n_; }
    // The field name is ignored, so a detail element bound to any name prints the current row
    // number.
    Variant value(std::string_view) const override { return Variant(i_); }

private:
    int n_, i_ = 1;
};

// Gives each test a new demo database in its own directory, opened by a host connection whose
// handle the library receives through DBSync. Reports then read their logo and rows from that
// database. The fixed clock makes the printed issue time predictable, and the scripted dialogs
// stand in for the user.
class ReportBases : public ::testing::Test {
protected:
    // Runs once before the suite's first test, because fonts, images and widgets in Qt need the
    // application object to exist.
    static void SetUpTestSuite() { ui::ensureApplication(); }

    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("darvo-forms-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A failed test leaves its directory behind, so remains of an earlier run are cleared
        // before the database is created.
        fs::remove_all(dir);
        fs::create_directories(dir);
        demo::createDemoDatabase((dir / "demo.db").string());
        database.open((dir / "demo.db").string());
        demo::registerModule(database);
        // The library is loaded before DBSync, which then hands it a handle that is already open
        // and has the demo module registered.
        LibraryLoad();
        DBSync(nullptr, database.handle(), nullptr);
    }
    void TearDown() override {
        // The library works on the host's handle, so it is shut down before that connection
        // closes.
        LibExit();
        database.close();
        // Comes before the HasFailure test below, so a dialog problem also counts as a failure and
        // keeps the directory for inspection.
        for (const std::string& p : dialogs.problems()) ADD_FAILURE() << "dialogs: " << p;
        if (!HasFailure()) fs::remove_all(dir);
    }
    void exec(const std::string& sql) {
        db::Query q(database);
        q.sql().setText(sql);
        q.execSQL();
    }

    fs::path dir;
    db::Database database{"Host_Base"};
    // Source of the "13/03/2025 10:20:30" expected in the page footers.
    FixedClock clock{makeDateTime(2025, 3, 13, 10, 20, 30)};
    ui::ScriptedDialogs dialogs;
    // Holds a reference to dialogs and so must be declared after it: members are built in this
    // order and destroyed in reverse.
    ui::ScopedDialogs scoped{dialogs};
};

TEST_F(ReportBases, HeaderAndFooterOnEveryPage) {
    for (bool five : {false, true}) {
        // Both bases are handled through the older class, so the same checks run on each and only
        // the expected differences depend on five.
        std::unique_ptr<TF_Relatorio_Default> base =
            five ? std::make_unique<TF_Relatorio_Default5>() : std::make_unique<TF_Relatorio_Default>();
        base->QRLabel1->text = "Relação de Teste";
        base->QuickRep1.detail.add({.kind = report::Element::Kind::Field, .field = "N", .width = 20});
        Numbers rows(200);
        const report::Pages pages = base->Prepare(&rows);
        // Three pages or more guarantee a middle page besides the first and the last, so the
        // heading and footer are tested where neither a start nor an end can account for them.
        ASSERT_GE(pages.pageCount(), 3);
        EXPECT_EQ(pages.title(), "Relação de Teste");
        // The newer base has a leading blank in this text. squeezedLines would hide it, so the raw
        // items are compared below as well.
        const std::string system = five ? " DARVO - Sistemas Corporativos" : "DARVO - Sistemas Corporativos";
        for (int p = 0; p < pages.pageCount(); ++p) {
            const std::vector<std::string> lines = squeezedLines(pages, p);
            EXPECT_EQ(lines.front(), "Relação de Teste") << p;
            EXPECT_EQ(lines.back(),
                      "DARVO - Sistemas Corporativos Emissão: 13/03/2025 10:20:30 Página: " + std::to_string(p + 1));
            int rules = 0;
            bool systemText = false;
            for (const report::Item& item : pages.pages()[p].items) {
                // The comparison gives 0 or 1, so the sum counts the rules on the page: two for
                // the older base, and a third one for the newer.
                rules += item.kind == report::Item::Kind::Rule;
                systemText |= item.text == system;
            }
            EXPECT_EQ(rules, five ? 3 : 2) << "header rule, footer rule(s)";
            EXPECT_TRUE(systemText) << five;
        }
    }
}

TEST_F(ReportBases, LogoLoadedOnceAndLeftEmptyWithout) {
    TF_Relatorio_Default base;
    int loads = 0;
    base.CarregaLogotipo = [&]() -> std::optional<QImage> {
        ++loads;
        return std::nullopt;
    };
    // Prepared twice on purpose: a loader that found nothing is not asked again, so loads stays at
    // 1.
    base.Prepare(nullptr);
    base.Prepare(nullptr);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(base.QRImage1->image.isNull());

    TF_Relatorio_Default disabled;
    disabled.QRImage1->enabled = false;
    disabled.CarregaLogotipo = [&]() -> std::optional<QImage> { ++loads; return QImage(4, 4, QImage::Format_RGB32); };
    disabled.Prepare(nullptr);
    // The counter is shared with the case above. Still being 1 shows that a disabled image never
    // calls its loader, although this one would deliver a picture.
    EXPECT_EQ(loads, 1);

    // The current company's logo from the database (the demo company has one).
    TF_Relatorio_Default5 fromDatabase;
    // No loader is set here, so the logo comes by the base's own way from the database. Without
    // any rows there is still a first page, which the loop below reads.
    const report::Pages pages = fromDatabase.Prepare(nullptr);
    EXPECT_FALSE(fromDatabase.QRImage1->image.isNull());
    int images = 0;
    for (const report::Item& item : pages.pages()[0].items) images += item.kind == report::Item::Kind::Image;
    EXPECT_EQ(images, 1);
}

TEST_F(ReportBases, ErrorListingShowsEveryLogRowAndReadsBackFromPdf) {
    exec("INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa) "
         "VALUES (990001, 'Ávila & Filhos Ltda', 'J')");
    exec("INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, "
         "data_vencimento, valor) VALUES (99000101, 1, 990001, 'NF 4471', TO_DATE('14/03/2025','DD/MM/YYYY'), 10)");
    // Emptied first, so the listing can hold only the three rows inserted next.
    exec("DELETE FROM darvo_fin.log_remessa_pagfor");
    exec("INSERT INTO darvo_fin.log_remessa_pagfor VALUES (99000101, 990001, 'Título já está liquidado!')");
    exec("INSERT INTO darvo_fin.log_remessa_pagfor VALUES (99000101, 990001, 'CNPJ 11.222.333/0001-00 está inválido!')");
    // A transfer item: no title, the destination company as supplier code, which is no supplier.
    exec("INSERT INTO darvo_fin.log_remessa_pagfor VALUES (0, 3, 'Finalidade do pagamento não preenchida!')");

    TF_Relatorio_Log_Remessa_Pagfor relatorio;
    relatorio.QRLabel2->text = "Empresa: DARVO DEMONSTRACAO LTDA";
    relatorio.QRLabel3->text = "Data Pagamento: 14/03/2025";
    relatorio.QRLabel11->text = "Número Pagamento: 2301";
    // Closed and reopened so that the query reads the log rows inserted above and not an earlier
    // result.
    relatorio.Q_Relatorio.close();
    relatorio.Q_Relatorio.open();
    const std::string pdf = (dir / "log.pdf").string();
    std::vector<std::string> lines;
    dialogs.expectPreview("Inconsistências Arquivo Remessa Pag-For", [&](const ui::Document& shown) {
        // A cast to a reference throws when the document is of another kind, so a wrong type
        // cannot pass silently.
        const auto& pages = dynamic_cast<const report::Pages&>(shown);
        // Inside the lambda a failed ASSERT leaves only the lambda. Then lines stays empty and the
        // comparison after Preview fails too.
        ASSERT_EQ(pages.pageCount(), 1);
        lines = squeezedLines(pages, 0);
        // Written from the very document being previewed, so the later comparison sets the PDF
        // against the same pages and not against a second run.
        shown.writePdf(pdf);
    });
    relatorio.Preview();
    // The two messages for title 99000101 must both appear. The row with key 0 matches no title
    // and no supplier, yet it is listed with those columns blank, so a join that drops unmatched
    // rows would lose it.
    EXPECT_THAT(lines,
                ElementsAre("Inconsistências Arquivo Remessa Pag-For", "Empresa: DARVO DEMONSTRACAO LTDA",
                            "Data Pagamento: 14/03/2025 Número Pagamento: 2301", "Chave Título Fornecedor Observação",
                            "99000101 NF 4471 990001 Ávila & Filhos Ltda Título já está liquidado!",
                            "99000101 NF 4471 990001 Ávila & Filhos Ltda CNPJ 11.222.333/0001-00 está inválido!",
                            "0 3 Finalidade do pagamento não preenchida!",
                            "DARVO - Sistemas Corporativos Emissão: 13/03/2025 10:20:30 Página: 1"));

    // The PDF reads back the same lines, and carries the company's logo.
    std::vector<std::string> read;
    // The -layout option keeps the cells of a row on one line, and "-" sends the text to standard
    // output. Blank lines and the form feed that ends a page are not report lines and are dropped.
    for (const QString& line : run("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}).split('\n'))
        if (!line.trimmed().isEmpty() && line != "\f") read.push_back(squeeze(line.toStdString()));
    EXPECT_EQ(read, lines);
    const QStringList images = run("pdfimages", {"-list", QString::fromStdString(pdf)}).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(images.size(), 3) << images.join('\n').toStdString();  // two heading lines and the logo
}

}  // namespace
}  // namespace darvo::fin
