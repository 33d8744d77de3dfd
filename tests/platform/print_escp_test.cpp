// ESC/P printer data: byte sequences checked against the printer's command reference, and a reader that turns
// the data back into the pages that were placed.
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/print/escp.h"

using namespace darvo::print;

namespace {

PageGeometry form(int lines, int columns, Pitch pitch, LinesPerInch lpi) {
    return PageGeometry{lines, columns, pitch, lpi};
}

std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

}  // namespace

TEST(Escp, CommandsFollowThePrinterReference) {
    Page first(form(24, 82, Pitch::Cpi12, LinesPerInch::Eight));
    first.place(1, 1, "AÇÃO", Pitch::Cpi12, false);
    first.place(2, 3, "B", Pitch::Cpi12, true);
    first.place(3, 1, "c", Pitch::Cpi17, false);
    Page second(form(24, 82, Pitch::Cpi12, LinesPerInch::Eight));
    second.place(1, 2, "x", Pitch::Cpi20, false);
    Job job{"t", {first, second}, {}};

    std::string expected = bytes({
        0x1B, 0x40,                                      // ESC @      initialise
        0x1B, 0x28, 0x74, 0x03, 0x00, 0x01, 0x03, 0x00,  // ESC ( t    table 1 := PC 850
        0x1B, 0x74, 0x01,                                // ESC t 1    select table 1
        0x1B, 0x36,                                      // ESC 6      0x80-0x9F print
        0x1B, 0x30,                                      // ESC 0      1/8 inch line spacing
        0x1B, 0x43, 24,                                  // ESC C 24   form of 24 lines
        0x1B, 0x4D, 0x12,                                // ESC M DC2  12 cpi, condensed off
        'A', 0x80, 0xC7, 'O',                            // Ç and Ã in PC 850
        0x0D, 0x0A,
        0x1B, 0x45, ' ', ' ', 'B',                       // ESC E      bold; two 12 cpi columns of blank
        0x0D, 0x0A,
        0x1B, 0x50, 0x0F, 0x1B, 0x46, 'c',               // ESC P SI   17 cpi; ESC F bold off
        0x0D, 0x0C,                                      // CR FF      next form
        0x1B, 0x4D, 0x0F,                                // ESC M SI   20 cpi
        0x1B, 0x24, 0x05, 0x00, 'x',                     // ESC $ 5    column 2 is 5/60 inch in
        0x0D, 0x0C,
    });
    EXPECT_EQ(encodeEscp(job, {CodePage::PC850}), expected);
}

TEST(Escp, SpacingAndCodePagesFollowTheSettings) {
    Page page(form(66, 80, Pitch::Cpi10, LinesPerInch::Six));
    page.place(1, 1, "ã", Pitch::Cpi10, false);
    Job job{"t", {page}, {}};
    // 1/6 inch, 66 lines; 10 cpi is what ESC @ leaves, so no pitch command.
    std::string tail = bytes({0x1B, 0x32, 0x1B, 0x43, 66});
    EXPECT_EQ(encodeEscp(job, {CodePage::Ascii}), bytes({0x1B, 0x40}) + tail + "a" + bytes({0x0D, 0x0C}));
    EXPECT_EQ(encodeEscp(job, {CodePage::PC860}),
              bytes({0x1B, 0x40, 0x1B, 0x28, 0x74, 0x03, 0x00, 0x01, 0x07, 0x00, 0x1B, 0x74, 0x01, 0x1B, 0x36}) + tail +
                  bytes({0x84, 0x0D, 0x0C}));
}

TEST(Escp, LettersOutsideTheTableLoseTheirAccentsOrBecomeQuestionMarks) {
    struct Case { char32_t c; CodePage page; unsigned char byte; } cases[] = {
        {U'é', CodePage::PC850, 0x82}, {U'Ó', CodePage::PC850, 0xE0}, {U'õ', CodePage::PC860, 0x94},
        {U'º', CodePage::PC850, 0xA7}, {U'€', CodePage::PC850, 0},    {U'Ó', CodePage::Ascii, 0},
    };
    for (auto c : cases) EXPECT_EQ(codePageByte(c.page, c.c), c.byte) << static_cast<int>(c.c);
    EXPECT_EQ(withoutAccents(U'Ç'), U'C');
    EXPECT_EQ(withoutAccents(U'ã'), U'a');
    EXPECT_EQ(withoutAccents(U'€'), U'€');

    Page page(form(24, 80, Pitch::Cpi10, LinesPerInch::Six));
    page.place(1, 1, "Ação €", Pitch::Cpi10, false);
    std::string data = encodeEscp(Job{"t", {page}, {}}, {CodePage::Ascii});
    EXPECT_NE(data.find("Acao ?"), std::string::npos);
}

