/*
 * Carries out the sorting, Master copy and list options on the member table that the session holds
 * in memory. Only the resort changes that table; the copy and both lists go through its members in
 * whatever order the last sort left, so a resort beforehand decides the order of their output. The
 * two lists share WriteList, which handles the file, the yes/no question and the messages, and
 * differ only in the function that builds a line. The Master copy works on duplicates of the run
 * state and the table.
 */
#include "util/resort_copy_lists.h"

#include <vector>

#include "common/characters.h"
#include "common/files.h"
#include "common/text_fields.h"
#include "master/master_file.h"
#include "master/member_order.h"
#include "master/member_record.h"

namespace zrk {

namespace {

constexpr int kAnswerLength = 31;
constexpr const char* kExitPrompt = " Press Enter to exit... ";
constexpr const char* kListNote =
    " Note: The last sort of the Master file determines the order of the list.";

// Columns of the member ID/name list (option 3).
constexpr int kMemberListWidth = 60;
constexpr int kMemberListIdColumn = 1;
constexpr int kMemberListNameColumn = 13;
// Columns of the ID2/name list (option 4).
constexpr int kId2ListWidth = 80;
// The second ID fills columns 1 to 15, and column 16 stays blank. The name then starts at 17 and
// ends at 61, or, when the ID takes column 17, starts at 29 and ends at 73, inside the 80 of the
// line.
constexpr int kId2Column = 1;
constexpr int kId2Width = 15;
constexpr int kId2ListIdColumn = 17;
constexpr int kId2ListNameWithId = 29;
constexpr int kId2ListNameAlone = 17;
constexpr int kNameWidth = 45;

void ShowListWriteError(Console& console) {
  console.EndLine();
  console.PrintLine(std::string(" I/O Error attempting to write ") +
                    kListFileName);
  console.EndLine();
  console.WaitForEnter(kExitPrompt);
}

void ShowResortMenu(Console& console) {
  console.EndLine();
  console.PrintLine(
      "  Choice of sort fields (to combine, work minor to major)");
  console.EndLine();
  console.PrintLine("   1 - ID         5 - Start date");
  console.PrintLine("   2 - Rating     6 - Last date");
  console.PrintLine("   3 - Games      7 - Name");
  console.PrintLine("   4 - Active     8 - ID2");
  console.EndLine();
  console.PrintLine(" (when done, press Enter)");
  console.EndLine();
  console.Print(" Enter 1-8 > ");
}

// Writes one line per member to ZRKList.txt, asking |question| first; the
// list file replaces an earlier one only when it was written in full.
template <typename MakeLine>
void WriteList(Console& console, const MemberTable& table, const char* question,
               MakeLine make_line) {
  // The file is created before the question is asked, so a failure here ends the option without
  // asking for an answer that could not be used.
  NewFile list;
  if (!list.Create(kListFileName)) {
    ShowListWriteError(console);
    return;
  }
  console.EndLine();
  console.PrintLine(kListNote);
  console.EndLine();
  console.Print(question);
  bool yes = console.AskYesNo();
  // The one answer holds for the whole list. Write results are not looked at line by line; Commit
  // decides whether the list counts as written.
  for (const Member& member : table.members)
    list.WriteLine(make_line(member, yes));
  if (!list.Commit()) {
    ShowListWriteError(console);
    return;
  }
  console.EndLine();
  console.PrintLine(" " + std::to_string(table.Count()) +
                    " List items written to " + kListFileName);
  console.EndLine();
  console.WaitForEnter(" Press Enter... ");
}

}  // namespace

// For "Smith [A12]" the " [" is at 5 and the "]" at 10, so 3 characters are taken from 7, giving
// "A12". An empty pair "[]" after a blank still answers true, with an empty second ID. When the
// answer is false, |second_id| keeps its old value.
bool SecondIdOf(std::string_view name, std::string* second_id) {
  size_t open = name.find(" [");
  size_t close = name.find(']');
  if (open == std::string_view::npos || close == std::string_view::npos ||
      close < open) {
    return false;
  }
  *second_id = std::string(name.substr(open + 2, close - open - 2));
  return true;
}

void RunResortOption(Console& console, MemberTable& table) {
  console.EndLine();
  console.PrintLine(" Option 1 - Resort Master");
  while (true) {
    ShowResortMenu(console);
    std::string answer = console.ReadAnswer(kAnswerLength);
    if (answer.empty()) return;
    // An invalid answer ends the option just as an empty one does, and the sorts made before it
    // stay in the table.
    if (answer.size() != 1 || answer[0] < '1' || answer[0] > '8') {
      console.EndLine();
      console.PrintLine(" invalid choice, single digit 1-8 required");
      console.EndLine();
      console.WaitForEnter(kExitPrompt);
      return;
    }
    // The digit becomes the SortKey value directly, so the menu numbers and the enum must stay in
    // step. Choosing 7 and then 2 leaves members of equal rating in name order, because the
    // members are renumbered in their present order before the new key is applied.
    table.sort_key = static_cast<SortKey>(answer[0] - '0');
    RenumberMembers(table);
  }
}

void RunMasterCopyOption(Console& console, const MemberTable& table,
                         const RunState& run) {
  console.EndLine();
  console.PrintLine(
      " Note: If the copy is renamed and used for input to ZRKMain, it");
  console.PrintLine(
      " can be left in any sort sequence. ZRKMain re-sorts on start-up.");

  // The writer names its file for the period after its input period, and
  // clears the active flag of idle members as it writes: it is given the
  // period below the run's, as when ZRKMain wrote this Master, and a copy of
  // the table so that the members in memory keep their data.
  RunState copy_run = run;
  // Only the first four characters of the name are exchanged; the rest, with the period, stays as
  // in the input name.
  copy_run.input_master_name.replace(0, 4, "MCpy");
  copy_run.input_period = static_cast<int16_t>(run.input_period - 1);
  // The error text is the only sign of failure tested after WriteMaster, so an older message must
  // not be carried into the copy.
  copy_run.error.clear();
  MemberTable copy = table;
  WriteMaster(copy, copy_run);

  if (copy_run.error.empty()) {
    console.EndLine();
    console.PrintLine(" Master file copy (with any sorts applied) written to " +
                      copy_run.input_master_name);
  } else {
    console.Bell();
    console.EndLine();
    console.PrintLine(" Error: " + copy_run.error);
  }
  console.EndLine();
  console.WaitForEnter(kExitPrompt);
}

// The name starts at column 13 and takes at most 45 columns, so it ends by column 57 of the 60.
// Without the trailer the name goes through NameWithoutId2Copy first.
std::string MemberListLine(const Member& member, bool with_trailer) {
  std::string line = BlankLine(kMemberListWidth);
  PutText(member.id, kMemberListIdColumn, kMaxIdLength, line);
  std::string name =
      with_trailer ? member.name : NameWithoutId2Copy(member.name);
  PutDisplayText(name, kMemberListNameColumn, kNameWidth, line);
  TrimRight(line);
  return line;
}

std::string Id2ListLine(const Member& member, bool with_id) {
  std::string line = BlankLine(kId2ListWidth);
  std::string second_id;
  // A member without a second ID still gets a line, with its first 15 columns blank, so the list
  // has one line for each member of the table.
  if (!SecondIdOf(member.name, &second_id)) second_id = " ";
  std::string name = NameWithoutId2Copy(member.name);
  // The ID goes in by bytes before the texts that are put by characters.
  if (with_id) PutText(member.id, kId2ListIdColumn, kMaxIdLength, line);
  PutDisplayText(second_id, kId2Column, kId2Width, line);
  PutDisplayText(name, with_id ? kId2ListNameWithId : kId2ListNameAlone,
                 kNameWidth, line);
  TrimRight(line);
  return line;
}

void RunMemberListOption(Console& console, const MemberTable& table) {
  WriteList(console, table, " Include Name trailer data? y/n > ",
            MemberListLine);
}

void RunId2ListOption(Console& console, const MemberTable& table) {
  WriteList(console, table, " Include ID-1 in list? y/n > ", Id2ListLine);
}

}  // namespace zrk
