/*
 * Turns values into the fixed-width fields of bank records, and reads written files back against
 * the same record shapes. On the way out, appendField applies a field's text operations, tests the
 * result against its picture and appends it; a value that does not fit throws, or is noted when a
 * FieldFaultCollector is alive on the thread. On the way back, fileLines splits the bytes, each
 * line is matched to a record, and explain cuts it into named fields, on which checkFile,
 * explainFile and the recounts rest. Positions start at 1, include both ends and count characters,
 * not bytes.
 */
#include "remittance/RecordLayout.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>

#include "frame/Rotinas.h"
#include "platform/errors.h"
#include "platform/text/documents.h"
#include "platform/text/cp1252.h"
#include "platform/text/number_format.h"
#include "platform/text/utf8.h"

namespace darvo::fin {
namespace {

// Characters, not bytes: "Ração" counts 5, although UTF-8 stores it in 7 bytes. Plain ASCII skips
// the decoding, since both counts agree there.
std::size_t charCount(std::string_view s) { return utf8::isAscii(s) ? s.size() : utf8::length(s); }

std::string firstChars(std::string_view s, int n) {
    if (n <= 0) return {};
    if (utf8::isAscii(s)) return std::string(s.substr(0, static_cast<std::size_t>(n)));
    return utf8::substr(s, 0, static_cast<std::size_t>(n));
}

// The file pictures upper-case a to z only: accented letters keep their case (they are folded afterwards,
// if at all, which is why "Ração" comes out "RAcaO").
void upperAsciiInPlace(std::string& s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

// Applies one operation in place. appendField runs a field's operations in their declared order,
// each on the result of the one before, so the order matters: on "A-123", First 3 then Alnum gives
// "A1", while Alnum then First 3 gives "A12".
void applyOp(std::string& text, const TextOp& op) {
    switch (op.kind) {
    case TextOp::First:
        if (charCount(text) > static_cast<std::size_t>(std::max(op.n, 0))) {
            if (utf8::isAscii(text)) text.resize(static_cast<std::size_t>(std::max(op.n, 0)));
            else text = firstChars(text, op.n);
        }
        break;
    case TextOp::Upper: upperAsciiInPlace(text); break;
    case TextOp::Fold: RemoveAcentosNoTexto(text); break;
    case TextOp::Digits: ApenasDigitosNoTexto(text); break;
    case TextOp::Digits15: text = NumeroZeros15(text); break;
    case TextOp::Digits8: text = NumeroZeros8(text); break;
    case TextOp::Number14: {
        if (std::optional<std::string> alfa = alphanumericCnpj(text)) {
            text = std::move(*alfa);
            break;
        }
        const std::string quinze = NumeroZeros15(text);
        // Keeps 14 characters of the 15-digit form by leaving out its first one. The start is
        // capped at the size because substr throws when it begins past the end.
        text = quinze.substr(std::min<std::size_t>(1, quinze.size()), 14);
        break;
    }
    case TextOp::Trim: {
        const std::string_view aparado = TiraEspacosView(text);
        if (aparado.size() != text.size()) text = std::string(aparado);
        break;
    }
    case TextOp::Alnum:
        // The bytes of accented letters fail all three ranges and are dropped: "São 1" becomes
        // "So1".
        std::erase_if(text, [](char ch) {
            return !((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'));
        });
        break;
    case TextOp::Char:
        // op.n counts from 1; zero or less gives an empty text.
        text = op.n >= 1 ? utf8::substr(text, static_cast<std::size_t>(op.n - 1), 1) : std::string();
        break;
    case TextOp::Cnpj:
        // Here op.n selects a form rather than a length when the text is no alphanumeric CNPJ: 15
        // asks for NumeroZeros15, any other value for the digits alone.
        if (std::optional<std::string> alfa = alphanumericCnpj(text)) text = std::move(*alfa);
        else text = op.n == 15 ? NumeroZeros15(text) : ApenasDigitos(text);
        break;
    }
}

// The innermost live collector of this thread, or null when there is none. Its presence is what
// turns a thrown error into a noted fault.
thread_local FieldFaultCollector* tCollector = nullptr;

// A byte below 0x20 or 0x7F would end a record early or be read as one by the bank: a blank takes its place.
// Returns whether a line break was among them.
bool blankControls(std::string& text) {
    bool quebra = false;
    for (char& c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            quebra = quebra || c == '\r' || c == '\n';
            c = ' ';
        }
    }
    return quebra;
}

bool hasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

int number(std::string_view s) {
    int n = 0;
    for (char c : s) n = n * 10 + (c - '0');
    return n;
}

// ok() knows month lengths and leap years, so 29 February passes only in a leap year; the test on
// y refuses year 0, which the calendar type accepts.
bool validDate(int y, int m, int d) {
    return y > 0 && std::chrono::year_month_day(std::chrono::year(y), std::chrono::month(static_cast<unsigned>(m)),
                                                std::chrono::day(static_cast<unsigned>(d)))
                        .ok();
}

// Eight digits of a date field: zeros (no date), or a real date as YYYYMMDD or DDMMYYYY.
bool dateDigits(std::string_view s) {
    if (s.find_first_not_of('0') == std::string_view::npos) return true;
    // "20240131" is real in the first order; "31012024" has month 20 there and passes in the
    // second, as 31 January 2024.
    return validDate(number(s.substr(0, 4)), number(s.substr(4, 2)), number(s.substr(6, 2))) ||
           validDate(number(s.substr(4, 4)), number(s.substr(2, 2)), number(s.substr(0, 2)));
}

// The value as a log row may show it: no control characters, not too long.
std::string shown(std::string text) {
    blankControls(text);
    return charCount(text) > 40 ? firstChars(text, 40) + "..." : text;
}

// A field the value cannot fill: collected in the check pass, an error while writing. Zeros keep the line's shape.
void fault(std::string& line, std::string_view name, int width, std::string message) {
    // Without a collector the throw leaves the line as it was, so the zeros below are appended
    // only when faults are being collected.
    if (!tCollector) throw Error(message);
    tCollector->add({std::string(name), std::move(message)});
    line.append(static_cast<std::size_t>(std::max(width, 0)), '0');
}

// Dereferences tCollector without a test: callers make sure a collector is there.
void lineBreakFault(std::string_view name) {
    tCollector->add({std::string(name), "O campo " + std::string(name) + " contém quebra de linha!"});
}

const char* pictureName(Picture p) {
    switch (p) {
    case Picture::N: return "N";
    case Picture::X: return "X";
    case Picture::Amount: return "amount";
    case Picture::Blanks: return "blanks";
    case Picture::Unfilled: return "unfilled";
    }
    return "?";
}

// Walks the fields in order, with next as the first position not yet covered. Fields 1-3 and 5-8
// leave next at 4 when the second is reached, so a gap from 4 is reported; a second field starting
// at 3 would be an overlap. Variants must span exactly their block's positions and are checked by
// recursion, with the path in where leading their messages.
void checkRange(const RecordShape& r, const std::string& where, std::vector<std::string>& faults) {
    const std::string at = where.empty() ? r.name : where + " / " + r.name;
    if (r.to < r.from) faults.push_back(at + ": empty range " + std::to_string(r.from) + "-" + std::to_string(r.to));
    int next = r.from;
    for (const FieldShape& f : r.fields) {
        const std::string fname = at + " / " + f.name + " (" + std::to_string(f.from) + "-" + std::to_string(f.to) + ")";
        if (f.to < f.from) faults.push_back(fname + ": ends before it starts");
        if (f.from < next) faults.push_back(fname + ": overlaps the field before it (next free position " +
                                            std::to_string(next) + ")");
        else if (f.from > next) faults.push_back(fname + ": gap from position " + std::to_string(next));
        if (f.picture == Picture::Amount && !f.ops.empty() && f.variants.empty())
            faults.push_back(fname + ": an amount takes no text operations");
        for (const RecordShape& v : f.variants) {
            if (v.from != f.from || v.to != f.to)
                faults.push_back(fname + ": variant " + v.name + " spans " + std::to_string(v.from) + "-" +
                                 std::to_string(v.to));
            checkRange(v, at, faults);
        }
        next = std::max(next, f.to + 1);
    }
    if (next <= r.to) faults.push_back(at + ": positions " + std::to_string(next) + "-" + std::to_string(r.to) +
                                       " not covered");
    if (next > r.to + 1) faults.push_back(at + ": fields run to position " + std::to_string(next - 1) +
                                          ", past the end " + std::to_string(r.to));
}

// What a field's text should have been, or empty when it fits: the constant as declared, digits in a numeric
// field (a CNPJ field also A-Z), nothing below a blank anywhere, and the field's whole width.
std::string expectation(const FieldShape& f, std::string_view text) {
    // A block that gets here had no variant chosen for the line, so there is no picture to test it
    // by.
    if (!f.variants.empty()) return {};
    if (utf8::length(text) != static_cast<std::size_t>(f.width()))
        return std::to_string(f.width()) + (f.width() == 1 ? " character" : " characters");
    if (f.picture == Picture::Blanks)
        return text.find_first_not_of(' ') == std::string_view::npos ? std::string() : "blanks";
    if (!f.constant.empty()) return text == f.constant ? std::string() : "\"" + f.constant + "\"";
    const bool numeric = f.picture == Picture::N || f.picture == Picture::Amount;
    const bool letters = lettersAllowed(f.ops);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (numeric && (c < '0' || c > '9') && !(letters && c >= 'A' && c <= 'Z'))
            return letters ? "digits or A-Z" : "digits only";
        if (c < 0x20 || c == 0x7F) return "no control characters";
    }
    return {};
}

// Flattens the record: a block gives way to the fields of the variant its rule picks for the line,
// at any depth. When there is no rule, or its index lies past the variants, the block is listed
// whole as one field.
void explainInto(std::string_view line, const RecordShape& record, std::vector<ExplainedField>& out) {
    for (const FieldShape& f : record.fields) {
        if (!f.variants.empty() && f.variantOfLine) {
            std::size_t v = f.variantOfLine(line);
            if (v < f.variants.size()) {
                explainInto(line, f.variants[v], out);
                continue;
            }
        }
        ExplainedField e;
        e.name = f.name;
        e.from = f.from;
        e.to = f.to;
        e.picture = f.variants.empty() ? describePicture(f.picture, f.ops) : "block";
        e.text = utf8::substr(line, static_cast<std::size_t>(f.from - 1), static_cast<std::size_t>(f.width()));
        e.expected = expectation(f, e.text);
        out.push_back(std::move(e));
    }
}

}  // namespace

// Collectors nest: each remembers the one it displaces and its destructor puts that one back, so
// they must end in the reverse order of their creation, on the same thread.
FieldFaultCollector::FieldFaultCollector() : previous_(tCollector) { tCollector = this; }
FieldFaultCollector::~FieldFaultCollector() { tCollector = previous_; }
// False means that nobody collects, and leaves the fault to the caller.
bool FieldFaultCollector::note(FieldFault fault) {
    if (!tCollector) return false;
    tCollector->add(std::move(fault));
    return true;
}
void FieldFaultCollector::add(FieldFault f) {
    // Compared by message alone, so the same fault met again, as when a field is written twice, is
    // kept once.
    for (const FieldFault& seen : faults_)
        if (seen.message == f.message) return;
    faults_.push_back(std::move(f));
}

// Fills but does not cut: "42" to 5 gives "00042", while "123456" to 5 stays whole.
std::string CompletaZeros(std::string_view texto, int tamanho) {
    std::string out;
    detail::appendFilled(out, texto, tamanho, Picture::N);
    return out;
}

std::string CompletaEspacos(std::string_view texto, int tamanho) {
    std::string out;
    detail::appendFilled(out, texto, tamanho, Picture::X);
    return out;
}

namespace detail {

std::function<std::size_t(std::string_view)> ruleOfLine(std::vector<std::pair<int, int>> keyPositions,
                                                        BlockRule choose) {
    return [keyPositions = std::move(keyPositions), choose](std::string_view line) -> std::size_t {
        // The cut texts live in this array until choose has returned, so a key may refer to them.
        // Key positions include both ends: {14, 14} cuts the one character at offset 13.
        std::array<std::string, BlockKeys::kMax> text;
        BlockKeys keys;
        for (std::size_t i = 0; i < keyPositions.size() && i < BlockKeys::kMax; ++i) {
            const auto [from, to] = keyPositions[i];
            text[i] = utf8::substr(line, static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
            keys.add(text[i]);
        }
        return choose(keys);
    };
}

void checkText(std::string_view name, const FieldValue& value) {
    // Thrown even while faults are collected: a value of the wrong kind points to the layout, not
    // to the item's data.
    if (value.isAmount())
        throw Error("Campo " + std::string(name) + ": um montante só se escreve em campo de montante.");
    if (tCollector && hasLineBreak(value.text())) lineBreakFault(name);
}

// Tells whether a constant can go to the line as it stands, without the tests of appendField.
// Eight-digit N fields named "data..." are refused because their digits must also form a date, and
// Amount and Blanks because they take no text. Only printable ASCII passes, so comparing the byte
// size with the width is exact.
bool constantFits(std::string_view name, int width, Picture picture, std::string_view constant) {
    if (constant.empty() || width <= 0 || constant.size() > static_cast<std::size_t>(width)) return false;
    if (picture == Picture::X || picture == Picture::Unfilled)
        return std::all_of(constant.begin(), constant.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
    if (picture != Picture::N || (width == 8 && name.starts_with("data"))) return false;
    return std::all_of(constant.begin(), constant.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The N and X fills, appended in place (the same rule as CompletaZeros and CompletaEspacos).
void appendFilled(std::string& line, std::string_view text, int width, Picture picture) {
    const std::size_t len = charCount(text);
    // Zero for Unfilled, for a width of zero or less and for text already at or over the width;
    // testing len first also keeps the unsigned subtraction from wrapping.
    const std::size_t pad = picture != Picture::Unfilled && width > 0 && len < static_cast<std::size_t>(width)
                                ? static_cast<std::size_t>(width) - len
                                : 0;
    if (picture == Picture::N) line.append(pad, '0');
    line.append(text);
    if (picture != Picture::N) line.append(pad, ' ');
}

// Appends one field. Blanks ignores the value, Amount takes only amounts, and the other pictures
// take only text; a value of the wrong kind throws even with a collector, while one that does not
// fit goes through fault. Text too long for X is cut to the width, but a number too long for N is
// refused, since cutting it would change its value.
void appendField(std::string& line, std::string_view name, int width, Picture picture,
                 const std::vector<TextOp>& ops, const FieldValue& value) {
    if (picture == Picture::Blanks) {
        line.append(static_cast<std::size_t>(std::max(width, 0)), ' ');
        return;
    }
    // The field's name goes into messages only: no copy of it on the way of a sound value.
    const auto campo = [name] { return std::string(name); };
    if (picture == Picture::Amount) {
        if (!value.isAmount())
            throw Error("Campo " + campo() + ": o valor de um campo de montante deve ser um montante.");
        // Written as whole cents without a separator: 1234.56 in a width of 10 becomes
        // "0000123456".
        const std::int64_t cents = value.amount().cents();
        char digits[24];
        const int size = static_cast<int>(
            std::to_chars(digits, digits + sizeof digits, static_cast<std::uint64_t>(cents < 0 ? -cents : cents)).ptr -
            digits);
        if (cents < 0)
            fault(line, name, width, "O campo " + campo() + " não aceita valor negativo (" + formatNumber(value.amount()) + ")!");
        else if (width > 0 && size > width)
            fault(line, name, width, "O campo " + campo() + " não comporta o valor " + formatNumber(value.amount()) + " (" +
                                         std::to_string(width) + " dígitos)!");
        else
            appendFilled(line, std::string_view(digits, static_cast<std::size_t>(size)), width, Picture::N);
        return;
    }
    if (value.isAmount())
        throw Error("Campo " + campo() + ": um montante só se escreve em campo de montante.");
    // The value's text is worked on in a buffer kept from one field to the next: no allocation per field.
    thread_local std::string buffer;
    // n below is a view into this buffer. The date test may still call CompletaZeros, which goes
    // through appendFilled and does not touch it.
    std::string& text = buffer;
    // In the condition that follows, blankControls stands first so that it runs with or without a
    // collector. It also comes before the operations, which could otherwise drop a line break
    // before it is noted.
    text.assign(value.text());
    // A line break inside a value is how a record is forged into a bank file: written as blanks, and the check
    // pass refuses the item so the data gets mended.
    if (blankControls(text) && tCollector) lineBreakFault(name);
    for (const TextOp& op : ops) applyOp(text, op);
    // Folding after the fill gives the same text as before it: it maps each character to one, and a blank to a
    // blank; so "filled, then folded" is written as the operations followed by the fill.
    if (picture != Picture::N) {
        if (width >= 0 && charCount(text) > static_cast<std::size_t>(width)) text = firstChars(text, width);
        appendFilled(line, text, width, picture);
        return;
    }
    // A number: blanks around it are no part of it; anything else is.
    const std::string_view n = TiraEspacosView(text);
    const bool letras = lettersAllowed(ops);  // a CNPJ may be alphanumeric
    // Empty text passes these tests and is filled with zeros. "12A" is refused unless the
    // operations admit a CNPJ. A date is zero-filled before its test: "1012024" is read as
    // "01012024", 1 January 2024.
    if (!std::all_of(n.begin(), n.end(), [letras](char c) { return (c >= '0' && c <= '9') || (letras && c >= 'A' && c <= 'Z'); }))
        fault(line, name, width, "O campo " + campo() + " aceita só dígitos: \"" + shown(std::string(n)) + "\"!");
    else if (width >= 0 && n.size() > static_cast<std::size_t>(width))
        fault(line, name, width, "O campo " + campo() + " tem mais de " + std::to_string(width) + " dígitos: " + std::string(n) + "!");
    else if (width == 8 && name.starts_with("data") && !n.empty() && !dateDigits(CompletaZeros(n, 8)))
        fault(line, name, width, "O campo " + campo() + " não é uma data válida: " + std::string(n) + "!");
    else
        appendFilled(line, n, width, Picture::N);
}

}  // namespace detail

std::string describePicture(Picture picture, const std::vector<TextOp>& ops) {
    std::string s = pictureName(picture);
    for (const TextOp& op : ops) {
        switch (op.kind) {
        case TextOp::First: s += " first " + std::to_string(op.n); break;
        case TextOp::Upper: s += " upper"; break;
        case TextOp::Fold: s += " folded"; break;
        case TextOp::Digits: s += " digits"; break;
        case TextOp::Digits15: s += " digits15"; break;
        case TextOp::Digits8: s += " digits8"; break;
        case TextOp::Number14: s += " number14"; break;
        case TextOp::Trim: s += " trimmed"; break;
        case TextOp::Alnum: s += " alphanumerics"; break;
        case TextOp::Char: s += " char " + std::to_string(op.n); break;
        case TextOp::Cnpj: s += op.n == 15 ? " cnpj15" : " cnpj"; break;
        }
    }
    return s;
}

// Cnpj and Number14 let an alphanumeric CNPJ through, so a numeric field with either may hold A-Z.
// Writer and reader both ask here, which keeps a letter accepted on writing from being reported on
// reading.
bool lettersAllowed(const std::vector<TextOp>& ops) {
    return std::any_of(ops.begin(), ops.end(),
                       [](const TextOp& op) { return op.kind == TextOp::Cnpj || op.kind == TextOp::Number14; });
}

std::vector<std::string> checkCoverage(const RecordShape& record) {
    std::vector<std::string> faults;
    checkRange(record, "", faults);
    return faults;
}

bool holdsConstants(const RecordShape& record, std::string_view line, int upTo) {
    for (const FieldShape& f : record.fields) {
        // A constant that ends after upTo is not compared. A record with no constant left to
        // compare therefore matches every line.
        if (f.constant.empty() || f.to > upTo) continue;
        if (utf8::substr(line, static_cast<std::size_t>(f.from - 1), static_cast<std::size_t>(f.width())) != f.constant)
            return false;
    }
    return true;
}

// The first match wins, so a record with fewer constants must stand after those it would hide. The
// pointer goes into records, which must outlive its use.
const RecordShape* recordByConstants(const std::vector<RecordShape>& records, std::string_view line, int upTo) {
    for (const RecordShape& r : records)
        if (holdsConstants(r, line, upTo)) return &r;
    return nullptr;
}

std::vector<ExplainedField> explain(std::string_view line, const RecordShape& record) {
    std::vector<ExplainedField> out;
    explainInto(line, record, out);
    return out;
}

std::vector<std::string> pictureFaults(std::string_view line, const RecordShape& record) {
    std::vector<std::string> faults;
    for (const ExplainedField& f : explain(line, record))
        if (!f.expected.empty())
            faults.push_back("positions " + std::to_string(f.from) + "-" + std::to_string(f.to) + " (" + f.name +
                             "): [" + f.text + "], expected " + f.expected);
    return faults;
}

std::string explainText(std::string_view line, const RecordShape& record) {
    std::string out = record.name + " (" + std::to_string(record.width()) + ")";
    const std::size_t len = utf8::length(line);
    if (len != static_cast<std::size_t>(record.width()))
        out += "  -- the line has " + std::to_string(len) + " characters";
    out += '\n';
    char pos[32];
    for (const ExplainedField& f : explain(line, record)) {
        std::snprintf(pos, sizeof pos, "  %03d-%03d  ", f.from, f.to);
        out += pos;
        // CompletaEspacos does not cut, so a long picture or name shifts its row instead of losing
        // text.
        out += CompletaEspacos(f.picture, 24);
        out += "  ";
        out += CompletaEspacos(f.name, 32);
        out += "  [" + f.text + "]";
        if (!f.expected.empty()) out += "  <- expected " + f.expected;
        out += '\n';
    }
    if (len > static_cast<std::size_t>(record.width()))
        out += "  beyond " + std::to_string(record.width()) + ": [" +
               utf8::substr(line, static_cast<std::size_t>(record.width())) + "]\n";
    return out;
}

std::string explainFile(std::string_view bytes, const LayoutRecords& layout) {
    const std::vector<RecordShape> records = layout.records();
    std::string out;
    const std::vector<std::string> lines = fileLines(bytes);
    const std::vector<const RecordShape*> recordOf = layout.recordsOf(records, lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        out += "line " + std::to_string(i + 1) + ": ";
        const RecordShape* record = recordOf[i];
        if (record)
            out += explainText(line, *record);
        else
            out += "unknown record [" + line + "]\n";
    }
    return out;
}

// A final newline opens no extra line, while an empty line in the middle is kept: "A\r\n\r\nB"
// gives "A", "" and "B". Converting to UTF-8 lets the callers count positions in characters.
std::vector<std::string> fileLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        std::string_view raw = bytes.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? bytes.size() : end + 1;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        lines.push_back(cp1252::toUtf8(raw));
    }
    return lines;
}

// explain has already resolved the blocks, so a field inside the variant chosen for the line is
// found too; of fields sharing a name the first is returned. The move takes it out of a temporary
// list.
std::optional<ExplainedField> fieldNamed(std::string_view line, const RecordShape& record, std::string_view name) {
    for (ExplainedField& f : explain(line, record))
        if (f.name == name) return std::move(f);
    return std::nullopt;
}

std::optional<ExplainedField> fieldAt(std::string_view line, const RecordShape& record, int from) {
    for (ExplainedField& f : explain(line, record))
        if (f.from == from) return std::move(f);
    return std::nullopt;
}

// Numbers of 18 digits stay below the 64-bit limit, so stoll cannot overflow; blanks, signs and
// longer texts give no number.
std::optional<std::int64_t> digitsOf(const ExplainedField& field) {
    if (field.text.empty() || field.text.size() > 18 ||
        field.text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoll(field.text);
}

// Compares as text at the field's full width: 7 in a field of 6 must read "000007". An expected
// number wider than the field cannot match and is reported with all its digits. A record without
// the field is not checked.
void checkCount(std::vector<LineFault>& faults, std::int64_t line, const std::optional<ExplainedField>& field,
                __int128 expected) {
    if (!field) return;
    std::string digits;
    for (__int128 v = expected < 0 ? -expected : expected; digits.empty() || v > 0; v /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    const auto width = static_cast<std::size_t>(field->to - field->from + 1);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    if (field->text == digits) return;
    faults.push_back({line, "positions " + std::to_string(field->from) + "-" + std::to_string(field->to) + " (" +
                                field->name + "): [" + field->text + "], the file's records give " + digits});
}

// Gives one entry per line, in line order, as callers index it alongside the lines; null marks a
// line without a record. recordsOfLines, when set, sees the whole file at once and replaces the
// line-by-line choice.
std::vector<const RecordShape*> LayoutRecords::recordsOf(const std::vector<RecordShape>& shapes,
                                                         const std::vector<std::string>& lines) const {
    if (recordsOfLines) return recordsOfLines(shapes, lines);
    std::vector<const RecordShape*> out;
    out.reserve(lines.size());
    for (const std::string& line : lines) out.push_back(recordOfLine(shapes, line));
    return out;
}

std::vector<LineFault> checkFile(std::string_view bytes, const LayoutRecords& layout) {
    const std::vector<RecordShape> records = layout.records();
    const std::vector<std::string> lines = fileLines(bytes);
    const std::vector<const RecordShape*> recordOf = layout.recordsOf(records, lines);
    std::vector<LineFault> faults;
    if (lines.empty()) faults.push_back({0, "the file has no record"});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto number = static_cast<std::int64_t>(i + 1);
        const RecordShape* record = recordOf[i];
        if (!record) {
            faults.push_back({number, "no record of the layout reads this line"});
            continue;
        }
        const std::size_t length = utf8::length(lines[i]);
        if (length != static_cast<std::size_t>(record->width()))
            faults.push_back({number, record->name + ": the line has " + std::to_string(length) +
                                          " characters, the record " + std::to_string(record->width())});
        for (std::string& fault : pictureFaults(lines[i], *record)) faults.push_back({number, std::move(fault)});
    }
    // recount gets the null entries too and must step over them, as recontaPlano does.
    if (layout.recount) {
        std::vector<LineFault> counts = layout.recount(lines, recordOf);
        faults.insert(faults.end(), std::make_move_iterator(counts.begin()), std::make_move_iterator(counts.end()));
        std::stable_sort(faults.begin(), faults.end(),
                         [](const LineFault& a, const LineFault& b) { return a.line < b.line; });
    }
    return faults;
}

}  // namespace darvo::fin
