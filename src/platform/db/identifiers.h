#pragma once
// Checks for names that a routine joins into a statement's text (a column, a table, a field list), so that no
// text can change what the statement does.
#include <string_view>

namespace darvo::db {

// A plain name (letters, digits, _, $, #; not starting with a digit), or up to maxParts such names joined by dots.
bool isIdentifier(std::string_view text, int maxParts = 2);
// Identifiers separated by commas, blanks allowed around them.
bool isIdentifierList(std::string_view text, int maxParts = 2);
// Throws darvo::Error naming what was refused, before any SQL runs.
void requireIdentifier(std::string_view text, std::string_view what, int maxParts = 2);
void requireIdentifierList(std::string_view text, std::string_view what, int maxParts = 2);

}  // namespace darvo::db
