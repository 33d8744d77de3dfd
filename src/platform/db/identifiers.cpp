/*
 * Accepts text as a name only if every character belongs to a small ASCII set, and checks a list
 * by passing each trimmed piece to the same test. The require functions turn a refusal into an
 * Error.
 */
#include "platform/db/identifiers.h"

#include <string>

#include "platform/errors.h"

namespace darvo::db {
namespace {

// Fixed ranges instead of isalpha() keep the answer independent of the locale; accented letters
// are refused.
bool isStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isPart(char c) { return isStart(c) || (c >= '0' && c <= '9') || c == '$' || c == '#'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

bool isIdentifier(std::string_view text, int maxParts) {
    int parts = 0;
    std::size_t i = 0;
    for (;;) {
        // Tested at the start of every part, so empty text, "a." and "a..b" all fail here.
        if (i >= text.size() || !isStart(text[i])) return false;
        while (i < text.size() && isPart(text[i])) ++i;
        // With maxParts 2, "a.b" passes and "a.b.c" fails at its third part.
        if (++parts > maxParts) return false;
        if (i == text.size()) return true;
        if (text[i] != '.') return false;
        ++i;
    }
}

bool isIdentifierList(std::string_view text, int maxParts) {
    for (;;) {
        std::size_t comma = text.find(',');
        // An empty piece is no identifier, so "a,,b" and "a," are refused.
        if (!isIdentifier(trimmed(text.substr(0, comma)), maxParts)) return false;
        if (comma == std::string_view::npos) return true;
        text.remove_prefix(comma + 1);
    }
}

void requireIdentifier(std::string_view text, std::string_view what, int maxParts) {
    if (!isIdentifier(text, maxParts))
        throw Error("Invalid " + std::string(what) + ": '" + std::string(text) + "' is not a plain name");
}

void requireIdentifierList(std::string_view text, std::string_view what, int maxParts) {
    if (!isIdentifierList(text, maxParts))
        throw Error("Invalid " + std::string(what) + ": '" + std::string(text) + "' is not a list of plain names");
}

}  // namespace darvo::db
