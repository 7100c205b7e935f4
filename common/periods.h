// Periods and dates. A period is a month: period 1 is January 1995. Periods
// name the Master and GIP files and the batch files of a month.
#ifndef ZRK_COMMON_PERIODS_H_
#define ZRK_COMMON_PERIODS_H_

#include <cstdint>
#include <string>

namespace zrk {

struct DateTime {
  int16_t year = 0;
  int16_t month = 0;
  int16_t day = 0;
  int16_t hour = 0;
  int16_t minute = 0;
  int16_t second = 0;
  int16_t day_of_week = 0;  // 0 = Sunday
};

struct YearMonth {
  int year = 0;
  int month = 0;
};

// (year - 1995) * 12 + month; a year before 1995 counts as 1995, and a
// period beyond the 16-bit range is held at 32767.
int16_t PeriodOf(int year, int month);
// REQUIRES: period >= 1. Periods below 1 are mapped as if they were period 1
// less a whole number of years, never reading out of range.
YearMonth YearMonthOf(int period);
// The local date and time of the system clock; a year beyond 32767 is held
// there.
DateTime Today();

// " 5-Jan-96": the day in 2 characters, the month abbreviation, the year's
// last two digits; hyphens at positions 3 and 7.
std::string DateText(const DateTime& date);
// "Dec-95" for period 12.
std::string MonthText(int period);
// "December 1, 1995".
std::string LongDate(int year, int month, int day);
// "DEC03" for period 12 (or 24) and batch 3; "**" for a batch above 99.
std::string BatchName(int period, int batch);
// The name with characters 5 to 8 replaced by the period as 4 digits:
// ZRKM0013.txt from 13 and ZRKM0012.txt.
std::string PeriodFileName(int period, const std::string& name);

// "January" .. "December" for 1..12.
std::string MonthName(int month);
// "JAN" .. "DEC" for the month of the period (period mod 12, 0 as 12).
std::string UpperMonthCode(int period);

// "ZRKM0013.txt" and "ZRKG0013.txt" for period 13.
std::string MasterFileName(int period);
std::string GipFileName(int period);

// The month that follows: month 12 is followed by month 1 of the next year.
YearMonth NextMonth(YearMonth ym);

}  // namespace zrk

#endif  // ZRK_COMMON_PERIODS_H_
