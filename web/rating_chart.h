// The SVG chart of one member's rating over the periods of the history,
// written into the member page: x the month and year, y the rating, each
// period one point where the points do not overlap, provisional periods
// drawn as open points.
#ifndef ZRK_WEB_RATING_CHART_H_
#define ZRK_WEB_RATING_CHART_H_

#include <string>
#include <vector>

#include "web/member_history.h"

namespace zrk {

// The chart's label for a reader who cannot see it: the first and the
// newest rating, the highest and the lowest, each with its month.
std::string ChartSummary(const std::vector<HistoryPoint>& points);

// Appends the <svg> element. Consecutive periods are joined by the line; a
// period the member is missing from breaks it.
void AppendRatingChart(std::string& out,
                       const std::vector<HistoryPoint>& points);

}  // namespace zrk

#endif  // ZRK_WEB_RATING_CHART_H_
