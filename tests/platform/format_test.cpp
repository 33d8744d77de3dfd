/*
 * Checks how amounts and whole numbers turn into Brazilian text: filled into picture strings, in
 * fixed number and currency forms, and spelled out in Portuguese. The tests walk tables of inputs
 * and exact expected strings, with a few single checks after the loops. Decimal amounts are
 * written as text and become Money through m(), so no binary rounding comes in before the
 * formatter; integers and doubles reach formatFloat directly. The tests share no state and can run
 * in any order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/text/amount_in_words.h"
#include "platform/text/number_format.h"
#include "platform/values/money.h"

using darvo::Money;

namespace {

// The parse result is dereferenced unchecked, so pass only literals that Money::parse accepts.
Money m(const char* text) { return *Money::parse(text); }

}  // namespace

// In a picture the comma only switches on grouping by three and the dot marks the decimals; the
// output swaps them, so 1234.5 under ",0.00" gives "1.234,50". A 0 forces a digit where # drops
// it, which is why zero under "#.##" leaves an empty string. Semicolons separate the sections for
// positive, negative and zero values.
TEST(NumberFormat, AmountPictures) {
    // Literals inside the digits keep their place while digits fill from the right: 1234 under
    // "00-00" puts 34 after the dash and 12 before it.
    struct Case { const char* pattern; const char* value; const char* out; } cases[] = {
        {"#,###,##0.00", "0", "0,00"},
        {"#,###,##0.00", "1234.5", "1.234,50"},
        {"#,###,##0.00", "1234567.891", "1.234.567,89"},
        {"#,###,##0.00", "999999999999.99", "999.999.999.999,99"},  // more digits than the picture holds
        {"#,###,##0.00", "0.005", "0,01"},                          // half away from zero, exactly
        {"#,###,##0.00", "1.005", "1,01"},
        {"#,###,##0.00", "0.0049", "0,00"},
        {"#,###,##0.00", "-1234.5", "-1.234,50"},
        {"#,###,##0.00", "-1.005", "-1,01"},
        {"#,###,##0.00", "-0.004", "0,00"},                          // no sign on a value that rounds to zero
        {"#,###,##0.00", "999.995", "1.000,00"},                     // the carry reaches a new group
        {"###,###,##0.00", "12345678.9", "12.345.678,90"},
        {"##,###,##0.00", "100", "100,00"},
        {"###,##0.00", "1234567.5", "1.234.567,50"},
        {",0.00", "1234.5", "1.234,50"},
        {",0.00", "0.5", "0,50"},
        {"0.00", "1234.5", "1234,50"},
        {"0.00", "0", "0,00"},
        {"#.##", "0", ""},
        {"0.##", "1.5", "1,5"},
        {"0.##", "1", "1"},
        {".00", "0.5", ",50"},
        {".00", "12.5", "12,50"},
        {"R$ #,##0.00", "1234.5", "R$ 1.234,50"},
        {"#,##0.00 \"reais\"", "2", "2,00 reais"},
        {"00-00", "1234", "12-34"},
        {"#,##0.00;(#,##0.00);'zero'", "-5", "(5,00)"},
        {"#,##0.00;(#,##0.00);'zero'", "0", "zero"},
        {"#,##0.00;(#,##0.00);'zero'", "5", "5,00"},
        {"#,##0.00;;'zero'", "-5", "-5,00"},  // empty negative section: the first with a sign
        {"", "1234.5", "1234,5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(darvo::formatFloat(c.pattern, m(c.value)), c.out) << c.pattern << ' ' << c.value;
}

// The zeros set a minimum width for the digits alone. The sign comes on top, so -12 under six
// zeros takes seven characters.
TEST(NumberFormat, ZeroFilledPictures) {
    struct Case { const char* pattern; std::int64_t value; const char* out; } cases[] = {
        {"000000", 123, "000123"},
        {"000000", 0, "000000"},
        {"000000", 1234567, "1234567"},   // never cut
        {"0000000000000", 12345, "0000000012345"},
        {"000000000000000", 99999999999999, "099999999999999"},
        {"000000", -12, "-000012"},
        {"#,##0", 1000, "1.000"},
        {"#,##0", -1000000, "-1.000.000"},
    };
    for (const Case& c : cases) EXPECT_EQ(darvo::formatFloat(c.pattern, c.value), c.out) << c.pattern << ' ' << c.value;
    // Amounts round to the picture's whole number half away from zero.
    EXPECT_EQ(darvo::formatFloat("000000", m("12.5")), "000013");
    // Rounding happens once, from the full value: going through two decimals first would turn
    // 12.4999 into 12.50 and then 13.
    EXPECT_EQ(darvo::formatFloat("000000", m("12.4999")), "000012");
    // Adding a half and taking the floor would give -12 here; the magnitude has to be rounded,
    // then signed.
    EXPECT_EQ(darvo::formatFloat("000000", m("-12.5")), "-000013");
    // An amount in cents as a fixed-width field: 1234.56 times 100 is exactly 123456, padded with
    // seven zeros to 13 digits.
    EXPECT_EQ(darvo::formatFloat("0000000000000", m("1234.56").times(Money::fromInteger(100))), "0000000123456");
}

// The double nearest 1.005 lies slightly below it, so rounding the binary value would give 1,00.
// Rounding the shortest decimal that reads back as the same double, 1.005, gives 1,01.
TEST(NumberFormat, DoublesRoundOnTheirShortestDecimal) {
    struct Case { double value; const char* out; } cases[] = {
        {1.005, "1,01"}, {0.285, "0,29"}, {-2.675, "-2,68"},
        {1234.5, "1.234,50"}, {0.0, "0,00"}, {1e15, "1.000.000.000.000.000,00"},
    };
    for (const Case& c : cases) EXPECT_EQ(darvo::formatFloat("#,##0.00", c.value), c.out) << c.value;
    // 0.0 / 0.0 is NaN, which has no digits to print, so the call must throw instead of returning
    // text.
    EXPECT_THROW(darvo::formatFloat("0.00", 0.0 / 0.0), std::invalid_argument);
}

// The minus goes before the currency symbol, not between it and the digits.
TEST(NumberFormat, NamedForms) {
    struct Case { const char* value; const char* number; const char* currency; } cases[] = {
        {"1234.5", "1.234,50", "R$ 1.234,50"},
        {"0", "0,00", "R$ 0,00"},
        {"0.005", "0,01", "R$ 0,01"},
        {"-1234.5", "-1.234,50", "-R$ 1.234,50"},
        {"1000000", "1.000.000,00", "R$ 1.000.000,00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(darvo::formatNumber(m(c.value)), c.number) << c.value;
        EXPECT_EQ(darvo::formatCurrency(m(c.value)), c.currency) << c.value;
    }
    // With no decimals the dot in "1.235" is the thousands separator: 1234.5678 rounds up to 1235.
    EXPECT_EQ(darvo::formatNumber(m("1234.5678"), 0), "1.235");
    EXPECT_EQ(darvo::formatNumber(m("1234.5678"), 3), "1.234,568");
    struct Running { std::int64_t n; const char* out; } running[] = {
        {0, "0"}, {999, "999"}, {1000, "1.000"}, {1002, "1.002"}, {1000000, "1.000.000"},
    };
    for (const Running& r : running) EXPECT_EQ(darvo::formatThousands(r.n), r.out) << r.n;
}

// An "e" joins the last group to the one before it when that group is below 100 or an exact
// hundred: 1100 is "mil e cem", but 1101 is "mil cento e um". One thousand is plain "mil", and
// "de" comes before "reais" only when nothing follows the millions or a higher scale.
TEST(AmountInWords, Reais) {
    struct Case { const char* value; const char* words; } cases[] = {
        {"1", "um real"},
        {"2", "dois reais"},
        {"14", "quatorze reais"},
        {"16", "dezesseis reais"},
        {"21", "vinte e um reais"},
        {"55", "cinquenta e cinco reais"},
        {"100", "cem reais"},
        {"101", "cento e um reais"},
        {"110", "cento e dez reais"},
        {"200", "duzentos reais"},
        {"999", "novecentos e noventa e nove reais"},
        {"1000", "mil reais"},
        {"1001", "mil e um reais"},
        {"1100", "mil e cem reais"},
        {"1101", "mil cento e um reais"},
        {"1230", "mil duzentos e trinta reais"},
        {"2000", "dois mil reais"},
        {"100000", "cem mil reais"},
        {"101000", "cento e um mil reais"},
        {"1000000", "um milhão de reais"},
        {"1000001", "um milhão e um reais"},
        {"1001000", "um milhão e mil reais"},
        {"1100000", "um milhão e cem mil reais"},
        {"2500000", "dois milhões e quinhentos mil reais"},
        {"2000000", "dois milhões de reais"},
        {"1000000000", "um bilhão de reais"},
        {"3000000000", "três bilhões de reais"},
        {"3000100000", "três bilhões e cem mil reais"},
        {"1000000000000", "um trilhão de reais"},
    };
    for (const Case& c : cases) EXPECT_EQ(darvo::amountInWords(m(c.value)), c.words) << c.value;
}

// Rounding to cents comes before the choice of words, so 0.995 becomes 1.00 and reads "um real"
// with no centavos part. Zero reais are named only when there are no centavos either.
TEST(AmountInWords, CentavosAndWholeAmounts) {
    struct Case { const char* value; const char* words; } cases[] = {
        {"0.01", "um centavo"},
        {"0.20", "vinte centavos"},
        {"0.99", "noventa e nove centavos"},
        {"1.01", "um real e um centavo"},
        {"101.01", "cento e um reais e um centavo"},
        {"1000000.50", "um milhão de reais e cinquenta centavos"},
        {"1234567.89",
         "um milhão duzentos e trinta e quatro mil quinhentos e sessenta e sete reais e oitenta e nove centavos"},
        {"999999999999.99",
         "novecentos e noventa e nove bilhões novecentos e noventa e nove milhões novecentos e noventa e nove mil "
         "novecentos e noventa e nove reais e noventa e nove centavos"},
        {"0.005", "um centavo"},     // rounded to cents first
        {"0.995", "um real"},
        {"0.0049", "zero reais"},
        {"0", "zero reais"},
        {"-1.5", "menos um real e cinquenta centavos"},
    };
    for (const Case& c : cases) EXPECT_EQ(darvo::amountInWords(m(c.value)), c.words) << c.value;
}
