// Writing the rating report "RptRate.txt": part 1 creates it anew, every
// later part appends to it and closes it again.
#ifndef ZRK_MAIN_REPORTS_REPORT_FILE_H_
#define ZRK_MAIN_REPORTS_REPORT_FILE_H_

#include <string>
#include <vector>

namespace zrk {

// Replaces the report by |lines|, in full or not at all: a report that
// cannot be written (a read-only report, a full disk) keeps its old
// contents. False on failure.
bool CreateReport(const std::vector<std::string>& lines);

// Appends |lines| to the report. False when it cannot be opened or a write
// fails; the report then ends as it did before, with nothing of |lines|.
bool AppendToReport(const std::vector<std::string>& lines);

// Appends |more| to |lines|, moving the lines rather than copying them.
void AddLines(std::vector<std::string>& lines, std::vector<std::string> more);

}  // namespace zrk

#endif  // ZRK_MAIN_REPORTS_REPORT_FILE_H_
