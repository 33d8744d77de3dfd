/*
 * Turns a dataset's rows into text along two paths. For JSON, datasetJson builds one object per
 * row from jsonValue, and jsonText writes the result. For the table and CSV, printDataset first
 * copies the rows as displayValue strings, then lays them out. Each path escapes control
 * characters at its own point: before the widths are measured for the table, in csvCell for CSV,
 * in jsonText for JSON. Listing moves the dataset's own cursor, so a caller that needs its
 * position must restore it; a dataset that is not active is not opened here and gives no rows.
 */
#include "dataset_output.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/db/query.h"
#include "platform/errors.h"
#include "platform/text/utf8.h"

namespace darvo::host {

// The match is exact, case included: "CSV" or an empty name throws.
OutputFormat parseOutputFormat(const std::string& name) {
    if (name == "tabela") return OutputFormat::Table;
    if (name == "csv") return OutputFormat::Csv;
    if (name == "json") return OutputFormat::Json;
    throw Error("--formato " + name + ": use tabela, csv or json");
}

std::string displayValue(const db::Field& field) {
    if (field.isNull()) return {};
    switch (field.dataType()) {
        case db::FieldType::DateTime: {
            DateTime at = field.asDateTime();
            // Midnight counts as no time at all: 05/03/2024 00:00:00 is listed as 05/03/2024,
            // while one second later the full date and time appear.
            return at == startOfDay(dateOf(at)) ? shortDate(dateOf(at)) : formatDateTime("dd/mm/yyyy hh:nn:ss", at);
        }
        case db::FieldType::Money: return field.asMoney().toString();
        default: return field.asString();
    }
}

nlohmann::ordered_json jsonValue(const db::Field& field) {
    // Null leaves before the typed reads, so a missing amount stays distinct from a zero one.
    if (field.isNull()) return nullptr;
    switch (field.dataType()) {
        case db::FieldType::DateTime: {
            DateTime at = field.asDateTime();
            // The quotes inside the mask keep the T a literal separator. No zone offset is
            // written, so the time is as stored.
            return at == startOfDay(dateOf(at)) ? formatDate("yyyy-mm-dd", dateOf(at))
                                                : formatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", at);
        }
        case db::FieldType::Money: return field.asMoney().toString();  // exact, two decimals
        case db::FieldType::Integer: return field.asInteger();
        case db::FieldType::Float: return field.asFloat();
        default: return field.asString();
    }
}

nlohmann::ordered_json datasetJson(db::Query& dataset) {
    // Starts as an array, so a dataset without rows, or one not active, prints [] rather than
    // null.
    auto rows = nlohmann::ordered_json::array();
    if (!dataset.active()) return rows;
    const std::vector<std::string> names = dataset.fieldNames();
    for (dataset.first(); !dataset.eof(); dataset.next()) {
        nlohmann::ordered_json row = nlohmann::ordered_json::object();
        // The column name is the key, so two columns of one name would leave only the later value:
        // a query needs distinct aliases, as conta_origem and conta_destino are. The ordered
        // object keeps the columns in query order.
        for (std::size_t i = 0; i < dataset.fieldCount(); ++i) row[names[i]] = jsonValue(dataset.field(i));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string jsonText(const nlohmann::ordered_json& value) {
    std::string text = value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    // The dump escapes bytes below 0x20 itself; a DEL can only stand inside a string, where \u007f means the same.
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\x7f')
            out += "\\u007f";
        else
            out += c;
    }
    return out;
}

std::string escapeControls(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Where char is signed, the bytes of an accented letter are negative and would fail the
        // 0x20 test; as unsigned they pass through unchanged.
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b != 0x7F) {
            out += c;
            continue;
        }
        switch (c) {
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            default: {
                static const char hex[] = "0123456789abcdef";
                out += "\\x";
                // High half first, then low: 0x1B gives 1 and 11, written \x1b.
                out += hex[b >> 4];
                out += hex[b & 15];
            }
        }
    }
    return out;
}

