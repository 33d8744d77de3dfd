/*
 * Cuts fields out of a fixed-position line and converts them to numbers, amounts and dates, then
 * uses the same conversions to explain a record field by field. Positions are 1-based and
 * inclusive, and a line may be shorter than its layout. Depending on the method or the field's
 * kind, unreadable content either comes back empty or as a default value, or throws a
 * ConversionError naming file, line, positions and field. The explanation catches that error per
 * field and prints it in place of the value.
 */
#include "returns/ReturnLayout.h"

#include <algorithm>
#include <cstdint>

#include "platform/text/cp1252.h"
#include "platform/text/utf8.h"

namespace darvo::retorno {
namespace {

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits only, at most 18 of them after the leading zeros (fits in 64 bits).
std::optional<std::int64_t> digitsValue(std::string_view text) {
    if (!allDigits(text)) return std::nullopt;
    // For all zeros the search finds nothing and returns npos; the min turns that into the whole
    // length, so "000" becomes empty text and the value 0. "00123" becomes "123".
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size()));
    if (text.size() > 18) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) value = value * 10 + (c - '0');
    return value;
}

std::string quoted(std::string_view bytes) { return "\"" + cp1252::toUtf8(bytes) + "\""; }

}  // namespace

std::string positionsText(const Field& field) {
    if (field.from == field.to) return "posição " + std::to_string(field.from);
    return "posições " + std::to_string(field.from) + "-" + std::to_string(field.to);
}

