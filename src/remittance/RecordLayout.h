#pragma once
// One way to declare the records of a bank file. A record is a table of fields, each with its from-to positions,
// its picture and its value, written in the order of the bank's layout tables. From that one declaration:
//  - the writer builds a line: each field is formatted to its width; a text longer than its field is cut, and a
//    number that does not fit or is no number is a fault of the field (FieldFault), never written;
//  - explain() splits a written line field by field (name, positions, picture, text), for dumps and debugging;
//  - checkCoverage() proves that the fields cover the record's width exactly once.
// A field whose layout depends on the item (an account block, a modality's complementary information) is a
// block: several variants over the same positions and one rule that picks a variant from the written text of
// other fields of the record (its keys). The writer gives the rule the keys as it formats them, explain() as it
// reads them from the line: the same rule for both.
#include <cstddef>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/Posicoes.h"
#include "platform/errors.h"
#include "platform/values/money.h"

namespace darvo::fin {

// The filling of a field to its width, applied after its text operations.
enum class Picture : std::uint8_t {
    N,       // "0" on the left (CompletaZeros)
    X,       // blanks on the right (CompletaEspacos)
    Amount,  // an amount in whole cents, rounded half away from zero, then as N
    Blanks,  // the field's width in blanks; the field has no value
    Unfilled,  // the text as it is, neither filled nor cut: a shorter value shortens the record
};

// A text operation on a field's value before the filling; a field lists them in the order its layout gives.
struct TextOp {
    enum Kind : std::uint8_t { First, Upper, Fold, Digits, Digits15, Digits8, Number14, Trim, Char, Cnpj, Alnum };
    Kind kind;
    int n = 0;
};

// The operations by the names the layout tables use. Layout sources say `using namespace darvo::fin::pictures;`.
namespace pictures {
inline constexpr Picture N = Picture::N;
inline constexpr Picture X = Picture::X;
inline constexpr Picture Amount = Picture::Amount;
inline constexpr Picture Blanks = Picture::Blanks;
inline constexpr Picture Unfilled = Picture::Unfilled;
// An amount as the bank's "cents": formatted with two decimals and the separator removed, which is the amount in
// whole cents; computed from the exact amount, never from a locale's text.
inline constexpr Picture Cents = Picture::Amount;
inline constexpr TextOp first(int n) { return {TextOp::First, n}; }   // cut to the first n characters
inline constexpr TextOp charAt(int position) { return {TextOp::Char, position}; }  // one character, from 1
inline constexpr TextOp upper{TextOp::Upper};        // a to z only
inline constexpr TextOp folded{TextOp::Fold};        // RemoveAcentos
inline constexpr TextOp digits{TextOp::Digits};      // ApenasDigitos
inline constexpr TextOp digits15{TextOp::Digits15};  // NumeroZeros15
inline constexpr TextOp digits8{TextOp::Digits8};    // NumeroZeros8
// The number formatted with fifteen digits, of which digits 2 to 15 are written ("number of 14"); an
// alphanumeric CNPJ keeps its 14 characters, as under cnpj.
inline constexpr TextOp number14{TextOp::Number14};
inline constexpr TextOp trimmed{TextOp::Trim};       // TiraEspacos
inline constexpr TextOp alphanumerics{TextOp::Alnum};  // only 0-9, A-Z and a-z kept
// Where a CNPJ (or a CPF) goes: digits, or digits15, as above; an alphanumeric CNPJ instead keeps its 14
// characters, upper-case, so a numeric field carries its letters and nothing is dropped.
inline constexpr TextOp cnpj{TextOp::Cnpj};
inline constexpr TextOp cnpj15{TextOp::Cnpj, 15};
}  // namespace pictures

// An N field takes digits only; a field with a CNPJ operation (or number14) also the letters A to Z.
bool lettersAllowed(const std::vector<TextOp>& ops);

// The value a field is given: a text (UTF-8), an amount, or a whole number (written as its decimal text).
class FieldValue {
public:
    FieldValue() = default;
    FieldValue(std::string text) : text_(std::move(text)) {}
    FieldValue(std::string_view text) : text_(text) {}
    FieldValue(const char* text) : text_(text) {}
    FieldValue(Money amount) : amount_(amount), isAmount_(true) {}
    FieldValue(std::int64_t number) : text_(std::to_string(number)) {}
    FieldValue(int number) : text_(std::to_string(number)) {}
    // A text read where it stands (a column of the current row), not copied: it must outlive the value, as it
    // does while a field is formatted.
    static FieldValue borrowed(std::string_view text) {
        FieldValue v;
        v.borrowed_ = text;
        v.isBorrowed_ = true;
        return v;
    }

