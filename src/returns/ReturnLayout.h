#pragma once
// What a return layout reads: each record is a declared table of fields (positions, width, conversion), and one
// line reader cuts and converts them. The same tables explain a line field by field. No Qt, no database here.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/Posicoes.h"
#include "platform/errors.h"
#include "platform/values/datetime.h"
#include "platform/values/money.h"

namespace darvo::retorno {

// How the text of a field becomes a value.
enum class FieldKind : std::uint8_t {
    Text,         // trimmed text
    Code,         // a marker or code compared as text (record type, segment, occurrence code)
    Number,       // a whole number; empty is Null
    Amount,       // digits with two implied decimals
    AmountOrZero, // the same; empty or anything but digits reads as 0
    AmountWhole,  // integer part of an amount whose cents stand in the next field
    AmountCents,  // the cents of that amount
    DateYMD,      // AAAAMMDD
    DateDMY,      // DDMMAAAA
    DateDMY6,     // DDMMAA
    DateYMD6,     // AAMMDD
};

// One field of a record: 1-based positions, both ends included.
struct Field {
    constexpr Field(std::string_view name_, int from_, int to_, FieldKind kind_)
        : name(name_), from(from_), to(to_), kind(kind_) {}
    // At positions the remittance of the same layout declares.
    constexpr Field(std::string_view name_, fin::Posicoes at, FieldKind kind_) : Field(name_, at.from, at.to, kind_) {}

    std::string_view name;  // the column it fills, or what it is
    int from;
    int to;
    FieldKind kind;
    constexpr int width() const { return to - from + 1; }
};

// One record of a layout: a name and its fields, in position order.
struct RecordLayout {
    std::string_view name;
    int length;  // positions of a complete record
    std::span<const Field> fields;
};

// A line of a return file that cannot be converted. The message names the file, the line and the positions.
class ConversionError : public Error {
public:
    using Error::Error;
};

// "posição 68" or "posições 266-273".
std::string positionsText(const Field& field);

// Blanks and control characters around a text are not part of a field.
std::string_view trimField(std::string_view text);

// One line of a return file (single-byte Windows-1252 text, line end removed) with where it came from.
// Cutting never reads past the line: a short line yields the part of a field that exists, possibly empty.
class ReturnLine {
public:
    ReturnLine(std::string_view bytes, std::string_view file, std::int64_t number)
        : bytes_(bytes), file_(file), number_(number) {}

    std::string_view bytes() const { return bytes_; }
    std::string_view file() const { return file_; }
    std::int64_t number() const { return number_; }

    // The field's bytes as they stand (may be shorter than its width), and trimmed.
    std::string_view raw(const Field& field) const;
    std::string_view cut(const Field& field) const { return trimField(raw(field)); }
    // Trimmed and decoded to UTF-8.
    std::string text(const Field& field) const;
    // True when the trimmed field is exactly `code`.
    bool is(const Field& field, std::string_view code) const { return cut(field) == code; }

    // A whole number; Null when empty; anything but digits (or more than 18 of them) is a conversion error.
    std::optional<std::int64_t> number(const Field& field) const;
    // A number used to find an item: the trimmed field when it is all digits, else nothing (no match).
    std::optional<std::int64_t> lookupNumber(const Field& field) const;
    // A single digit read as an integer (the return kind of a header); anything else is a conversion error.
    int digit(const Field& field) const;

    // Digits with two implied decimals; empty or anything but digits is a conversion error (0 for AmountOrZero).
    Money amount(const Field& field) const;
    // An amount written as integer part and cents in two fields, joined with the decimal separator.
    Money amount(const Field& whole, const Field& cents) const;

    // The due date: empty when all zeros, and empty when it is not a valid date.
    std::optional<Date> dueDate(const Field& field) const;
    // The effective date: empty when all zeros (and, when blanksAsZero, when blank); a conversion error when it
    // is not a valid date.
    std::optional<Date> effectiveDate(const Field& field, bool blanksAsZero = false) const;
    // True when the field is all zeros (or blank, when blanksAsZero): the line carries no date.
    bool isZeroDate(const Field& field, bool blanksAsZero = false) const;

    // Throws the conversion error for this line and field.
    [[noreturn]] void fail(const Field& field, std::string_view what) const;

private:
    std::optional<Date> parseDate(const Field& field) const;

    std::string_view bytes_;
    std::string_view file_;
    std::int64_t number_;
};

// One field of a line explained: positions, name, the bytes as they stand and the value read from them.
struct ExplainedField {
    const Field* field;
    std::string raw;    // UTF-8, as cut (not trimmed)
    std::string value;  // the converted value, "(vazio)", or the conversion failure
    bool failed = false;
};

std::vector<ExplainedField> explain(const RecordLayout& record, const ReturnLine& line);
// A plain-text table: one field a line, "from-to  name  [raw]  value".
std::string explainText(const RecordLayout& record, const ReturnLine& line);

}  // namespace darvo::retorno
