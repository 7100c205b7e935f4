#include "main/reports/report_file.h"

#include "common/files.h"
#include "common/platform.h"
#include "main/reports/rating_report.h"
#include "main/reports/report_lines.h"

namespace zrk {

namespace {

// A report the officer has made read-only is not replaced behind his back.
bool ReadOnly(const std::string& name) {
  return platform::IsReadOnly(ResolveName(name));
}

}  // namespace

void ReportText::Add(std::string_view line) {
  bytes_.append(line);
  bytes_.append("\r\n");
}

void ReportText::Add(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) Add(line);
}

void ReportText::Reserve(size_t lines) {
  constexpr size_t kTrailerRoom = 1 << 14;
  bytes_.reserve(bytes_.size() + lines * (kReportLineWidth + 2) + kTrailerRoom);
}

std::vector<std::string> ReportText::Lines() const {
  std::vector<std::string> lines;
  std::string_view rest = bytes_;
  while (!rest.empty()) {
    size_t end = rest.find("\r\n");
    lines.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end + 2);
  }
  return lines;
}

bool CreateReport(const ReportText& text) {
  if (ReadOnly(kRatingReportName)) return false;
  NewFile file;
  if (!file.Create(kRatingReportName)) return false;
  file.Write(text.bytes());
  return file.Commit();
}

bool AppendToReport(const ReportText& text) {
  const std::string real = ResolveName(kRatingReportName);
  const platform::EntryKind kind = platform::TargetAt(real);
  const int64_t size_before = platform::SizeOf(real);
  AppendFile file;
  if (!file.Open(kRatingReportName)) return false;
  file.Write(text.bytes());
  if (file.Close()) return true;
  // A part that could not be written whole is taken out again: the report
  // ends with the last part written in full, as when the file could not be
  // opened at all.
  if (kind == platform::EntryKind::kMissing) {
    platform::RemoveFile(real);
  } else if (kind == platform::EntryKind::kFile &&
             !platform::Truncate(real, size_before)) {
    // The part stays half written; its failure is reported all the same.
  }
  return false;
}

}  // namespace zrk
