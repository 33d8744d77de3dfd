#pragma once
// UTF-8 text counted in characters (code points), as the text routines count.
#include <string>
#include <string_view>

namespace darvo::utf8 {

// Malformed bytes decode to U+FFFD, one per byte, so nothing is lost silently and nothing crashes.
std::u32string decode(std::string_view text);
// The character at text[i] (i before the end), i moved past it: decoding without a copy of the whole text.
char32_t next(std::string_view text, std::size_t& i);
std::string encode(std::u32string_view text);
void append(std::string& out, char32_t c);
std::size_t length(std::string_view text);
// Whether every byte is ASCII (one character a byte).
bool isAscii(std::string_view text);
// Characters [start, start + count) counted in characters; clipped at the end.
std::string substr(std::string_view text, std::size_t start, std::size_t count = std::string_view::npos);
// Upper case of the letters printers and bank files know (ASCII, Latin-1 and the Windows-1252 extras: "ç" to
// "Ç", "ã" to "Ã", "š" to "Š"); every other character stays as it is, so the length never changes.
std::string upper(std::string_view text);

}  // namespace darvo::utf8