std::string_view trimField(std::string_view text) {
    // The cast matters where char is signed: accented cp1252 letters would be negative there and
    // would be trimmed as blanks.
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view ReturnLine::raw(const Field& field) const {
    auto from = static_cast<std::size_t>(field.from - 1);
    // A field that starts past the line's end is empty, and one that starts inside it is clipped:
    // from position 11 of a 15-byte line at most five bytes come back.
    if (field.from < 1 || from >= bytes_.size()) return {};
    return bytes_.substr(from, static_cast<std::size_t>(field.width()));
}

std::string ReturnLine::text(const Field& field) const { return cp1252::toUtf8(cut(field)); }

void ReturnLine::fail(const Field& field, std::string_view what) const {
    throw ConversionError("Arquivo \"" + std::string(file_) + "\", linha " + std::to_string(number_) + ", " +
                          positionsText(field) + " (" + std::string(field.name) + "): " + quoted(cut(field)) + " " +
                          std::string(what) + ".");
}

// Empty content is no value, while content that is present but unreadable ends in an error.
std::optional<std::int64_t> ReturnLine::number(const Field& field) const {
    std::string_view text = cut(field);
    if (text.empty()) return std::nullopt;
    auto value = digitsValue(text);
    if (!value) fail(field, "não é um número válido");
    return value;
}

// Unlike number, this does not throw: unreadable content gives the same empty result as a blank
// field.
std::optional<std::int64_t> ReturnLine::lookupNumber(const Field& field) const { return digitsValue(cut(field)); }

int ReturnLine::digit(const Field& field) const {
    std::string_view text = cut(field);
    if (text.size() != 1 || text[0] < '0' || text[0] > '9') fail(field, "não é um dígito");
    return text[0] - '0';
}

Money ReturnLine::amount(const Field& field) const {
    auto cents = digitsValue(cut(field));
    // The bound is 92233720368547758 cents, so some values that digitsValue accepts with 17 or 18
    // digits are still refused here.
    const bool valido = cents && *cents <= INT64_MAX / 100;
    // An AmountOrZero field that is blank or unreadable gives a default Money; with other kinds,
    // blanks fail too.
    if (!valido && field.kind == FieldKind::AmountOrZero) return Money();
    if (!valido) fail(field, "não é um valor válido");
    // The field holds cents with no separator: "0000012345" is 12345 cents, or 123,45.
    return Money::fromCents(*cents);
}

Money ReturnLine::amount(const Field& whole, const Field& cents) const {
    std::string_view wholeText = cut(whole), centsText = cut(cents);
    // Joined as "whole,cents": either part may be empty, not both, and each holds digits only.
    if (wholeText.empty() && centsText.empty()) fail(whole, "não é um valor válido");
    // Each part is checked by itself so that the error points at the positions at fault. "150" and
    // "75" are then parsed as "150,75".
    if (!wholeText.empty() && (!allDigits(wholeText) || wholeText.size() > 14)) fail(whole, "não é um valor válido");
    if (!centsText.empty() && (!allDigits(centsText) || centsText.size() > 4)) fail(cents, "não é um valor válido");
    auto value = Money::parse(std::string(wholeText) + "," + std::string(centsText));
    if (!value) fail(whole, "não é um valor válido");
    return *value;
}

bool ReturnLine::isZeroDate(const Field& field, bool blanksAsZero) const {
    std::string_view text = cut(field);
    if (text.empty()) return blanksAsZero;
    // The zeros must fill the whole field: in an eight-position date "00000000" means no date, but
    // "0000" does not, and effectiveDate then rejects it.
    return text.size() == static_cast<std::size_t>(field.width()) &&
           std::all_of(text.begin(), text.end(), [](char c) { return c == '0'; });
}

std::optional<Date> ReturnLine::parseDate(const Field& field) const {
    // Every position of the field is a digit: a date cut short by the line's end is no date.
    std::string_view r = raw(field);
    // Uses the raw bytes, so a blank inside the field also rules the date out. This check is also
    // what lets the lambda below dereference digitsValue.
    if (r.size() != static_cast<std::size_t>(field.width()) || !allDigits(r)) return std::nullopt;
    auto number = [r](std::size_t at, std::size_t count) { return *digitsValue(r.substr(at, count)); };
    std::int64_t y, m, d;
    switch (field.kind) {
        // The offsets need eight positions for these two kinds and six for the short ones. As
        // DateDMY, "05032024" gives day 5, month 3, year 2024.
        case FieldKind::DateYMD: y = number(0, 4), m = number(4, 2), d = number(6, 2); break;
        case FieldKind::DateDMY: d = number(0, 2), m = number(2, 2), y = number(4, 4); break;
        // Six-digit dates are of this century.
        case FieldKind::DateDMY6: d = number(0, 2), m = number(2, 2), y = 2000 + number(4, 2); break;
        case FieldKind::DateYMD6: y = 2000 + number(0, 2), m = number(2, 2), d = number(4, 2); break;
        default: return std::nullopt;
    }
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
    Date date{std::chrono::year{static_cast<int>(y)}, std::chrono::month{static_cast<unsigned>(m)},
              std::chrono::day{static_cast<unsigned>(d)}};
    // Catches days that pass the range check but are not in that month, such as 31 April.
    if (!date.ok()) return std::nullopt;
    return date;
}

// A malformed due date is dropped silently, so "31022024" in a DateDMY field gives no date here,
// while effectiveDate throws on it.
std::optional<Date> ReturnLine::dueDate(const Field& field) const {
    if (isZeroDate(field)) return std::nullopt;
    return parseDate(field);
}

std::optional<Date> ReturnLine::effectiveDate(const Field& field, bool blanksAsZero) const {
    if (isZeroDate(field, blanksAsZero)) return std::nullopt;
    auto date = parseDate(field);
    if (!date) fail(field, "não é uma data válida");
    return date;
}

// The result points into record.fields, so the record must outlive it.
std::vector<ExplainedField> explain(const RecordLayout& record, const ReturnLine& line) {
    std::vector<ExplainedField> out;
    out.reserve(record.fields.size());
    // Walked by index because a whole-amount field needs to see its successor.
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
        const Field& f = record.fields[i];
        ExplainedField e{&f, cp1252::toUtf8(line.raw(f)), {}, false};
        // The try covers one field, so a bad one is marked as failed and the rest are still
        // explained.
        try {
            switch (f.kind) {
                case FieldKind::Text:
                case FieldKind::Code: e.value = quoted(line.cut(f)); break;
                case FieldKind::Number: {
                    auto n = line.number(f);
                    e.value = n ? std::to_string(*n) : "(vazio)";
                    break;
                }
                case FieldKind::Amount:
                case FieldKind::AmountOrZero: e.value = line.amount(f).toString(); break;
                case FieldKind::AmountWhole:
                    // The two halves are paired only by being neighbours, so in a layout the cents
                    // field must come right after the whole part. Without one, the field is read
                    // as an amount in cents.
                    if (i + 1 < record.fields.size() && record.fields[i + 1].kind == FieldKind::AmountCents)
                        e.value = line.amount(f, record.fields[i + 1]).toString();
                    else
                        e.value = line.amount(f).toString();
                    break;
                case FieldKind::AmountCents: e.value = "(centavos do campo anterior)"; break;
                case FieldKind::DateYMD:
                case FieldKind::DateDMY:
                case FieldKind::DateDMY6:
                case FieldKind::DateYMD6: {
                    if (line.isZeroDate(f)) {
                        e.value = "(zeros: sem data)";
                    } else if (auto d = line.effectiveDate(f)) {
                        e.value = shortDate(*d);
                    }
                    break;
                }
            }
        } catch (const ConversionError& error) {
            e.value = error.what();
            e.failed = true;
        }
        out.push_back(std::move(e));
    }
    return out;
}

std::string explainText(const RecordLayout& record, const ReturnLine& line) {
    std::string out = std::string(record.name) + " (linha " + std::to_string(line.number()) + ", " +
                      std::to_string(line.bytes().size()) + " de " + std::to_string(record.length) + " posições)\n";
    for (const ExplainedField& e : explain(record, line)) {
        std::string range = std::to_string(e.field->from);
        if (e.field->to != e.field->from) range += "-" + std::to_string(e.field->to);
        range.resize(std::max<std::size_t>(range.size(), 8), ' ');
        std::string name(e.field->name);
        // Padding counts characters, not UTF-8 bytes, so accented names stay aligned. A
        // 10-character name gets 22 spaces; one of 31 still gets 2.
        name.append(std::max<std::size_t>(utf8::length(name) + 2, 32) - utf8::length(name), ' ');
        out += range + name + "[" + e.raw + "]  " + (e.failed ? "ERRO: " : "") + e.value + "\n";
    }
    return out;
}

}  // namespace darvo::retorno
