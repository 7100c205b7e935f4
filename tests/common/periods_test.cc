/*
 * Checks the numbering of months as periods, where January 1995 is 1, and the batch, date and file
 * names built from a period.
 */
#include "common/periods.h"

#include <gtest/gtest.h>

namespace zrk {
namespace {

TEST(PeriodsTest, PeriodArithmetic) {
  EXPECT_EQ(1, PeriodOf(1995, 1));
  EXPECT_EQ(12, PeriodOf(1995, 12));
  EXPECT_EQ(13, PeriodOf(1996, 1));
  // Years before 1995 count by their month alone: July 1994 gives 7, not 7 - 12 = -5.
  EXPECT_EQ(7, PeriodOf(1994, 7));
  EXPECT_EQ(1, PeriodOf(1970, 1));
  EXPECT_EQ(10000, PeriodOf(2828, 4));
  // Far ahead the period stays out of range instead of wrapping round.
  EXPECT_EQ(32767, PeriodOf(4725, 8));
  // (4726 - 1995) * 12 + 1 = 32773 is held at 32767, the int16_t maximum.
  EXPECT_EQ(32767, PeriodOf(4726, 1));
  EXPECT_EQ(32767, PeriodOf(32767, 12));
  static const struct {
    // The way back has no such floor: 0 is December 1994 and -11 January 1994.
    int period, year, month;
  } cases[] = {{1, 1995, 1},    {12, 1995, 12}, {13, 1996, 1}, {24, 1996, 12},
               {9999, 2828, 3}, {0, 1994, 12},  {-11, 1994, 1}};
  for (const auto& c : cases) {
    YearMonth ym = YearMonthOf(c.period);
    EXPECT_EQ(c.year, ym.year) << c.period;
    EXPECT_EQ(c.month, ym.month) << c.period;
  }
}

TEST(PeriodsTest, Texts) {
  EXPECT_EQ("DEC03", BatchName(12, 3));
  EXPECT_EQ("DEC03", BatchName(24, 3));
  EXPECT_EQ("JAN01", BatchName(13, 1));
  // A batch number too wide for two digits shows as asterisks.
  EXPECT_EQ("MAR**", BatchName(15, 100));
  EXPECT_EQ("Dec-95", MonthText(12));
  EXPECT_EQ("Jan-96", MonthText(13));
  EXPECT_EQ("December 1, 1995", LongDate(1995, 12, 1));
  EXPECT_EQ("ZRKM0013.txt", PeriodFileName(13, "ZRKM0012.txt"));
  EXPECT_EQ("ZRKG0013.txt", GipFileName(13));
  EXPECT_EQ("ZRKM9999.txt", MasterFileName(9999));
  DateTime d;
  d.year = 1996;
  d.month = 1;
  d.day = 5;
  EXPECT_EQ(" 5-Jan-96", DateText(d));
  d.day = 15;
  EXPECT_EQ("15-Jan-96", DateText(d));
  d.year = 2026;
  d.month = 12;
  EXPECT_EQ("15-Dec-26", DateText(d));
}

}  // namespace
}  // namespace zrk
