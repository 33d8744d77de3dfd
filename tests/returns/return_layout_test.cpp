// Cutting and converting the fields of return lines, and reading return files as lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "returns/ReturnFile.h"
#include "returns/ReturnLayout.h"
#include "returns/U_ProcessarRetornoBradesco.h"

namespace darvo::retorno {
namespace {
using namespace std::literals;

// Checks how fixed-position fields are cut from a line and converted, that the declared layouts
// are consistent, and that a file splits into the same lines from memory and from disk. A Field
// gives its first and last position, counted from 1 and both included, and a kind; the kind and
// the ReturnLine method called decide how strict the conversion is. Bad input takes one of two
// ways out: a ConversionError naming file, line and positions, or an empty or zero result where
// the caller tolerates it. Line splitting is tested apart from fields, with ReturnFile alone.
constexpr Field kTexto{"TEXTO", 3, 6, FieldKind::Text};
constexpr Field kNumero{"NUMERO", 1, 4, FieldKind::Number};
constexpr Field kValor{"VALOR", 1, 6, FieldKind::Amount};
// This field and the next are the two halves of one amount and are passed together to amount.
constexpr Field kInteiro{"INTEIRO", 1, 4, FieldKind::AmountWhole};
constexpr Field kCentavos{"CENTAVOS", 5, 6, FieldKind::AmountCents};
constexpr Field kYMD{"DATA", 1, 8, FieldKind::DateYMD};
constexpr Field kDMY{"DATA", 1, 8, FieldKind::DateDMY};
constexpr Field kDMY6{"DATA", 1, 6, FieldKind::DateDMY6};
constexpr Field kDigito{"DIGITO", 2, 2, FieldKind::Code};

// The default 7 has no meaning beyond showing up as linha 7 in the digit message below.
ReturnLine line(std::string_view bytes, std::int64_t number = 7) { return ReturnLine(bytes, "RET.TXT", number); }

TEST(ReturnLineTest, CutsWhatExistsAndTrims) {
    struct Case { std::string_view bytes; std::string_view raw; std::string_view cut; };
    // The field is 3-6, so ab is skipped: from the first line raw gives two blanks and xy, and cut
    // gives xy. A short line is no error here; it yields what is there, or nothing. The NUL case
    // needs the sv suffix, or the text would end at the NUL.
    const Case cases[] = {
        {"ab  xy  zz", "  xy", "xy"},
        {"ab x", " x", "x"},          // shorter than the field: the part that exists
        {"ab", "", ""},               // ends before the field
        {"", "", ""},
        {"ab\t\0xy"sv, "\t\0xy"sv, "xy"},  // control characters are not part of a value
        {"ab\xe7\xe3o ", "\xe7\xe3o ", "\xe7\xe3o"},
    };
    for (const auto& c : cases) {
        ReturnLine l = line(c.bytes);
        EXPECT_EQ(l.raw(kTexto), c.raw) << c.bytes;
        EXPECT_EQ(l.cut(kTexto), c.cut) << c.bytes;
    }
    EXPECT_EQ(line("ab\xe7\xe3o ").text(kTexto), "ção");  // Windows-1252 read as UTF-8 text
}

TEST(ReturnLineTest, NumbersAndLookupNumbers) {
    struct Case { std::string_view bytes; std::optional<std::int64_t> number; bool fails; std::optional<std::int64_t> lookup; };
    // number and lookupNumber agree on good digits and differ on bad text: a letter, a sign or a
    // blank inside makes number throw and lookupNumber answer empty. A blank or absent field is
    // empty for both, without error.
    const Case cases[] = {
        {"0123", 123, false, 123},
        {" 42 ", 42, false, 42},
        {"    ", std::nullopt, false, std::nullopt},
        {"", std::nullopt, false, std::nullopt},
        {"12A4", std::nullopt, true, std::nullopt},
        {"-12 ", std::nullopt, true, std::nullopt},
        {"1 2 ", std::nullopt, true, std::nullopt},
    };
    for (const auto& c : cases) {
        ReturnLine l = line(c.bytes);
        EXPECT_EQ(l.lookupNumber(kNumero), c.lookup) << c.bytes;
        if (c.fails) EXPECT_THROW(l.number(kNumero), ConversionError) << c.bytes;
        else EXPECT_EQ(l.number(kNumero), c.number) << c.bytes;
    }
    // Twenty positions can hold more than a signed 64-bit integer, whose largest value has
    // nineteen digits. Twenty nines must therefore be refused and not wrap round to some other
    // number that could match.
    constexpr Field longo{"NUMERO", 1, 20, FieldKind::Number};
    EXPECT_EQ(line("00000000000000000123").lookupNumber(longo), 123);  // leading zeros do not count
    EXPECT_EQ(line("   00000000000000123").lookupNumber(longo), 123);
    EXPECT_EQ(line("99999999999999999999").lookupNumber(longo), std::nullopt);  // past 64 bits: no match
    EXPECT_THROW(line("99999999999999999999").number(longo), ConversionError);
}

TEST(ReturnLineTest, Amounts) {
    struct Case { std::string_view bytes; std::optional<std::int64_t> units; };
    // Units are ten-thousandths and the last two digits are cents, so 012345 is 123.45 and gives
    // 1234500, and a right-aligned 150 is 1.50 and gives 15000. Blanks may only pad: a comma, an
    // inner blank or an empty field is an error for this kind.
    const Case cases[] = {
        {"012345", 1234500}, {"000000", 0}, {"   150", 15000}, {"      ", std::nullopt},
        {"12,345", std::nullopt}, {"1 2345", std::nullopt}, {"", std::nullopt},
    };
    // The same positions under another kind: inputs that throw with kValor must give 0 here, while
    // good ones keep their value. The kind in the Field makes the difference, as the method called
    // is the same.
    constexpr Field ouZero{"VALOR", 1, 6, FieldKind::AmountOrZero};
    for (const auto& c : cases) {
        ReturnLine l = line(c.bytes);
        if (c.units) EXPECT_EQ(l.amount(kValor).units(), *c.units) << c.bytes;
        else EXPECT_THROW(l.amount(kValor), ConversionError) << c.bytes;
        EXPECT_EQ(l.amount(ouZero).units(), c.units.value_or(0)) << c.bytes;  // never an error
    }
}

TEST(ReturnLineTest, AmountsInTwoParts) {
    struct Case { std::string_view bytes; std::optional<std::int64_t> units; };
    // The second part is read as the digits after a decimal point, not as a number of cents: 12
    // and a lone 5 make 12.5, so 125000 units and not 120500. Blank cents count as none, so 1234
    // gives 12340000, but with both parts blank there is no amount and it throws.
    const Case cases[] = {
        {"012345", 1234500}, {"  1234", 123400}, {"1234  ", 12340000}, {"12  5 ", 125000},
        {"      ", std::nullopt}, {"12a445", std::nullopt}, {"1234x5", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) {
        ReturnLine l = line(c.bytes);
        if (c.units) EXPECT_EQ(l.amount(kInteiro, kCentavos).units(), *c.units) << c.bytes;
        else EXPECT_THROW(l.amount(kInteiro, kCentavos), ConversionError) << c.bytes;
    }
}

TEST(ReturnLineTest, Dates) {
    // zero is true only for a field filled with zeros; 001024 and 01010000 have a zero part but
    // are plain invalid dates.
    struct Case { const Field* field; std::string_view bytes; std::optional<Date> date; bool zero; };
    // A two-digit year is placed in the 2000s even when high, so 150399 is 2099 and not 1999.
    // 20230229 fails because 2023 is no leap year, while the same day in 2024 is accepted.
    const Case cases[] = {
        {&kYMD, "20240315", makeDate(2024, 3, 15), false},
        {&kYMD, "20240229", makeDate(2024, 2, 29), false},
        {&kYMD, "20230229", std::nullopt, false},
        {&kYMD, "20241301", std::nullopt, false},
        {&kYMD, "00000000", std::nullopt, true},
        {&kYMD, "2024031", std::nullopt, false},  // cut short by the line's end
        {&kYMD, "2024 315", std::nullopt, false},
        {&kYMD, "        ", std::nullopt, false},
        {&kYMD, "2024-3-1", std::nullopt, false},
        {&kDMY, "15032024", makeDate(2024, 3, 15), false},
        {&kDMY, "31042024", std::nullopt, false},
        {&kDMY, "01010000", std::nullopt, false},  // no year zero
        {&kDMY6, "150324", makeDate(2024, 3, 15), false},
        {&kDMY6, "000000", std::nullopt, true},
        {&kDMY6, "150399", makeDate(2099, 3, 15), false},
        {&kDMY6, "001024", std::nullopt, false},
    };
    for (const auto& c : cases) {
        ReturnLine l = line(c.bytes);
        EXPECT_EQ(l.isZeroDate(*c.field), c.zero) << c.bytes;
        EXPECT_EQ(l.dueDate(*c.field), c.date) << c.bytes;  // protected: invalid is empty
        // Zeros mean no date to both methods. Other bad content separates them: dueDate answers
        // empty, effectiveDate throws.
        if (c.date || c.zero) EXPECT_EQ(l.effectiveDate(*c.field), c.date) << c.bytes;
        else EXPECT_THROW(l.effectiveDate(*c.field), ConversionError) << c.bytes;
    }
    EXPECT_EQ(line("        ").effectiveDate(kDMY, true), std::nullopt);  // blanks as no date, where a layout says so
    EXPECT_EQ(line("").effectiveDate(kDMY, true), std::nullopt);
}

TEST(ReturnLineTest, ConversionErrorNamesFileLinePositionsAndField) {
    try {
        line("20241301", 12).effectiveDate(kYMD);
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "Arquivo \"RET.TXT\", linha 12, posições 1-8 (DATA): \"20241301\" não é uma data válida.");
    }
    try {
        // Position 2 holds the X. A field of a single position is worded posição 2, where a range
        // is worded posições 1-8.
        line("0X").digit(kDigito);
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "Arquivo \"RET.TXT\", linha 7, posição 2 (DIGITO): \"X\" não é um dígito.");
    }
    EXPECT_EQ(line("07").digit(kDigito), 7);
    // A missing or blank digit is an error here, unlike number, which answers empty for both.
    EXPECT_THROW(line("0").digit(kDigito), ConversionError);
    EXPECT_THROW(line("0 ").digit(kDigito), ConversionError);
}

TEST(ReturnLineTest, ExplainShowsEveryFieldWithItsValueOrFailure) {
    std::string detalhe(500, ' ');
    // Positions start at 1 and string offsets at 0, hence from - 1. Replacing as many characters
    // as are written keeps the line at 500, so later positions do not shift.
    auto put = [&detalhe](int from, std::string_view text) { detalhe.replace(from - 1, text.size(), text); };
    put(18, "FORNECEDOR DE TESTE");
    // Whole part and cents are separate stretches: 00000123 in 195-202 and 45 right after it.
    // explain shows them joined as 123.45 under the field that holds the whole part.
    put(195, "0000012345");
    // Month 13, so the conversion fails; explain has to record that in the field's entry and still
    // list the others instead of throwing.
    put(266, "20241399");
    auto fields = explain(bradesco::Detalhe, line(detalhe, 3));
    // Stops the test if the count is wrong, which also keeps find from calling front() on an empty
    // list.
    ASSERT_EQ(fields.size(), std::size(bradesco::kDetalheFields));
    auto find = [&fields](std::string_view name) {
        for (const auto& f : fields)
            if (f.field->name == name) return f;
        ADD_FAILURE() << name;
        return fields.front();
    };
    EXPECT_EQ(find("FORNECEDOR").value, "\"FORNECEDOR DE TESTE\"");
    EXPECT_EQ(find("VALOR_DOCUMENTO").value, "123.45");
    EXPECT_TRUE(find("DATA_PAGAMENTO").failed);
    EXPECT_EQ(find("DATA_VENCIMENTO").failed, true);  // blanks are not a date
    std::string text = explainText(bradesco::Detalhe, line(detalhe, 3));
    EXPECT_NE(text.find("195-202 VALOR_DOCUMENTO"), std::string::npos) << text;
}

// Cutting a field beyond the end of a line gives a shorter value and no error, so a mistyped
// position in a layout could otherwise pass unnoticed.
TEST(ReturnLayoutTest, EveryDeclaredFieldLiesInsideItsRecord) {
    for (const Leitura* layout : fileLayouts()) {
        for (const RecordLayout* record : layout->records) {
            // Holds the previous field's start, not its end, so fields may overlap or begin at the
            // same place: 1-3 followed by 1-10 passes, 10-12 followed by 5-8 does not.
            int last = 0;
            for (const Field& f : record->fields) {
                EXPECT_GE(f.from, 1) << layout->name << " " << f.name;
                EXPECT_LE(f.from, f.to) << layout->name << " " << f.name;
                EXPECT_LE(f.to, record->length) << layout->name << " " << f.name;
                EXPECT_GE(f.from, last) << layout->name << ": fields out of position order at " << f.name;
                last = f.from;
                if (f.kind == FieldKind::DateYMD || f.kind == FieldKind::DateDMY) {
                    EXPECT_EQ(f.width(), 8) << f.name;
                }
                if (f.kind == FieldKind::DateDMY6 || f.kind == FieldKind::DateYMD6) {
                    EXPECT_EQ(f.width(), 6) << f.name;
                }
            }
        }
        // The lookup must return this very object, so of two layouts sharing a name one would fail
        // here.
        EXPECT_EQ(findFileLayout(layout->name), layout);
    }
    EXPECT_EQ(findFileLayout("nenhum"), nullptr);
}

// ---- files read as lines

std::vector<std::string> readAll(ReturnFile& file) {
    // eof is asked before each read, because readLine past the end returns an empty line that
    // looks just like a real empty one.
    std::vector<std::string> lines;
    while (!file.eof()) lines.emplace_back(file.readLine());
    return lines;
}

TEST(ReturnFileTest, LinesEndWithLfCrLfOrALoneCrAndCountAsALineReadDoes) {
    using Lines = std::vector<std::string>;
    struct Case { std::string_view bytes; Lines lines; };
    // A terminator closes a line and does not open another: a and b, each with CR LF, are two
    // lines, and one more CR LF adds an empty third. CR LF is one end, two CRs are two. A NUL
    // stays inside its line.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\r\nb\r\n\r\n", {"a", "b", ""}},  // an extra empty last line is a line
        {"\n", {""}},
        {"a\rb\r\n", {"a", "b"}},  // a lone CR ends a line too
        {"a\r", {"a"}},             // also at the very end
        {"a\r\rb", {"a", "", "b"}},
        {"x\0y\n"sv, {"x\0y"s}},
    };
    auto dir = std::filesystem::temp_directory_path() / "darvo-return-file-test";
    std::filesystem::create_directories(dir);
    for (const auto& c : cases) {
        // The same bytes go through four readings: counted and read in memory, then counted and
        // read from disk. Each count must equal the number of lines that reading yields.
        EXPECT_EQ(ReturnFile::countLinesOfBytes(c.bytes), static_cast<std::int64_t>(c.lines.size())) << c.bytes;
        auto memory = ReturnFile::fromBytes(c.bytes, "mem");
        EXPECT_EQ(readAll(memory), c.lines) << c.bytes;

        auto path = (dir / "f.txt").string();
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before countLines opens it. Binary mode keeps CR and LF as given.
        std::ofstream(path, std::ios::binary).write(c.bytes.data(), static_cast<std::streamsize>(c.bytes.size()));
        EXPECT_EQ(ReturnFile::countLines(path), static_cast<std::int64_t>(c.lines.size())) << c.bytes;
        ReturnFile file(path);
        EXPECT_EQ(readAll(file), c.lines) << c.bytes;
        EXPECT_EQ(file.lineNumber(), static_cast<std::int64_t>(c.lines.size()));
        EXPECT_TRUE(file.readLine().empty());  // past the end: an empty line
    }
    std::filesystem::remove_all(dir);
}

