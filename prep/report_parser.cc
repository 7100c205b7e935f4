/*
 * Loads game reports as groups of three stored lines and splits a stored player line back into two
 * names. Reading drops empty lines and fills in a missing result; once the whole file is held, the
 * groups are checked and their player and tournament lines rewritten in place. SplitPlayerLine
 * relies on the mark set by that check.
 */
#include "prep/report_parser.h"

#include <algorithm>

#include "common/characters.h"
#include "common/fatal.h"
#include "common/files.h"
#include "common/text_fields.h"

namespace zrk {

namespace {

constexpr size_t kMaxLine = 255;
constexpr size_t kMaxPlayerName = 60;
constexpr size_t kMaxTournament = 8;
constexpr const char* kBlankResult = "   ";

bool IsResult(const std::string& line) {
  return line == "1-0" || line == "1/2" || line == "0-1";
}

// Keeps one stored line; false when the list is full.
bool Store(PrepWorkspace& workspace, std::string line) {
  // The limit counts filled-in results too; 1000 lines hold 333 complete games.
  if (workspace.report_lines.size() >= static_cast<size_t>(kMaxReportLines)) {
    return false;
  }
  workspace.report_lines.push_back(std::move(line));
  workspace.report_line_count =
      static_cast<int16_t>(workspace.report_lines.size());
  return true;
}

// Marks the hyphen between the two names, or names the trouble.
std::string MarkSeparator(std::string& line) {
  size_t hyphen = line.find('-');
  if (hyphen == std::string::npos) return "Expected player line (no hyphen)";
  // A lone hyphen needs no blanks around it; with several, the first ' - ' decides. In
  // 'Smith-Jones, Al - Brown, Bo' the hyphen at index 16 is marked and the one in the surname
  // stays.
  if (line.find('-', hyphen + 1) != std::string::npos) {
    size_t spaced = line.find(" - ");
    if (spaced == std::string::npos) return "Ambiguous player line hyphen";
    hyphen = spaced + 1;
  }
  line[hyphen] = kSeparatorMark;
  if (hyphen == 0 || line.size() - hyphen - 1 < 2) {
    return "Misplaced player line hyphen";
  }
  return std::string();
}

// 'Spring-Open 2nd' becomes 'SPRING-OPEN' and then 'SPRING-O'.
void CutTournament(std::string& line) {
  UpCaseText(line);
  size_t blank = line.find(' ');
  if (blank != std::string::npos) line.resize(blank);
  line.resize(CutToBytes(line, kMaxTournament).size());
}

void CheckGroups(PrepError& error, PrepWorkspace& workspace) {
  for (size_t i = 0; i < workspace.report_lines.size(); ++i) {
    std::string& line = workspace.report_lines[i];
    std::string trouble;
    if (i % 3 == 0) {
      trouble = MarkSeparator(line);
    } else if (i % 3 == 1) {
      CutTournament(line);
    }
    if (!trouble.empty()) {
      // Three lines make a game, so trouble at index 6 is reported as group 3.
      error.message = trouble + " (group #" + std::to_string(i / 3 + 1) + ")";
      error.data = line;
      return;
    }
  }
}

}  // namespace

void ReadReportFile(PrepError& error, const PrepSettings& settings,
                    PrepWorkspace& workspace) {
  workspace.report_lines.clear();
  workspace.report_line_count = 0;
  LineReader reader;
  if (!reader.Open(settings.report_file)) {
    error.message = "Could not open file " + settings.report_file;
    return;
  }
  const std::string too_many =
      "Report file " + settings.report_file + " has more than " +
      std::to_string(kMaxReportLines) + " report lines";
  while (!reader.AtEnd()) {
    std::string line = StdCopy(reader.ReadLine(kMaxLine));
    if (line.empty()) continue;
    if ((workspace.report_lines.size() + 1) % 3 == 0) {
      ReplaceFirst("1/2", "1/2-1/2", line);
      // A line that is no result already belongs to the next game: three blanks are stored in
      // place of the result, and the line itself is stored after them as the next player line.
      if (!IsResult(line) && !Store(workspace, kBlankResult)) {
        error.message = too_many;
        return;
      }
    }
    if (!Store(workspace, std::move(line))) {
      error.message = too_many;
      return;
    }
  }
  // A missing result is filled in only when another line follows, so a last game without one is
  // refused here.
  if (workspace.report_lines.size() % 3 != 0) {
    error.message = "Last game group incomplete";
    return;
  }
  CheckGroups(error, workspace);
}

PlayerNames SplitPlayerLine(const std::string& line) {
  size_t mark = line.find(kSeparatorMark);
  // Reached when the line was not marked by MarkSeparator first.
  if (mark == std::string::npos) throw FatalError("Logic 4387");
  PlayerNames names;
  names.white = CutToBytes(std::string_view(line).substr(0, mark), kMaxPlayerName);
  // The blank is dropped after the cut, so a cut that ends on a blank leaves none behind.
  if (!names.white.empty() && names.white.back() == ' ') names.white.pop_back();
  size_t start = mark + 1;
  if (start < line.size() && line[start] == ' ') ++start;
  names.black =
      CutToBytes(std::string_view(line).substr(start), kMaxPlayerName);
  return names;
}

}  // namespace zrk
