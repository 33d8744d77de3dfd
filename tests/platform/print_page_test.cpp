// The text printer's pages and component: where text lands, what is cut, how jobs reach their output.
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/print/output.h"
#include "platform/print/rdprint.h"
#include "platform/ui/scripted/scripted_dialogs.h"

using namespace darvo::print;
using TextRun = darvo::print::Run;  // gtest's fixtures have a Run of their own

namespace {

PageGeometry form(int lines, int columns, Pitch pitch, LinesPerInch lpi = LinesPerInch::Six) {
    return PageGeometry{lines, columns, pitch, lpi};
}

// Keeps its own pointer to the capture, so a test can look at the jobs after Fechar. The form is
// set here, before Abrir; a test may change it later for the pages that follow.
struct CapturedPrinter {
    TRDprint printer;
    std::shared_ptr<CaptureOutput> capture = std::make_shared<CaptureOutput>();
    CapturedPrinter(int lines, int columns, Pitch pitch) {
        printer.TamanhoQteLinhas = lines;
        printer.TamanhoQteColunas = columns;
        printer.FonteTamanhoPadrao = pitch;
        printer.setOutput(capture);
    }
};

}  // namespace

TEST(PrintPage, TextLandsByDefaultPitchColumnsAndItsOwnPhysicalWidth) {
    // 12 cpi default: a column is 10/120 inch wide. 20 cpi characters are 6/120, 17 cpi 7/120.
    struct Case { int column; Pitch pitch; std::vector<int> xs; } cases[] = {
        {1, Pitch::Cpi12, {0, 10, 20}},
        {5, Pitch::Cpi12, {40, 50, 60}},
        {5, Pitch::Cpi20, {40, 46, 52}},
        {5, Pitch::Cpi17, {40, 47, 54}},
        {5, Pitch::Cpi10, {40, 52, 64}},
    };
    // The start comes from the default pitch, (column - 1) * 10, and each further character
    // advances by its own width: column 5 at 17 cpi gives 40, 47, 54. The column labels still rise
    // by one per character, and textAt() goes by those labels.
    for (const auto& c : cases) {
        Page page(form(24, 82, Pitch::Cpi12));
        EXPECT_EQ(page.place(3, c.column, "ABC", c.pitch, false).lostCharacters, 0);
        const auto& glyphs = page.glyphs(3);
        ASSERT_EQ(glyphs.size(), 3u) << c.column;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(glyphs[k].x, c.xs[k]) << "column " << c.column << " pitch " << cpi(c.pitch);
            EXPECT_EQ(glyphs[k].column, c.column + k);
            EXPECT_EQ(glyphs[k].pitch, c.pitch);
        }
        EXPECT_EQ(page.textAt(3, c.column, 3), "ABC");
    }
}

TEST(PrintPage, CondensedTextKeepsItsPlaceBesideNormalText) {
    // 12 characters at 17 cpi from column 29 end before column 38 on paper, though their labels run to 40.
    Page page(form(40, 80, Pitch::Cpi10));
    page.place(11, 29, "123456789/01", Pitch::Cpi17, false);
    page.place(11, 38, "R$", Pitch::Cpi10, false);
    auto runs = page.runs(11);
    ASSERT_EQ(runs.size(), 2u);
    // A run holds its column, x, text, pitch and boldness. At 10 cpi a column is 12 units, so
    // column 29 starts at 28 * 12 = 336 and the condensed text ends at 336 + 12 * 7 = 420. Column
    // 38 starts at 37 * 12 = 444, so nothing is covered although the labels overlap.
    EXPECT_EQ(runs[0], (TextRun{29, 336, "123456789/01", Pitch::Cpi17, false}));
    EXPECT_EQ(runs[1], (TextRun{38, 444, "R$", Pitch::Cpi10, false}));
}

