// The record declarations: pictures, the writer, explain, and the coverage of every registered layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "remittance/RecordLayout.h"

namespace darvo::fin {
namespace {

using namespace darvo::fin::pictures;

// What the value functions of a record read when a line is written. The tests build it as an
// aggregate, so the order of the members matters: Ctx{"ab", {}, 1} sets the text and the variant
// and leaves the amount at its default.
struct Ctx {
    std::string text;
    Money amount;
    // Zero or not is all that counts here: the kind fields below turn it into the key text that
    // picks a block's variant.
    int variant = 0;
};
using R = Record<Ctx>;
using F = Field<Ctx>;

// The text is read from the context at each write, not when the field is declared, so one record
// can be written with a different text each time.
ValueOf<Ctx> text() {
    return [](const Ctx& c) { return FieldValue(c.text); };
}

// One field of the given width and picture, written with the given value.
std::string one(int width, Picture picture, std::initializer_list<TextOp> ops, FieldValue value) {
    // The field spans the whole record, so the line written is exactly what the field made of the
    // value, with nothing to cut away. The value is captured by copy and the context ignored. The
    // field's name, f, is quoted in the error messages expected further down.
    R r{"r", 1, width, {F(1, width, "f", picture, ops, [value](const Ctx&) { return value; })}};
    return r.write(Ctx{});
}

TEST(RecordPictures, EachPictureAndOperationInTheOrderGiven) {
    struct Case {
        const char* name;
        int width;
        Picture picture;
        // An initializer_list does not own its elements. Brace-initialising the local array keeps
        // the lists alive as long as the array; copying the cases into a std::vector would leave
        // them dangling.
        std::initializer_list<TextOp> ops;
        FieldValue value;
        std::string expected;
    };
    // Operations run from left to right, so pairs of cases differ only in order. Upper before
    // folded leaves the accented letters lower case, as upper skips them and folded then makes ú a
    // plain u: INDuSTRIA. The other way round gives INDUSTRIA. In the control character case,
    // first(6) keeps PR and four control characters, which come out as blanks, and drops the tab
    // and the Z.
    const Case cases[] = {
        {"N fills zeros on the left", 5, N, {}, "42", "00042"},
        {"X fills blanks on the right", 5, X, {}, "ab", "ab   "},
        {"N of an empty value is all zeros", 3, N, {}, "", "000"},
        {"X of an empty value is all blanks", 3, X, {}, "", "   "},
        {"X is cut to its width", 3, X, {}, "abcdef", "abc"},
        {"control characters become blanks before cutting", 8, X, {first(6)}, "PR\r\n\x01\x7f" "\tZ", "PR      "},
        {"a control character folded and upper-cased is still a blank", 4, X, {folded, upper}, "a\x1b" "b", "A B "},
        {"N takes the number without the blanks around it", 5, N, {}, " 42 ", "00042"},
        {"first n cuts before filling", 5, X, {first(3)}, "abcdef", "abc  "},
        {"upper touches a to z only, folding after it", 40, X, {first(40), upper, folded},
         "Indústria Ração", "INDuSTRIA RAcaO                         "},
        {"folding before upper-casing", 20, X, {folded, first(20), upper}, "Indústria Ração", "INDUSTRIA RACAO     "},
        {"folding turns quotes into blanks", 6, X, {folded}, "a\"b'c", "a b c "},
        {"widths count characters, not bytes", 6, X, {}, "ção", "ção   "},
        {"digits", 6, N, {digits}, "12.345-6", "123456"},
        {"digits 15", 15, N, {digits15}, "12.345.678/0001-90", "012345678000190"},
        {"digits 15 of no digits", 15, N, {digits15}, "", "000000000000000"},
        {"digits 8 then first 8 cuts a longer postal code", 8, N, {digits8, first(8)}, "123456789", "12345678"},
        // A CNPJ: numeric ones exactly as digits and digits 15 write them, an alphanumeric one as it is.
        {"cnpj of a numeric CNPJ is its digits", 14, N, {cnpj, first(14)}, "11.222.333/0001-81", "11222333000181"},
        {"cnpj 15 of a numeric CNPJ", 15, N, {cnpj15}, "11.222.333/0001-81", "011222333000181"},
        {"cnpj 15 drops leading zeros as digits 15 does", 15, N, {cnpj15}, "0000000000000001-91", "000000000000191"},
        {"cnpj of a CPF", 15, N, {cnpj, first(15)}, "123.456.789-09", "000012345678909"},
        {"cnpj of no digits", 14, N, {cnpj, first(14)}, "", "00000000000000"},
        {"cnpj of an alphanumeric CNPJ", 14, N, {cnpj, first(14)}, "12.abc.345/01de-35", "12ABC34501DE35"},
        {"cnpj of an alphanumeric CNPJ in 15", 15, N, {cnpj, first(15)}, "12.ABC.345/01DE-35", "012ABC34501DE35"},
        {"cnpj 15 of an alphanumeric CNPJ", 15, N, {cnpj15}, "DA.RVO.000/0001-08", "0DARVO000000108"},
        {"letters that make no CNPJ are dropped as before", 14, N, {cnpj, first(14)}, "CNPJ 11222333000181",
         "11222333000181"},
        {"trimmed", 6, X, {trimmed}, "  ab  ", "ab    "},
        {"trimmed then first 2", 2, X, {trimmed, first(2)}, " 123", "12"},
        {"one character", 1, X, {charAt(1)}, "xyz", "x"},
        {"one character of an empty value", 1, X, {charAt(1)}, "", " "},
        {"amount in whole cents", 10, Amount, {}, Money::parse("1234.5").value(), "0000123450"},
        {"amount rounds half away from zero", 5, Amount, {}, Money::parse("0.005").value(), "00001"},
        {"amount of zero", 4, Amount, {}, Money(), "0000"},
        {"an integer value", 6, N, {}, std::int64_t{2}, "000002"},
        {"blanks", 4, Blanks, {}, "ignored", "    "},
    };
    for (const Case& c : cases) EXPECT_EQ(one(c.width, c.picture, c.ops, c.value), c.expected) << c.name;
}

// A numeric field holds digits; a CNPJ field also A-Z; blanks hold blanks; text anything.
TEST(RecordPictures, FaultsOfALineAgainstItsPictures) {
    // The fields take 3, 14, 2 and 1 positions. Both the first and the second are N; it is the
    // cnpj operation in the second's list that lets letters through when a line is checked.
    R r{"r", 1, 20, {
        F(1, 3, "number", N, text()),
        F(4, 17, "cnpj", N, {cnpj, first(14)}, text()),
        F(18, 19, "text", X, text()),
        F(20, 20, Blanks),
    }};
    // The shape is enough to check a line: no context is needed, so lines from any source can be
    // tested against the pictures.
    const RecordShape shape = r.shape();
    EXPECT_TRUE(pictureFaults("00112ABC34501DE35x- ", shape).empty());
    EXPECT_TRUE(pictureFaults("00111222333000181ab ", shape).empty());
    // Lower-case letters are a fault in a finished line even though the cnpj operation upper-cases
    // them while writing. Faults come in field order, one for each field that fails.
    EXPECT_EQ(pictureFaults("0A112abc34501de35ab ", shape),
              (std::vector<std::string>{"positions 1-3 (number): [0A1], expected digits only",
                                        "positions 4-17 (cnpj): [12abc34501de35], expected digits or A-Z"}));
    // The punctuation pushes the text along: positions 4-17 hold 12.ABC.345/01a and the line ends
    // at 19. The missing last position is reported as a missing character, not taken for a blank.
    EXPECT_EQ(pictureFaults("00112.ABC.345/01ab ", shape),
              (std::vector<std::string>{"positions 4-17 (cnpj): [12.ABC.345/01a], expected digits or A-Z",
                                        "positions 20-20 (brancos): [], expected 1 character"}));
    EXPECT_EQ(pictureFaults("00112ABC34501DE35abc", shape),
              (std::vector<std::string>{"positions 20-20 (brancos): [c], expected blanks"}));
}

// What a numeric or amount field cannot carry is never written: an error naming the field while writing, a fault
// collected (and zeros of the width) while the check pass formats the records.
TEST(RecordPictures, ValuesANumberFieldCannotCarryAreFaults) {
    struct Case {
        const char* name;
        int width;
        Picture picture;
        std::initializer_list<TextOp> ops;
        FieldValue value;
        std::string message;
    };
    // Messages show the value after control characters became blanks and the outer blanks were
    // dropped: 1, \x01, 2 is quoted as "1 2", and "  x     " as "x". Digits that do not fit are
    // refused, not cut as a text would be: 100,00 is 10000 cents, five digits for a width of 4.
    const Case cases[] = {
        {"a quote and dashes in an account", 12, N, {}, "12'3--", "O campo f aceita só dígitos: \"12'3--\"!"},
        {"a control character in a number", 5, N, {}, "1\x01" "2", "O campo f aceita só dígitos: \"1 2\"!"},
        {"a negative number", 5, N, {}, std::int64_t{-5}, "O campo f aceita só dígitos: \"-5\"!"},
        {"more digits than the width", 3, N, {}, "12345", "O campo f tem mais de 3 dígitos: 12345!"},
        {"a negative amount", 14, Amount, {}, Money::parse("-5").value(), "O campo f não aceita valor negativo (-5,00)!"},
        {"an amount past the width", 4, Amount, {}, Money::parse("100").value(),
         "O campo f não comporta o valor 100,00 (4 dígitos)!"},
        {"blanks for a date", 8, N, {}, "  x     ", "O campo f aceita só dígitos: \"x\"!"},
    };
    for (const Case& c : cases) {
        // No collector is alive at this point, so the write has to throw. The collector below must
        // stay after this block, or the fault would be collected and the case reported as written.
        try {
            one(c.width, c.picture, c.ops, c.value);
            ADD_FAILURE() << c.name << ": written";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.name;
        }
        // The collector is not passed to anything: its being alive is what turns the throw into a
        // collected fault. It ends with each turn of the loop, so the next case starts by throwing
        // again.
        FieldFaultCollector faults;
        // Zeros of the full width keep the line at its length, so the fields after a faulty one
        // would stay in their places.
        EXPECT_EQ(one(c.width, c.picture, c.ops, c.value), std::string(static_cast<std::size_t>(c.width), '0')) << c.name;
        ASSERT_EQ(faults.faults().size(), 1u) << c.name;
        EXPECT_EQ(faults.faults()[0].message, c.message) << c.name;
    }
}

// A date field (its name begins with "data", eight digits) holds zeros or a real date, in either order.
TEST(RecordPictures, DateFieldsHoldDates) {
    // The field's name and width are part of the test, since they are what makes the date rule
    // apply; a shorter name such as f would be checked for digits only.
    auto data = [](const char* value) {
        R r{"r", 1, 8, {F(1, 8, "data_vencimento", N, [value](const Ctx&) { return FieldValue(value); })}};
        return r.write(Ctx{});
    };
    EXPECT_EQ(data("20250314"), "20250314");
    EXPECT_EQ(data("14032025"), "14032025");
    EXPECT_EQ(data(""), "00000000");
    EXPECT_EQ(data("00000000"), "00000000");
    // Each of these fails in both orders. 20251345 has month 13 read year first and month 25 read
    // day first; 31022025 is 31 February day first and month 20 year first.
    for (const char* bad : {"20251345", "31022025", "99999999"})
        EXPECT_THROW(data(bad), Error) << bad;
}

// The picture and the type of the value must agree even when the digits would fit: "12" is no
// amount, and a Money is refused by N, where it would be unclear whether cents were meant.
TEST(RecordPictures, AmountAndTextAreNotMixedUp) {
    EXPECT_THROW(one(5, Amount, {}, "12"), Error);
    EXPECT_THROW(one(5, N, {}, Money::fromInteger(1)), Error);
}

// For these helpers the width is a minimum. A longer value comes back whole, so a caller that
// needs an exact width has to cut or refuse it itself. The é is two bytes in UTF-8 but one
// character, hence two blanks after it.
TEST(RecordPictures, FillsNeverCut) {
    EXPECT_EQ(CompletaZeros("7", 3), "007");
    EXPECT_EQ(CompletaZeros("1234", 3), "1234");
    EXPECT_EQ(CompletaEspacos("é", 3), "é  ");
    EXPECT_EQ(CompletaEspacos("abcd", 3), "abcd");
    EXPECT_EQ(CompletaZeros("", 0), "");
}

TEST(RecordWriter, AnOverLongTextIsCutAndExplainMarksALineOfAnotherLength) {
    R r{"r", 1, 10, {
        F(1, 1, "kind", N, "1"),
        F(2, 5, "name", X, text()),
        F(6, 10, "amount", Amount, [](const Ctx& c) { return FieldValue(c.amount); }),
    }};
    EXPECT_EQ(r.write(Ctx{"ab", Money::fromCents(123)}), "1ab  00123");
    // The name is cut to abcd, so the amount still starts at position 6.
    EXPECT_EQ(r.write(Ctx{"abcdef", Money::fromCents(123)}), "1abcd00123");
    const std::string longer = "1abcdef00123";  // as a file written by hand may hold it
    // Fields are cut by position from the shape: 1, then abcd, then ef001. The last two characters
    // belong to no field, so only the text form's length message tells of them.
    const auto fields = explain(longer, r.shape());
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[2].text, "ef001");  // the shift is visible where the amount should be
    EXPECT_NE(explainText(longer, r.shape()).find("the line has 12 characters"), std::string::npos);
}

TEST(RecordExplain, NamesWhatAFieldShouldHoldWhereTheLineDiffers) {
    R r{"r", 1, 10, {
        F(1, 1, "kind", N, "1"),
        F(2, 5, "name", X, text()),
        F(6, 8, "amount", Amount, [](const Ctx& c) { return FieldValue(c.amount); }),
        F(9, 10, Blanks),
    }};
    struct Case { const char* line; std::vector<std::string> expected; };
    // One expectation for each field, empty where the field is sound. A constant is expected
    // literally, in quotes, while a field fed from the context can be held only to its picture. In
    // the last line, seven characters long, the amount gets two of its three positions and the
    // blanks none.
    const Case cases[] = {
        {"1ab  123  ", {"", "", "", ""}},
        {"2ab  123  ", {"\"1\"", "", "", ""}},
        {"1ab  1 3  ", {"", "", "digits only", ""}},
        {"1a\rb 123  ", {"", "no control characters", "", ""}},
        {"1ab  123x ", {"", "", "", "blanks"}},
        {"1ab  12", {"", "", "3 characters", "2 characters"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> expected;
        for (const ExplainedField& f : explain(c.line, r.shape())) expected.push_back(f.expected);
        EXPECT_EQ(expected, c.expected) << c.line;
    }
    EXPECT_NE(explainText("1ab  1 3  ", r.shape()).find("[1 3]  <- expected digits only\n"), std::string::npos);
}

TEST(RecordWriter, BlocksPickTheirVariantForWritingAndForExplaining) {
    // The variants are declared in the positions of the enclosing record, 2 to 4, not from 1, and
    // each must fill that whole span. The rule returns an index into the list of variants; any key
    // other than L gives the first.
    static const Block<Ctx> block{
        {R{"digits", 2, 4, {F(2, 4, "number", N, text())}},
         R{"letters", 2, 4, {F(2, 3, "code", X, text()), F(4, 4, Blanks)}}},
        {1},  // the kind, as written, is the key
        [](const BlockKeys& k) -> std::size_t { return k[0] == "L" ? 1 : 0; }};
    R r{"r", 1, 5, {
        F(1, 1, "kind", X, [](const Ctx& c) { return FieldValue(c.variant ? "L" : "D"); }),
        F(2, 4, "body", block),
        F(5, 5, "end", X, "."),
    }};
    EXPECT_EQ(r.write(Ctx{"7", {}, 0}), "D007.");
    EXPECT_EQ(r.write(Ctx{"ab", {}, 1}), "Lab .");

    // There is no context here, so the variant comes from the kind character in the line itself.
    // The chosen variant's fields take the block's place in the result: one field for D, two for
    // L, which is why the counts are 3 and 4.
    const auto digitsLine = explain("D007.", r.shape());
    ASSERT_EQ(digitsLine.size(), 3u);
    EXPECT_EQ(digitsLine[1].name, "number");
    EXPECT_EQ(digitsLine[1].text, "007");
    const auto lettersLine = explain("Lab .", r.shape());
    ASSERT_EQ(lettersLine.size(), 4u);
    EXPECT_EQ(lettersLine[1].name, "code");
    EXPECT_EQ(lettersLine[1].picture, "X");
    EXPECT_EQ(lettersLine[2].name, "brancos");

    EXPECT_TRUE(checkCoverage(r.shape()).empty());
}

// The check pass reads texts without formatting them: it must find exactly the faults writing finds, with a
// block's variant picked by its formatted key (a folded, trimmed text) as the writer picks it.
TEST(RecordWriter, CheckingFindsTheFaultsWritingFinds) {
    // The rule compares with AB, which the raw value " ab" equals only after trimming and
    // upper-casing. A check that handed the rule the raw text would pick the number variant and
    // report other faults than the writer.
    static const Block<Ctx> block{
        {R{"number", 3, 6, {F(3, 6, "numero", N, text())}}, R{"name", 3, 6, {F(3, 6, "nome", X, text())}}},
        {1},
        [](const BlockKeys& k) -> std::size_t { return k[0] == "AB" ? 1 : 0; }};
    const R r{"r", 1, 9, {
        // Trimmed and upper-cased before the rule sees it: " ab" picks the name variant.
        F(1, 2, "kind", X, {trimmed, upper}, [](const Ctx& c) { return FieldValue(c.variant ? " ab" : "x"); }),
        F(3, 6, "body", block),
        F(7, 7, "fixo", N, "7"),
        F(8, 9, "letra", N, "1A"),  // a constant that cannot be written
    }};
    // Each call has its own collector, so the faults of the two passes cannot mix. Field and
    // message are both kept, and the lists are compared in order, so a fault reported under
    // another field or in another sequence also fails.
    auto faults = [&r](const Ctx& c, bool checking) {
        FieldFaultCollector collector;
        std::string line;
        if (checking) r.check(c, line);
        else r.append(c, line);
        std::vector<std::string> out;
        for (const FieldFault& f : collector.faults()) out.push_back(f.field + ": " + f.message);
        return out;
    };
    const Ctx cases[] = {
        {"12", {}, 0},        // sound number; only the constant faults
        {"1a", {}, 0},        // letters in the number variant
        {"a\nb", {}, 1},      // a line break in the name variant
        {"a\nb", {}, 0},      // the same text in the number variant
        {"12345", {}, 0},     // too long for the number
        {"12345678", {}, 1},  // too long for the name: cut, no fault
    };
    for (const Ctx& c : cases) {
        const auto written = faults(c, false);
        EXPECT_EQ(faults(c, true), written) << c.text << " / variant " << c.variant;
        // The constant 1A faults in every case, so an empty list would mean that collecting itself
        // had stopped working and that the comparison above proved nothing.
        EXPECT_FALSE(written.empty()) << c.text;
    }
    // One fault is the constant's, the other the line break in the name. With no collector alive,
    // an X field simply writes such a character as a blank, as the picture cases above show.
    EXPECT_EQ(faults({"a\nb", {}, 1}, false).size(), 2u);
    // An amount where a text goes is a fault of the declaration, thrown either way.
    const R amountAsText{"r", 1, 3, {F(1, 3, "f", X, [](const Ctx&) { return FieldValue(Money::fromInteger(1)); })}};
    std::string line;
    EXPECT_THROW(amountAsText.check(Ctx{}, line), Error);
    EXPECT_THROW(amountAsText.append(Ctx{}, line), Error);
}

TEST(RecordCoverage, FindsGapsOverlapsAndMisfitVariants) {
    // Position 4 is left out here. The next three shapes cover position 5 twice, leave out
    // position 10, and run on to position 11 of a record that ends at 10.
    RecordShape gap{"gap", 1, 10, {{"a", 1, 3}, {"b", 5, 10}}};
    RecordShape overlap{"overlap", 1, 10, {{"a", 1, 5}, {"b", 5, 10}}};
    RecordShape shortOne{"short", 1, 10, {{"a", 1, 9}}};
    RecordShape longOne{"long", 1, 10, {{"a", 1, 11}}};
    RecordShape good{"good", 1, 10, {{"a", 1, 4}, {"b", 5, 10}}};
    FieldShape block{"block", 5, 10};
    block.variants.push_back(RecordShape{"v1", 5, 10, {{"x", 5, 10}}});
    // This variant stops at 8, leaving 9 and 10 of the block uncovered; the two missing positions
    // make a single fault.
    block.variants.push_back(RecordShape{"v2", 5, 10, {{"x", 5, 8}}});
    // The outer fields fit exactly, 1-4 and then the block at 5-10, so the one fault expected can
    // come only from inside a variant, and it has to name v2 for the reader to find it.
    RecordShape badVariant{"variant", 1, 10, {{"a", 1, 4}, block}};

    EXPECT_EQ(checkCoverage(gap).size(), 1u);
    EXPECT_EQ(checkCoverage(overlap).size(), 1u);
    EXPECT_EQ(checkCoverage(shortOne).size(), 1u);
    EXPECT_EQ(checkCoverage(longOne).size(), 1u);
    EXPECT_TRUE(checkCoverage(good).empty());
    const auto faults = checkCoverage(badVariant);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("v2"), std::string::npos);
}

}  // namespace
}  // namespace darvo::fin
