#include "main/reports/report_lines.h"

#include <gtest/gtest.h>

namespace zrk {
namespace {

TEST(ReportLinesTest, DecimalRoundsHalvesAwayFromZeroAndRightAligns) {
  static const struct {
    double value;
    int width;
    int decimals;
    const char* text;
  } cases[] = {
      {1650.5, 4, 0, "1651"},     {1650.49, 4, 0, "1650"},
      {0.0, 4, 0, "   0"},        {-2.5, 4, 0, "  -3"},
      {-3.0, 4, 1, "-3.0"},       {10.0, 3, 1, "10.0"},
      {0.5, 3, 1, "0.5"},         {2.5, 4, 1, " 2.5"},
      {-0.5, 4, 1, "-0.5"},       {0.25, 3, 1, "0.3"},
      {-0.25, 3, 1, "-0.3"},      {-0.04, 4, 1, " 0.0"},
      {123456.0, 4, 0, "123456"},  // longer than the width: not cut
      {-12.0, 7, 0, "    -12"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.text, DecimalText(c.value, c.width, c.decimals))
        << c.value << " width " << c.width << " decimals " << c.decimals;
  }
}

TEST(ReportLinesTest, PointsAndCounts) {
  EXPECT_EQ("0.5", PointsText(1, 3));
  EXPECT_EQ("   2.5", PointsText(5, 6));
  EXPECT_EQ("-1.5", PointsText(-3, 4));
  // Points as the balance of a player who lost half a point or none.
  EXPECT_EQ("-0.5", PointsText(-1, 4));
  EXPECT_EQ(" 0.0", PointsText(0, 4));
  EXPECT_EQ("1234.5", PointsText(2469, 4));  // not cut
  EXPECT_EQ("   0", CountText(0, 4));        // a summary count of 0 shows
  EXPECT_EQ("12345", CountText(12345, 4));
  EXPECT_EQ(77u, ReportLine().size());
  EXPECT_EQ(std::string::npos, ReportLine().find_first_not_of(' '));
}

}  // namespace
}  // namespace zrk
