#pragma once
// Splits SQL text into tokens (words, quoted names, string literals, numbers, parameters, comments, blanks,
// punctuation), so that translation never touches the inside of a literal or a comment.
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/ascii.h"

namespace darvo::db::sqlite {

enum class TokenKind { Space, Comment, Word, QuotedName, String, Number, Param, Punct };

struct Token {
    TokenKind kind;
    std::string text;    // as written (a parameter without its colon)
    std::string before;  // text emitted before the token by the translation
    std::string after;   // text emitted after it
    bool removed = false;
};

// Throws darvo::Error on an unterminated literal, quoted name or comment.
std::vector<Token> tokenize(std::string_view sql);

inline std::string upperAscii(std::string_view text) { return ascii::upper(text); }
inline std::string lowerAscii(std::string_view text) { return ascii::lower(text); }
using ascii::equalsNoCase;

}  // namespace darvo::db::sqlite
