// Return files are outside input: any bytes, read as lines and cut by every declared layout, must give fields
// no wider than declared, values or conversion errors, and never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "returns/ReturnFile.h"
#include "returns/ReturnLayout.h"

using namespace darvo::retorno;

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

void readField(const ReturnLine& line, const Field& field) {
    check(line.raw(field).size() <= static_cast<std::size_t>(field.width()));
    check(line.cut(field).size() <= line.raw(field).size());
    (void)line.text(field);
    (void)line.lookupNumber(field);
    (void)line.dueDate(field);
    try { (void)line.number(field); } catch (const ConversionError&) {}
    try { (void)line.amount(field); } catch (const ConversionError&) {}
    try { (void)line.digit(field); } catch (const ConversionError&) {}
    try { (void)line.effectiveDate(field, true); } catch (const ConversionError&) {}
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::int64_t count = ReturnFile::countLinesOfBytes(bytes);
    auto file = ReturnFile::fromBytes(bytes, "fuzz");
    std::int64_t read = 0;
    while (!file.eof()) {
        std::string_view text = file.readLine();
        ++read;
        check(text.size() <= ReturnFile::kMaxLineBytes);
        ReturnLine line(text, "fuzz", file.lineNumber());
        for (const FileLayout* layout : fileLayouts()) {
            if (const RecordLayout* record = layout->recordFor(line, count)) (void)explainText(*record, line);
            for (const RecordLayout* record : layout->records) {
                for (std::size_t i = 0; i < record->fields.size(); ++i) {
                    readField(line, record->fields[i]);
                    if (i + 1 < record->fields.size()) {
                        try { (void)line.amount(record->fields[i], record->fields[i + 1]); } catch (const ConversionError&) {}
                    }
                }
            }
        }
    }
    check(read == count);
    check(file.readLine().empty());
    return 0;
}