    bool isAmount() const { return isAmount_; }
    std::string_view text() const { return isBorrowed_ ? borrowed_ : std::string_view(text_); }
    Money amount() const { return amount_; }

private:
    std::string text_;
    std::string_view borrowed_;
    Money amount_;
    bool isAmount_ = false;
    bool isBorrowed_ = false;
};

// The fill routines of the N and X pictures. They never cut: a longer text comes back whole. Widths count
// characters, not bytes.
std::string CompletaZeros(std::string_view texto, int tamanho);
std::string CompletaEspacos(std::string_view texto, int tamanho);

// ---- The shape of a record: names, positions and pictures, without values (explain, coverage, dumps). ----

struct RecordShape;

// The written text of a block's keys, in the order the block names them.
class BlockKeys {
public:
    static constexpr std::size_t kMax = 4;
    std::string_view operator[](std::size_t i) const { return i < size_ ? text_[i] : std::string_view(); }
    std::size_t size() const { return size_; }
    void add(std::string_view text) {
        if (size_ < kMax) text_[size_++] = text;
    }

private:
    std::array<std::string_view, kMax> text_{};
    std::size_t size_ = 0;
};
// A block's rule: the keys to the index of a variant (an index past the variants: none, nothing is written).
using BlockRule = std::size_t (*)(const BlockKeys& keys);

struct FieldShape {
    std::string name;
    int from = 0;
    int to = 0;
    Picture picture = Picture::X;
    std::vector<TextOp> ops;
    // A constant field's text (blanks included), as written; empty for a field with a value.
    std::string constant;
    // A block: the variants that may fill these positions, and the rule that tells from a written line which one
    // did (none: the block is explained as one field).
    std::vector<RecordShape> variants;
    std::function<std::size_t(std::string_view line)> variantOfLine;
    int width() const { return to - from + 1; }
};

struct RecordShape {
    std::string name;
    int from = 1;
    int to = 0;
    std::vector<FieldShape> fields;
    int width() const { return to - from + 1; }
};

// Each gap, overlap, disorder or misfit of a record's fields (blocks' variants included), as readable text;
// empty when the fields cover positions from..to exactly once, in order.
std::vector<std::string> checkCoverage(const RecordShape& record);

// One field of a written line.
struct ExplainedField {
    std::string name;
    int from = 0;
    int to = 0;
    std::string picture;  // "N", "X", "amount", "blanks", with its operations ("X first 40 upper folded")
    std::string text;     // the characters at the declared positions (shorter when the line is)
    // What the field's declaration allows where the text differs ("\"20\"", "digits only", ...); empty when the
    // text fits it. A block whose variant cannot be told is not judged.
    std::string expected;
};

// The first record whose constant fields within positions 1..upTo all read as declared in the line, or nullptr:
// how a family of layouts tells its records apart (a record type at 1, or at 8 with a segment at 14).
const RecordShape* recordByConstants(const std::vector<RecordShape>& records, std::string_view line, int upTo);
// Whether the line holds every constant field of the record within positions 1..upTo.
bool holdsConstants(const RecordShape& record, std::string_view line, int upTo);

// Splits a line (UTF-8, one character per position) by the declared positions; a block is replaced by the
// fields of the variant its rule picks. Also the reader of a line's fields.
std::vector<ExplainedField> explain(std::string_view line, const RecordShape& record);
// The same as text: one field a row ("  099-103  N         codigo_agencia  [00123]"), headed by the record's name,
// with a remark when the line's length is not the record's, and "<- expected ..." after a field that does not fit
// its declaration.
std::string explainText(std::string_view line, const RecordShape& record);

// Each field of a line that does not fit its declaration (see ExplainedField::expected), as
// "positions 3-17 (cnpj): [..], expected digits or A-Z". Empty when the line fits.
std::vector<std::string> pictureFaults(std::string_view line, const RecordShape& record);

// Text of a picture with its operations, as explain() shows it.
std::string describePicture(Picture picture, const std::vector<TextOp>& ops);

// A value a field cannot carry: a numeric field with anything but digits or more digits than its width, a
// negative amount, a date field that holds no date; and (collected only) a line break inside a text. The message
// names the field.
struct FieldFault {
    std::string field;
    std::string message;
};

// While one lives (on this thread), faulty fields are collected and written as zeros of their width: the writer
// notes them so (its file is then dropped), and the check pass formats an item's records this way to log what the
// file could not carry. Without one, a faulty field throws darvo::Error with the fault's message, so nothing
// unsound is ever written.
class FieldFaultCollector {
public:
    FieldFaultCollector();
    ~FieldFaultCollector();
    FieldFaultCollector(const FieldFaultCollector&) = delete;
    FieldFaultCollector& operator=(const FieldFaultCollector&) = delete;
    const std::vector<FieldFault>& faults() const { return faults_; }
    void clear() { faults_.clear(); }
    void add(FieldFault fault);
    // Adds a fault to the collector that lives on this thread; false when none does.
    static bool note(FieldFault fault);

private:
    std::vector<FieldFault> faults_;
    FieldFaultCollector* previous_;
};

namespace detail {
// Appends a text filled to a width as N (zeros on the left) or X (blanks on the right); never cuts.
void appendFilled(std::string& line, std::string_view text, int width, Picture picture);
// Formats one value by its operations and picture and appends it to the line. What reaches the line is sound
// whatever the value holds: control characters become blanks (before any operation), an X text is cut to the
// width, and an N or amount value that is not a number of the width is a FieldFault.
void appendField(std::string& line, std::string_view name, int width, Picture picture,
                 const std::vector<TextOp>& ops, const FieldValue& value);
// Whether a constant fits its field as it stands (printable ASCII within the width; digits only where a number
// goes, and no date field): its text is then the same on every line.
bool constantFits(std::string_view name, int width, Picture picture, std::string_view constant);
// What appendField() would find at fault in a text (X) value, without formatting it: a text faults only by a line
// break (collected), or by being an amount.
void checkText(std::string_view name, const FieldValue& value);
}  // namespace detail

// ---- Declarations with values, for a layout's own context type (what a record reads its values from). ----

template <class Ctx>
using ValueOf = std::function<FieldValue(const Ctx&)>;

template <class Ctx>
struct Block;

template <class Ctx>
struct Field {
    // A field with a value.
    Field(int from_, int to_, std::string name_, Picture picture_, ValueOf<Ctx> value_)
        : name(std::move(name_)), from(from_), to(to_), picture(picture_), value(std::move(value_)) {}
    Field(int from_, int to_, std::string name_, Picture picture_, std::initializer_list<TextOp> ops_,
          ValueOf<Ctx> value_)
        : name(std::move(name_)), from(from_), to(to_), picture(picture_), ops(ops_), value(std::move(value_)) {}
    // The same at positions declared apart (shared with the reading of the layout).
    Field(Posicoes at, std::string name_, Picture picture_, ValueOf<Ctx> value_)
        : Field(at.from, at.to, std::move(name_), picture_, std::move(value_)) {}
    Field(Posicoes at, std::string name_, Picture picture_, std::initializer_list<TextOp> ops_, ValueOf<Ctx> value_)
        : Field(at.from, at.to, std::move(name_), picture_, ops_, std::move(value_)) {}
    Field(Posicoes at, std::string name_, Picture picture_, const char* constant_)
        : Field(at.from, at.to, std::move(name_), picture_, constant_) {}
    Field(Posicoes at, std::string name_, const Block<Ctx>& block_) : Field(at.from, at.to, std::move(name_), block_) {}
    // A constant ("0", "20", "00298").
    Field(int from_, int to_, std::string name_, Picture picture_, const char* constant_)
        : name(std::move(name_)), from(from_), to(to_), picture(picture_),
          value([text = std::string(constant_)](const Ctx&) { return FieldValue(text); }), constant(constant_),
          isConstant(true) {
        // A constant the field plainly carries is formatted once; any other goes the way of every value (and
        // faults there).
        if (detail::constantFits(name, to - from + 1, picture, constant)) filled = constantText();
    }
    // Blanks.
    Field(int from_, int to_, Picture blanks)
        : name("brancos"), from(from_), to(to_), picture(blanks), isConstant(true) {}
    // A block over positions from..to.
    Field(int from_, int to_, std::string name_, const Block<Ctx>& block_)
        : name(std::move(name_)), from(from_), to(to_), block(&block_) {}

