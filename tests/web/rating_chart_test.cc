#include "web/rating_chart.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/periods.h"
#include "support/text_counts.h"

namespace zrk {
namespace {

using testing::Count;

std::vector<HistoryPoint> Months(int first, int last, int rating) {
  std::vector<HistoryPoint> points;
  for (int period = first; period <= last; ++period) {
    points.push_back({static_cast<int16_t>(period),
                      static_cast<int16_t>(rating + (period * 37) % 90), 30,
                      false});
  }
  return points;
}

// The x of every point drawn, in order.
std::vector<int> PointXs(const std::string& svg) {
  std::vector<int> xs;
  for (size_t at = svg.find("<circle"); at != std::string::npos;
       at = svg.find("<circle", at + 1)) {
    xs.push_back(std::atoi(svg.c_str() + svg.find("cx=\"", at) + 4));
  }
  return xs;
}

// Over 120 months the points are drawn only where they do not overlap,
// the first and the last always, and the last month has its label.
TEST(RatingChartTest, PointsDoNotOverlapAndTheLastMonthIsLabelled) {
  std::vector<HistoryPoint> points = Months(265, 384, 1500);
  std::string svg;
  AppendRatingChart(svg, points);
  std::vector<int> xs = PointXs(svg);
  ASSERT_GE(xs.size(), 2u);
  EXPECT_LT(xs.size(), points.size());
  for (size_t i = 1; i < xs.size(); ++i) EXPECT_GE(xs[i] - xs[i - 1], 9) << i;
  EXPECT_EQ(1, Count(svg, ">" + MonthText(384) + "</text>"));
  // Few months: every one drawn.
  std::string few;
  AppendRatingChart(few, Months(380, 384, 1500));
  EXPECT_EQ(5u, PointXs(few).size());
}

// A month the line reaches from neither side is drawn whatever is near.
TEST(RatingChartTest, AMonthAloneIsAlwaysDrawn) {
  std::vector<HistoryPoint> points = Months(265, 300, 1500);
  points.push_back({302, 1400, 30, true});  // away in 301 and 303
  std::vector<HistoryPoint> later = Months(304, 384, 1500);
  points.insert(points.end(), later.begin(), later.end());
  std::string svg;
  AppendRatingChart(svg, points);
  EXPECT_EQ(1, Count(svg, "class=\"pt prov\""));
}

TEST(RatingChartTest, TheLabelSumsUpTheHistory) {
  std::vector<HistoryPoint> points = {{10, 1500, 1, true},
                                      {11, 0, 2, true},
                                      {12, 1620, 3, false},
                                      {13, 1580, 4, false}};
  EXPECT_EQ(
      "Rating history: 1500 in October 1995, now 1580 in January 1996; "
      "highest 1620 in December 1995, lowest 1500 in October 1995",
      ChartSummary(points));
  std::string svg;
  AppendRatingChart(svg, points);
  EXPECT_NE(std::string::npos,
            svg.find("aria-label=\"Rating history: 1500 in October 1995,"));
  EXPECT_EQ("Rating history: 1500 in October 1995", ChartSummary({points[0]}));
}

}  // namespace
}  // namespace zrk