TEST(PrintPage, LaterTextReplacesWhatItCoversBlanksIncluded) {
    Page page(form(24, 82, Pitch::Cpi12));
    page.place(1, 1, "XXXXXXXX", Pitch::Cpi12, false);
    page.place(1, 3, "a b", Pitch::Cpi12, true);
    EXPECT_EQ(page.lineText(1), "XXa bXXX");
    // The runs are "XX", the bold "a b" and "XXX". A blank between characters of the same look
    // does not split a run, or there would be four.
    EXPECT_EQ(page.runs(1).size(), 3u);
    EXPECT_TRUE(page.at(1, 3)->bold);
    EXPECT_EQ(page.at(1, 4), nullptr);  // the blank cleared the paper
    // Condensed text clears only what it covers on paper.
    page.place(1, 1, "ZZ", Pitch::Cpi20, false);  // 12/120 inch: column 1 and a bit of column 2
    // The second Z spans 6 to 12 and touches the X that stood at 10 to 20, so that whole X goes.
    // The "a" starts at 20 and stays.
    EXPECT_EQ(page.lineText(1), "ZZa bXXX");
    EXPECT_EQ(page.glyphs(1)[1].x, 6);
}

TEST(PrintPage, TextOffThePaperIsCutAndCounted) {
    // An 80-column form at 12 cpi is 800/120 inch wide.
    struct Case { int line, column; std::string text; Pitch pitch; int lost; std::string kept; } cases[] = {
        {1, 79, "ABCDE", Pitch::Cpi12, 3, std::string(78, ' ') + "AB"},  // past the right edge
        {1, -1, "ABCDE", Pitch::Cpi12, 2, "CDE"},                        // right-aligned text longer than the room
        {0, 1, "ABC", Pitch::Cpi12, 3, ""},
        {25, 1, "ABC", Pitch::Cpi12, 3, ""},
        {1, 78, "AB   ", Pitch::Cpi12, 0, std::string(77, ' ') + "AB"},  // blanks past the edge lose nothing
        // 30 characters at 20 cpi from column 70: 110/120 inch of room holds 18 of them.
        {1, 70, std::string(30, 'x'), Pitch::Cpi20, 12, std::string(69, ' ') + std::string(18, 'x')},
    };
    for (const auto& c : cases) {
        Page page(form(24, 80, Pitch::Cpi12));
        EXPECT_EQ(page.place(c.line, c.column, c.text, c.pitch, false).lostCharacters, c.lost)
            << c.line << "," << c.column;
        EXPECT_EQ(page.lineText(1), c.kept) << c.line << "," << c.column;
        // A character is kept only if it fits whole: 18 narrow ones from x 690 end at 798, and a
        // nineteenth would end at 804.
        for (const Glyph& g : page.glyphs(1)) EXPECT_LE(g.x + charWidth(g.pitch), 800);
    }
}

TEST(PrintPage, ControlCharactersPrintAsBlanks) {
    Page page(form(24, 80, Pitch::Cpi10));
    // The literal is split because E is a hex digit and would be read as part of the escape. Each
    // control character takes one column: one blank for ESC, two for the line end and one for the
    // tab, which is not expanded.
    page.place(2, 1, "A\x1b" "E\r\nB\tC", Pitch::Cpi10, false);
    EXPECT_EQ(page.lineText(2), "A E  B C");
}

TEST(PrintPage, AccentsAndWideLettersCountAsOneColumn) {
    Page page(form(24, 80, Pitch::Cpi10));
    page.place(1, 1, "APÓS São", Pitch::Cpi10, false);
    // "APÓS São" is 8 characters but 10 bytes in UTF-8. Counted in bytes it would reach column 10
    // and "fim" would overwrite its end; counted in characters, column 9 stays blank.
    page.place(1, 10, "fim", Pitch::Cpi10, false);
    EXPECT_EQ(page.lineText(1), "APÓS São fim");
    EXPECT_EQ(page.textAt(1, 6, 3), "São");
}

