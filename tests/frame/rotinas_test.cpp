/*
 * Pins down the text, number, date and bar-code helpers with tables of inputs and exact expected
 * results. The helpers take and return UTF-8 but count and replace whole characters, so many rows
 * carry accented text to expose byte-wise handling. Edge rows fix what happens on empty input, on
 * counts of zero or less and on numbers too long for 64 bits. The tests share no state and can run
 * in any order; one of them chains accent folding with the code page conversion, as text for a
 * bank file needs both, in that order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "frame/Rotinas.h"
#include "platform/text/cp1252.h"
#include "platform/text/utf8.h"

using namespace darvo::fin;

namespace {

struct TextCase {
    std::string in;
    std::string out;
};

}  // namespace

TEST(Rotinas, ApenasDigitosKeepsOnlyDigitsInOrder) {
    // The ordinal sign and the superscript two are not digits, so "São 1º 2²" gives "12". Leading
    // zeros stay because the result is text, not a number.
    for (const TextCase& c : std::initializer_list<TextCase>{
             {"", ""}, {"abc", ""}, {"12.345-6", "123456"}, {"11.222.333/0001-81", "11222333000181"},
             {"São 1º 2²", "12"}, {" 0 0 ", "00"}}) {
        EXPECT_EQ(ApenasDigitos(c.in), c.out) << c.in;
    }
}

TEST(Rotinas, TiraEspacosTrimsOnlyTheBlank) {
    // Each row gives the input, then the result of trimming both sides, the left only and the
    // right only. Inner blanks stay, and so do tabs and no-break spaces at the ends.
    struct Case { std::string in, both, left, right; } cases[] = {
        {"", "", "", ""},
        {"    ", "", "", ""},
        {"    AB", "AB", "AB", "    AB"},
        {"AB   ", "AB", "AB   ", "AB"},
        {"  A B  ", "A B", "A B  ", "  A B"},
        {"\tAB\t", "\tAB\t", "\tAB\t", "\tAB\t"},          // only code 32 is a blank
        {"\u00A0São\u00A0", "\u00A0São\u00A0", "\u00A0São\u00A0", "\u00A0São\u00A0"},
        {" ção ", "ção", "ção ", " ção"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TiraEspacos(c.in), c.both) << '[' << c.in << ']';
        EXPECT_EQ(TiraEspacosEsquerda(c.in), c.left) << '[' << c.in << ']';
        EXPECT_EQ(TiraEspacosDireita(c.in), c.right) << '[' << c.in << ']';
    }
}

TEST(Rotinas, ReplicaAndEspacosAreEmptyForNonPositiveCounts) {
    EXPECT_EQ(Replica('0', 5), "00000");
    EXPECT_EQ(Replica('*', 1), "*");
    // The fill character may take several bytes: three of "ã" are 3 characters but 6 bytes in
    // UTF-8.
    EXPECT_EQ(Replica(U'ã', 3), "ããã");
    EXPECT_EQ(darvo::utf8::length(Replica(U'ã', 3)), 3u);
    for (int n : {0, -1, -100}) {
        EXPECT_EQ(Replica('X', n), "") << n;
        EXPECT_EQ(Espacos(n), "") << n;
    }
    EXPECT_EQ(Espacos(4), "    ");
}

TEST(Rotinas, AlinhaDireitaCountsTheTextAsGivenThenTrims) {
    // The padding is computed from the untrimmed text. " ABC " has 5 characters, so width 10 adds
    // 5 blanks; the text's own two are then dropped, leaving 5 + 3 = 8.
    struct Case { std::string in; int width; std::string out; } cases[] = {
        {"ABC", 10, "       ABC"},
        {" ABC ", 10, "     ABC"},             // 8 characters: the blanks were counted, then removed
        {"ABCDEFGHIJKL", 10, "ABCDEFGHIJKL"},  // longer than the width: not cut
        {" ABCDEFGHIJKL ", 10, "ABCDEFGHIJKL"},
        {"", 3, "   "},
        {"ABC", 0, "ABC"},
        {"ABC", -5, "ABC"},
        {"1.234,50", 10, "  1.234,50"},
        {"São", 5, "  São"},                   // characters, not bytes
    };
    for (const Case& c : cases) EXPECT_EQ(AlinhaDireita(c.in, c.width), c.out) << '[' << c.in << "] " << c.width;
}

TEST(Rotinas, NumeroZerosWritesTheDigitsAsANumber) {
    // The digits are read as a number and padded with zeros on the left, so "00012" becomes 12 and
    // then "00000012". The width is a minimum: nine digits stay nine in the eight-wide form.
    struct Case { std::string in, z15, z8; } cases[] = {
        {"", "000000000000000", "00000000"},
        {"abc-./", "000000000000000", "00000000"},
        {"0", "000000000000000", "00000000"},
        {"0000", "000000000000000", "00000000"},
        {"12.345-6", "000000000123456", "00123456"},
        {"00012", "000000000000012", "00000012"},
        {"123456789", "000000123456789", "123456789"},
        {"12345678", "000000012345678", "12345678"},
        {"123456789012345678", "123456789012345678", "123456789012345678"},
        // Past 18 digits the number is still written exactly.
        {"12345678901234567890123", "12345678901234567890123", "12345678901234567890123"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumeroZeros15(c.in), c.z15) << c.in;
        EXPECT_EQ(NumeroZeros8(c.in), c.z8) << c.in;
    }
}

TEST(Rotinas, TrocaCaractereReplacesEveryOccurrence) {
    EXPECT_EQ(TrocaCaractere("1.234.567", '.', ','), "1,234,567");
    EXPECT_EQ(TrocaCaractere("", '.', ','), "");
    EXPECT_EQ(TrocaCaractere("abc", 'x', 'y'), "abc");
    EXPECT_EQ(TrocaCaractere("ação", U'ç', 'c'), "acão");
    // A replacement may be wider in bytes than what it replaces: the result still has 5 characters
    // but grows from 5 to 7 bytes.
    EXPECT_EQ(TrocaCaractere("a b c", ' ', U'é'), "aébéc");
}

TEST(Rotinas, SubstituiTextoScansLeftToRightWithoutOverlap) {
    // After a match the scan resumes behind it. In "aaa" the first two letters become "b" and the
    // single "a" left cannot match, giving "ba".
    struct Case { std::string in, from, to, out; } cases[] = {
        {"1.234.567,89", ".", "", "1234567,89"},
        {"aaaa", "aa", "b", "bb"},
        {"aaa", "aa", "b", "ba"},
        {"abc", "", "x", "abc"},                  // empty searched text: unchanged
        {"abc", "B", "x", "abc"},                 // case-sensitive
        {"abcabc", "abc", "abcabc", "abcabcabcabc"},  // the replacement is not searched again
        {"", "a", "b", ""},
        {"São Paulo", "ã", "a", "Sao Paulo"},
    };
    for (const Case& c : cases) EXPECT_EQ(SubstituiTexto(c.in, c.from, c.to), c.out) << c.in << '/' << c.from;
}

TEST(Rotinas, RemoveAcentosFoldsTheWholeTable) {
    // Every row of the folding table: the characters and what each becomes.
    struct Row { std::u32string from; char32_t to; } rows[] = {
        {U"ÀÁÂÃÄÅÆ", 'A'},
        {U"\u00A6ªàáâãäåæ", 'a'},
        {U"Ç", 'C'},
        {U"¢ç", 'c'},
        {U"Ð", 'D'},
        {U"ÈÉÊË", 'E'},
        {U"èéêë", 'e'},
        {U"¡ÌÍÎÏ", 'I'},
        {U"ìíîï", 'i'},
        {U"Ñ", 'N'},
        {U"ñ", 'n'},
        {U"ÒÓÔÕÖØ", 'O'},
        {U"§°ºòóôõöø", 'o'},
        {U"ÙÚÛ", 'U'},
        {U"µùúû", 'u'},
        {U"Ý\u0178", 'Y'},
        {U"¥ýÿ", 'y'},
        {U"ß", 'b'},
        {U"²", '2'},
        {U"³", '3'},
        {U"\u0152", 'R'},
        {U"\u0153\u0160", 'S'},
        {U"\u017D", 'Z'},
        {U"\u017E", 'z'},
        {U"\u0192", 'f'},
        {U"\"'£¤©¬±¶¼½¾¿Þ÷þ\u201D\u2020\u2021", ' '},
    };
    std::size_t folded = 0;
    for (const Row& r : rows) {
        for (char32_t c : r.from) {
            // The rows are UTF-32 so the loop steps by character, while RemoveAcentos takes UTF-8;
            // each character is therefore encoded by itself.
            std::string in = darvo::utf8::encode(std::u32string(1, c));
            EXPECT_EQ(RemoveAcentos(in), darvo::utf8::encode(std::u32string(1, r.to)))
                << "U+" << std::hex << unsigned(c);
            ++folded;
        }
    }
    // Guards the rows above against a lost or added character, and gives the number the scan below
    // must reproduce.
    EXPECT_EQ(folded, 93u);

    // Nothing else is folded: exactly the table's characters change.
    std::size_t changed = 0;
    // The range reaches past U+2021, the highest character in the table. As the 93 listed
    // characters are already known to change, a count of 93 leaves no room for an unlisted one.
    for (char32_t c = 1; c < 0x3000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        std::string in = darvo::utf8::encode(std::u32string(1, c));
        if (RemoveAcentos(in) != in) ++changed;
    }
    EXPECT_EQ(changed, 93u);

    // Not in the table: passes through unchanged.
    for (const char* kept :
         {"Ü", "ü", "ð", "×", "®", "«", "»", "´", "¨", "\u00A0", "€", "A\u0301", "abcXYZ 0-9/.,;"})
        EXPECT_EQ(RemoveAcentos(kept), kept) << kept;
}

TEST(Rotinas, RemoveAcentosKeepsTheLength) {
    // Quotes and apostrophes become blanks instead of disappearing, so later characters keep their
    // positions, which matters in fixed-width records.
    struct Case { std::string in, out; } cases[] = {
        {"", ""},
        {"São José", "Sao Jose"},
        {"Müller", "Müller"},
        {"AÇÚCAR & CAFÉ \"LTDA\"", "ACUCAR & CAFE  LTDA "},
        {"D'Ávila nº 5", "D Avila no 5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RemoveAcentos(c.in), c.out) << c.in;
        EXPECT_EQ(darvo::utf8::length(RemoveAcentos(c.in)), darvo::utf8::length(c.in)) << c.in;
    }
}

TEST(Rotinas, BankFileTextIsFoldedThenWrittenInTheCodePage) {
    // What a remittance writer does with a name: fold, then encode for the file.
    EXPECT_EQ(darvo::cp1252::fromUtf8(RemoveAcentos("São José")), "Sao Jose");
    // Folding leaves "ü" alone, so the code page has to carry it: two bytes in UTF-8 become the
    // single byte 0xFC, and six characters give six bytes.
    std::string mueller = darvo::cp1252::fromUtf8(RemoveAcentos("Müller"));
    EXPECT_EQ(mueller, std::string("M\xFCller"));
    EXPECT_EQ(mueller.size(), 6u);
    // The cast is needed because char may be signed, in which case 0xFC would compare as -4.
    EXPECT_EQ(static_cast<unsigned char>(mueller[1]), 0xFCu);
}

TEST(Rotinas, NomeMesNamesTheTwelveMonths) {
    const char* names[] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
                           "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    // Months count from 1 and the array from 0, hence m - 1.
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(NomeMes(m), names[m - 1]) << m;
    // A month outside 1 to 12 throws; it neither wraps around nor gives an empty name.
    EXPECT_THROW(NomeMes(0), std::out_of_range);
    EXPECT_THROW(NomeMes(13), std::out_of_range);
}

TEST(Rotinas, DecompoeDataHoraGivesTheSevenParts) {
    using darvo::makeDate;
    using darvo::makeDateTime;
    // The rows cover single-digit parts, a date without a time, which gives midnight, and the last
    // millisecond of a leap day.
    struct Case { darvo::DateTime dt; PartesDataHora parts; } cases[] = {
        {makeDateTime(makeDate(2026, 3, 7), 9, 5, 4, 321), {2026, 3, 7, 9, 5, 4, 321}},
        {makeDateTime(makeDate(1899, 12, 30)), {1899, 12, 30, 0, 0, 0, 0}},
        {makeDateTime(makeDate(2024, 2, 29), 23, 59, 59, 999), {2024, 2, 29, 23, 59, 59, 999}},
    };
    for (const Case& c : cases) EXPECT_EQ(DecompoeDataHora(c.dt), c.parts) << darvo::shortDate(c.dt);
}

TEST(Rotinas, ValorDigitosReadsTheDigitsAsANumber) {
    // Signs and separators are dropped, so "1.234,56" is 123456 and "-42" is 42. A value past the
    // 64-bit range stops at INT64_MAX instead of wrapping.
    struct Case { std::string in; std::int64_t out; } cases[] = {
        {"1.234,56", 123456},
        {"-42", 42},
        {"+0007", 7},
        {"", 0},
        {"abc", 0},
        {"  12 34 ", 1234},
        {"123456789012345678", 123456789012345678},
        {"9223372036854775807", INT64_MAX},
        {"99999999999999999999", INT64_MAX},  // past the range: matches no key
    };
    for (const Case& c : cases) EXPECT_EQ(ValorDigitos(c.in), c.out) << c.in;
}

TEST(Rotinas, DigitoCodigoBarrasIsModulo11WithoutPositionFive) {
    // Bar codes of real bank slips (check digit at position 5).
    struct Case { std::string code; int digit; } cases[] = {
        {"23797404300001240200448056168623793601105800", 7},
        {"00193373700000001000500940144816060680935031", 3},
        {"10499898100000214032006561000100040099726390", 9},
        {"23790404300001240200448056168623793601105808", 2},  // r = 9
        {"23790404300001240200448056168623793601105803", 1},  // r = 10
        {"23790404300001240200448056168623793601105804", 1},  // r = 1
        {"23790404300001240200448056168623793601105809", 1},  // r = 0
        {"", 1},                                              // all zeros: r = 0
        {"0000", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DigitoCodigoBarras(c.code), c.digit) << c.code;
        // Whatever stands at position 5, the digit is the same.
        if (c.code.size() >= 5) {
            // Position 5 is index 4, which codes shorter than five characters do not have. Letters
            // and blanks are tried too, since the check digit's place may not yet hold a digit
            // when it is computed.
            for (char at5 : {'0', '9', 'X', ' '}) {
                std::string other = c.code;
                other[4] = at5;
                EXPECT_EQ(DigitoCodigoBarras(other), c.digit) << other;
            }
        }
    }
}

TEST(Rotinas, DigitoCodigoBarrasNormalisesItsInput) {
    const std::string code = "23797404300001240200448056168623793601105800";
    // Blanks trimmed, characters past 44 ignored, a short code zero-filled on the right, non-digits count as 0.
    EXPECT_EQ(DigitoCodigoBarras("  " + code + "  "), DigitoCodigoBarras(code));
    EXPECT_EQ(DigitoCodigoBarras(code + "999"), DigitoCodigoBarras(code));
    // Filling on the right keeps "2379" at positions 1 to 4, so its digits keep the weights they
    // have in a full code.
    EXPECT_EQ(DigitoCodigoBarras("2379"), DigitoCodigoBarras("23790000000000000000000000000000000000000000"));
    EXPECT_EQ(DigitoCodigoBarras("237A"), DigitoCodigoBarras("2370"));
}
