/*
 * Turns money, integers and doubles into text under a number picture, with "." between thousands
 * and "," before the decimals. The input first becomes a string of decimal digits with a scale, so
 * rounding works on digits and not on binary fractions. The picture is split at its semicolons,
 * one section is chosen by the value's sign, and its placeholders decide how many decimals to
 * round to before the digits are written out. An empty picture skips all this and gives the plain
 * number.
 */
#include "platform/text/number_format.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace darvo {
namespace {

// An exact decimal: |value| = digits * 10^-scale.
struct Decimal {
    bool negative = false;
    std::string digits;  // at least one digit
    int scale = 0;
};

Decimal fromUnsigned(bool negative, std::uint64_t magnitude, int scale) {
    return {negative, std::to_string(magnitude), scale};
}

// Negates in unsigned arithmetic, because the lowest 64-bit value has no positive counterpart in
// the signed type.
std::uint64_t magnitudeOf(std::int64_t v) {
    return v < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

Decimal decimalOf(Money m) { return fromUnsigned(m.units() < 0, magnitudeOf(m.units()), 4); }
Decimal decimalOf(std::int64_t v) { return fromUnsigned(v < 0, magnitudeOf(v), 0); }

Decimal decimalOf(double v) {
    if (!std::isfinite(v)) throw std::invalid_argument("number format: not a finite number");
    char buf[400];
    // Without a precision, to_chars writes the shortest digits that read back as the same double.
    // So 1.005 arrives as "1005" with scale 3 and rounds to 1.01 at two places, though its binary
    // value lies slightly off.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (ec != std::errc()) throw std::invalid_argument("number format: number out of range");
    Decimal d;
    for (const char* p = buf; p != end; ++p) {
        if (*p == '-') d.negative = true;
        else if (*p == '.') d.scale = static_cast<int>(end - p - 1);
        else d.digits += *p;
    }
    return d;
}

bool allZero(std::string_view s) { return s.find_first_not_of('0') == std::string_view::npos; }

// Integer and fraction digits rounded to `decimals` places, half away from zero. The integer part has no
// leading zeros (empty for zero); the fraction has exactly `decimals` digits.
struct Rounded {
    bool negative;
    std::string integer;
    std::string fraction;
    bool isZero() const { return integer.empty() && allZero(fraction); }
};

Rounded roundTo(const Decimal& d, int decimals) {
    std::string digits = d.digits;
    int scale = d.scale;
    // At least one integer digit, so cutting the fraction never runs past the start.
    if (auto needed = static_cast<std::size_t>(scale) + 1; digits.size() < needed)
        digits.insert(0, needed - digits.size(), '0');
    if (scale < decimals) {
        digits.append(static_cast<std::size_t>(decimals - scale), '0');
    } else if (scale > decimals) {
        // The first dropped digit alone decides the rounding, and since the sign is kept apart,
        // halves move away from zero on both sides.
        std::size_t keep = digits.size() - static_cast<std::size_t>(scale - decimals);
        bool up = keep < digits.size() && digits[keep] >= '5';
        digits.resize(keep);
        if (up) {
            // Carries through trailing nines, adding a digit in front when all are nines: 9.99 at
            // one place is cut to "99", becomes "100" and splits into "10" and "0".
            std::size_t i = digits.size();
            while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
            if (i == 0) digits.insert(digits.begin(), '1');
            else ++digits[i - 1];
        }
    }
    auto frac = static_cast<std::size_t>(decimals);
    if (digits.size() < frac) digits.insert(0, frac - digits.size(), '0');
    Rounded r{d.negative, digits.substr(0, digits.size() - frac), digits.substr(digits.size() - frac)};
    std::size_t first = r.integer.find_first_not_of('0');
    r.integer.erase(0, first == std::string::npos ? r.integer.size() : first);
    return r;
}

enum class Kind { Zero, Hash, Point, Literal };
struct Element {
    Kind kind;
    std::string text;  // literals
};

struct Section {
    std::vector<Element> elements;
    int integerPlaces = 0;  // placeholders before the point
    int minInteger = 0;     // from the first "0" before the point
    int maxDecimals = 0;
    int minDecimals = 0;    // up to the last "0" after the point
    bool thousands = false;
    bool hasPlaceholders() const { return integerPlaces + maxDecimals > 0; }
};

// Splits at semicolons outside quotes. There is at least one section, even for an empty pattern,
// so the caller may take the first unchecked. The pieces are views into the pattern and must not
// outlive it.
std::vector<std::string_view> splitSections(std::string_view pattern) {
    std::vector<std::string_view> sections;
    char quote = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(pattern.substr(start));
    return sections;
}

Section parseSection(std::string_view text) {
    Section s;
    bool afterPoint = false;
    int firstZero = -1;
    // Joins neighbouring literal pieces into one element, so a UTF-8 character read byte by byte
    // stays whole.
    auto literal = [&](std::string_view piece) {
        if (!s.elements.empty() && s.elements.back().kind == Kind::Literal) s.elements.back().text += piece;
        else s.elements.push_back({Kind::Literal, std::string(piece)});
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"' || c == '\'') {
            std::size_t close = text.find(c, i + 1);
            // An unclosed quote takes the rest of the section as literal text.
            if (close == std::string_view::npos) close = text.size();
            literal(text.substr(i + 1, close - i - 1));
            i = close;
        } else if (c == '0' || c == '#') {
            s.elements.push_back({c == '0' ? Kind::Zero : Kind::Hash, {}});
            if (afterPoint) {
                ++s.maxDecimals;
                if (c == '0') s.minDecimals = s.maxDecimals;
            } else {
                // Each place from the first "0" to the point must show a digit, even where "#"
                // follows: "0##" gives a minimum of 3, "#,##0" a minimum of 1.
                if (c == '0' && firstZero < 0) firstZero = s.integerPlaces;
                ++s.integerPlaces;
            }
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
            s.elements.push_back({Kind::Point, {}});
        } else if (c == ',') {
            // A comma before the point turns grouping on wherever it stands; it marks no position
            // of its own.
            if (!afterPoint) s.thousands = true;
        } else if (c != '.') {
            literal(text.substr(i, 1));
        }
    }
    if (firstZero >= 0) s.minInteger = s.integerPlaces - firstZero;
    return s;
}

// Walks the picture from left to right and fills in the digits. With "#,##0.00", 1234.5 has four
// integer places for four digits; the "1" has three digits to its right, so a "." follows it,
// giving "1.234,50". The sign goes before everything, leading literals included.
std::string render(const Section& s, const Rounded& r, bool withSign) {
    std::string integer = r.integer;
    if (static_cast<int>(integer.size()) < s.minInteger)
        integer.insert(0, static_cast<std::size_t>(s.minInteger) - integer.size(), '0');
    std::string fraction = r.fraction;
    while (static_cast<int>(fraction.size()) > s.minDecimals && fraction.back() == '0') fraction.pop_back();

    const auto length = static_cast<int>(integer.size());
    std::string out;
    if (withSign) out += '-';
    bool wroteDigit = false;
    auto digit = [&](int fromRight) {  // the integer digit at this place, counted from the right
        out += integer[static_cast<std::size_t>(length - 1 - fromRight)];
        wroteDigit = true;
        if (s.thousands && fromRight > 0 && fromRight % 3 == 0) out += '.';
    };
    int place = 0, decimal = 0;
    bool seenPoint = false, seenPlaceholder = false;
    for (const Element& e : s.elements) {
        switch (e.kind) {
        case Kind::Zero:
        case Kind::Hash:
            seenPlaceholder = true;
            if (seenPoint) {
                if (decimal < static_cast<int>(fraction.size())) out += fraction[static_cast<std::size_t>(decimal)];
                ++decimal;
                break;
            }
            if (place == 0)  // digits beyond the picture's places go before its first place
                for (int p = length - 1; p >= s.integerPlaces; --p) digit(p);
            // A place to the left of the number's first digit writes nothing; required zeros were
            // already added to the integer above.
            if (int p = s.integerPlaces - 1 - place; p < length) digit(p);
            ++place;
            break;
        case Kind::Point:
            // A picture such as ".00" has no integer place to trigger the digits, so they are
            // written here: 12.5 gives "12,50".
            if (s.integerPlaces == 0)
                for (int p = length - 1; p >= 0; --p) digit(p);
            seenPoint = true;
            if (!fraction.empty()) out += ',';
            break;
        // With "###/###", 1234 gives "1/234" but 12 gives just "12", as the slash comes before any
        // digit is written.
        case Kind::Literal:
            // Inside the integer digits a literal shows only once a digit has been written.
            if (!seenPlaceholder || seenPoint || wroteDigit || place == s.integerPlaces) out += e.text;
            break;
        }
    }
    return out;
}

// Plain number with a decimal comma, as few decimals as the value needs.
std::string plain(const Decimal& d) {
    // Rounding to the value's own scale changes nothing; it only splits the digits into integer
    // and fraction.
    Rounded r = roundTo(d, d.scale);
    std::string frac = r.fraction;
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    std::string out = (r.negative && !r.isZero()) ? "-" : "";
    out += r.integer.empty() ? "0" : r.integer;
    if (!frac.empty()) out += "," + frac;
    return out;
}

std::string format(std::string_view pattern, const Decimal& value) {
    if (pattern.empty()) return plain(value);
    std::vector<std::string_view> sections = splitSections(pattern);
    // Tested before rounding, so 0.001 under "0.00" still counts as non-zero and doesn't take the
    // third section. An empty second or third section falls back to the first.
    bool zero = allZero(value.digits);
    std::string_view chosen = sections[0];
    bool ownSign = false;  // the negative section writes its own sign
    if (zero && sections.size() > 2 && !sections[2].empty()) {
        chosen = sections[2];
    } else if (value.negative && !zero && sections.size() > 1 && !sections[1].empty()) {
        chosen = sections[1];
        ownSign = true;
    }
    Section s = parseSection(chosen);
    Rounded r = roundTo(value, s.maxDecimals);
    // A negative value that rounds to zero loses its minus: -0.004 under "0.00" gives "0,00". A
    // section of literals alone gets no sign either.
    bool sign = r.negative && !ownSign && !r.isZero() && s.hasPlaceholders();
    return render(s, r, sign);
}

}  // namespace

std::string formatFloat(std::string_view pattern, Money value) { return format(pattern, decimalOf(value)); }
std::string formatFloat(std::string_view pattern, double value) { return format(pattern, decimalOf(value)); }
std::string formatInteger(std::string_view pattern, std::int64_t value) { return format(pattern, decimalOf(value)); }

std::string formatNumber(Money value, int decimals) {
    // Four is the number of decimal places a Money holds.
    if (decimals < 0 || decimals > 4) throw std::invalid_argument("number format: decimals out of range");
    std::string pattern = "#,##0";
    if (decimals > 0) pattern += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return formatFloat(pattern, value);
}

std::string formatCurrency(Money value) {
    // Rounding comes before the sign test, so an amount that rounds to zero prints no minus. The
    // magnitude is then formatted alone, as the sign belongs before the currency symbol.
    Money cents = value.roundedToCents();
    return (cents < Money() ? "-R$ " : "R$ ") + formatNumber(cents < Money() ? -cents : cents);
}

std::string formatThousands(std::int64_t value) { return formatInteger("#,##0", value); }

}  // namespace darvo