TEST(PrintComponent, JobsPagesAndGeometryReachTheOutput) {
    CapturedPrinter p(24, 82, Pitch::Cpi12);
    p.printer.TamanhoQteLPP = LinesPerInch::Eight;
    p.printer.Abrir();
    p.printer.ImpF(2, 67, "15/03/2025", Style::Bold | Style::Cpi12);
    p.printer.Imp(5, 2, "01/03/2025");
    p.printer.Novapagina();
    // Changed while the second page is current, so only that page becomes 32 lines long. The line
    // spacing set before Abrir holds for both.
    p.printer.TamanhoQteLinhas = 32;  // the second form is longer
    p.printer.ImpF(15, 1, "Nota Fiscal: 1/2/3", Style::Cpi20);
    EXPECT_EQ(p.printer.pageNumber(), 2);
    p.printer.Fechar();
    EXPECT_FALSE(p.printer.isOpen());

    ASSERT_EQ(p.capture->jobs().size(), 1u);
    const Job& job = p.capture->jobs()[0];
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.pages[0].geometry(), form(24, 82, Pitch::Cpi12, LinesPerInch::Eight));
    EXPECT_EQ(job.pages[1].geometry(), form(32, 82, Pitch::Cpi12, LinesPerInch::Eight));
    // Column 67 at the default 12 cpi starts at 66 * 10 = 660.
    EXPECT_EQ(job.pages[0].runs(2), (std::vector<TextRun>{{67, 660, "15/03/2025", Pitch::Cpi12, true}}));
    EXPECT_EQ(job.pages[1].runs(15), (std::vector<TextRun>{{1, 0, "Nota Fiscal: 1/2/3", Pitch::Cpi20, false}}));
    EXPECT_TRUE(job.clippings.empty());
}

TEST(PrintComponent, CutTextIsAWarningAndTheJobGoesOn) {
    CapturedPrinter p(24, 82, Pitch::Cpi12);
    std::vector<std::string> told;
    // Called once for each text that loses characters; the same clippings are also kept in
    // warnings() and travel with the job.
    p.printer.OnWarning = [&](const Clipping& c) { told.push_back(c.message()); };
    p.printer.Abrir();
    p.printer.Imp(30, 1, "linha demais");
    p.printer.Imp(1, 80, "12345");
    p.printer.Imp(2, 1, "inteiro");
    p.printer.Fechar();
    ASSERT_EQ(told.size(), 2u);
    // The text has 12 characters but the message counts 11, because its blank loses nothing.
    EXPECT_EQ(told[0], "Texto cortado na linha 30, coluna 1: 11 caracteres fora do papel (\"linha demais\")");
    EXPECT_EQ(p.printer.warnings().size(), 2u);
    const Job& job = p.capture->jobs().at(0);
    // Columns 80 to 82 take "123", and "45" is cut at the edge without stopping the job.
    EXPECT_EQ(job.pages.at(0).lineText(1), std::string(79, ' ') + "123");
    EXPECT_EQ(job.pages.at(0).lineText(2), "inteiro");
    EXPECT_EQ(job.clippings.size(), 2u);
}

TEST(PrintComponent, EmptyJobHasNoPagesAndMisuseIsAnError) {
    CapturedPrinter p(24, 82, Pitch::Cpi12);
    // Printing and closing need an open job, and opening needs a closed one. The refused second
    // Abrir leaves the first job open, so the Fechar after it succeeds.
    EXPECT_THROW(p.printer.Imp(1, 1, "x"), darvo::Error);
    EXPECT_THROW(p.printer.Fechar(), darvo::Error);
    p.printer.Abrir();
    EXPECT_THROW(p.printer.Abrir(), darvo::Error);
    p.printer.Fechar();
    ASSERT_EQ(p.capture->jobs().size(), 1u);
    // Opening alone creates no page, so a job without text is delivered with an empty page list.
    EXPECT_TRUE(p.capture->jobs()[0].pages.empty());

    // The form is checked when the job is opened, so a height of zero lines is refused there and
    // not at the first text.
    p.printer.TamanhoQteLinhas = 0;
    EXPECT_THROW(p.printer.Abrir(), darvo::Error);
}

TEST(PrintComponent, AbortAndDiscardKeepFailedPagesFromThePrinter) {
    CapturedPrinter p(24, 82, Pitch::Cpi12);
    p.printer.Abrir();
    p.printer.Imp(1, 1, "primeiro");
    // Drops the whole job: nothing reaches the output, and the printer can be opened again.
    p.printer.abort();
    EXPECT_FALSE(p.printer.isOpen());
    EXPECT_TRUE(p.capture->jobs().empty());

    p.printer.Abrir();
    p.printer.Imp(1, 1, "titulo 1");
    p.printer.Novapagina();
    p.printer.Imp(1, 1, "titulo 2 (falhou)");
    // Drops only the current page. The job stays open and Fechar delivers the pages finished
    // before it.
    p.printer.discardPage();
    p.printer.Fechar();
    ASSERT_EQ(p.capture->jobs().size(), 1u);
    ASSERT_EQ(p.capture->jobs()[0].pages.size(), 1u);
    EXPECT_EQ(p.capture->jobs()[0].pages[0].lineText(1), "titulo 1");
}

