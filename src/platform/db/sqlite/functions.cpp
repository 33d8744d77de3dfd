/*
 * Gives an SQLite handle the Oracle functions for dates, numbers and text. A call arrives as a
 * span of Variants at a lambda set up by registerOracleFunctions(), which settles the type of its
 * arguments through asDate() and toNumber() and then hands over to a helper. TO_CHAR goes through
 * formatDateMask() or formatNumberMask(), and TO_DATE through parseDateMask(); both date functions
 * cut the mask into the elements of kDateElements. Bad masks and unreadable values leave as a
 * thrown Error. The one state shared between calls is the HandleState, from which SYSDATE takes
 * its clock.
 */
#include "platform/db/sqlite/functions.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>

#include <QString>

#include "platform/db/sqlite/tokenizer.h"
#include "platform/errors.h"
#include "platform/text/utf8.h"

namespace darvo::db::sqlite {
namespace {

using Args = std::span<const Variant>;

DateTime localNow() {
    using namespace std::chrono;
    // The clock is cut to whole seconds, as dates here carry no smaller part. SYSDATE falls back
    // on this when no server clock is set, and parseDateMask() takes a missing year from it.
    std::time_t t = system_clock::to_time_t(system_clock::now());
    std::tm local{};
    localtime_r(&t, &local);
    return makeDateTime(makeDate(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                                 static_cast<unsigned>(local.tm_mday)),
                        local.tm_hour, local.tm_min, local.tm_sec);
}

// A date held as text (or a number of days), or nullopt for anything else.
std::optional<DateTime> asDate(const Variant& v) {
    if (v.type() == Variant::Type::DateTime) return v.toDateTime();
    if (v.type() == Variant::Type::Text) return parseIsoDateTime(v.text());
    // Integers, doubles and amounts end here too, which is how TRUNC and TO_CHAR know to treat
    // them as numbers.
    return std::nullopt;
}

bool isNumber(const Variant& v) {
    auto t = v.type();
    return t == Variant::Type::Integer || t == Variant::Type::Double || t == Variant::Type::Money;
}

// Oracle's TO_NUMBER: exact integers stay integers; anything that is not a number is an error.
Variant toNumber(const Variant& v) {
    if (v.isNull() || isNumber(v)) return v;
    std::string text = v.toString();
    std::size_t b = text.find_first_not_of(' '), e = text.find_last_not_of(' ');
    // Text of blanks alone is Null, not an error.
    if (b == std::string::npos) return Variant();
    std::string_view s = std::string_view(text).substr(b, e - b + 1);
    // A sign counts as part of an integer in first place and with something after it, so "-5"
    // passes while "-" and "5-" do not.
    bool digitsOnly = !s.empty();
    for (std::size_t i = 0; i < s.size(); ++i)
        if (!(s[i] >= '0' && s[i] <= '9') && !(i == 0 && (s[i] == '-' || s[i] == '+') && s.size() > 1)) digitsOnly = false;
    if (digitsOnly) {
        // strtoll reports overflow through errno and never clears it, so an old value would look
        // like a failure. An integer too long for 64 bits, such as 99999999999999999999, is not
        // refused: it goes on to strtod and comes back as a double.
        errno = 0;
        char* end = nullptr;
        long long n = std::strtoll(std::string(s).c_str(), &end, 10);
        if (errno == 0) return Variant(n);
    }
    char* end = nullptr;
    std::string copy(s);
    double d = std::strtod(copy.c_str(), &end);
    // The whole text must be consumed, so "12abc" fails, and so do the infinities and NaN that
    // strtod would accept.
    if (end == copy.c_str() || *end != '\0' || !std::isfinite(d)) throw Error("invalid number: '" + text + "'");
    return Variant(d);
}

// A number split for formatNumberMask(), which places the digits by the mask and decides by itself
// where the sign goes.
struct Digits {
    bool negative = false;
    std::string whole;  // without leading zeros ("" for zero)
    std::string frac;   // exactly the requested decimals
};

// Each numeric type takes its own road: integers are exact and get zeros as decimals, amounts with
// up to four decimals are cut from their units, and the rest is printed as a double. Null must be
// dealt with by the caller, as TO_CHAR does.
Digits decimalDigits(const Variant& v, int decimals) {
    Digits d;
    Variant n = toNumber(v);
    if (n.type() == Variant::Type::Integer) {
        std::int64_t x = n.toInteger();
        d.negative = x < 0;
        // Negating in unsigned arithmetic keeps the lowest 64-bit integer valid, which has no
        // positive counterpart in the signed type.
        unsigned long long u = d.negative ? 0ULL - static_cast<unsigned long long>(x) : static_cast<unsigned long long>(x);
        d.whole = u ? std::to_string(u) : "";
        d.frac.assign(static_cast<std::size_t>(decimals), '0');
        return d;
    }
    std::string text;
    if (n.type() == Variant::Type::Money && decimals <= 4) {
        // Rounding comes before the sign is read and the digits are cut, so the cut below drops
        // nothing but zeros.
        Money m = n.toMoney().rounded(decimals);
        d.negative = m.units() < 0;
        std::int64_t units = d.negative ? -m.units() : m.units();
        std::string all = std::to_string(units);
        // The last four digits of the units are decimals, so five digits are needed to have one
        // before the point. An amount of 0.05 is 500 units, padded to "00500", and gives "0.05"
        // with two decimals.
        if (all.size() < 5) all.insert(0, 5 - all.size(), '0');
        text = all.substr(0, all.size() - 4) + "." + all.substr(all.size() - 4, static_cast<std::size_t>(decimals));
    } else {
        double x = n.toDouble();
        d.negative = x < 0;
        char buf[512];
        // The sign is already kept apart, so the absolute value is printed. snprintf does the
        // rounding to the requested decimals.
        std::snprintf(buf, sizeof buf, "%.*f", decimals, std::fabs(x));
        text = buf;
    }
    auto dot = text.find('.');
    std::string whole = text.substr(0, dot);
    d.frac = dot == std::string::npos ? std::string(static_cast<std::size_t>(decimals), '0') : text.substr(dot + 1);
    // For a zero whole part find_first_not_of gives npos, and the erase empties the string, as
    // Digits promises.
    whole.erase(0, whole.find_first_not_of('0'));
    d.whole = whole;
    // A negative value that rounds to zero loses its sign: -0.001 with two decimals shows as 0.00,
    // not -0.00.
    if (d.whole.empty() && d.frac.find_first_not_of('0') == std::string::npos) d.negative = false;
    return d;
}

// Date-mask elements, longest first.
constexpr std::string_view kDateElements[] = {"HH24", "HH12", "YYYY", "RRRR", "MONTH", "MON", "YY", "RR", "MM",
                                              "DD", "HH", "MI", "SS", "AM", "PM"};

std::string pad2(unsigned v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

// Works in three steps: the mask is split at the decimal point, the value is rounded to as many
// decimals as the mask has, and the whole digits are laid into the integer positions from the
// right. With "9,990.00", 1234.5 gives " 1,234.50" and 0.5 gives "     0.50".
std::string formatNumberMask(const Variant& value, std::string_view maskIn) {
    std::string mask = upperAscii(maskIn);
    bool fm = mask.rfind("FM", 0) == 0;
    if (fm) mask.erase(0, 2);
    auto dot = mask.find_first_of(".D");
    std::string intMask = mask.substr(0, dot);
    std::string fracMask = dot == std::string::npos ? "" : mask.substr(dot + 1);
    for (char c : mask)
        if (c != '9' && c != '0' && c != '.' && c != 'D' && c != ',' && c != 'G')
            throw Error("TO_CHAR: number format element not supported: " + std::string(maskIn));
    int decimals = static_cast<int>(fracMask.size());
    Digits d = decimalDigits(value, decimals);
    std::size_t places = 0;
    for (char c : intMask)
        if (c == '9' || c == '0') ++places;
    // A whole part too long for the mask gives a row of '#', one more than the mask's length to
    // count the sign, so that no cut number is ever shown. With "99", 123 gives "###".
    if (d.whole.size() > places) return std::string(mask.size() + 1, '#');
    // Positions from the first '0' on are always shown.
    std::size_t firstZero = intMask.find('0');
    std::size_t forced = 0;
    if (firstZero != std::string::npos)
        for (std::size_t i = firstZero; i < intMask.size(); ++i)
            if (intMask[i] == '9' || intMask[i] == '0') ++forced;
    // The digits shown are those the value has or those the mask forces, whichever is more. For 7
    // in "0000" that is four, and the digits become "0007".
    std::size_t shown = std::max(d.whole.size(), forced);
    if (shown == 0 && decimals == 0) shown = 1;  // zero shows as "0"
    std::string digits = std::string(shown - d.whole.size(), '0') + d.whole;
    std::string out;
    std::size_t slot = 0, used = 0;
    for (char c : intMask) {
        if (c == '9' || c == '0') {
            // The first places - shown positions stay blank and the others take the digits in
            // order. Blanks keep the width fixed, so columns of numbers line up.
            if (slot++ >= places - shown) out += digits[used++];
            else out += ' ';
        } else {  // group separator: only between shown digits
            out += used > 0 ? ',' : ' ';
        }
    }
    // The sign sits just before the first digit (a blank for positive numbers).
    std::size_t firstDigit = out.find_first_not_of(' ');
    if (firstDigit == std::string::npos) firstDigit = out.size();
    // The sign is inserted rather than written over a blank, which makes the text one longer than
    // the mask.
    out.insert(firstDigit, d.negative ? "-" : " ");
    if (dot != std::string::npos) {
        out += '.';
        out += d.frac;
        // Under FM, trailing zeros go where the mask has '9' and stay where it has '0'. The index
        // is that of the last decimal still in the text. "FM990.99" turns 1.5 into "1.5" and 1
        // into "1.", the point staying.
        if (fm)
            while (!d.frac.empty() && out.back() == '0' && fracMask[out.size() - out.rfind('.') - 2] == '9') out.pop_back();
    }
    // This also takes away the blank that stood for a positive sign.
    if (fm) out.erase(0, out.find_first_not_of(' '));
    return out;
}

std::string formatDateMask(DateTime dt, std::string_view maskIn) {
    std::string mask = upperAscii(maskIn);
    Date d = dateOf(dt);
    auto t = timeOf(dt);
    std::string out;
    static const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    for (std::size_t i = 0; i < mask.size();) {
        // FM prints nothing and has no effect on the elements after it.
        if (mask.compare(i, 2, "FM") == 0) { i += 2; continue; }
        if (mask[i] == '"') {
            std::size_t e = mask.find('"', i + 1);
            if (e == std::string::npos) e = mask.size();
            // Quoted text is copied from the mask as given, since the upper-case copy would change
            // its letters. The positions fit both because upperAscii() is used as a byte-for-byte
            // change.
            out.append(maskIn.substr(i + 1, e - i - 1));
            i = e + 1;
            continue;
        }
        std::string_view el;
        for (auto e : kDateElements)
            if (mask.compare(i, e.size(), e) == 0) { el = e; break; }
        int y = static_cast<int>(d.year());
        unsigned h = static_cast<unsigned>(t.hours().count());
        if (el == "YYYY" || el == "RRRR") out += std::to_string(y);
        else if (el == "YY" || el == "RR") out += pad2(static_cast<unsigned>(y % 100));
        else if (el == "MM") out += pad2(static_cast<unsigned>(d.month()));
        else if (el == "MON" || el == "MONTH") out += kMonths[static_cast<unsigned>(d.month()) - 1];
        else if (el == "DD") out += pad2(static_cast<unsigned>(d.day()));
        else if (el == "HH24") out += pad2(h);
        else if (el == "HH" || el == "HH12") out += pad2(h % 12 == 0 ? 12 : h % 12);
        else if (el == "MI") out += pad2(static_cast<unsigned>(t.minutes().count()));
        else if (el == "SS") out += pad2(static_cast<unsigned>(t.seconds().count()));
        else if (el == "AM" || el == "PM") out += h < 12 ? "AM" : "PM";
        else if (std::isalnum(static_cast<unsigned char>(mask[i])))
            throw Error("TO_CHAR: date format element not supported: " + std::string(maskIn));
        else { out += mask[i]; ++i; continue; }
        i += el.size();
    }
    return out;
}

// Walks the mask and moves p through the text alongside it. Parts the mask does not name keep
// their defaults: the first month, the first day, midnight and the current year. With "MM/YYYY",
// "03/2024" is 1 March 2024 at 00:00.
DateTime parseDateMask(std::string_view text, std::string_view maskIn) {
    std::string mask = upperAscii(maskIn);
    auto fail = [&]() -> DateTime {
        throw Error("TO_DATE: '" + std::string(text) + "' does not match the format '" + std::string(maskIn) + "'");
    };
    auto isAlnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    int y = -1, mo = 1, dd = 1, h = 0, mi = 0, s = 0;
    bool pm = false, hasAmPm = false;
    std::size_t p = 0;
    // Takes at most maxDigits digits, so parts without separators can be told apart: "05032024" by
    // "DDMMYYYY" is 5 March 2024. Fewer digits will do, but none at all is an error. The count
    // read is returned for the RR case.
    auto number = [&](std::size_t maxDigits) {
        std::size_t start = p;
        int v = 0;
        while (p < text.size() && p - start < maxDigits && text[p] >= '0' && text[p] <= '9') v = v * 10 + (text[p++] - '0');
        if (p == start) fail();
        return std::pair<int, std::size_t>{v, p - start};
    };
    for (std::size_t i = 0; i < mask.size();) {
        if (mask.compare(i, 2, "FM") == 0 || mask.compare(i, 2, "FX") == 0) { i += 2; continue; }
        std::string_view el;
        for (auto e : kDateElements)
            if (mask.compare(i, e.size(), e) == 0) { el = e; break; }
        if (el.empty()) {
            if (isAlnum(mask[i])) throw Error("TO_DATE: date format element not supported: " + std::string(maskIn));
            // Punctuation in the mask matches any run of punctuation in the text.
            while (p < text.size() && !isAlnum(text[p])) ++p;
            ++i;
            continue;
        }
        while (p < text.size() && text[p] == ' ') ++p;
        if (el == "YYYY" || el == "RRRR") y = number(4).first;
        else if (el == "YY" || el == "RR") {
            auto [v, n] = number(el == "RR" ? 4 : 2);
            // Two-digit years below 50 fall in the 2000s and the others in the 1900s: 49 is 2049
            // and 50 is 1950. RR may read up to four digits, and with more than two the year is
            // taken as written.
            y = n > 2 ? v : (v < 50 ? 2000 + v : 1900 + v);
        } else if (el == "MM") mo = number(2).first;
        else if (el == "DD") dd = number(2).first;
        else if (el == "HH24" || el == "HH" || el == "HH12") h = number(2).first;
        else if (el == "MI") mi = number(2).first;
        else if (el == "SS") s = number(2).first;
        else if (el == "AM" || el == "PM") {
            hasAmPm = true;
            if (p + 2 > text.size()) fail();
            std::string ap = upperAscii(text.substr(p, 2));
            if (ap != "AM" && ap != "PM") fail();
            // The half of the day is only noted here, because the marker may stand before the hour
            // in the mask. It is applied after the loop.
            pm = ap == "PM";
            p += 2;
        } else if (el == "MON" || el == "MONTH") {
            static const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                            "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
            if (p + 3 > text.size()) fail();
            std::string m3 = upperAscii(text.substr(p, 3));
            int found = 0;
            for (int k = 0; k < 12; ++k)
                if (m3 == kMonths[k]) found = k + 1;
            if (!found) fail();
            mo = found;
            p += 3;
            while (el == "MONTH" && p < text.size() && std::isalpha(static_cast<unsigned char>(text[p]))) ++p;
        }
        i += el.size();
    }
    while (p < text.size() && text[p] == ' ') ++p;
    // Text left over after the mask has run out is an error, so a time is not silently dropped
    // when the mask names just a date.
    if (p != text.size()) fail();
    if (hasAmPm) {
        if (h < 1 || h > 12) fail();
        // The remainder makes 12 AM hour 0 and 12 PM hour 12, while 3 PM becomes 15.
        h = h % 12 + (pm ? 12 : 0);
    }
    if (y < 0) y = static_cast<int>(dateOf(localNow()).year());
    Date date{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(mo)}, std::chrono::day{static_cast<unsigned>(dd)}};
    // The parts were read without range checks, so impossible dates such as 31/02 and times such
    // as 24:00 are caught here.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) fail();
    return makeDateTime(date, h, mi, s);
}

namespace {

void add(sqlite3* db, const char* name, int argc, SqlFunction fn) { createFunction(db, name, argc, std::move(fn)); }

Variant oracleSubstr(Args a) {
    // A Null in any argument makes the result Null.
    if (a[0].isNull() || a[1].isNull() || (a.size() > 2 && a[2].isNull())) return Variant();
    std::string s = a[0].toString();
    auto len = static_cast<std::int64_t>(utf8::length(s));
    std::int64_t start = a[1].toInteger();
    if (start == 0) start = 1;
    // A negative start counts from the end: -2 in a text of five characters becomes position 4,
    // the last two characters.
    if (start < 0) start = len + start + 1;
    if (start < 1 || start > len) return Variant();
    std::int64_t count = a.size() > 2 ? a[2].toInteger() : len;
    if (count < 1) return Variant();
    std::string r = utf8::substr(s, static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count));
    // Empty text is Null in Oracle.
    return r.empty() ? Variant() : Variant(std::move(r));
}

Variant pad(Args a, bool left) {
    if (a[0].isNull() || a[1].isNull()) return Variant();
    // Decoding first makes the length count characters, so an accented letter fills one place and
    // is never cut in half.
    std::u32string s = utf8::decode(a[0].toString());
    std::int64_t n = a[1].toInteger();
    if (n <= 0) return Variant();
    std::u32string filler = utf8::decode(a.size() > 2 ? a[2].toString() : std::string(" "));
    auto size = static_cast<std::size_t>(n);
    // Text already long enough keeps its first characters for LPAD and RPAD alike: 'abcdef' to 3
    // is 'abc'.
    if (s.size() >= size) return Variant(utf8::encode(s.substr(0, size)));
    // Without this the fill below would divide by a filler size of zero.
    if (filler.empty()) return Variant();
    std::u32string fill;
    while (fill.size() < size - s.size()) fill += filler[fill.size() % filler.size()];
    return Variant(utf8::encode(left ? fill + s : s + fill));
}

Variant addMonths(const DateTime& dt, std::int64_t months) {
    using namespace std::chrono;
    Date d = dateOf(dt);
    year_month ym = year_month{d.year(), d.month()} + std::chrono::months{months};
    Date last = year_month_day_last{ym.year(), month_day_last{ym.month()}};
    // The last day of a month stays the last day: 29 February 2024 plus one month is 31 March. A
    // day the target month lacks falls back to its last, so 30 January 2024 plus one is 29
    // February.
    bool endOfMonth = d == Date{year_month_day_last{d.year(), month_day_last{d.month()}}};
    Date r = (endOfMonth || d.day() > last.day()) ? last : Date{ym.year(), ym.month(), d.day()};
    // The time of day is carried over to the new date.
    return Variant(startOfDay(r) + (dt - startOfDay(d)));
}

}  // namespace

void registerOracleFunctions(sqlite3* db, HandleState* state) {
    // The lambda keeps the pointer and reads the clock at each call, so a later setServerClock()
    // takes effect. The state must therefore outlive the registration.
    add(db, "sysdate", 0, [state](Args) { return Variant(state->serverClock ? *state->serverClock : localNow()); });
    add(db, "trunc", -1, [](Args a) -> Variant {
        if (a.empty() || a.size() > 2) throw Error("TRUNC takes one or two arguments");
        if (a[0].isNull()) return Variant();
        // Dates come back from the database as ISO text, so the date reading is tried before the
        // numeric one.
        if (auto dt = asDate(a[0])) {
            Date d = dateOf(*dt);
            std::string fmt = a.size() > 1 ? upperAscii(a[1].toString()) : "DD";
            if (fmt == "MM" || fmt == "MON" || fmt == "MONTH") d = Date{d.year(), d.month(), std::chrono::day{1}};
            else if (fmt == "YYYY" || fmt == "YY" || fmt == "YEAR" || fmt == "Y")
                d = Date{d.year(), std::chrono::January, std::chrono::day{1}};
            else if (fmt != "DD" && fmt != "DDD" && fmt != "J") throw Error("TRUNC: date format not supported: " + fmt);
            return Variant(startOfDay(d));
        }
        Variant n = toNumber(a[0]);
        if (n.type() == Variant::Type::Integer) return n;
        double p = std::pow(10.0, a.size() > 1 ? static_cast<double>(a[1].toInteger()) : 0.0);
        // Scaling first moves the wanted decimals before the point: 12.789 with 2 becomes 1278.9,
        // then 1278, then 12.78. Negative numbers are cut toward zero.
        return Variant(std::trunc(n.toDouble() * p) / p);
    });
    add(db, "to_date", -1, [](Args a) -> Variant {
        if (a.empty() || a.size() > 2) throw Error("TO_DATE takes one or two arguments");
        if (a[0].isNull()) return Variant();
        // Without a mask, a value that already reads as a date keeps its time. Once a mask is
        // given it alone decides how the text is read.
        if (auto dt = asDate(a[0]); dt && a.size() == 1) return Variant(*dt);
        std::string mask = a.size() > 1 ? a[1].toString() : "DD/MM/YYYY";
        return Variant(parseDateMask(a[0].toString(), mask));
    });
    add(db, "to_char", -1, [](Args a) -> Variant {
        if (a.empty() || a.size() > 2) throw Error("TO_CHAR takes one or two arguments");
        if (a[0].isNull()) return Variant();
        if (auto dt = asDate(a[0])) return Variant(formatDateMask(*dt, a.size() > 1 ? a[1].toString() : "DD/MM/YYYY"));
        if (a.size() == 1) return Variant(toNumber(a[0]).toString());
        return Variant(formatNumberMask(a[0], a[1].toString()));
    });
    add(db, "to_number", -1, [](Args a) -> Variant {
        if (a.empty() || a.size() > 2) throw Error("TO_NUMBER takes one or two arguments");
        return toNumber(a[0]);
    });
    add(db, "decode", -1, [](Args a) -> Variant {
        if (a.size() < 3) throw Error("DECODE takes at least three arguments");
        // Oracle's DECODE takes two Nulls as equal.
        auto same = [](const Variant& x, const Variant& y) {
            if (x.isNull() || y.isNull()) return x.isNull() && y.isNull();
            // Numbers of different types compare by value, so integer 1 matches 1.0. A pair with
            // text in it is compared as text.
            if (isNumber(x) && isNumber(y)) return x.toMoney() == y.toMoney();
            return x.toString() == y.toString();
        };
        std::size_t i = 1;
        for (; i + 1 < a.size(); i += 2)
            if (same(a[0], a[i])) return a[i + 1];
        // Past the pairs, one argument left over is the default: in DECODE(x, 1, 'A', 'B') it is
        // 'B'. Without one the result is Null.
        return i < a.size() ? a[i] : Variant();
    });
    // Oracle's UPPER and LOWER know accented letters ('ção' -> 'ÇÃO'); the engine's know only ASCII.
    add(db, "upper", 1, [](Args a) -> Variant {
        if (a[0].isNull()) return Variant();
        return Variant(QString::fromStdString(a[0].toString()).toUpper().toStdString());
    });
    add(db, "lower", 1, [](Args a) -> Variant {
        if (a[0].isNull()) return Variant();
        return Variant(QString::fromStdString(a[0].toString()).toLower().toStdString());
    });
    add(db, "nvl2", 3, [](Args a) { return a[0].isNull() ? a[2] : a[1]; });
    // Oracle's REPLACE: a Null (or '') replacement removes the searched text; a Null searched text changes nothing.
    add(db, "replace", -1, [](Args a) -> Variant {
        if (a.size() < 2 || a.size() > 3) throw Error("REPLACE takes two or three arguments");
        if (a[0].isNull()) return Variant();
        std::string text = a[0].toString();
        if (a[1].isNull()) return Variant(text);
        const std::string searched = a[1].toString();
        const std::string by = a.size() > 2 && !a[2].isNull() ? a[2].toString() : std::string();
        // An empty search would match at the same position forever.
        if (searched.empty()) return Variant(text);
        std::string out;
        for (std::size_t at = 0;;) {
            std::size_t hit = text.find(searched, at);
            if (hit == std::string::npos) {
                out.append(text, at, std::string::npos);
                break;
            }
            out.append(text, at, hit - at).append(by);
            // The search goes on after the match in the original text, so inserted text is not
            // searched again: 'aaa' with 'aa' replaced by 'b' is 'ba'.
            at = hit + searched.size();
        }
        return out.empty() ? Variant() : Variant(out);
    });
    add(db, "substr", 2, oracleSubstr);
    add(db, "substr", 3, oracleSubstr);
    add(db, "lpad", -1, [](Args a) { return a.size() < 2 ? throw Error("LPAD takes two or three arguments"), Variant() : pad(a, true); });
    add(db, "rpad", -1, [](Args a) { return a.size() < 2 ? throw Error("RPAD takes two or three arguments"), Variant() : pad(a, false); });
    add(db, "add_months", 2, [](Args a) -> Variant {
        if (a[0].isNull() || a[1].isNull()) return Variant();
        auto dt = asDate(a[0]);
        if (!dt) throw Error("ADD_MONTHS: not a date");
        return addMonths(*dt, a[1].toInteger());
    });
    add(db, "last_day", 1, [](Args a) -> Variant {
        if (a[0].isNull()) return Variant();
        auto dt = asDate(a[0]);
        if (!dt) throw Error("LAST_DAY: not a date");
        Date d = dateOf(*dt);
        Date last = std::chrono::year_month_day_last{d.year(), std::chrono::month_day_last{d.month()}};
        // The time of day is kept: 10 February 2024 15:30 gives 29 February 2024 15:30.
        return Variant(startOfDay(last) + (*dt - startOfDay(d)));
    });
}

}  // namespace darvo::db::sqlite