namespace {

// "-5.00", "+3", "12": a number a spreadsheet reads as one, never a formula.
bool plainNumber(const std::string& text) {
    std::size_t i = text.empty() || (text[0] != '-' && text[0] != '+') ? 0 : 1;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            digits = true;
        else if (text[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    // A lone sign or point gets here without a digit and is refused. "1.2.3" and "-5,00" have
    // already failed, at the second point and at the comma.
    return digits;
}

}  // namespace

// The order matters: escaping comes first, so the formula test sees the text as it will be
// written, and quoting comes last, so it also encloses the added mark. For example =A"1 becomes
// '=A"1 and then "'=A""1", while -5.00 only gains its quotes.
std::string csvCell(const std::string& text) {
    std::string cell = escapeControls(text);
    // A cell a spreadsheet would take for a formula gets a quote mark before it.
    if (!cell.empty() && std::string_view("=+-@").find(cell[0]) != std::string_view::npos && !plainNumber(cell))
        cell.insert(cell.begin(), '\'');
    std::string out = "\"";
    for (char c : cell) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

namespace {

bool numeric(db::FieldType type) {
    return type == db::FieldType::Integer || type == db::FieldType::Money || type == db::FieldType::Float;
}

std::string padded(const std::string& text, std::size_t width, bool right) {
    // Measured with utf8::length, as the column widths are: size() would count "ã" as two and
    // shift the columns after it. The test below keeps the unsigned subtraction from wrapping when
    // the text is wider than the column.
    std::size_t length = utf8::length(text);
    std::string fill(width > length ? width - length : 0, ' ');
    return right ? fill + text : text + fill;
}

}  // namespace

void printDataset(db::Query& dataset, OutputFormat format, std::FILE* out) {
    if (format == OutputFormat::Json) {
        std::fprintf(out, "%s\n", jsonText(datasetJson(dataset)).c_str());
        return;
    }
    std::vector<std::string> names = dataset.fieldNames();
    // The rows are gathered before anything is printed, because the table's widths depend on the
    // last row as much as the first. The whole listing is therefore held in memory, for CSV too.
    std::vector<std::vector<std::string>> rows;
    if (dataset.active()) {
        for (dataset.first(); !dataset.eof(); dataset.next()) {
            std::vector<std::string> row;
            // Table cells are escaped here so that a line feed is measured as the two characters
            // it prints; CSV cells stay raw until csvCell.
            for (std::size_t i = 0; i < dataset.fieldCount(); ++i)
                row.push_back(format == OutputFormat::Table ? escapeControls(displayValue(dataset.field(i)))
                                                            : displayValue(dataset.field(i)));
            rows.push_back(std::move(row));
        }
    }
    switch (format) {
        case OutputFormat::Csv: {
            std::string line;
            for (std::size_t i = 0; i < names.size(); ++i) line += (i ? "," : "") + csvCell(names[i]);
            line += "\r\n";
            std::fwrite(line.data(), 1, line.size(), out);
            for (const auto& row : rows) {
                line.clear();
                for (std::size_t i = 0; i < row.size(); ++i) line += (i ? "," : "") + csvCell(row[i]);
                line += "\r\n";
                std::fwrite(line.data(), 1, line.size(), out);
            }
            break;
        }
        case OutputFormat::Json: break;  // above
        case OutputFormat::Table: {
            std::vector<std::size_t> widths(names.size());
            // Widths start from the headings, so a column is never narrower than its name, even
            // with no rows.
            for (std::size_t i = 0; i < names.size(); ++i) widths[i] = utf8::length(names[i]);
            for (const auto& row : rows)
                for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], utf8::length(row[i]));
            auto print = [&](const std::vector<std::string>& cells, bool heading) {
                std::string line;
                for (std::size_t i = 0; i < cells.size(); ++i) {
                    // Headings stay on the left, numbers go to the right. The heading test comes
                    // first, so no field is asked for its type when there are no rows to print.
                    bool right = !heading && numeric(dataset.field(i).dataType());
                    line += (i ? "  " : "") + padded(cells[i], widths[i], right);
                }
                while (!line.empty() && line.back() == ' ') line.pop_back();
                std::fprintf(out, "%s\n", line.c_str());
            };
            print(names, true);
            for (const auto& row : rows) print(row, false);
            break;
        }
    }
}

}  // namespace darvo::host
