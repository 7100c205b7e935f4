#include "main/reports/report_file.h"

#include <unistd.h>

#include "common/files.h"
#include "main/reports/rating_report.h"

namespace zrk {

namespace {

// A report the officer has made read-only is not replaced behind his back.
bool ReadOnly(const std::string& name) {
  std::string real = ResolveName(name);
  return access(real.c_str(), F_OK) == 0 && access(real.c_str(), W_OK) != 0;
}

}  // namespace

bool CreateReport(const std::vector<std::string>& lines) {
  if (ReadOnly(kRatingReportName)) return false;
  NewFile file;
  if (!file.Create(kRatingReportName)) return false;
  for (const std::string& line : lines) file.WriteLine(line);
  return file.Commit();
}

bool AppendToReport(const std::vector<std::string>& lines) {
  AppendFile file;
  if (!file.Open(kRatingReportName)) return false;
  for (const std::string& line : lines) file.WriteLine(line);
  return file.Close();
}

void AddLines(std::vector<std::string>& lines,
              const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

}  // namespace zrk
