// The header and trailer pieces that the ratings officer keeps in the
// folder "Hdrs", and the dates filled into the first header.
#ifndef ZRK_MAIN_REPORTS_REPORT_PIECES_H_
#define ZRK_MAIN_REPORTS_REPORT_PIECES_H_

#include <string>
#include <vector>

namespace zrk {

inline constexpr const char* kPieceFolder = "Hdrs";
inline constexpr const char* kDatedHeader = "Hdr1.txt";

// The lines of the piece "Hdrs/" + |piece|, each cut to the whole
// characters within 255 bytes. A
// piece that is missing or cannot be read gives no line (no error); an empty
// piece gives one empty line; a line break at the very end adds no line.
std::vector<std::string> PieceLines(const std::string& piece);

// Days of the month; February has 29 in every year divisible by 4.
int LastDayOfMonth(int year, int month);
// "January 31, 1996" for period 13: the last day of the period's month.
std::string ClosingDate(int period);
// "February 1, 1996" for period 13: the first day of the following month.
std::string PublicationDate(int period);

// One line of "Hdr1.txt" as it goes into the report: its first "%%1"
// becomes |published|, then its first "%%2" becomes |closing|, and the line
// is cut to 75 characters.
std::string DatedHeaderLine(std::string line, const std::string& published,
                            const std::string& closing);
// The lines of "Hdr1.txt" dated for |period|.
std::vector<std::string> DatedHeaderLines(int period);

}  // namespace zrk

#endif  // ZRK_MAIN_REPORTS_REPORT_PIECES_H_