    std::string name;
    int from;
    int to;
    Picture picture = Picture::X;
    std::vector<TextOp> ops;
    ValueOf<Ctx> value;
    std::string constant;
    bool isConstant = false;
    const Block<Ctx>* block = nullptr;
    std::string filled;  // a constant's text as written, when formatted once

    // The field's text as written. Only checking (see Record::check), a text value is read, not formatted.
    void append(const Ctx& ctx, std::string& line, bool checking = false) const {
        if (picture == Picture::Blanks) {
            line.append(static_cast<std::size_t>(to - from + 1), ' ');
            return;
        }
        if (!filled.empty()) {
            line.append(filled);
            return;
        }
        FieldValue v;
        try {
            if (value) v = value(ctx);
        } catch (const Error& e) {
            // A value that cannot even be read (an amount that is no number) is the field's fault.
            if (!FieldFaultCollector::note({name, e.what()})) throw;
            line.append(static_cast<std::size_t>(to - from + 1), '0');
            return;
        }
        if (checking && (picture == Picture::X || picture == Picture::Unfilled))
            detail::checkText(name, v);
        else
            detail::appendField(line, name, to - from + 1, picture, ops, v);
    }
    // The constant's text as the writer fills it (empty for a field with a value).
    std::string constantText() const {
        if (!isConstant) return {};
        if (picture == Picture::Blanks) return std::string(static_cast<std::size_t>(to - from + 1), ' ');
        std::string out;
        detail::appendFilled(out, constant, to - from + 1, picture);
        return out;
    }
};

template <class Ctx>
struct Record {
    std::string name;
    int from = 1;  // a record starts at 1; a block's variant at the block's first position
    int to = 0;
    std::vector<Field<Ctx>> fields;

