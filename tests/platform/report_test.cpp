/*
 * Checks how a report built from bands of elements and fed by a row source is laid out into pages,
 * and how those pages reach a PDF or the preview. Rows come from memory through TableRows;
 * layOut() turns them into pages whose text lines and positioned items the tests compare with
 * expected values. Most text comparisons first reduce blanks, so they depend on order and content
 * and not on padding. The fixture starts the Qt application once and fixes the clock for printed
 * dates. Reading a PDF back needs pdftotext and pdfimages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <map>
#include <regex>

#include "platform/errors.h"
#include "platform/report/layout.h"
#include "platform/text/ascii.h"
#include "platform/text/utf8.h"
#include "platform/ui/application.h"
#include "platform/ui/scripted/scripted_dialogs.h"
#include "platform/values/clock.h"

using namespace darvo;
using namespace darvo::report;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Rows held in memory, fields by name in any case.
class TableRows : public RowSource {
public:
    // Each row must hold one value per name, in the same order, because value() indexes the row
    // without checking its length.
    TableRows(std::vector<std::string> names, std::vector<std::vector<Variant>> rows)
        : names_(std::move(names)), rows_(std::move(rows)) {}
    // Rewinds to the first row, so one source can be laid out more than once. With no rows it
    // returns false and leaves the position alone.
    bool first() override { return !rows_.empty() && ((at_ = 0), true); }
    // After the last row the position stands one past the end, where value() throws until first()
    // is called again.
    bool next() override { return ++at_ < rows_.size(); }
    // Takes the first name that matches without regard to case, so an element asking for "CODIGO"
    // reads the column "codigo". An unknown name throws, which exposes a misspelt field instead of
    // printing it blank.
    Variant value(std::string_view field) const override {
        for (std::size_t i = 0; i < names_.size(); ++i)
            if (ascii::equalsNoCase(names_[i], field)) return rows_.at(at_)[i];
        throw Error("no field " + std::string(field));
    }

private:
    std::vector<std::string> names_;
    std::vector<std::vector<Variant>> rows_;
    std::size_t at_ = 0;
};

// Positions and widths use the unit of the paper sizes, millimetres, and count from the left
// margin. Members not named here keep the defaults of Element.
Element label(std::string text, double left, double width = 30, Align align = Align::Left) {
    return {.kind = Element::Kind::Label, .text = std::move(text), .left = left, .width = width, .align = align};
}

Element field(std::string name, double left, double width, Align align = Align::Left, std::string picture = {}) {
    return {.kind = Element::Kind::Field, .field = std::move(name), .picture = std::move(picture), .left = left,
            .width = width, .align = align};
}

// A listing: header, column heads, one line per row, footer with the page number.
Report listing() {
    // Only the page header gets a height of its own, which leaves room for the rule at 5. The
    // other bands are left to the layout.
    Report r;
    r.title = "Listagem";
    r.pageHeader.add(label("Listagem de Títulos", 0, 100));
    r.pageHeader.add({.kind = Element::Kind::Rule, .top = 5});
    r.pageHeader.height = 6;
    r.columnHeader.add(label("Código", 0, 20));
    r.columnHeader.add(label("Valor", 60, 30, Align::Right));
    r.detail.add(field("CODIGO", 0, 20));
    r.detail.add(field("VALOR", 60, 30, Align::Right, "#,##0.00"));
    r.pageFooter.add(label("Página:", 150, 15));
    r.pageFooter.add({.kind = Element::Kind::PageNumber, .left = 165, .width = 10});
    return r;
}

std::vector<std::string> allLines(const Pages& pages) {
    std::vector<std::string> all;
    for (int p = 0; p < pages.pageCount(); ++p)
        for (const std::string& line : pages.lines(p)) all.push_back(line);
    return all;
}

// The inner replacement runs first and leaves single blanks, so the outer one has at most one to
// remove at each end: "  Código     Valor " becomes "Código Valor".
std::string squeeze(const std::string& text) {
    return std::regex_replace(std::regex_replace(text, std::regex("[ \t]+"), " "), std::regex("^ | $"), "");
}

class ReportTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, because Qt needs an application before it can
    // measure text.
    static void SetUpTestSuite() { ui::ensureApplication(); }
    // Made anew for each test. The empty report prints this moment as "05/03/2024 14:30:15".
    FixedClock clock{makeDateTime(2024, 3, 5, 14, 30, 15)};
};

}  // namespace

TEST_F(ReportTest, DetailOverflowContinuesOnNextPageWithHeaderAndFooterOnEveryPage) {
    std::vector<std::vector<Variant>> rows;
    // The value repeats the row number, so row 7 must read "7 7,05" and a lost, repeated or
    // swapped row is noticed.
    for (int i = 1; i <= 150; ++i) rows.push_back({Variant(i), Variant(Money::fromCents(i * 100 + 5))});
    TableRows source({"codigo", "valor"}, rows);
    const Report report = listing();
    const Pages pages = layOut(report, &source);

    ASSERT_GE(pages.pageCount(), 2);
    // The lower edge of the printable area. Items must end above it, with a tiny allowance for
    // rounding.
    const double footerTop = report.page.height() - report.page.margins.bottom;
    // Counts on across the pages instead of restarting, so it ends at 151 only if all 150 rows
    // were printed in order.
    int next = 1;
    for (int p = 0; p < pages.pageCount(); ++p) {
        const std::vector<std::string> lines = pages.lines(p);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0], "Listagem de Títulos") << "page " << p + 1;
        EXPECT_EQ(squeeze(lines[1]), "Código Valor") << "page " << p + 1;
        EXPECT_EQ(squeeze(lines.back()), "Página: " + std::to_string(p + 1));
        // The rows continue where the previous page stopped, none lost or repeated.
        for (std::size_t i = 2; i + 1 < lines.size(); ++i, ++next)
            EXPECT_EQ(squeeze(lines[i]), std::to_string(next) + " " + std::to_string(next) + ",05");
        for (const Item& item : pages.pages()[static_cast<std::size_t>(p)].items)
            EXPECT_LE(item.y + item.height, footerTop + 1e-6) << item.text;
    }
    EXPECT_EQ(next, 151);
}

TEST_F(ReportTest, GroupFooterSumsAndFinalSum) {
    Report r;
    r.title = "Relação Cheques Emitidos";
    // A new value in this field closes the group: its footer is printed with its own count and
    // sum, and the next header follows. Rows of one supplier must therefore arrive together.
    Group byName{.field = "FORNECEDOR"};
    byName.header.add(label("Fornecedor", 0, 20));
    byName.header.add(field("FORNECEDOR", 20, 60));
    byName.footer.add(label("Total", 0, 20));
    byName.footer.add(field("FORNECEDOR", 20, 60));
    byName.footer.add({.kind = Element::Kind::Count, .left = 80, .width = 10, .align = Align::Right});
    // The field is written in lower case here and in upper case in the detail band; both read the
    // same column.
    byName.footer.add({.kind = Element::Kind::Sum, .field = "valor", .picture = "###,###,##0.00", .left = 100,
                       .width = 30, .align = Align::Right});
    // The report receives a copy, so the group's bands must be complete by now.
    r.groups.push_back(byName);
    r.detail.add(field("DOCUMENTO", 0, 20));
    r.detail.add(field("VALOR", 100, 30, Align::Right, "###,###,##0.00"));
    r.summary.add(label("Total geral", 0, 30));
    // This sum has no picture and still prints with separators and two decimals.
    r.summary.add({.kind = Element::Kind::Sum, .field = "VALOR", .left = 100, .width = 30, .align = Align::Right});

    TableRows source({"fornecedor", "documento", "valor"},
                     {{"ALFA", "000101", Money::fromCents(1000000)},
                      {"ALFA", "000102", Money::fromCents(550)},
                      {"BETA", "000103", Variant()},  // a Null amount adds nothing
                      {"BETA", "000104", Money::fromCents(125)},
                      {"GAMA", "000105", Money::fromCents(-25)}});
    const Pages pages = layOut(r, &source);
    std::vector<std::string> lines;
    for (const std::string& line : allLines(pages)) lines.push_back(squeeze(line));
    // ALFA adds 10.000,00 and 5,50; BETA counts its Null row but sums only 1,25. The group totals
    // start again each time while the summary runs on: 10.005,50 + 1,25 - 0,25 = 10.006,50.
    EXPECT_THAT(lines, ElementsAre("Fornecedor ALFA", "000101 10.000,00", "000102 5,50", "Total ALFA 2 10.005,50",
                                   "Fornecedor BETA", "000103", "000104 1,25", "Total BETA 2 1,25",
                                   "Fornecedor GAMA", "000105 -0,25", "Total GAMA 1 -0,25",
                                   "Total geral 10.006,50"));
}

TEST_F(ReportTest, PlacesTextByAlignmentMarginsAndPaper) {
    struct Case {
        Paper paper;
        Orientation orientation;
        double width, height;
    } cases[] = {
        {Paper::A4, Orientation::Portrait, 210, 297},
        {Paper::A4, Orientation::Landscape, 297, 210},
        {Paper::Letter, Orientation::Portrait, 215.9, 279.4},
        {Paper::Letter, Orientation::Landscape, 279.4, 215.9},
    };
    for (const Case& c : cases) {
        Report r = listing();
        // The last margin is the bottom one, as the check of the rule's position shows.
        r.page = {.paper = c.paper, .orientation = c.orientation, .margins = {6.35, 6.35, 6.35, 19.05}};
        // Added last so that it is the last item on the page, where items.back() finds it.
        r.pageFooter.add({.kind = Element::Kind::Rule});
        EXPECT_DOUBLE_EQ(r.page.width(), c.width);
        EXPECT_DOUBLE_EQ(r.page.height(), c.height);
        TableRows source({"codigo", "valor"}, {{Variant(7), Money::fromCents(12345678)}, {Variant(8), Money()}});
        const Pages pages = layOut(r, &source);
        const auto& items = pages.pages()[0].items;
        EXPECT_DOUBLE_EQ(items.front().x, 6.35);
        EXPECT_DOUBLE_EQ(items.front().y, 6.35);
        const Item& rule = items.back();
        EXPECT_EQ(rule.kind, Item::Kind::Rule);
        // A rule without a width spans the printable area, the paper less two side margins of
        // 6.35.
        EXPECT_DOUBLE_EQ(rule.width, c.width - 12.7);
        EXPECT_NEAR(rule.y, c.height - 19.05 - rule.height, 0.5);
    }
    // Right-aligned values end in the same column, under the right-aligned head.
    TableRows source({"codigo", "valor"}, {{Variant(7), Money::fromCents(12345678)}, {Variant(8), Money()}});
    const std::vector<std::string> lines = layOut(listing(), &source).lines(0);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_THAT(lines[2], ::testing::EndsWith("123.456,78"));
    EXPECT_THAT(lines[3], ::testing::EndsWith("0,00"));
    // Lengths are counted in characters, because the accent in "Código" takes an extra byte and
    // would make equal lines look unequal.
    EXPECT_EQ(utf8::length(lines[1]), utf8::length(lines[2]));
    EXPECT_EQ(utf8::length(lines[1]), utf8::length(lines[3]));
}

TEST_F(ReportTest, WrappedTextGrowsItsBand) {
    Report r;
    r.detail.add(field("CODIGO", 0, 15));
    r.detail.add({.kind = Element::Kind::Field, .field = "TEXTO", .left = 20, .width = 40, .wrap = true});
    const std::string longText =
        "Título já está liquidado! CNPJ 12.345.678/0001-90 está inválido! Modalidade de pagamento inválida";
    TableRows source({"codigo", "texto"}, {{Variant(1), longText}, {Variant(2), "curto"}});
    const Pages pages = layOut(r, &source);
    std::vector<const Item*> parts;
    double second = 0;
    for (const Item& item : pages.pages()[0].items) {
        // The code column starts at the left margin and the wrapped text 20 further right, so this
        // test picks out the pieces of the long text. The pointers refer into pages, which must
        // outlive them.
        if (item.x > 20 && item.text != "curto") parts.push_back(&item);
        if (item.text == "2") second = item.y;
    }
    // At least three pieces, so the band has to grow well beyond a single line.
    ASSERT_GE(parts.size(), 3u);
    std::string joined;
    for (const Item* part : parts) {
        joined += (joined.empty() ? "" : " ") + part->text;
        EXPECT_DOUBLE_EQ(part->width, 40);
    }
    // Joining the pieces with one blank must restore the text, which shows that lines break at
    // blanks and lose nothing.
    EXPECT_EQ(joined, longText);
    EXPECT_GE(second, parts.back()->y + parts.back()->height - 1e-9);  // the next row starts below the last line
}

TEST_F(ReportTest, EmptyReportHasOnePageWithHeaderFooterAndZeroSums) {
    Report r = listing();
    // Added after the page number but placed at the left edge, so it comes first in the line: text
    // is ordered by position and not by order of adding.
    r.pageFooter.add({.kind = Element::Kind::DateTime, .left = 0, .width = 40});
    r.summary.add(label("Total", 0));
    r.summary.add({.kind = Element::Kind::Sum, .field = "VALOR", .left = 60, .width = 30, .align = Align::Right});
    TableRows none({"codigo", "valor"}, {});
    // A source without rows and no source at all must give the same page. The casts give both list
    // entries one type.
    for (RowSource* rows : {static_cast<RowSource*>(&none), static_cast<RowSource*>(nullptr)}) {
        const Pages pages = layOut(r, rows);
        ASSERT_EQ(pages.pageCount(), 1);
        std::vector<std::string> lines;
        for (const std::string& line : pages.lines(0)) lines.push_back(squeeze(line));
        // The column heads and the summary appear even without a detail line, and the sum prints
        // as zero instead of staying blank.
        EXPECT_THAT(lines, ElementsAre("Listagem de Títulos", "Código Valor", "Total 0,00",
                                       "05/03/2024 14:30:15 Página: 1"));
    }
}

TEST_F(ReportTest, PdfReadsBackTheSameTextWithTheLogo) {
    const auto dir = std::filesystem::temp_directory_path() / "darvo-report-test";
    std::filesystem::create_directories(dir);
    const std::string pdf = (dir / "listagem.pdf").string();
    // The path is the same on each run, so a file left by an earlier one could otherwise pass for
    // the new output.
    std::filesystem::remove(pdf);

    Report r = listing();
    // An opaque format needs no transparency mask, which pdfimages would list as a further image
    // and so upset the count.
    QImage logo(120, 60, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    r.pageHeader.add({.kind = Element::Kind::Image, .name = "QRImage1", .left = 150, .width = 30, .height = 15,
                      .image = logo});
    // Raised from 6 to make room for the logo, which is 15 high.
    r.pageHeader.height = 16;
    std::vector<std::vector<Variant>> rows;
    for (int i = 1; i <= 90; ++i) rows.push_back({Variant(i), Variant(Money::fromCents(i * 1000))});
    TableRows source({"codigo", "valor"}, rows);
    const Pages pages = layOut(r, &source);
    ASSERT_GE(pages.pageCount(), 2);
    pages.writePdf(pdf);

    QProcess text;
    text.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    ASSERT_TRUE(text.waitForFinished(60000));
    ASSERT_EQ(text.exitCode(), 0);
    // Skipping empty parts drops the one after the last form feed, so here the page counts can be
    // compared exactly.
    const QStringList readPages = QString::fromUtf8(text.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(readPages.size(), pages.pageCount());
    for (int p = 0; p < pages.pageCount(); ++p) {
        std::vector<std::string> expected, read;
        for (const std::string& line : pages.lines(p)) expected.push_back(squeeze(line));
        // pdftotext fills vertical gaps with blank lines that the laid-out pages don't report, so
        // those are left out before comparing.
        for (const QString& line : readPages[p].split('\n', Qt::SkipEmptyParts))
            if (!line.trimmed().isEmpty()) read.push_back(squeeze(line.toStdString()));
        EXPECT_EQ(read, expected) << "page " << p + 1;
    }

    QProcess images;
    images.start("pdfimages", {"-list", QString::fromStdString(pdf)});
    ASSERT_TRUE(images.waitForFinished(60000));
    const QStringList listed = QString::fromUtf8(images.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Two header lines, then one line per image: the logo on every page.
    EXPECT_EQ(listed.size() - 2, pages.pageCount());
}

TEST_F(ReportTest, PreviewGoesThroughTheDialogsAndAFailedPdfIsAnError) {
    ui::ScriptedDialogs script;
    std::string shownText;
    // The scripted title must match the report's. The text is copied out while the preview
    // callback runs, for the check below.
    script.expectPreview("Listagem", [&](const ui::Document& d) { shownText = d.text(); });
    ui::ScopedDialogs use(script);
    TableRows source({"codigo", "valor"}, {{Variant(1), Money::fromCents(100)}});
    preview(listing(), &source);
    EXPECT_THAT(shownText, HasSubstr("Listagem de Títulos\n"));
    EXPECT_THAT(script.problems(), ::testing::IsEmpty());

    // A null source is allowed, as the empty report shows, so the error can only come from the
    // directory that doesn't exist.
    EXPECT_THROW(writePdf(listing(), nullptr, "/nonexistent-dir/x/listagem.pdf"), Error);
}