TEST(Escp, ReaderGivesBackThePlacedPages) {
    Page first(form(24, 82, Pitch::Cpi12, LinesPerInch::Six));
    first.place(2, 67, "15/03/2025", Pitch::Cpi12, true);
    first.place(5, 2, "01/03/2025", Pitch::Cpi12, false);
    first.place(5, 14, "123456/1", Pitch::Cpi12, false);
    first.place(6, 70, "1.234,50", Pitch::Cpi12, false);
    first.place(12, 2, "PROTESTAR 05 DIAS APÓS O VENCIMENTO", Pitch::Cpi12, false);
    first.place(15, 1, "Nota Fiscal: 1001/1002/1003", Pitch::Cpi20, false);
    first.place(15, 40, "fim", Pitch::Cpi12, false);
    first.place(16, 3, "ABCDE", Pitch::Cpi20, false);  // ends on a column edge
    first.place(16, 6, "FG", Pitch::Cpi20, false);     // starts there: labels run back
    first.place(18, 1, "AB", Pitch::Cpi20, true);
    first.place(18, 3, "CD", Pitch::Cpi12, true);
    Page blank(form(24, 82, Pitch::Cpi12, LinesPerInch::Six));
    Page longer(form(32, 82, Pitch::Cpi12, LinesPerInch::Eight));
    longer.place(32, 1, "última linha", Pitch::Cpi12, false);
    longer.place(7, 44, "01/03/2025", Pitch::Cpi17, false);
    Job job{"t", {first, blank, longer}, {}};

    for (CodePage code : {CodePage::PC850, CodePage::PC860}) {
        std::string data = encodeEscp(job, {code});
        Job back = decodeEscp(data, {code}, Pitch::Cpi12, 82);
        ASSERT_EQ(back.pages.size(), 3u);
        for (std::size_t p = 0; p < 3; ++p) {
            EXPECT_EQ(back.pages[p].geometry(), job.pages[p].geometry()) << p;
            for (int n = 1; n <= job.pages[p].geometry().lines; ++n)
                EXPECT_EQ(back.pages[p].glyphs(n), job.pages[p].glyphs(n)) << "page " << p + 1 << " line " << n;
        }
    }
}

TEST(Escp, PartlyCoveredCondensedTextKeepsItsPlaceOnPaper) {
    // What is left of a condensed text after its middle was covered starts between columns: the reader finds its
    // place on paper, though not the column it was first placed at.
    Page page(form(24, 82, Pitch::Cpi12, LinesPerInch::Six));
    page.place(1, 10, "xxxxxxxxxx", Pitch::Cpi17, true);
    page.place(1, 12, "yy", Pitch::Cpi12, false);
    Job back = decodeEscp(encodeEscp(Job{"t", {page}, {}}), {}, Pitch::Cpi12, 82);
    ASSERT_EQ(back.pages.size(), 1u);
    const auto& original = page.glyphs(1);
    const auto& read = back.pages[0].glyphs(1);
    ASSERT_EQ(read.size(), original.size());
    for (std::size_t k = 0; k < read.size(); ++k) {
        EXPECT_EQ(read[k].x, original[k].x) << k;
        EXPECT_EQ(read[k].ch, original[k].ch) << k;
        EXPECT_EQ(read[k].pitch, original[k].pitch) << k;
        EXPECT_EQ(read[k].bold, original[k].bold) << k;
    }
}

TEST(Escp, ReaderRefusesWhatItDoesNotKnow) {
    std::string start = bytes({0x1B, 0x40, 0x1B, 0x32, 0x1B, 0x43, 24});
    EXPECT_THROW(decodeEscp(start + bytes({0x1B, 'Z'}), {}, Pitch::Cpi10, 80), darvo::Error);
    EXPECT_THROW(decodeEscp(start + bytes({0x07}), {}, Pitch::Cpi10, 80), darvo::Error);
    EXPECT_THROW(decodeEscp(start + bytes({0x1B}), {}, Pitch::Cpi10, 80), darvo::Error);
    EXPECT_THROW(decodeEscp(start + std::string(81, 'x'), {}, Pitch::Cpi10, 80), darvo::Error);
    EXPECT_THROW(decodeEscp(start + "\xE3", {CodePage::Ascii}, Pitch::Cpi10, 80), darvo::Error);
    EXPECT_EQ(decodeEscp(start, {}, Pitch::Cpi10, 80).pages.size(), 0u);
}

TEST(Escp, FormsLongerThanThePrinterTakesAreRefused) {
    Job job{"t", {Page(form(128, 80, Pitch::Cpi10, LinesPerInch::Eight))}, {}};
    EXPECT_THROW(encodeEscp(job), darvo::Error);
}
