#include "util/duplicate_check.h"

#include <algorithm>

#include "common/characters.h"
#include "common/files.h"
#include "common/text_fields.h"
#include "master/member_record.h"
#include "util/resort_copy_lists.h"

namespace zrk {

namespace {

constexpr int kAnswerLength = 31;
constexpr char kUnchecked = '$';
constexpr char kDuplicate = ' ';
constexpr const char* kExitPrompt = " Press Enter to exit... ";

// The characters first..last of an item, the part the check compares.
std::string_view RangeOf(const CheckItem& item, int first, int last) {
  return std::string_view(item.text).substr(
      static_cast<size_t>(first - 1), static_cast<size_t>(last - first + 1));
}

bool IsMarked(const CheckItem& item) {
  return item.text[kCheckedIdLength] == kDuplicate;
}

// A message that ends the option, then the wait before the menu.
void EndWithMessage(Console& console, const std::string& message) {
  console.EndLine();
  console.PrintLine(message);
  console.EndLine();
  console.WaitForEnter(kExitPrompt);
}

// The ID under test of a member, in canonical form; false when the member
// takes no part (a second-ID check and no second ID).
bool IdUnderTest(const Member& member, IdKind kind, std::string* id) {
  if (kind == IdKind::kId1) {
    *id = AlignedId(member.id);
    return true;
  }
  if (!SecondIdOf(member.name, id)) return false;
  AlignId(*id);
  return true;
}

// The line of a marked item, for the console (after a leading blank) and the
// list file. A member ID is followed by the member's whole name field.
std::string DuplicateLine(const CheckItem& item, const MemberTable& table,
                          IdKind kind) {
  if (kind == IdKind::kId2) return item.text;
  const Member& member = table.At(item.position);
  return PadToColumns(member.id, kMaxIdLength) + " " + member.name;
}

// Shows the marked items and writes them to ZRKList.txt, an empty line
// before each group of equal items. False when the list file could not be
// written.
bool ListDuplicates(Console& console, const std::vector<CheckItem>& items,
                    const MemberTable& table, IdKind kind, int first,
                    int last) {
  NewFile list;
  if (!list.Create(kListFileName)) return false;
  console.EndLine();
  console.PrintLine(" Duplicates found:");
  for (size_t i = 0; i < items.size(); ++i) {
    if (!IsMarked(items[i])) continue;
    bool starts_group =
        i == 0 || !IsMarked(items[i - 1]) ||
        RangeOf(items[i - 1], first, last) != RangeOf(items[i], first, last);
    if (starts_group) {
      console.EndLine();
      list.WriteLine("");
    }
    std::string line = DuplicateLine(items[i], table, kind);
    console.PrintLine(" " + line);
    list.WriteLine(TrimRightCopy(line));
  }
  return list.Commit();
}

}  // namespace

std::vector<CheckItem> MakeCheckItems(const MemberTable& table, IdKind kind) {
  std::vector<CheckItem> items;
  for (int p = 1; p <= table.Count(); ++p) {
    std::string id;
    if (!IdUnderTest(table.At(p), kind, &id)) continue;
    id.resize(kCheckedIdLength, ' ');
    id.push_back(kUnchecked);
    items.push_back(CheckItem{id, p});
  }
  return items;
}

bool MarkedRange(const std::string& answer, int* first, int* last) {
  std::string_view marks = std::string_view(answer).substr(
      0, std::min<size_t>(answer.size(), kCheckedIdLength));
  size_t from = marks.find_first_not_of(' ');
  if (from == std::string_view::npos) return false;
  *first = static_cast<int>(from) + 1;
  *last = static_cast<int>(marks.find_last_not_of(' ')) + 1;
  return true;
}

int MarkDuplicates(std::vector<CheckItem>& items, int first, int last) {
  std::stable_sort(items.begin(), items.end(),
                   [first, last](const CheckItem& a, const CheckItem& b) {
                     return RangeOf(a, first, last) < RangeOf(b, first, last);
                   });
  for (size_t i = 1; i < items.size(); ++i) {
    if (RangeOf(items[i], first, last) == RangeOf(items[i - 1], first, last)) {
      items[i - 1].text[kCheckedIdLength] = kDuplicate;
      items[i].text[kCheckedIdLength] = kDuplicate;
    }
  }
  return static_cast<int>(std::count_if(items.begin(), items.end(), IsMarked));
}

void RunDuplicateCheck(Console& console, const MemberTable& table) {
  console.EndLine();
  console.PrintLine(" Option 5 - Check duplicate IDs");
  console.EndLine();
  console.Print(" Check ID-1 or ID-2? Enter 1 or 2 > ");
  std::string choice = console.ReadAnswer(kAnswerLength);
  if (choice.empty()) return;
  if (choice != "1" && choice != "2") {
    EndWithMessage(console, " invalid response - must be 1 or 2");
    return;
  }
  IdKind kind = choice == "1" ? IdKind::kId1 : IdKind::kId2;

  std::vector<CheckItem> items = MakeCheckItems(table, kind);
  if (items.empty() && kind == IdKind::kId2) {
    EndWithMessage(
        console,
        " The Master file has no ID-2s (encloded in [ ] following name)");
    return;
  }
  std::string sample;
  if (!items.empty()) {
    IdUnderTest(table.At(items.front().position), kind, &sample);
  }

  console.EndLine();
  console.PrintLine(
      " Underwrite each character position to be checked with an X");
  console.EndLine();
  console.PrintLine(" > " + sample + "  <--sample");
  console.Print(" > ");
  std::string marks = console.ReadAnswer(kAnswerLength);
  int first = 0, last = 0;
  if (!MarkedRange(marks, &first, &last)) {
    EndWithMessage(console, " No X'ed ranged was specified.");
    return;
  }

  if (MarkDuplicates(items, first, last) == 0) {
    console.EndLine();
    console.PrintLine(" No dups found");
  } else if (ListDuplicates(console, items, table, kind, first, last)) {
    console.EndLine();
    console.PrintLine(std::string(" Duplicates written to ") + kListFileName);
  } else {
    EndWithMessage(console, std::string(" I/O Error attempting to write ") +
                                kListFileName);
    return;
  }
  console.EndLine();
  console.WaitForEnter(" Press Enter... ");
}

}  // namespace zrk
