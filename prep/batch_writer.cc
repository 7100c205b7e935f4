/*
 * Turns the parsed report into the work file and then gives that file its final name. A complete
 * group of three report lines (players, tournament, result) becomes one game, whose players are
 * looked up through the matcher and the learn table, with the officer asked only about those still
 * open. WriteWorkFile has to succeed before PutBatchFileInPlace is called, since the latter
 * renames what the former wrote. That second step repeats its questions, which change
 * settings.batch_file or delete the old file, until a rename succeeds or the officer cancels.
 */
#include "prep/batch_writer.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "common/characters.h"
#include "common/fatal.h"
#include "common/files.h"
#include "common/text_fields.h"
#include "prep/editor.h"
#include "prep/name_dialogue.h"
#include "prep/name_matching.h"
#include "prep/report_parser.h"

namespace zrk {

namespace {

constexpr int kBatchLineWidth = 60;
constexpr int kConsoleWidth = 75;
constexpr int kMaxAnswer = 255;
constexpr int kCancelAnswer = 9;
constexpr const char* kWriteError = "Error while writing. Disk full?";

void PrintGameLine(Console& console, const PlayerNames& names,
                   const std::string& tournament, const std::string& result) {
  std::string line = BlankLine(kConsoleWidth);
  PutDisplayText(names.white, 1, 23, line);
  PutDisplayText(tournament, 25, 8, line);
  PutDisplayText(names.black, 37, 23, line);
  PutDisplayText(result, 61, 3, line);
  console.PrintLine(" " + line);
}

void PrintFinalNames(Console& console, const Player& white,
                     const Player& black) {
  std::string line = BlankLine(kConsoleWidth);
  PutDisplayText(white.name, 1, 34, line);
  PutDisplayText(black.name, 37, 34, line);
  console.EndLine();
  console.PrintLine(" " + line);
  console.EndLine();
}

// Resolves both players of one game before either is asked about, then
// writes the game's three lines.
void WriteGame(Console& console, NameMatcher& matcher, LearnTable& learn,
               PrepWorkspace& workspace, size_t first, NewFile& work) {
  const std::string& tournament = workspace.report_lines[first + 1];
  const std::string& result = workspace.report_lines[first + 2];
  PlayerNames names = SplitPlayerLine(workspace.report_lines[first]);
  PrintGameLine(console, names, tournament, result);

  Player white{names.white, ""};
  Player black{names.black, ""};
  bool white_known = ResolvePlayer(matcher, learn, white, workspace.candidates);
  // Resolving Black reuses workspace.candidates, so White's list is copied first; otherwise
  // White's question could show Black's candidates.
  CandidateList white_list = workspace.candidates;
  bool black_known = ResolvePlayer(matcher, learn, black, workspace.candidates);
  CandidateList black_list = workspace.candidates;

  const bool otb = workspace.over_the_board;
  work.WriteLine("");
  // The answer can change both the ID and the name, so the player's line is built only after it.
  if (!white_known) AskForPlayer(console, learn, white_list, white);
  work.WriteLine(BatchLine(otb, 1, white.id, result, white.name));
  if (!black_known) AskForPlayer(console, learn, black_list, black);
  work.WriteLine(BatchLine(otb, 2, black.id, tournament, black.name));
  if (!white_known || !black_known) PrintFinalNames(console, white, black);
}

void ShowExistsQuestion(Console& console, const std::string& name) {
  console.EndLine();
  console.PrintLine(" The Batch file " + name + " already exists.");
  console.PrintLine(" Please confirm, or change name.");
  console.EndLine();
  console.PrintLine(" ( to confirm, underwrite fully with blanks        )");
  console.PrintLine(" ( to change, underwrite with different characters )");
  console.PrintLine(" ( to truncate, end with an *                      )");
  console.EndLine();
  console.PrintLine(" > " + name);
  console.Print(" > ");
}

// The officer's answer to an existing batch file: confirm (replace it) or
// a changed name.
void SettleExistingFile(Console& console, PrepSettings& settings) {
  const std::string& name = settings.batch_file;
  ShowExistsQuestion(console, name);
  std::string answer = console.ReadAnswer(kMaxAnswer);
  // A blank answer shorter than the name takes neither branch, and the caller's loop asks again:
  // under MAR05.txt eight blanks do nothing, nine delete the file.
  if (!IsBlank(answer)) {
    settings.batch_file = EditBatchName(name, answer);
  } else if (answer.size() >= DisplayWidth(name)) {
    // Blanks under every column of the name as shown confirm it.
    DeleteFile(name);
  }
}

// The system refused the name: cancel, or type another one.
void AskCorrectedName(Console& console, PrepSettings& settings) {
  console.EndLine();
  console.PrintLine(" File name " + settings.batch_file + " is invalid");
  console.EndLine();
  console.Print(" Enter C to Cancel (or press Enter to continue) > ");
  std::string answer = console.ReadAnswer(kCancelAnswer);
  if (answer == "C" || answer == "c") throw ProgramEnd(kExitNormal);
  console.EndLine();
  console.Print(" Enter corrected file name > ");
  // The new name is not checked here; the caller's loop starts over with it and so also notices
  // when it belongs to an existing file.
  settings.batch_file = console.ReadAnswer(kMaxSettingText);
}

void OfferEditor(Console& console, const PrepSettings& settings) {
  const std::string& name = settings.batch_file;
  console.EndLine();
  console.PrintLine(" File " + name + " written");
  console.EndLine();
  console.Print(" Edit " + name + "?  y/n > ");
  if (!console.AskYesNo()) return;
  // The batch file is already in place at this point, so a failed start costs only a message and a
  // pause.
  if (StartEditor(settings.editor_command, name)) return;
  console.EndLine();
  console.PrintLine(" Could not start Editor (" + settings.editor_command +
                    "). Check Parm file");
  console.EndLine();
  console.WaitForEnter(" Press Enter to continue... ");
}

}  // namespace

// The fields take positions 1-3, 5-15, 17-19 and 26-60, so the name ends exactly at the line width
// (26 + 35 - 1 = 60) and 4, 16 and 20-25 stay blank. ZRKMain takes the section code from columns
// 17-19 of the second line, so the positions must not move.
std::string BatchLine(bool over_the_board, int line_number,
                      const std::string& id, const std::string& field,
                      const std::string& name) {
  std::string line = BlankLine(kBatchLineWidth);
  std::string tag = std::string(1, over_the_board ? 'O' : 'P') +
                    std::to_string(line_number) + ":";
  PutText(tag, 1, 3, line);
  PutText(id, 5, 11, line);
  PutText(field, 17, 3, line);
  PutText(name, 26, 35, line);
  return line;
}

void WriteWorkFile(Console& console, PrepError& error,
                   const PrepSettings& /*settings*/, PrepWorkspace& workspace,
                   LearnTable& learn) {
  workspace.candidates.Clear();
  workspace.candidates.member_count = workspace.member_count;
  workspace.candidates.most_shown = kMostShown;
  NewFile work;
  // Creating the file before the first game means that a failure here is reported before the
  // officer has answered any question.
  if (!work.Create(kWorkFileName)) {
    error.message = kWriteError;
    return;
  }
  NameMatcher matcher(workspace);
  console.EndLine();
  console.EndLine();
  // All three lines of a game must exist, as WriteGame indexes them unchecked. With seven lines,
  // games start at 0 and 3 and the seventh line is left out.
  for (size_t first = 0; first + 2 < workspace.report_lines.size();
       first += 3) {
    WriteGame(console, matcher, learn, workspace, first, work);
  }
  if (!work.Commit()) error.message = kWriteError;
}

// Under MAR05.txt, three blanks and 06 give MAR06.txt, while five blanks and * turn the four
// columns of .txt into blanks.
std::string EditBatchName(const std::string& name, const std::string& answer) {
  // One shown column of the name for each column typed under it, as the
  // officer sees them one under the other. Accents in front of the name's
  // first character stay in front.
  std::vector<std::string_view> result = ShownColumns(name);
  const std::vector<std::string_view> typed = ShownColumns(answer);
  std::string edited = name.substr(
      0, result.empty()
             ? name.size()
             : static_cast<size_t>(result.front().data() - name.data()));
  bool truncating = false;
  const size_t end = std::max(result.size(), typed.size());
  for (size_t k = 0; k < end; ++k) {
    // Blanking the rest waits until the answer has ended, so characters typed after the * still
    // replace those above them, and blanks typed there still keep them.
    if (k >= typed.size()) {
      if (truncating && k < result.size()) result[k] = " ";
      continue;
    }
    const std::string_view c = typed[k];
    if (c == "*") {
      truncating = true;
      if (k < result.size()) result[k] = " ";
    } else if (k >= result.size()) {
      result.push_back(c);
    } else if (c != " ") {
      result[k] = c;
    }
  }
  // The columns are views into name and answer, so the result is put together in a string of its
  // own and neither text is changed while they are in use.
  for (std::string_view column : result) edited += column;
  edited = SettingText(edited);
  StdText(edited);
  return edited;
}

// Confirming a replacement takes two passes: the first deletes the old file, the second finds the
// name free and renames. Both dialogues can leave a name that exists or is refused, so every pass
// tests the current name from the start.
void PutBatchFileInPlace(Console& console, PrepSettings& settings) {
  while (true) {
    // A name that is the work file itself needs no question: renaming it
    // onto itself keeps it, where deleting it first would lose the batch.
    bool is_work_file =
        ResolveName(settings.batch_file) == ResolveName(kWorkFileName);
    if (FileExists(settings.batch_file) && !is_work_file) {
      SettleExistingFile(console, settings);
    } else if (RenameFile(kWorkFileName, settings.batch_file)) {
      OfferEditor(console, settings);
      return;
    } else {
      AskCorrectedName(console, settings);
    }
  }
}

}  // namespace zrk
