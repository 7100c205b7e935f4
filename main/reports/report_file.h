// Writing the rating report "RptRate.txt": part 1 creates it anew, every
// later part appends to it and closes it again.
#ifndef ZRK_MAIN_REPORTS_REPORT_FILE_H_
#define ZRK_MAIN_REPORTS_REPORT_FILE_H_

#include <string>
#include <string_view>
#include <vector>

namespace zrk {

// A part of the report as it goes into "RptRate.txt": its lines one after
// the other, each ended by a carriage return and line feed, in one piece of
// memory rather than one string per line.
class ReportText {
 public:
  void Add(std::string_view line);
  void Add(const std::vector<std::string>& lines);
  // Makes room for |lines| more report lines at once, and for a trailer
  // piece of usual length after them.
  void Reserve(size_t lines);
  const std::string& bytes() const { return bytes_; }
  // The lines without their line ends.
  std::vector<std::string> Lines() const;

 private:
  std::string bytes_;
};

// Replaces the report by |text|, in full or not at all: a report that
// cannot be written (a read-only report, a full disk) keeps its old
// contents. False on failure.
bool CreateReport(const ReportText& text);

// Appends |text| to the report. False when it cannot be opened or a write
// fails; the report then ends as it did before, with nothing of |text|.
bool AppendToReport(const ReportText& text);

}  // namespace zrk

#endif  // ZRK_MAIN_REPORTS_REPORT_FILE_H_
