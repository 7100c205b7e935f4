/*
 * Draws one member's rating history as an SVG element appended to a string. AppendRatingChart
 * first derives a Scale and a grid step from the points; grid, line and points then all place
 * months and ratings through that Scale. The order of the text is the order of painting: grid,
 * line over it, points on top. The points must come in ascending period order, since the first and
 * last set the ends of the x axis.
 */
#include "web/rating_chart.h"

#include <algorithm>
#include <cmath>

#include "common/periods.h"
#include "master/member_record.h"
#include "web/web_list.h"
#include "web/web_text.h"

namespace zrk {

namespace {

// The viewBox text in AppendRatingChart repeats these two numbers. The margins below leave a plot
// 524 wide (640 - 72 - 44) and 204 high.
constexpr double kWidth = 640, kHeight = 260;
constexpr double kLeft = 72, kRight = 44, kTop = 16, kBottom = 40;
constexpr int kMostTicks = 6;
// AppendPoints writes this radius as the text r="4"; the two change together.
constexpr double kPointRadius = 4;
// Points nearer than this to the last one drawn are left to the line.
constexpr double kPointSpacing = 2 * kPointRadius + 2;

// |value| to the nearest whole unit: a unit of the 640-wide chart is finer
// than any screen shows it.
void AppendCoordinate(std::string& out, double value) {
  AppendNumber(out, std::lround(value));
}

// A step of 1, 2, 2.5 or 5 times a power of ten that cuts |span| into at
// most |most| parts.
int NiceStep(int span, int most) {
  static constexpr int kSteps[] = {5,   10,  20,  25,   50,   100,
                                   200, 250, 500, 1000, 2000, 5000};
  for (int step : kSteps) {
    // Whole division and a strict test: a span of 250 at step 50 gives 5, which is not below 5, so
    // 100 is taken.
    if (span / step < most) return step;
  }
  return 10000;
}

struct Scale {
  int first_period, last_period;
  int low, high;  // rating range of the plot

