/*
 * Converts a value held in v_ as one of several types into the type a caller asks for. Each
 * conversion switches on the held type: Null gives a zero or empty result, and text is parsed
 * strictly, with an Error naming the text when it does not fit. Dates meet numbers through day
 * counts and meet text through the ISO form or the short date form. The conversions leave the
 * value unchanged, so they can be called in any order.
 */
#include "platform/db/variant.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/errors.h"

namespace darvo {
namespace {

std::string trimmed(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r\n"), e = s.find_last_not_of(" \t\r\n");
    // For text of blanks only, b is npos, and a substr starting there would throw
    // std::out_of_range.
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Shortest decimal text of a floating value ("12.5", "3").
std::string shortest(double d) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
    (void)ec;
    // to_chars writes no terminating zero, so the text is taken from the range up to end. It picks
    // the exponent form when that is shorter, as in "1e+30".
    return std::string(buf, end);
}

std::string moneyText(Money m) {
    std::string s = m.toString();  // at least two decimals
    // Zeros are stripped only behind a decimal point, otherwise "100" would shrink to "1". "12.50"
    // becomes "12.5", and "3.00" first becomes "3." and then "3".
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s;
}

// Reads exactly n decimal digits from pos, or gives -1 when the text ends early or holds another
// character, a sign included. For "07:45", pos 3 and n 2 give 45. Callers can therefore test the
// result after reading instead of checking the length first.
int digits(std::string_view s, std::size_t pos, std::size_t n) {
    int v = 0;
    for (std::size_t i = pos; i < pos + n; ++i) {
        if (i >= s.size() || s[i] < '0' || s[i] > '9') return -1;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

}  // namespace

// Writes the date alone when hours, minutes and seconds are all zero, else the date and the time
// to the second. Fractions of a second are not written.
std::string toIsoText(DateTime dt) {
    Date d = dateOf(dt);
    auto t = timeOf(dt);
    char buf[32];
    int y = static_cast<int>(d.year());
    unsigned m = static_cast<unsigned>(d.month()), day = static_cast<unsigned>(d.day());
    long h = t.hours().count(), mi = t.minutes().count(), s = static_cast<long>(t.seconds().count());
    if (h == 0 && mi == 0 && s == 0) std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", y, m, day);
    else std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02ld:%02ld:%02ld", y, m, day, h, mi, s);
    return buf;
}

// Accepts a date, optionally followed by a space or 'T' and HH:MM, then optional seconds, then an
// optional fraction. Anything else, trailing blanks included, gives nullopt, so a caller can go on
// to try another format.
std::optional<DateTime> parseIsoDateTime(std::string_view s) {
    if (s.size() < 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
    int y = digits(s, 0, 4), m = digits(s, 5, 2), d = digits(s, 8, 2);
    if (y < 0 || m < 0 || d < 0) return std::nullopt;
    Date date{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)}, std::chrono::day{static_cast<unsigned>(d)}};
    // Two digits are not enough to make a date: 2023-02-30 passes digits() and is refused here.
    if (!date.ok()) return std::nullopt;
    int h = 0, mi = 0, sec = 0, ms = 0;
    if (s.size() > 10) {
        if ((s[10] != ' ' && s[10] != 'T') || s.size() < 16 || s[13] != ':') return std::nullopt;
        h = digits(s, 11, 2);
        mi = digits(s, 14, 2);
        std::size_t p = 16;
        if (s.size() > 16) {
            if (s[16] != ':' || s.size() < 19) return std::nullopt;
            sec = digits(s, 17, 2);
            p = 19;
            if (s.size() > 19) {
                if (s[19] != '.') return std::nullopt;
                std::string_view frac = s.substr(20);
                // Nine digits are the most that fit the int in digits() whatever their value; ten
                // could overflow it.
                if (frac.empty() || frac.size() > 9) return std::nullopt;
                int f = digits(frac, 0, std::min<std::size_t>(3, frac.size()));
                // The whole fraction must be digits although only the first three count: ".123456"
                // gives 123 ms.
                if (f < 0 || digits(frac, 0, frac.size()) < 0) return std::nullopt;
                // Short fractions are scaled up to milliseconds: ".5" reads as 5, then 50, then
                // 500.
                for (std::size_t k = frac.size(); k < 3; ++k) f *= 10;
                ms = f;
                p = s.size();
            }
        }
        (void)p;
        // A -1 from digits() for hour, minute or second is caught here together with values out of
        // range.
        if (h < 0 || h > 23 || mi < 0 || mi > 59 || sec < 0 || sec > 59) return std::nullopt;
    }
    return makeDateTime(date, h, mi, sec, ms);
}

std::int64_t Variant::toInteger() const {
    switch (type()) {
    case Type::Null: return 0;
    case Type::Integer: return std::get<std::int64_t>(v_);
    case Type::Money: return std::get<Money>(v_).rounded(0).wholePart();
    // llround takes halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    case Type::Double: return static_cast<std::int64_t>(std::llround(std::get<double>(v_)));
    case Type::DateTime: return toDayNumber(toDate());
    case Type::Text: {
        std::string s = trimmed(std::get<std::string>(v_));
        std::int64_t v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // The number must use up the whole trimmed text. Text with decimals stops early, and goes
        // on to Money::parse and rounding.
        if (ec == std::errc() && end == s.data() + s.size() && !s.empty()) return v;
        if (auto m = Money::parse(s)) return m->rounded(0).wholePart();
        throw Error("'" + std::get<std::string>(v_) + "' is not a valid integer value");
    }
    case Type::Blob: break;
    }
    throw Error("A binary value cannot be read as an integer");
}

Money Variant::toMoney() const {
    switch (type()) {
    case Type::Null: return Money();
    case Type::Integer: return Money::fromInteger(std::get<std::int64_t>(v_));
    case Type::Money: return std::get<Money>(v_);
    case Type::Double: return Money::fromDouble(std::get<double>(v_));
    case Type::DateTime: return Money::fromDouble(toDayCount(std::get<DateTime>(v_)));
    case Type::Text: {
        std::string s = trimmed(std::get<std::string>(v_));
        if (auto m = Money::parse(s)) return *m;
        char* end = nullptr;
        double d = std::strtod(s.c_str(), &end);
        // strtod also reads "inf" and "nan", which have no amount, so isfinite refuses them.
        if (!s.empty() && end == s.c_str() + s.size() && std::isfinite(d)) return Money::fromDouble(d);
        throw Error("'" + std::get<std::string>(v_) + "' is not a valid number");
    }
    case Type::Blob: break;
    }
    throw Error("A binary value cannot be read as a number");
}

double Variant::toDouble() const {
    switch (type()) {
    case Type::Null: return 0;
    case Type::Integer: return static_cast<double>(std::get<std::int64_t>(v_));
    case Type::Money: return std::get<Money>(v_).toDouble();
    case Type::Double: return std::get<double>(v_);
    case Type::DateTime: return toDayCount(std::get<DateTime>(v_));
    case Type::Text: {
        std::string s = trimmed(std::get<std::string>(v_));
        // A decimal comma is read as a point, so "12,5" gives 12.5. "1.234,5" turns into
        // "1.234.5", where strtod stops at the second point, and the text is refused.
        for (char& c : s)
            if (c == ',') c = '.';
        char* end = nullptr;
        double d = std::strtod(s.c_str(), &end);
        if (!s.empty() && end == s.c_str() + s.size()) return d;
        throw Error("'" + std::get<std::string>(v_) + "' is not a valid number");
    }
    case Type::Blob: break;
    }
    throw Error("A binary value cannot be read as a number");
}

std::string Variant::toString() const {
    switch (type()) {
    case Type::Null: return {};
    case Type::Integer: return std::to_string(std::get<std::int64_t>(v_));
    case Type::Money: return moneyText(std::get<Money>(v_));
    case Type::Double: return shortest(std::get<double>(v_));
    case Type::Text: return std::get<std::string>(v_);
    case Type::DateTime: {
        DateTime dt = std::get<DateTime>(v_);
        auto t = timeOf(dt);
        // Subseconds count here, so half a second past midnight still gets the long form with its
        // time.
        if (t.hours().count() == 0 && t.minutes().count() == 0 && t.seconds().count() == 0 && t.subseconds().count() == 0)
            return shortDate(dt);
        return formatDateTime("dd/mm/yyyy hh:nn:ss", dt);
    }
    case Type::Blob: {
        const Blob& b = std::get<Blob>(v_);
        return std::string(b.begin(), b.end());
    }
    }
    return {};
}

DateTime Variant::toDateTime() const {
    switch (type()) {
    case Type::Null: return startOfDay(fromDayNumber(0));
    case Type::DateTime: return std::get<DateTime>(v_);
    case Type::Integer: return startOfDay(fromDayNumber(static_cast<int>(std::get<std::int64_t>(v_))));
    case Type::Money:
    case Type::Double: {
        double days = toDouble();
        // floor keeps the time part positive for days before day 0: -1.25 is day -2 plus 0.75 of a
        // day, 64800000 ms or 18:00.
        double whole = std::floor(days);
        auto ms = static_cast<std::int64_t>(std::llround((days - whole) * 86400000.0));
        return startOfDay(fromDayNumber(static_cast<int>(whole))) + std::chrono::milliseconds(ms);
    }
    case Type::Text: {
        const std::string& s = std::get<std::string>(v_);
        // The ISO form is tried first and on the untrimmed text; the short date form comes after
        // it.
        if (auto dt = parseIsoDateTime(s)) return *dt;
        std::string t = trimmed(s);
        auto space = t.find(' ');
        if (auto d = parseShortDate(t.substr(0, space))) {
            if (space == std::string::npos) return startOfDay(*d);
            std::string time = trimmed(t.substr(space));
            // With fewer than eight characters the seconds are taken as 0. A time too short for
            // hours or minutes gives -1, and the size test below comes before time[2] is read.
            int h = digits(time, 0, 2), mi = digits(time, 3, 2), sec = time.size() >= 8 ? digits(time, 6, 2) : 0;
            if (time.size() >= 5 && time[2] == ':' && h >= 0 && h < 24 && mi >= 0 && mi < 60 && sec >= 0 && sec < 60)
                return makeDateTime(*d, h, mi, sec);
        }
        throw Error("'" + s + "' is not a valid date and time");
    }
    case Type::Blob: break;
    }
    throw Error("A binary value cannot be read as a date");
}

Blob Variant::toBlob() const {
    if (type() == Type::Blob) return std::get<Blob>(v_);
    if (isNull()) return {};
    // Other types give the bytes of their text, so the integer 12 becomes the two characters "12".
    std::string s = toString();
    return Blob(s.begin(), s.end());
}

// Converts nothing, unlike toString: a value of another type throws. The reference points into
// this value and lasts only while it is neither changed nor destroyed; blob() works the same way.
const std::string& Variant::text() const {
    if (type() != Type::Text) throw Error("value is not text");
    return std::get<std::string>(v_);
}

const Blob& Variant::blob() const {
    if (type() != Type::Blob) throw Error("value is not binary");
    return std::get<Blob>(v_);
}

}  // namespace darvo
