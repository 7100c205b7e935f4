#include "prep/report_parser.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include "common/characters.h"
#include "common/fatal.h"
#include "common/files.h"
#include "common/text_fields.h"
#include "prep/pgn_reader.h"

namespace zrk {

namespace {

constexpr size_t kMaxLine = 255;
constexpr size_t kMaxPlayerName = 60;
constexpr size_t kMaxTournament = 8;
constexpr const char* kBlankResult = "   ";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string GroupText(size_t group) {
  return " (group #" + std::to_string(group) + ")";
}

bool IsResult(const std::string& line) {
  return line == "1-0" || line == "1/2" || line == "0-1";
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

// The second pass. The player lines of PGN games were built with their
// separator marked and need no search for it.
void CheckGroups(PrepError& error, PrepWorkspace& workspace,
                 const std::vector<bool>& pgn_groups) {
  for (size_t i = 0; i < workspace.report_lines.size(); ++i) {
    std::string& line = workspace.report_lines[i];
    std::string trouble;
    size_t group = i / 3;
    if (i % 3 == 0) {
      bool from_pgn = group < pgn_groups.size() && pgn_groups[group];
      if (!from_pgn) trouble = MarkSeparator(line);
    } else if (i % 3 == 1) {
      CutTournament(line);
    }
    if (!trouble.empty()) {
      error.message = trouble + GroupText(group + 1);
      error.data = line;
      return;
    }
  }
}

// The lines of the report file, whole. A byte-order mark at the start of a
// line is dropped: a file begins with one, and so does every part of a
// file joined from several exports.
std::vector<std::string_view> ReportLines(LineReader& reader) {
  std::vector<std::string_view> lines;
  while (!reader.AtEnd()) {
    std::string_view line = reader.ReadLineView(std::string_view::npos);
    if (line.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
      line.remove_prefix(kByteOrderMark.size());
    }
    lines.push_back(line);
  }
  return lines;
}

// The first pass: free-format lines and PGN games become stored lines.
class FirstPass {
 public:
  FirstPass(PrepError& error, PrepWorkspace& workspace,
            const std::string& report_file)
      : error_(error),
        workspace_(workspace),
        too_many_("Report file " + report_file + " has more than " +
                  std::to_string(kMaxReportLines) + " report lines") {}

  // Per stored group: true when it was read from a PGN game.
  const std::vector<bool>& pgn_groups() const { return pgn_groups_; }

  // A line of a free-format report, cut to 255 characters.
  void ReadFreeLine(std::string_view raw) {
    std::string line = StdCopy(raw.substr(0, kMaxLine));
    if (line.empty()) return;
    if ((workspace_.report_lines.size() + 1) % 3 == 0) {
      ReplaceFirst("1/2", "1/2-1/2", line);
      if (!IsResult(line) && !Keep(kBlankResult)) return;
    }
    Keep(std::move(line));
  }

  // The PGN game whose first tag line is |first|, stored as one group.
  // Returns the line after the game.
  size_t ReadGame(const std::vector<std::string_view>& lines, size_t first) {
    if (!CloseFreeGroup()) return lines.size();
    PgnGame game;
    PgnTrouble trouble;
    size_t next = ReadPgnGame(lines, first, game, trouble);
    size_t group = workspace_.report_lines.size() / 3 + 1;
    if (!trouble.found() && !pgn_games_.insert(PgnGameKey(game)).second) {
      trouble = {
          "Duplicate PGN game",
          std::string(CutToBytes(game.white + " - " + game.black, kMaxLine))};
    }
    if (trouble.found()) {
      error_.message = trouble.message + GroupText(group);
      error_.data = trouble.data;
      return lines.size();
    }
    if (!Keep(game.white + " " + kSeparatorMark + " " + game.black) ||
        !Keep(game.tournament) || !Keep(game.result)) {
      return lines.size();
    }
    pgn_groups_.resize(group);
    pgn_groups_[group - 1] = true;
    return next;
  }

 private:
  PrepError& error_;
  PrepWorkspace& workspace_;
  const std::string too_many_;
  std::vector<bool> pgn_groups_;
  std::set<std::string> pgn_games_;

  // Keeps one stored line; false (and the message set) when the list is
  // full.
  bool Keep(std::string line) {
    std::vector<std::string>& stored = workspace_.report_lines;
    if (stored.size() >= static_cast<size_t>(kMaxReportLines)) {
      error_.message = too_many_;
      return false;
    }
    stored.push_back(std::move(line));
    workspace_.report_line_count = static_cast<int16_t>(stored.size());
    return true;
  }

  // A PGN game begins a group of its own. A free-format group before it
  // that has its player and tournament lines is a game without a result;
  // one that has only its player line cannot be completed.
  bool CloseFreeGroup() {
    const std::vector<std::string>& stored = workspace_.report_lines;
    if (stored.size() % 3 == 2) return Keep(kBlankResult);
    if (stored.size() % 3 == 1) {
      error_.message = "Game group incomplete before PGN game" +
                       GroupText(stored.size() / 3 + 1);
      error_.data = stored.back();
      return false;
    }
    return true;
  }
};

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
  const std::vector<std::string_view> lines = ReportLines(reader);
  FirstPass pass(error, workspace, settings.report_file);
  for (size_t at = 0; at < lines.size() && !error.failed();) {
    size_t free_end = at + 1;
    size_t first = FindPgnGame(lines, at, free_end);
    if (first < lines.size()) {
      at = pass.ReadGame(lines, first);
      continue;
    }
    for (; at < free_end && !error.failed(); ++at) {
      pass.ReadFreeLine(lines[at]);
    }
  }
  if (error.failed()) return;
  if (workspace.report_lines.size() % 3 != 0) {
    error.message = "Last game group incomplete";
    return;
  }
  CheckGroups(error, workspace, pass.pgn_groups());
}

PlayerNames SplitPlayerLine(const std::string& line) {
  size_t mark = line.find(kSeparatorMark);
  if (mark == std::string::npos) throw FatalError("Logic 4387");
  PlayerNames names;
  names.white =
      CutToBytes(std::string_view(line).substr(0, mark), kMaxPlayerName);
  if (!names.white.empty() && names.white.back() == ' ') names.white.pop_back();
  size_t start = mark + 1;
  if (start < line.size() && line[start] == ' ') ++start;
  names.black =
      CutToBytes(std::string_view(line).substr(start), kMaxPlayerName);
  return names;
}

}  // namespace zrk
