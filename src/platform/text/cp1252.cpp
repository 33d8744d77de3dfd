/*
 * Converts text between UTF-8 and Windows-1252 a character at a time. Both directions share one
 * table for bytes 0x80 to 0x9F, and outside that range a byte equals its code point.
 */
#include "platform/text/cp1252.h"

#include "platform/text/utf8.h"

namespace darvo::cp1252 {
namespace {

// 0x80..0x9F; 0 marks the unassigned bytes.
constexpr char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char toByte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    // Null has already returned above, so the table's 0 marks can't match here. The euro sign,
    // 0x20AC, is found at index 0 and becomes byte 0x80.
    for (int k = 0; k < 32; ++k)
        if (kHigh[k] == c) return static_cast<char>(0x80 + k);
    return '?';
}

}  // namespace

std::string fromUtf8(std::string_view text) {
    if (utf8::isAscii(text)) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) out += toByte(utf8::next(text, i));
    return out;
}

void appendUtf8(std::string& out, unsigned char b) {
    if (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80]) utf8::append(out, kHigh[b - 0x80]);
    else utf8::append(out, b);
}

std::string toUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) appendUtf8(out, static_cast<unsigned char>(c));
    return out;
}

}  // namespace darvo::cp1252
