/*
 * Converts between UTF-8 bytes and code points. The single decoder is next: decode, length and
 * substr step through the text with it, so they agree on where a character starts, even in
 * malformed input. Writing goes through append, which encode repeats for each code point.
 */
#include "platform/text/utf8.h"

namespace darvo::utf8 {

char32_t next(std::string_view text, std::size_t& i) {
    auto b = static_cast<unsigned char>(text[i]);
    int extra;
    char32_t c;
    if (b < 0x80) { ++i; return b; }
    if ((b & 0xE0) == 0xC0) { extra = 1; c = b & 0x1F; }
    else if ((b & 0xF0) == 0xE0) { extra = 2; c = b & 0x0F; }
    else if ((b & 0xF8) == 0xF0) { extra = 3; c = b & 0x07; }
    else { ++i; return 0xFFFD; }
    // The last byte needed is at i + extra: a C3 that ends a 5-byte text has i = 4, and 4 + 1 >=
    // 5. Only the lead byte is consumed, so the bytes after it are decoded afresh.
    if (i + static_cast<std::size_t>(extra) >= text.size()) {  // truncated sequence
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        auto cb = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((cb & 0xC0) != 0x80) { ++i; return 0xFFFD; }
        // For "ç", bytes C3 A7: 3 shifted left by 6 is C0, and adding the bits 27 gives E7.
        c = (c << 6) | (cb & 0x3F);
    }
    // The smallest code point for each number of extra bytes. A lower result is an overlong form,
    // such as C0 80 for 0, and is refused like surrogates and values above 10FFFF.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) { ++i; return 0xFFFD; }
    i += static_cast<std::size_t>(extra) + 1;
    return c;
}

std::u32string decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) out += next(text, i);
    return out;
}

void append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) append(out, c);
    return out;
}

bool isAscii(std::string_view text) {
    // No early exit: the loop vectorises, and most texts are short and ASCII.
    unsigned char any = 0;
    // One byte with its top bit set leaves that bit in the result; an empty text gives 0 and
    // counts as ASCII.
    for (const char c : text) any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

std::size_t length(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size();) { next(text, i); ++n; }
    return n;
}

// Copies the original bytes, so malformed ones stay as they were instead of becoming U+FFFD. A
// start past the end gives an empty string.
std::string substr(std::string_view text, std::size_t start, std::size_t count) {
    std::size_t i = 0, n = 0;
    while (i < text.size() && n < start) { next(text, i); ++n; }
    std::size_t from = i;
    n = 0;
    while (i < text.size() && n < count) { next(text, i); ++n; }
    return std::string(text.substr(from, i - from));
}

std::string upper(std::string_view text) {
    std::u32string chars = decode(text);
    for (char32_t& c : chars) {
        // The two cases lie 0x20 apart here: "ç" E7 becomes "Ç" C7. F7 is the division sign, not a
        // letter.
        if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) c -= 0x20;
        else if (c == 0x161 || c == 0x153 || c == 0x17E) c -= 1;  // š œ ž
        else if (c == 0xFF) c = 0x178;                               // ÿ
    }
    return encode(chars);
}

}  // namespace darvo::utf8