TEST(PrintComponent, SetupAsksTheDialogsServiceAndItsChoiceGoesWithTheJob) {
    struct ChoosingDialogs : darvo::ui::ScriptedDialogs {
        bool printerSetup(darvo::ui::PrintChoice& choice) override {
            // The base class supplies the scripted answer, and the override then fills in a
            // printer name as a user would in the dialog.
            bool ok = ScriptedDialogs::printerSetup(choice);
            choice.printer = "matricial";
            return ok;
        }
    } dialogs;
    dialogs.expectPrinterSetup(true).expectPrinterSetup(false);
    // Declared after the dialogs so that it is destroyed first, while the object it refers to
    // still exists.
    darvo::ui::ScopedDialogs scope(dialogs);
    CapturedPrinter p(24, 82, Pitch::Cpi12);
    EXPECT_TRUE(p.printer.Setup());
    EXPECT_FALSE(p.printer.Setup());
    EXPECT_EQ(p.printer.printChoice().printer, "matricial");
    EXPECT_TRUE(dialogs.problems().empty());
}

TEST(PrintComponent, PreviewIsTheDefaultOutput) {
    darvo::ui::ScriptedDialogs dialogs;
    std::string previewed;
    dialogs.expectPreview("Boletos", [&](const darvo::ui::Document& d) { previewed = d.text(); });
    darvo::ui::ScopedDialogs scope(dialogs);
    // No output is set, so Fechar opens the preview, and no size is set, so the component's own
    // defaults must make a valid form.
    TRDprint printer;
    printer.Titulo = "Boletos";
    printer.Abrir();
    printer.Imp(2, 3, "um");
    printer.Novapagina();
    printer.Imp(1, 1, "dois");
    printer.Fechar();
    // The empty first line is kept, column 3 becomes two leading blanks, and a form feed separates
    // the pages.
    EXPECT_EQ(previewed, "\n  um\fdois");
    EXPECT_TRUE(dialogs.problems().empty());
}

TEST(PrintCapture, ListingShowsThePictureAndEveryTextWithItsLook) {
    Page page(form(3, 12, Pitch::Cpi12));
    page.place(1, 3, "Olá", Pitch::Cpi12, true);
    page.place(3, 1, "AB  CD", Pitch::Cpi20, false);
    // The clipping is written by hand as line, column, text and lost count, so the listing is
    // tested without text being cut.
    Job job{"t", {page}, {Clipping{3, 9, "longo demais", 4}}};
    // The picture places characters by column label, so the narrow 20 cpi text still fills columns
    // 1 to 6 under the ruler. Empty lines are drawn too, and the list below gives line, column,
    // pitch and boldness for each run.
    EXPECT_EQ(captureText(job),
              "=== page 1 of 1: 3 lines x 12 columns, 12 cpi, 6 lpi\n"
              "   |         1  \n"
              "   |123456789012\n"
              "  1|  Olá\n"
              "  2|\n"
              "  3|AB  CD\n"
              "--- text\n"
              "  1:3   12 cpi bold \"Olá\"\n"
              "  3:1   20 cpi      \"AB  CD\"\n"
              "clipped: Texto cortado na linha 3, coluna 9: 4 caracteres fora do papel (\"longo demais\")\n");
}

TEST(PrintOutput, FileExtensionPicksTheOutput) {
    EXPECT_NE(dynamic_cast<CaptureOutput*>(outputForFile("/tmp/a.txt").get()), nullptr);
    // The upper-case extension shows that case is ignored; an extension with no matching output is
    // an error, with no fallback.
    EXPECT_NE(dynamic_cast<EscpOutput*>(outputForFile("/tmp/a.PRN").get()), nullptr);
    EXPECT_NE(dynamic_cast<PdfOutput*>(outputForFile("/tmp/a.pdf").get()), nullptr);
    EXPECT_THROW(outputForFile("/tmp/a.doc"), darvo::Error);
}