    int width() const { return to - from + 1; }

    // Appends the record's text (without line end) to `line`.
    void append(const Ctx& ctx, std::string& line) const { write(ctx, line, false); }
    // Finds the faults append() would find (thrown, or collected by a FieldFaultCollector), formatting only what
    // can fault: numbers, amounts and dates, and the keys that pick a block's variant. `line` is scratch.
    void check(const Ctx& ctx, std::string& line) const { write(ctx, line, true); }

    void write(const Ctx& ctx, std::string& line, bool checking) const {
        for (const Field<Ctx>& f : fields) {
            if (!f.block) {
                f.append(ctx, line, checking);
                continue;
            }
            // The keys' text, formatted as they are written (a few characters: no allocation).
            std::string text;
            std::array<std::size_t, BlockKeys::kMax + 1> ends{};
            std::size_t n = 0;
            for (int key : f.block->keys) {
                if (n == BlockKeys::kMax) break;
                if (const Field<Ctx>* k = fieldAt(key)) k->append(ctx, text);
                ends[++n] = text.size();
            }
            BlockKeys keys;
            for (std::size_t i = 0; i < n; ++i)
                keys.add(std::string_view(text).substr(ends[i], ends[i + 1] - ends[i]));
            const std::size_t v = f.block->choose(keys);
            if (v < f.block->variants.size()) f.block->variants[v].write(ctx, line, checking);
        }
    }
    std::string write(const Ctx& ctx) const {
        std::string line;
        line.reserve(static_cast<std::size_t>(width()) + 8);
        append(ctx, line);
        return line;
    }
    // The field that starts at a position, or nullptr.
    const Field<Ctx>* fieldAt(int position) const {
        for (const Field<Ctx>& f : fields)
            if (f.from == position) return &f;
        return nullptr;
    }

