#include "dataset_output.h"

#include <algorithm>
#include <vector>

#include "platform/db/query.h"
#include "platform/errors.h"
#include "platform/text/utf8.h"

namespace darvo::host {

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
            return at == startOfDay(dateOf(at)) ? shortDate(dateOf(at)) : formatDateTime("dd/mm/yyyy hh:nn:ss", at);
        }
        case db::FieldType::Money: return field.asMoney().toString();
        default: return field.asString();
    }
}

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string csvCell(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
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
    std::size_t length = utf8::length(text);
    std::string fill(width > length ? width - length : 0, ' ');
    return right ? fill + text : text + fill;
}

}  // namespace

void printDataset(db::Query& dataset, OutputFormat format, std::FILE* out) {
    std::vector<std::string> names = dataset.fieldNames();
    std::vector<std::vector<std::string>> rows;
    if (dataset.active()) {
        for (dataset.first(); !dataset.eof(); dataset.next()) {
            std::vector<std::string> row;
            for (std::size_t i = 0; i < dataset.fieldCount(); ++i) row.push_back(displayValue(dataset.field(i)));
            if (format == OutputFormat::Json) {
                std::string object = "{";
                for (std::size_t i = 0; i < row.size(); ++i) {
                    const db::Field& f = dataset.field(i);
                    std::string value = f.isNull()              ? "null"
                                        : numeric(f.dataType()) ? row[i]
                                                                : jsonString(row[i]);
                    object += (i ? ", " : "") + jsonString(names[i]) + ": " + value;
                }
                row = {object + "}"};
            }
            rows.push_back(std::move(row));
        }
    }
    switch (format) {
        case OutputFormat::Csv: {
            std::string line;
            for (std::size_t i = 0; i < names.size(); ++i) line += (i ? "," : "") + csvCell(names[i]);
            std::fprintf(out, "%s\r\n", line.c_str());
            for (const auto& row : rows) {
                line.clear();
                for (std::size_t i = 0; i < row.size(); ++i) line += (i ? "," : "") + csvCell(row[i]);
                std::fprintf(out, "%s\r\n", line.c_str());
            }
            break;
        }
        case OutputFormat::Json: {
            std::fprintf(out, "[");
            for (std::size_t r = 0; r < rows.size(); ++r) std::fprintf(out, "%s\n  %s", r ? "," : "", rows[r][0].c_str());
            std::fprintf(out, "%s]\n", rows.empty() ? "" : "\n");
            break;
        }
        case OutputFormat::Table: {
            std::vector<std::size_t> widths(names.size());
            for (std::size_t i = 0; i < names.size(); ++i) widths[i] = utf8::length(names[i]);
            for (const auto& row : rows)
                for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], utf8::length(row[i]));
            auto print = [&](const std::vector<std::string>& cells, bool heading) {
                std::string line;
                for (std::size_t i = 0; i < cells.size(); ++i) {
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
