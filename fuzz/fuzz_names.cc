// libs: zrk_prep
// Name matching and the officer's answers: ZRKPrep identifies the players of
// every reported game against a Master and the learn file, asks where it
// must, and writes the work file. Every game must give its three lines, and
// the learn file saved afterwards must load again whole.
#include <cstdint>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/fatal.h"
#include "common/files.h"
#include "fuzz/fuzz_support.h"
#include "prep/batch_writer.h"
#include "prep/learn_file.h"
#include "prep/member_lists.h"
#include "prep/prep_records.h"
#include "prep/report_parser.h"

namespace {

using zrk::fuzz::Require;

std::vector<std::string> LinesOf(const std::string& file) {
  std::vector<std::string> lines;
  zrk::LineReader reader;
  if (!reader.Open(file)) return lines;
  while (!reader.AtEnd()) lines.push_back(reader.ReadLine(1000));
  return lines;
}

bool IsBatchLine(const std::string& line, char number) {
  return line.size() == 60 && (line[0] == 'O' || line[0] == 'P') &&
         line[1] == number && line[2] == ':' && line[3] == ' ';
}

}  // namespace

// The input: the Master, the report file, the learn file and the answers,
// separated by NUL bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zrk::fuzz::EnterWorkFolder();
  zrk::fuzz::ClearWorkFolder();
  auto parts = zrk::fuzz::SplitParts(zrk::fuzz::AsText(data, size), 4);
  zrk::fuzz::WriteInput("ZRKM0013.txt", parts[0]);
  zrk::fuzz::WriteInput("games.txt", parts[1]);
  zrk::fuzz::WriteInput("ZRKLearn.txt", parts[2]);

  zrk::PrepSettings settings;
  settings.master_file = "ZRKM0013.txt";
  settings.report_file = "games.txt";
  zrk::PrepWorkspace workspace;
  workspace.over_the_board = !parts[3].empty() && parts[3][0] == 'O';
  zrk::PrepError error;
  zrk::LoadMemberLists(error, settings, workspace);
  if (error.failed()) return 0;
  zrk::ReadReportFile(error, settings, workspace);
  if (error.failed()) return 0;
  const size_t games = workspace.report_lines.size() / 3;

  zrk::ScriptedConsole console("ZRKPrep");
  console.AddAnswers(parts[3]);
  zrk::LearnTable learn("ZRKLearn.txt");
  try {
    zrk::WriteWorkFile(console, error, settings, workspace, learn);
  } catch (const zrk::EndOfInput&) {
    Require(!zrk::fuzz::Exists("~QTWTEMP.TMP"), "a work file after the end");
    Require(!zrk::fuzz::TemporaryLeft(), "a temporary file was left");
    return 0;
  }
  Require(!error.failed(), "the work file could not be written");
  std::vector<std::string> lines = LinesOf("~QTWTEMP.TMP");
  Require(lines.size() == 3 * games, "a game lost its lines");
  for (size_t g = 0; g < games; ++g) {
    Require(lines[3 * g].empty(), "a game does not begin with an empty line");
    Require(IsBatchLine(lines[3 * g + 1], '1') &&
                IsBatchLine(lines[3 * g + 2], '2'),
            "a batch line out of form");
  }

  learn.Save();
  Require(!zrk::fuzz::TemporaryLeft(), "a temporary file was left");
  const size_t saved = LinesOf("ZRKLearn.txt").size();
  if (saved > 0 &&
      zrk::fuzz::ReadBack("ZRKLearn.txt") != std::string(parts[2])) {
    zrk::LearnTable again("ZRKLearn.txt");
    std::string value;
    again.Lookup(std::string(), &value);
    Require(again.has_entries() &&
                again.entry_count() ==
                    static_cast<int>(std::min<size_t>(saved, 100)),
            "the saved learn file does not load whole");
  }
  return 0;
}
