/*
 * Does decimal arithmetic on a whole count of ten-thousandths. The roundings in rounded, times and
 * both dividedBy meet in divRound, which takes 128-bit operands so that a product or a scaled
 * dividend fits before it is reduced. fromDouble goes through decimal text and parse instead. Bad
 * arguments throw, while parse reports bad text with nullopt.
 */
#include "platform/values/money.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace darvo {
namespace {

// n / d rounded half away from zero (d > 0).
std::int64_t divRound(__int128 n, __int128 d) {
    __int128 q = n / d, r = n % d;
    if (r < 0) r = -r;
    // A remainder of half d or more moves q away from zero: -15 / 10 truncates to -1 with
    // remainder 5, and becomes -2.
    if (2 * r >= d) q += (n < 0) ? -1 : 1;
    return static_cast<std::int64_t>(q);
}

constexpr std::int64_t kPow10[] = {1, 10, 100, 1000, 10000};

}  // namespace

Money Money::fromDouble(double value) {
    // 9e14 is 9e18 units, just under the 64-bit limit of about 9.22e18, so the parse below has a
    // value to give.
    if (!std::isfinite(value) || std::fabs(value) > 9e14) throw std::invalid_argument("amount out of range");
    // Round the shortest decimal rendering, not value * 10000, so 1.005 stays 1.005 and not 1.00499999...
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 6);
    if (ec != std::errc()) throw std::invalid_argument("amount out of range");
    std::string_view text(buf, static_cast<std::size_t>(end - buf));
    // The two digits past the fourth decimal decide the rounding.
    int tail = (text[text.size() - 2] - '0') * 10 + (text[text.size() - 1] - '0');
    std::int64_t units = parse(text.substr(0, text.size() - 2))->units_;
    // The sign comes from value because units may be 0: -0.00005 has tail 50 and gives -1 unit.
    if (tail >= 50) units += (value < 0) ? -1 : 1;
    return Money(units);
}

std::optional<Money> Money::parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    bool negative = false;
    std::size_t i = 0;
    if (text[0] == '-' || text[0] == '+') {
        negative = text[0] == '-';
        i = 1;
    }
    __int128 whole = 0;
    std::int64_t frac = 0;
    int fracDigits = 0;
    bool seenSeparator = false, seenDigit = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            seenDigit = true;
            if (seenSeparator) {
                if (++fracDigits > 4) return std::nullopt;
                frac = frac * 10 + (c - '0');
            } else {
                whole = whole * 10 + (c - '0');
                if (whole > INT64_MAX / kScale) return std::nullopt;
            }
        } else if ((c == '.' || c == ',') && !seenSeparator) {
            seenSeparator = true;
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit) return std::nullopt;
    // The fraction is scaled up to four digits: "1234,5" gives 12340000 + 5 * 1000 = 12345000
    // units.
    std::int64_t units = static_cast<std::int64_t>(whole) * kScale + frac * kPow10[4 - fracDigits];
    return Money(negative ? -units : units);
}

Money Money::rounded(int decimals) const {
    if (decimals < 0 || decimals > 4) throw std::invalid_argument("decimals out of range");
    std::int64_t step = kPow10[4 - decimals];
    return Money(divRound(units_, step) * step);
}

Money Money::roundedToCents() const { return rounded(2); }

Money Money::times(Money factor, int decimals) const {
    if (decimals < 0 || decimals > 4) throw std::invalid_argument("decimals out of range");
    std::int64_t step = kPow10[4 - decimals];
    // The product carries the scale twice, so one division removes the extra scale and rounds:
    // 1000.00 times 0.0033 to 2 decimals is 330000000 / 1000000 = 330, times 100 = 33000 units, or
    // 3.30.
    return Money(divRound(static_cast<__int128>(units_) * factor.units_, static_cast<__int128>(kScale) * step) * step);
}

Money Money::dividedBy(Money divisor) const {
    if (divisor.units_ == 0) throw std::domain_error("division of an amount by zero");
    __int128 n = static_cast<__int128>(units_) * kScale;
    __int128 d = divisor.units_;
    // divRound needs a positive divisor, so the sign moves to n.
    if (d < 0) { n = -n; d = -d; }
    return Money(divRound(n, d));
}

Money Money::dividedBy(std::int64_t divisor) const {
    if (divisor == 0) throw std::domain_error("division of an amount by zero");
    __int128 n = units_, d = divisor;
    if (d < 0) { n = -n; d = -d; }
    return Money(divRound(n, d));
}

std::string Money::toString() const {
    std::int64_t a = units_ < 0 ? -units_ : units_;
    std::string s = std::to_string(a / kScale) + ".";
    std::string f = std::to_string(a % kScale);
    // Leading zeros of the fraction are restored before trailing ones go: -50 units gives "0050"
    // and then "-0.005".
    f = std::string(4 - f.size(), '0') + f;
    while (f.size() > 2 && f.back() == '0') f.pop_back();
    return (units_ < 0 ? "-" : "") + s + f;
}

}  // namespace darvo
