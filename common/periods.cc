/*
 * Turns a calendar month into a running number counted from January 1995 and back, and builds the
 * texts and file names that show either. Months looked up in the name tables are first held to
 * 1..12, so a bad month yields January or December rather than a read outside them. MonthText
 * passes through YearMonthOf and DateText, while batch names take their month from the period's
 * remainder by 12. Only Today reads the clock, and no state is kept between calls.
 */
#include "common/periods.h"

#include <algorithm>
#include <cstddef>
#include <ctime>
#include <limits>

#include "common/platform.h"
#include "common/text_fields.h"

namespace zrk {

namespace {

constexpr const char* kMonthNames[12] = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr const char kMixedMonths[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
constexpr const char kUpperMonths[] = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";

int ClampMonth(int month) { return month < 1 ? 1 : (month > 12 ? 12 : month); }

std::string Abbreviation(const char* table, int month) {
  // Each month fills three letters with no separator: month 12 starts at offset 33.
  return std::string(table + std::ptrdiff_t{3} * (ClampMonth(month) - 1), 3);
}

}  // namespace

int16_t PeriodOf(int year, int month) {
  if (year < 1995) year = 1995;
  // A clock centuries ahead gives the largest period rather than one that
  // wraps round to an early month: the run then refuses it as out of range.
  long long period = (static_cast<long long>(year) - 1995) * 12 + month;
  return static_cast<int16_t>(
      std::min<long long>(period, std::numeric_limits<int16_t>::max()));
}

YearMonth YearMonthOf(int period) {
  int p = period - 1;
  // Rounds down, where plain division would round towards zero and leave a month below 1. Period 0
  // gives p = -1, years = -1 and month 12 of 1994.
  int years = p >= 0 ? p / 12 : -((-p + 11) / 12);
  return YearMonth{1995 + years, p - years * 12 + 1};
}

DateTime Today() {
  std::tm local = platform::LocalTimeNow();
  DateTime d;
  // Held in range before the narrowing, which could otherwise wrap a far year to a negative one.
  d.year = static_cast<int16_t>(std::clamp(
      local.tm_year + 1900, 0, int{std::numeric_limits<int16_t>::max()}));
  d.month = static_cast<int16_t>(local.tm_mon + 1);
  d.day = static_cast<int16_t>(local.tm_mday);
  d.hour = static_cast<int16_t>(local.tm_hour);
  d.minute = static_cast<int16_t>(local.tm_min);
  d.second = static_cast<int16_t>(local.tm_sec);
  d.day_of_week = static_cast<int16_t>(local.tm_wday);
  return d;
}

std::string DateText(const DateTime& date) {
  std::string day = std::to_string(date.day);
  if (day.size() < 2) day.insert(0, 1, ' ');
  std::string year = ZeroPad(date.year, 4);
  year = year.size() > 2 ? year.substr(2) : std::string();
  return day + "-" + Abbreviation(kMixedMonths, date.month) + "-" + year;
}

std::string MonthText(int period) {
  YearMonth ym = YearMonthOf(period);
  DateTime d;
  d.year = static_cast<int16_t>(ym.year);
  d.month = static_cast<int16_t>(ym.month);
  d.day = 1;
  std::string text = DateText(d);
  // The day is only a filler: " 1-Dec-95" is cut after its first hyphen.
  return text.substr(text.find('-') + 1);
}

std::string LongDate(int year, int month, int day) {
  return MonthName(month) + " " + std::to_string(day) + ", " + ZeroPad(year, 4);
}

std::string BatchName(int period, int batch) {
  return UpperMonthCode(period) + ZeroPad(batch > 99 ? 100 : batch, 2);
}

std::string PeriodFileName(int period, const std::string& name) {
  std::string result = name;
  if (result.size() > 4) {
    // ZRKM0012.txt shrinks to ZRKM.txt before the new digits go in; a name of five to eight
    // characters loses its whole tail.
    result.erase(4, 4);
    result.insert(4, ZeroPad(period, 4));
  } else {
    result += ZeroPad(period, 4);
  }
  return result;
}

std::string MonthName(int month) { return kMonthNames[ClampMonth(month) - 1]; }

std::string UpperMonthCode(int period) {
  int month = period % 12;
  // The remainder keeps the period's sign: -1 becomes 11, the month YearMonthOf gives too.
  if (month <= 0) month += 12;
  return Abbreviation(kUpperMonths, month);
}

std::string MasterFileName(int period) {
  return "ZRKM" + ZeroPad(period, 4) + ".txt";
}

std::string GipFileName(int period) {
  return "ZRKG" + ZeroPad(period, 4) + ".txt";
}

YearMonth NextMonth(YearMonth ym) {
  if (ym.month >= 12) return YearMonth{ym.year + 1, 1};
  return YearMonth{ym.year, ym.month + 1};
}

}  // namespace zrk
