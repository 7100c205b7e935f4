// libs: zrk_prep
// PGN games in the report file, among free-format reports. Every stored
// group keeps its form, and nothing a wild file holds (an open comment or
// variation, a stray result, a broken tag) reaches past its own game: a
// sound game put after the file, or before it, is read as a group of its
// own and leaves the file's groups as they were.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/text_fields.h"
#include "fuzz/fuzz_support.h"
#include "prep/prep_records.h"
#include "prep/report_parser.h"

namespace {

using zrk::fuzz::Require;

constexpr std::string_view kSoundGame =
    "[Event \"FUZZ\"]\n[White \"Fuzz, White\"]\n[Black \"Fuzz, Black\"]\n"
    "[Result \"1/2-1/2\"]\n\n1. e4 {a comment} e5 (1... c5) $1 1/2-1/2\n";

const std::vector<std::string>& SoundGameLines() {
  static const std::vector<std::string> lines = {
      std::string("Fuzz, White ") + zrk::kSeparatorMark + " Fuzz, Black",
      "FUZZ", "1/2"};
  return lines;
}

struct Reading {
  zrk::PrepError error;
  std::vector<std::string> lines;
};

Reading Read(std::string_view file) {
  zrk::fuzz::WriteInput("reports.txt", file);
  zrk::PrepSettings settings;
  settings.report_file = "reports.txt";
  zrk::PrepWorkspace workspace;
  Reading reading;
  zrk::ReadReportFile(reading.error, settings, workspace);
  Require(workspace.report_lines.size() <=
              static_cast<size_t>(zrk::kMaxReportLines),
          "more stored lines than the list holds");
  Require(workspace.report_line_count ==
              static_cast<int>(workspace.report_lines.size()),
          "stored line count differs");
  reading.lines = std::move(workspace.report_lines);
  return reading;
}

void CheckGroups(const std::vector<std::string>& lines) {
  Require(lines.size() % 3 == 0, "a game group is incomplete");
  for (size_t i = 0; i < lines.size(); i += 3) {
    Require(zrk::StdCopy(lines[i]) == lines[i], "player line not standard");
    zrk::PlayerNames names = zrk::SplitPlayerLine(lines[i]);
    Require(names.white.size() <= 60 && names.black.size() <= 60,
            "a player name is too long");
    const std::string& tournament = lines[i + 1];
    Require(tournament.size() <= 8 && tournament.find(' ') == std::string::npos,
            "tournament code out of form");
    const std::string& result = lines[i + 2];
    Require(result == "1-0" || result == "1/2" || result == "0-1" ||
                result == "   ",
            "result line out of form");
  }
}

// A file of |lines| with the sound game read at |at| (a group position).
std::vector<std::string> WithSoundGame(std::vector<std::string> lines,
                                       size_t at) {
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at),
               SoundGameLines().begin(), SoundGameLines().end());
  return lines;
}

// Only a copy of the sound game or a full line list may stop a file that
// was read whole before.
bool AllowedTrouble(const zrk::PrepError& error) {
  return error.message.find("Duplicate PGN game") != std::string::npos ||
         error.message.find(" report lines") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zrk::fuzz::EnterWorkFolder();
  zrk::fuzz::ClearWorkFolder();
  const std::string file(zrk::fuzz::AsText(data, size));
  Reading alone = Read(file);
  if (alone.error.failed()) return 0;
  CheckGroups(alone.lines);

  Reading after = Read(file + "\n\n" + std::string(kSoundGame));
  if (!AllowedTrouble(after.error)) {
    Require(!after.error.failed(), "a game after the file is refused");
    Require(after.lines == WithSoundGame(alone.lines, alone.lines.size()),
            "the file reaches into the game after it");
  }
  Reading before = Read(std::string(kSoundGame) + "\n" + file);
  if (!AllowedTrouble(before.error)) {
    Require(!before.error.failed(), "a game before the file is refused");
    Require(before.lines == WithSoundGame(alone.lines, 0),
            "the game before the file changes its groups");
  }
  return 0;
}
