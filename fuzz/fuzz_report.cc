// libs: zrk_prep
// The report file of free-formatted game reports: grouped into games of
// three stored lines and checked. No line may be lost (PGN games are
// fuzz_pgn's to check), and every checked player line must split into the
// two names.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/text_fields.h"
#include "fuzz/fuzz_support.h"
#include "prep/pgn_reader.h"
#include "prep/prep_records.h"
#include "prep/report_parser.h"

namespace {

using zrk::fuzz::Require;

bool IsStoredResult(const std::string& line) {
  return line == "1-0" || line == "1/2" || line == "0-1" || line == "   ";
}

// The non-empty lines of the file in standard form, as the reader sees them
// (a byte-order mark at a line's start dropped); -1 when a line is a PGN tag
// line, so that PGN games are read (fuzz_pgn checks those).
int ReportLineCount(std::string_view file) {
  int count = 0;
  for (std::string line : zrk::fuzz::TextLines(file)) {
    if (line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    if (zrk::IsTagLine(line)) return -1;
    line.resize(std::min<size_t>(line.size(), 255));
    if (!zrk::StdCopy(line).empty()) ++count;
  }
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zrk::fuzz::EnterWorkFolder();
  zrk::fuzz::ClearWorkFolder();
  const std::string_view file = zrk::fuzz::AsText(data, size);
  zrk::fuzz::WriteInput("reports.txt", file);
  zrk::PrepSettings settings;
  settings.report_file = "reports.txt";
  zrk::PrepWorkspace workspace;
  zrk::PrepError error;
  zrk::ReadReportFile(error, settings, workspace);
  const auto& lines = workspace.report_lines;
  Require(lines.size() <= static_cast<size_t>(zrk::kMaxReportLines),
          "more stored lines than the list holds");
  Require(workspace.report_line_count == static_cast<int>(lines.size()),
          "stored line count differs");
  if (error.failed()) return 0;
  Require(lines.size() % 3 == 0, "a game group is incomplete");
  int from_file = 0;
  for (size_t i = 0; i < lines.size(); i += 3) {
    zrk::PlayerNames names = zrk::SplitPlayerLine(lines[i]);
    Require(names.white.size() <= 60 && names.black.size() <= 60,
            "a player name is too long");
    const std::string& tournament = lines[i + 1];
    Require(tournament.size() <= 8 && tournament.find(' ') == std::string::npos,
            "tournament code out of form");
    Require(IsStoredResult(lines[i + 2]), "result line out of form");
    from_file += lines[i + 2] == "   " ? 2 : 3;
  }
  int in_file = ReportLineCount(file);
  Require(in_file < 0 || from_file == in_file,
          "a line of the report file was lost or made up");
  return 0;
}
