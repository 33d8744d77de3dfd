// Return files are outside input: any bytes, read as lines and cut by every declared layout, must give fields
// no wider than declared, values or conversion errors, and never a crash.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "returns/ReturnFile.h"
#include "returns/ReturnLayout.h"
#include "returns/U_ProcessarRetornoBradescoCNAB240.h"
#include "returns/U_ProcessarRetornoCNAB240.h"
#include "returns/U_ProcessarRetornoREAL.h"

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

// A CNAB 240 reading of the line, as the run does it: the segment, its document number, its values.
void readCnab240(const ReturnLine& line, const cnab240::Variante& variante) {
    const cnab240::Segmento* segmento = cnab240::segmentoConsiderado(line, variante);
    if (!segmento) return;
    const cnab240::Documento doc = cnab240::documento(line, *segmento, variante);
    if (variante.numero == cnab240::NumeroDocumento::ValorDigitos) check(doc.sequencial.has_value());
    try {
        const cnab240::Detalhe d = cnab240::leDetalhe(line, *segmento, variante);
        check(!d.agendado || d.aceito);
        check(d.fornecedor.size() <= 3 * static_cast<std::size_t>(segmento->fornecedor->width()));
    } catch (const ConversionError&) {}
}

constexpr std::int64_t kLinesCutWhole = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::int64_t count = ReturnFile::countLinesOfBytes(bytes);
    auto file = ReturnFile::fromBytes(bytes, "fuzz");
    // Layouts share records (the CNAB 240 readings): each one is cut once a line.
    static const std::vector<const RecordLayout*> records = [] {
        std::vector<const RecordLayout*> out;
        for (const FileLayout* layout : fileLayouts())
            for (const RecordLayout* record : layout->records)
                if (std::find(out.begin(), out.end(), record) == out.end()) out.push_back(record);
        return out;
    }();
    std::int64_t read = 0;
    while (!file.eof()) {
        std::string_view text = file.readLine();
        ++read;
        check(text.size() <= ReturnFile::kMaxLineBytes);
        ReturnLine line(text, "fuzz", file.lineNumber());
        for (const cnab240::Variante* variante :
             {&cnab240::Generica, &bradescocnab240::Leitura, &real::Leitura})
            readCnab240(line, *variante);
        // Explained and cut field by field on the first lines only: exceptions are slow under the sanitizers,
        // and a long input of short lines would otherwise time out.
        if (read > kLinesCutWhole) continue;
        for (const FileLayout* layout : fileLayouts())
            if (const RecordLayout* record = layout->recordFor(line, count)) (void)explainText(*record, line);
        // One record's fields a line, picked by the line's own bytes: cutting every line by every record threw so
        // many conversion errors that an input took a second; across inputs every record still gets its turn.
        const std::size_t pick = static_cast<std::size_t>(file.lineNumber()) +
                                 (text.empty() ? 0u : static_cast<unsigned char>(text.front()));
        const RecordLayout* record = records[pick % records.size()];
        for (std::size_t i = 0; i < record->fields.size(); ++i) {
            readField(line, record->fields[i]);
            if (i + 1 < record->fields.size()) {
                try { (void)line.amount(record->fields[i], record->fields[i + 1]); } catch (const ConversionError&) {}
            }
        }
    }
    check(read == count);
    check(file.readLine().empty());
    return 0;
}
