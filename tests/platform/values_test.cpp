/*
 * Pins down the conversions the program's values and text go through: money amounts, Windows-1252
 * and UTF-8 text, text files and dates. The tests are independent of each other and mostly compare
 * literal inputs with exact results, with rounding limits and refused input among them. Only the
 * text file test touches the disk, and it removes the file it writes.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/errors.h"
#include "platform/text/cp1252.h"
#include "platform/text/text_file.h"
#include "platform/text/utf8.h"
#include "platform/values/datetime.h"
#include "platform/values/money.h"

using darvo::Money;

TEST(Money, RoundsToCentsHalfAwayFromZero) {
    struct Case { const char* text; std::int64_t cents; } cases[] = {
        {"0.005", 1}, {"1.005", 101}, {"-0.005", -1}, {"-1.005", -101}, {"0.0049", 0},
        {"1234.5", 123450}, {"0", 0}, {"999999999999.99", 99999999999999},
    };
    // The arrow dereferences the optional that parse() returns, so each text in the table has to
    // be a valid amount.
    for (auto c : cases) EXPECT_EQ(Money::parse(c.text)->cents(), c.cents) << c.text;
}

TEST(Money, FromEngineDoubleKeepsTheDecimalValue) {
    // 1.005 and 0.285 are not exact in binary; read as doubles they must still round up.
    EXPECT_EQ(Money::fromDouble(1.005).cents(), 101);
    EXPECT_EQ(Money::fromDouble(0.285).cents(), 29);
    EXPECT_EQ(Money::fromDouble(-2.675).cents(), -268);
    // units() counts ten-thousandths: 1234.56789 rounds to 1234.5679, which is 12345679 units.
    EXPECT_EQ(Money::fromDouble(1234.56789).units(), 12345679);
    // An amount too large to hold is refused with an exception, so it cannot wrap round to a wrong
    // value.
    EXPECT_THROW(Money::fromDouble(1e300), std::invalid_argument);
}

TEST(Money, ParseRefusesWhatIsNotAnAmount) {
    // "1.00001" has five decimals, one more than an amount keeps, and is refused, not rounded. The
    // space in "1 000" is refused as well.
    for (const char* bad : {"", "-", "1.2.3", "12a", "1.00001", "1 000"}) EXPECT_FALSE(Money::parse(bad)) << bad;
    EXPECT_EQ(Money::parse("1234,56")->cents(), 123456);
}

TEST(Money, ArithmeticStaysExact) {
    Money a = *Money::parse("0.10"), b = *Money::parse("0.20");
    EXPECT_EQ(a + b, *Money::parse("0.30"));
    EXPECT_EQ(Money::fromCents(12345).toString(), "123.45");
    EXPECT_EQ(Money::parse("100")->times(*Money::parse("0.0333")), *Money::parse("3.33"));
    // A quotient is cut to four places as well: 10 / 3 gives 3.3333. Dividing by zero throws.
    EXPECT_EQ(Money::parse("10")->dividedBy(3), *Money::parse("3.3333"));
    EXPECT_THROW(Money::parse("10")->dividedBy(0), std::domain_error);
}

TEST(Money, ProductRoundedOnceToTheDecimalsAsked) {
    struct Case { const char* amount; const char* rate; const char* cents; } cases[] = {
        {"1000", "0.002", "2.00"},
        {"1502.50", "0.002", "3.01"},  // 3,005: half a cent away from zero
        {"0.99", "0.005", "0.00"},     // 0,00495: rounding to four places first would give 0,01
        {"-1502.50", "0.002", "-3.01"},
    };
    for (auto c : cases)
        EXPECT_EQ(Money::parse(c.amount)->times(*Money::parse(c.rate), 2), *Money::parse(c.cents)) << c.amount;
    // Without a number of decimals the product is rounded to four places, so 0.00495 becomes
    // 0.0050.
    EXPECT_EQ(Money::parse("0.99")->times(*Money::parse("0.005")), *Money::parse("0.005"));
}

TEST(Cp1252, WritesSingleBytesAndMarksTheUnmappable) {
    EXPECT_EQ(darvo::cp1252::fromUtf8("Müller"), std::string("M\xFCller"));
    // A hex escape runs on for as long as hex digits follow, so the space after \x80 also ends
    // that escape.
    EXPECT_EQ(darvo::cp1252::fromUtf8("€ Ž"), std::string("\x80 \x8E"));
    // The unmappable character takes three bytes in UTF-8 but gives a single question mark.
    EXPECT_EQ(darvo::cp1252::fromUtf8("日x"), "?x");
    EXPECT_EQ(darvo::cp1252::toUtf8(std::string("S\xE3o Jos\xE9 \x80")), "São José €");
}

TEST(Utf8, CountsCharactersNotBytes) {
    // The text is ten bytes long, since ã and é take two each, but it counts as eight characters.
    EXPECT_EQ(darvo::utf8::length("São José"), 8u);
    EXPECT_EQ(darvo::utf8::substr("São José", 1, 3), "ão ");
    EXPECT_EQ(darvo::utf8::length("\xC3"), 1u);  // truncated sequence: one replacement character
    EXPECT_EQ(darvo::utf8::decode("\xC3")[0], U'\xFFFD');
}

TEST(Utf8, UpperCaseKeepsTheLength) {
    EXPECT_EQ(darvo::utf8::upper("três milhões, São José, ação"), "TRÊS MILHÕES, SÃO JOSÉ, AÇÃO");
    // The capital form of ß would be two letters, so it is left as it is. The division sign is no
    // letter and also stays.
    EXPECT_EQ(darvo::utf8::upper("š œ ž ÿ ß ÷ 1/2 µ"), "Š Œ Ž Ÿ ß ÷ 1/2 µ");
}

TEST(TextFile, WritesWindows1252LinesEndedByCrLf) {
    // The process id keeps test runs going on at the same time from sharing a file.
    const auto path = std::filesystem::temp_directory_path() / ("darvo-textfile-" + std::to_string(getpid()) + ".txt");
    darvo::TextFile file;
    file.rewrite(path.string());
    file.writeLine("\x1b\x0f");
    file.writeLine("Agropecuária €");
    file.close();
    file.rewrite(path.string());  // anew: the old lines go
    file.writeLine("São");
    file.writeLine("");
    file.close();
    // Binary mode hands over the bytes as stored, so the line ends can be compared exactly.
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "S\xe3o\r\n\r\n");
    std::filesystem::remove(path);
    try {
        // The file at `path` has just been removed, so the directory cannot exist and opening must
        // fail. The error has to name the file.
        file.rewrite((path / "no-such-dir" / "Dup.txt").string());
        FAIL() << "no error";
    } catch (const darvo::Error& e) {
        EXPECT_NE(std::string(e.what()).find("Dup.txt"), std::string::npos) << e.what();
    }
}

TEST(DateTime, FormatsAndParsesTheShortDate) {
    auto dt = darvo::makeDateTime(2026, 3, 7, 9, 5, 4);
    EXPECT_EQ(darvo::shortDate(dt), "07/03/2026");
    // "mm" means the month here, but minutes when it follows "hh", as the next check shows; "nn"
    // stands for minutes.
    EXPECT_EQ(darvo::formatDateTime("ddmmyyyy hhnnss", dt), "07032026 090504");
    EXPECT_EQ(darvo::formatDateTime("hh:mm", dt), "09:05");
    EXPECT_EQ(darvo::parseShortDate("7/3/2026"), darvo::makeDate(2026, 3, 7));
    // A day the month does not have is refused and not carried over into March.
    EXPECT_FALSE(darvo::parseShortDate("31/02/2026"));
    EXPECT_FALSE(darvo::parseShortDate("abc"));
    // This matches a count in which 30 December 1899 is day 0.
    EXPECT_EQ(darvo::toDayNumber(darvo::makeDate(1997, 10, 7)), 35710);
}
