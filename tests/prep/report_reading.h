// Reading a report file in a test: the text is laid down as a file and read
// as ZRKPrep reads it; the stored lines are shown with the separator mark
// as "|".
#ifndef ZRK_TESTS_PREP_REPORT_READING_H_
#define ZRK_TESTS_PREP_REPORT_READING_H_

#include <string>
#include <vector>

#include "prep/prep_records.h"
#include "prep/report_parser.h"
#include "support/scratch_dir.h"

namespace zrk::testing {

struct Parsed {
  PrepError error;
  PrepWorkspace workspace;
};

inline Parsed Parse(const std::string& report) {
  ScratchDir dir;
  dir.Write("report.txt", report);
  PrepSettings settings;
  settings.report_file = dir.PathOf("report.txt");
  Parsed parsed;
  ReadReportFile(parsed.error, settings, parsed.workspace);
  return parsed;
}

// Each stored line in brackets, the mark shown as "|".
inline std::string Shown(const std::vector<std::string>& lines) {
  std::string text;
  for (std::string line : lines) {
    for (char& c : line) {
      if (c == kSeparatorMark) c = '|';
    }
    text += "[" + line + "]";
  }
  return text;
}

}  // namespace zrk::testing

#endif  // ZRK_TESTS_PREP_REPORT_READING_H_