  double X(int period) const {
    // A single month has no width to divide by; it goes in the middle, at 334.
    if (last_period == first_period)
      return kLeft + (kWidth - kLeft - kRight) / 2;
    return kLeft + (kWidth - kLeft - kRight) * (period - first_period) /
                       (last_period - first_period);
  }
  double Y(int rating) const {
    // SVG counts y downwards. On a plot from 1490 to 1510, a rating of 1500 lies at 16 + 204 * 10
    // / 20 = 118.
    return kTop + (kHeight - kTop - kBottom) * (high - rating) / (high - low);
  }
};

Scale ScaleOf(const std::vector<HistoryPoint>& points, int* step) {
  auto [low, high] = std::minmax_element(
      points.begin(), points.end(),
      [](const HistoryPoint& a, const HistoryPoint& b) {
        return ShownRating(a.rating) < ShownRating(b.rating);
      });
  const int lowest = ShownRating(low->rating),
            highest = ShownRating(high->rating);
  // At least 40, so that a flat history still has a range: 1500 throughout gives a step of 10 and
  // a plot from 1490 to 1510.
  int span = std::max(highest - lowest, 40);
  *step = NiceStep(span, kMostTicks - 1);
  int bottom = (lowest - span / 10) / *step * *step;
  // Division rounds towards zero, so a negative value is rounded up: -19 becomes -10, above a
  // lowest rating of -15, and one step down gives -20.
  if (bottom > lowest - 1) bottom -= *step;
  // Whole steps from |bottom| put the last grid line exactly on |high|, which ends above |low| as
  // Y needs.
  int top = bottom;
  while (top < highest + span / 10) top += *step;
  return {points.front().period, points.back().period, bottom, top};
}

void AppendGrid(std::string& out, const Scale& scale, int step) {
  for (int rating = scale.low; rating <= scale.high; rating += step) {
    double y = scale.Y(rating);
    out += "<line class=\"grid\" x1=\"";
    AppendCoordinate(out, kLeft);
    out += "\" x2=\"";
    AppendCoordinate(out, kWidth - kRight);
    out += "\" y1=\"";
    AppendCoordinate(out, y);
    out += "\" y2=\"";
    AppendCoordinate(out, y);
    out += "\"/><text class=\"axis\" text-anchor=\"end\" x=\"";
    AppendCoordinate(out, kLeft - 6);
    out += "\" y=\"";
    AppendCoordinate(out, y + 4);
    out += "\">";
    AppendNumber(out, rating);
    out += "</text>\r\n";
  }
  // Counted back from the last month, so that the newest one is labelled.
  int span = scale.last_period - scale.first_period;
  // The + 1 keeps the stride above zero for a single month. A span of 23 gives a stride of 5 and
  // labels from 20 months back to the last.
  int every = span / (kMostTicks - 1) + 1;
  for (int period = scale.last_period - span / every * every;
       period <= scale.last_period; period += every) {
    out += "<text class=\"axis\" text-anchor=\"middle\" x=\"";
    AppendCoordinate(out, scale.X(period));
    out += "\" y=\"";
    AppendCoordinate(out, kHeight - 10);
    out += "\">";
    AppendHtml(out, MonthText(period));
    out += "</text>\r\n";
  }
}

void AppendTrend(std::string& out, const Scale& scale,
                 const std::vector<HistoryPoint>& points) {
  out += "<path class=\"trend\" d=\"";
  for (size_t i = 0; i < points.size(); ++i) {
    // Periods 5, 6, 8 give M, L, M: the missing month starts a new subpath, which leaves the gap.
    bool joined = i > 0 && points[i].period == points[i - 1].period + 1;
    out += joined ? " L" : (i == 0 ? "M" : " M");
    AppendCoordinate(out, scale.X(points[i].period));
    out += ' ';
    AppendCoordinate(out, scale.Y(ShownRating(points[i].rating)));
  }
  out += "\"/>\r\n";
}

// True when the point of |i| is drawn: the first and the last, every point
// the line does not reach (a month alone), and each point at least
// kPointSpacing from the last one drawn.
bool Drawn(const Scale& scale, const std::vector<HistoryPoint>& points,
           size_t i, double last_x) {
  // Tested first, because the lines below read the neighbours on both sides.
  if (i == 0 || i + 1 == points.size()) return true;
  bool joined_before = points[i - 1].period + 1 == points[i].period;
  bool joined_after = points[i].period + 1 == points[i + 1].period;
  if (!joined_before && !joined_after) return true;
  // The last point is always drawn, so room is kept for it too. 54 months in a row lie 524 / 53 =
  // 9.9 apart, under the spacing of 10, so every second one is left out.
  return scale.X(points[i].period) - last_x >= kPointSpacing &&
         scale.X(points.back().period) - scale.X(points[i].period) >=
             kPointSpacing;
}

void AppendPoints(std::string& out, const Scale& scale,
                  const std::vector<HistoryPoint>& points) {
  double last_x = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const HistoryPoint& point = points[i];
    if (!Drawn(scale, points, i, last_x)) continue;
    last_x = scale.X(point.period);
    out += point.provisional ? "<circle class=\"pt prov\" r=\"4\" cx=\""
                             : "<circle class=\"pt\" r=\"4\" cx=\"";
    AppendCoordinate(out, scale.X(point.period));
    out += "\" cy=\"";
    AppendCoordinate(out, scale.Y(ShownRating(point.rating)));
    out += "\"><title>";
    AppendPeriodTitle(out, point.period);
    out += ": ";
    AppendNumber(out, ShownRating(point.rating));
    if (point.provisional) out += " (provisional)";
    out += "</title></circle>\r\n";
  }
}

// "1500 in September 1995": a shown rating and its month.
void AppendRatingIn(std::string& out, int rating, int period) {
  AppendNumber(out, rating);
  out += " in ";
  AppendPeriodTitle(out, period);
}

}  // namespace

std::string ChartSummary(const std::vector<HistoryPoint>& points) {
  std::string out = "Rating history: ";
  if (points.empty()) return out + "none";
  const HistoryPoint* high = &points.front();
  const HistoryPoint* low = &points.front();
  for (const HistoryPoint& point : points) {
    // The comparisons are strict, so of several equal extremes the earliest month is named.
    if (ShownRating(point.rating) > ShownRating(high->rating)) high = &point;
    if (ShownRating(point.rating) < ShownRating(low->rating)) low = &point;
  }
  AppendRatingIn(out, ShownRating(points.front().rating),
                 points.front().period);
  if (points.size() > 1) {
    out += ", now ";
    AppendRatingIn(out, ShownRating(points.back().rating),
                   points.back().period);
    out += "; highest ";
    AppendRatingIn(out, ShownRating(high->rating), high->period);
    out += ", lowest ";
    AppendRatingIn(out, ShownRating(low->rating), low->period);
  }
  return out;
}

void AppendRatingChart(std::string& out,
                       const std::vector<HistoryPoint>& points) {
  if (points.empty()) return;
  int step = 0;
  Scale scale = ScaleOf(points, &step);
  out += "<svg viewBox=\"0 0 640 260\" role=\"img\" aria-label=\"";
  AppendHtml(out, ChartSummary(points));
  out += "\" xmlns=\"http://www.w3.org/2000/svg\">\r\n";
  AppendGrid(out, scale, step);
  AppendTrend(out, scale, points);
  AppendPoints(out, scale, points);
  out += "</svg>\r\n";
}

}  // namespace zrk
