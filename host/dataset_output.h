#pragma once
// Prints a dataset's rows on the command line: an aligned table, CSV as RFC 4180 has it (a header row of the
// column names, CR LF, cells quoted where they must be), or JSON (an array of objects). Every command that lists rows uses it.
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace darvo::db {
class Field;
class Query;
}  // namespace darvo::db

namespace darvo::host {

enum class OutputFormat { Table, Csv, Json };

// "tabela", "csv" or "json"; throws darvo::Error naming the value otherwise.
OutputFormat parseOutputFormat(const std::string& name);

// A field's value as listed: Null empty, dates "dd/mm/yyyy" (with the time when there is one), amounts with two
// decimals at least, numbers as digits.
std::string displayValue(const db::Field& field);

// Every row from the first one; leaves the dataset after its last row.
void printDataset(db::Query& dataset, OutputFormat format, std::FILE* out = stdout);

// JSON: one object a row, Null as null, dates as ISO 8601, amounts as exact decimal strings with two decimals.
nlohmann::ordered_json datasetJson(db::Query& dataset);
// JSON text, two-space indented: every control character escaped (DEL too, which JSON would let through), invalid
// UTF-8 replaced.
std::string jsonText(const nlohmann::ordered_json& value);
// A CSV cell: always quoted, control characters escaped, a leading "=", "+", "-" or "@" of anything but a plain
// number neutralised with a quote mark.
std::string csvCell(const std::string& text);
// Control characters as visible escapes (\t, \r, \n, \x1b): a value never drives the terminal or splits a row.
std::string escapeControls(const std::string& text);

}  // namespace darvo::host