    RecordShape shape() const;
};

template <class Ctx>
struct Block {
    std::vector<Record<Ctx>> variants;
    // The first positions of the fields of the enclosing record whose written text picks the variant.
    std::vector<int> keys;
    BlockRule choose = nullptr;
};

namespace detail {
// A block's rule read from a written line: the keys cut at their fields' positions.
std::function<std::size_t(std::string_view)> ruleOfLine(std::vector<std::pair<int, int>> keyPositions,
                                                        BlockRule choose);
}  // namespace detail

template <class Ctx>
RecordShape Record<Ctx>::shape() const {
    RecordShape s{name, from, to, {}};
    for (const Field<Ctx>& f : fields) {
        FieldShape fs{f.name, f.from, f.to, f.picture, f.ops, f.constantText(), {}, {}};
        if (f.block) {
            for (const Record<Ctx>& v : f.block->variants) fs.variants.push_back(v.shape());
            std::vector<std::pair<int, int>> positions;
            for (int key : f.block->keys) {
                const Field<Ctx>* k = fieldAt(key);
                positions.emplace_back(key, k ? k->to : key - 1);
            }
            fs.variantOfLine = detail::ruleOfLine(std::move(positions), f.block->choose);
        }
        s.fields.push_back(std::move(fs));
    }
    return s;
}

// The records of one bank layout, for the tests that run over every layout and for dumps.
// A fault of a written file, by its line (1-based).
struct LineFault {
    std::int64_t line = 0;
    std::string text;
};
// The lines of a file (Windows-1252 bytes, lines ended by CR LF or LF) as UTF-8 text, without their ends.
std::vector<std::string> fileLines(std::string_view bytes);
// The first field of the line that the record declares under the name, or at the position; nullopt without one.
std::optional<ExplainedField> fieldNamed(std::string_view line, const RecordShape& record, std::string_view name);
std::optional<ExplainedField> fieldAt(std::string_view line, const RecordShape& record, int from);
// A counter or total of the file against what its records add up to: a fault naming the line, the positions and
// the field when the field does not hold that number (zero-filled to its width).
void checkCount(std::vector<LineFault>& faults, std::int64_t line, const std::optional<ExplainedField>& field,
                __int128 expected);
// The digits of an amount or counter field as a number; nullopt when it holds anything else.
std::optional<std::int64_t> digitsOf(const ExplainedField& field);

struct LayoutRecords {
    std::string name;  // the export's suffix: "bradesco", "itau", ...
    std::vector<RecordShape> (*records)();
    // The record a written line is (by its record type), or nullptr.
    const RecordShape* (*recordOfLine)(const std::vector<RecordShape>& records, std::string_view line);
    // The counters and totals of the file's trailers recomputed from its lines and their records (nullptr: none
    // checked).
    std::vector<LineFault> (*recount)(const std::vector<std::string>& lines,
                                      const std::vector<const RecordShape*>& recordOfLine) = nullptr;
    // The record of each line where the family reads it by what stands before it (a lot's modality picks its
    // segments); nullptr: line by line.
    std::vector<const RecordShape*> (*recordsOfLines)(const std::vector<RecordShape>& records,
                                                      const std::vector<std::string>& lines) = nullptr;

    // The record of each line of a file (nullptr where no record reads the line).
    std::vector<const RecordShape*> recordsOf(const std::vector<RecordShape>& shapes,
                                              const std::vector<std::string>& lines) const;
};
// Every registered layout.
const std::vector<LayoutRecords>& remittanceLayouts();
// A whole file (Windows-1252 bytes, CR LF or LF lines) explained record by record; lines of no known record are
// shown as they are.
std::string explainFile(std::string_view bytes, const LayoutRecords& layout);
// Every fault of a written file, by line: a line no record reads, a line of another length than its record, a field
// that does not fit its declaration, and the counters and totals of the layout's trailers recomputed from the file.
std::vector<LineFault> checkFile(std::string_view bytes, const LayoutRecords& layout);

}  // namespace darvo::fin
