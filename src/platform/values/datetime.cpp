/*
 * Builds, splits, counts and prints calendar dates and date-times. Arithmetic goes through
 * local_days, a count of days, so a time of day is an offset added to a day and split off again
 * with floor. formatDateTime does the printing for formatDate and both shortDate forms. makeDate
 * throws on a date that does not exist, while parseShortDate answers nullopt.
 */
#include "platform/values/datetime.h"

#include <cstdio>
#include <stdexcept>

namespace darvo {
using namespace std::chrono;

namespace {
constexpr Date kDayZero{year{1899}, month{12}, day{30}};

std::string pad(long value, int width) {
    std::string s = std::to_string(value);
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
    return s;
}
}  // namespace

Date makeDate(int y, unsigned m, unsigned d) {
    Date date{year{y}, month{m}, day{d}};
    if (!date.ok()) throw std::invalid_argument("invalid date " + std::to_string(d) + "/" + std::to_string(m) + "/" + std::to_string(y));
    return date;
}

DateTime makeDateTime(Date date, int h, int mi, int s, int ms) {
    // The parts are added without range checks, so hour 24 gives midnight of the next day.
    return local_days{date} + hours{h} + minutes{mi} + seconds{s} + milliseconds{ms};
}

DateTime makeDateTime(int y, unsigned m, unsigned d, int h, int mi, int s) {
    return makeDateTime(makeDate(y, m, d), h, mi, s);
}

DateTime startOfDay(Date date) { return makeDateTime(date); }

// floor, not truncation, keeps times before 1970 on their own day: 31/12/1969 23:00 is minus one
// hour, which truncation would put on 01/01/1970.
Date dateOf(DateTime dt) { return Date{floor<days>(dt)}; }

hh_mm_ss<milliseconds> timeOf(DateTime dt) { return hh_mm_ss<milliseconds>{dt - floor<days>(dt)}; }

int daysBetween(Date a, Date b) { return static_cast<int>((local_days{b} - local_days{a}).count()); }

Date addDays(Date d, int n) { return Date{local_days{d} + days{n}}; }

double toDayCount(DateTime dt) {
    // Milliseconds divided by those of a day: 31/12/1899 12:00 gives 1.5, and before day zero the
    // count is negative.
    return static_cast<double>((dt - local_days{kDayZero}).count()) / 86400000.0;
}

int toDayNumber(Date d) { return daysBetween(kDayZero, d); }

Date fromDayNumber(int n) { return addDays(kDayZero, n); }

std::string formatDateTime(std::string_view p, DateTime dt) {
    Date d = dateOf(dt);
    auto t = timeOf(dt);
    std::string out;
    // Set by an hour token and cleared by the next minute token; separators leave it set, so in
    // "dd/mm/yyyy hh:mm" the first mm is the month and the second the minutes.
    bool afterHour = false;
    auto starts = [&](std::size_t i, std::string_view tok) {
        if (p.size() - i < tok.size()) return false;
        for (std::size_t k = 0; k < tok.size(); ++k)
            if (std::tolower(static_cast<unsigned char>(p[i + k])) != tok[k]) return false;
        return true;
    };
    // Longer tokens are tried before their own prefixes, else "dd" would print as two single "d".
    for (std::size_t i = 0; i < p.size();) {
        if (p[i] == '"') {
            std::size_t e = p.find('"', i + 1);
            // Without a closing quote the rest of the pattern is literal, and i then passes the
            // end and stops the loop.
            if (e == std::string_view::npos) e = p.size();
            out.append(p.substr(i + 1, e - i - 1));
            i = e + 1;
        } else if (starts(i, "yyyy")) { out += pad(static_cast<int>(d.year()), 4); i += 4; }
        else if (starts(i, "yy")) { out += pad(static_cast<int>(d.year()) % 100, 2); i += 2; }
        else if (starts(i, "dd")) { out += pad(static_cast<unsigned>(d.day()), 2); i += 2; }
        else if (starts(i, "d")) { out += std::to_string(static_cast<unsigned>(d.day())); i += 1; }
        else if (starts(i, "mm")) {
            out += afterHour ? pad(t.minutes().count(), 2) : pad(static_cast<unsigned>(d.month()), 2);
            afterHour = false; i += 2;
        } else if (starts(i, "m")) {
            out += afterHour ? std::to_string(t.minutes().count()) : std::to_string(static_cast<unsigned>(d.month()));
            afterHour = false; i += 1;
        } else if (starts(i, "hh")) { out += pad(t.hours().count(), 2); afterHour = true; i += 2; }
        else if (starts(i, "h")) { out += std::to_string(t.hours().count()); afterHour = true; i += 1; }
        else if (starts(i, "nn")) { out += pad(t.minutes().count(), 2); afterHour = false; i += 2; }
        else if (starts(i, "n")) { out += std::to_string(t.minutes().count()); afterHour = false; i += 1; }
        else if (starts(i, "ss")) { out += pad(t.seconds().count(), 2); i += 2; }
        else if (starts(i, "zzz")) { out += pad(t.subseconds().count(), 3); i += 3; }
        else if (starts(i, "s")) { out += std::to_string(t.seconds().count()); i += 1; }
        else { out += p[i]; ++i; }
    }
    return out;
}

std::string formatDate(std::string_view pattern, Date d) { return formatDateTime(pattern, startOfDay(d)); }

std::string shortDate(Date d) { return formatDate("dd/mm/yyyy", d); }
std::string shortDate(DateTime dt) { return shortDate(dateOf(dt)); }

std::optional<Date> parseShortDate(std::string_view text) {
    int parts[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int k = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            if (++digits[k] > 4) return std::nullopt;
            parts[k] = parts[k] * 10 + (c - '0');
        } else if (c == '/' && k < 2 && digits[k] > 0) {
            ++k;
        } else if (c == ' ') {
            continue;
        } else {
            return std::nullopt;
        }
    }
    // k counts slashes and each slash needed a digit before it, so only the year can still be
    // empty here.
    if (k != 2 || digits[2] == 0 || digits[0] > 2 || digits[1] > 2) return std::nullopt;
    int y = parts[2];
    // Only a year typed with one or two digits gets a century: 49 becomes 2049, 50 becomes 1950,
    // and 123 stays year 123.
    if (digits[2] <= 2) y += (y < 50) ? 2000 : 1900;
    Date d{year{y}, month{static_cast<unsigned>(parts[1])}, day{static_cast<unsigned>(parts[0])}};
    if (!d.ok()) return std::nullopt;
    return d;
}

}  // namespace darvo