TEST(ReturnFileTest, AHugeLineKeepsItsHeadAndTheNextLineIsIntact) {
    // Three MiB, which has to exceed kMaxLineBytes for the cut to be tested. The H set at the
    // start tells the head from the rest, so keeping the tail instead would fail.
    std::string huge(3 * 1024 * 1024, 'x');
    huge[0] = 'H';
    std::string bytes = huge + "\r\nnext\r\n";
    {
        auto file = ReturnFile::fromBytes(bytes, "mem");
        auto first = file.readLine();
        EXPECT_EQ(first.size(), ReturnFile::kMaxLineBytes);
        EXPECT_EQ(first.front(), 'H');
        // The bytes beyond the limit must be skipped up to their line end; otherwise this read
        // would return more of the x's.
        EXPECT_EQ(file.readLine(), "next");
        EXPECT_TRUE(file.eof());
    }
    auto path = (std::filesystem::temp_directory_path() / "darvo-huge-line.txt").string();
    std::ofstream(path, std::ios::binary) << bytes;
    ReturnFile file(path);
    EXPECT_EQ(file.readLine().size(), ReturnFile::kMaxLineBytes);
    EXPECT_EQ(file.readLine(), "next");
    // The count must take the overlong line as one, or it would disagree with the lines actually
    // read.
    EXPECT_EQ(ReturnFile::countLines(path), 2);
    std::filesystem::remove(path);
}

TEST(ReturnFileTest, AMissingFileIsAnErrorNamingIt) {
    try {
        ReturnFile::countLines("/nonexistent/RET.TXT");
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Não foi possível abrir o arquivo \"/nonexistent/RET.TXT\": arquivo não encontrado.");
    }
    // Opening fails in the constructor, before any line is asked for.
    EXPECT_THROW(ReturnFile("/nonexistent/RET.TXT"), Error);
    // A directory exists, and some systems let it be opened for reading, so it has to end in an
    // Error as well and not in a count.
    EXPECT_THROW(ReturnFile::countLines(std::filesystem::temp_directory_path().string()), Error);  // a directory
}

}  // namespace
}  // namespace darvo::retorno
