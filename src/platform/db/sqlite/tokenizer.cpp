/*
 * Cuts SQL text into tokens in one pass from left to right, choosing the kind by the first one or
 * two characters. Spaces and comments become tokens too, so joining the tokens gives back the
 * text, apart from the colon dropped from parameters. The order of the tests matters: comments and
 * parameters are tried before punctuation, which takes whatever is left.
 */
#include "platform/db/sqlite/tokenizer.h"

#include "platform/errors.h"

namespace darvo::db::sqlite {
namespace {

// Bytes from 0x80 up belong to words, so names with accented UTF-8 letters stay whole.
bool isWordStart(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80; }
bool isWordChar(unsigned char c) { return isWordStart(c) || (c >= '0' && c <= '9') || c == '$' || c == '#'; }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

std::vector<Token> tokenize(std::string_view s) {
    std::vector<Token> out;
    std::size_t i = 0, n = s.size();
    auto push = [&](TokenKind k, std::size_t from, std::size_t to) {
        // The token owns a copy of its text, so it does not depend on the caller's string.
        out.push_back(Token{k, std::string(s.substr(from, to - from)), {}, {}, false});
    };
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t start = i;
        if (isSpace(c)) {
            while (i < n && isSpace(static_cast<unsigned char>(s[i]))) ++i;
            push(TokenKind::Space, start, i);
        } else if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            while (i < n && s[i] != '\n') ++i;
            push(TokenKind::Comment, start, i);
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            std::size_t e = s.find("*/", i + 2);
            if (e == std::string_view::npos) throw Error("SQL: unterminated comment");
            i = e + 2;
            push(TokenKind::Comment, start, i);
        } else if (c == '\'') {
            ++i;
            for (;;) {
                if (i >= n) throw Error("SQL: unterminated string literal");
                if (s[i] == '\'') {
                    // A doubled quote is a quote inside the literal, not its end: 'd''água' is one
                    // token, kept with both quotes.
                    if (i + 1 < n && s[i + 1] == '\'') { i += 2; continue; }
                    ++i;
                    break;
                }
                ++i;
            }
            push(TokenKind::String, start, i);
        } else if (c == '"') {
            std::size_t e = s.find('"', i + 1);
            if (e == std::string_view::npos) throw Error("SQL: unterminated quoted name");
            i = e + 1;
            push(TokenKind::QuotedName, start, i);
        } else if (isWordStart(c)) {
            while (i < n && isWordChar(static_cast<unsigned char>(s[i]))) ++i;
            push(TokenKind::Word, start, i);
        } else if (isDigit(c) || (c == '.' && i + 1 < n && isDigit(static_cast<unsigned char>(s[i + 1])))) {
            while (i < n && (isDigit(static_cast<unsigned char>(s[i])) || s[i] == '.')) ++i;
            if (i < n && (s[i] == 'e' || s[i] == 'E')) {
                std::size_t j = i + 1;
                if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
                // The exponent is taken when a digit follows; otherwise the 'e' is left to start a
                // word. "1e-5" is one number, "1em" a number and a word.
                if (j < n && isDigit(static_cast<unsigned char>(s[j]))) {
                    i = j;
                    while (i < n && isDigit(static_cast<unsigned char>(s[i]))) ++i;
                }
            }
            push(TokenKind::Number, start, i);
        } else if (c == ':' && i + 1 < n && (isWordChar(static_cast<unsigned char>(s[i + 1])))) {
            ++i;
            while (i < n && isWordChar(static_cast<unsigned char>(s[i]))) ++i;
            // The token holds the name without its colon. Digits may come first, so :1 is a
            // parameter, while := goes on to punctuation.
            push(TokenKind::Param, start + 1, i);
        } else {
            static constexpr std::string_view kTwo[] = {"||", "<=", ">=", "<>", "!=", ":=", "=>", "**"};
            std::size_t len = 1;
            // At the last character the substring has length one and matches no pair, so len stays
            // 1.
            for (auto t : kTwo)
                if (s.substr(i, 2) == t) len = 2;
            i += len;
            push(TokenKind::Punct, start, i);
        }
    }
    return out;
}

}  // namespace darvo::db::sqlite
