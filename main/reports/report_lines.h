// The line conventions shared by every part of the rating report: the
// 77-character report line and the number forms shown in it.
#ifndef ZRK_MAIN_REPORTS_REPORT_LINES_H_
#define ZRK_MAIN_REPORTS_REPORT_LINES_H_

#include <string>

namespace zrk {

// Every listed line of the report is built in a line of this many blanks
// and written whole, trailing blanks included.
inline constexpr int kReportLineWidth = 77;

// A report line of 77 blanks.
std::string ReportLine();

// |value| right-aligned in |width| characters with leading blanks; 0 is
// shown as "0". A longer number is not cut. Used for the counts of summary
// lines, which are written as they stand.
std::string CountText(int value, int width);

// |value| rounded to |decimals| decimals, exact halves away from zero
// (1650.5 gives 1651, -0.25 with one decimal gives -0.3), right-aligned in
// |width| characters. A longer result is not cut; a report line cuts it to
// its field when the text is put there.
std::string DecimalText(double value, int width, int decimals);

// Half-points shown as points with one decimal: 5 in width 3 gives "2.5".
std::string PointsText(int half_points, int width);

}  // namespace zrk

#endif  // ZRK_MAIN_REPORTS_REPORT_LINES_H_
