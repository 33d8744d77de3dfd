#pragma once
// Calendar dates and date-times of the workstation's wall clock (no time zone: the ERP stores local times).
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace darvo {

using Date = std::chrono::year_month_day;
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

Date makeDate(int year, unsigned month, unsigned day);
DateTime makeDateTime(Date date, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
DateTime makeDateTime(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0);
DateTime startOfDay(Date date);
Date dateOf(DateTime dt);
// Time of day as hours, minutes, seconds and milliseconds.
std::chrono::hh_mm_ss<std::chrono::milliseconds> timeOf(DateTime dt);
// b - a in whole days.
int daysBetween(Date a, Date b);
Date addDays(Date d, int days);

// Day count since 30/12/1899 with the time as a fraction, as the ERP's date arithmetic counts.
double toDayCount(DateTime dt);
int toDayNumber(Date d);
Date fromDayNumber(int days);

// Date-time formatting with the tokens the library uses: dd, d, mm, m, yyyy, yy, hh, h, nn, n, ss, s, zzz;
// "mm" right after an hour token means minutes. Any other character is copied; text in double quotes is literal.
std::string formatDateTime(std::string_view pattern, DateTime dt);
std::string formatDate(std::string_view pattern, Date d);
// "dd/mm/yyyy", the library's short date.
std::string shortDate(Date d);
std::string shortDate(DateTime dt);
// Reads "d/m/yyyy" (two-digit years count from 2000 below 50, else 1900); nullopt if it is not a real date.
std::optional<Date> parseShortDate(std::string_view text);

}  // namespace darvo
