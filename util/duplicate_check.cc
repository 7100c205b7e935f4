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

// The columns first..last of an item's ID, the part the check compares:
// the positions the officer marked under the sample, as shown.
std::string_view RangeOf(const CheckItem& item, int first, int last) {
  std::string_view id(item.text);
  id.remove_suffix(1);  // the duplicate mark
  return ShownColumnRange(id, static_cast<size_t>(first),
                          static_cast<size_t>(last));
}

bool IsMarked(const CheckItem& item) { return item.text.back() == kDuplicate; }

void MarkAsDuplicate(CheckItem& item) { item.text.back() = kDuplicate; }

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
    std::string text = PadToColumns(id, kCheckedIdLength);
    text.push_back(kUnchecked);
    items.push_back(CheckItem{std::move(text), p});
  }
  return items;
}

bool MarkedRange(const std::string& answer, int* first, int* last) {
  std::vector<std::string_view> marks = ShownColumns(answer);
  if (marks.size() > static_cast<size_t>(kCheckedIdLength)) {
    marks.resize(kCheckedIdLength);
  }
  auto marked = [](std::string_view column) { return column != " "; };
  const auto from = std::find_if(marks.begin(), marks.end(), marked);
  if (from == marks.end()) return false;
  const auto to = std::find_if(marks.rbegin(), marks.rend(), marked);
  *first = static_cast<int>(from - marks.begin()) + 1;
  *last = static_cast<int>(marks.rend() - to);
  return true;
}

int MarkDuplicates(std::vector<CheckItem>& items, int first, int last) {
  // Each item's compared part is found once; the items move once, after.
  struct Compared {
    std::string_view range;
    size_t item;
  };
  std::vector<Compared> order;
  order.reserve(items.size());
  for (size_t k = 0; k < items.size(); ++k) {
    order.push_back({RangeOf(items[k], first, last), k});
  }
  std::stable_sort(
      order.begin(), order.end(),
      [](const Compared& a, const Compared& b) { return a.range < b.range; });
  for (size_t i = 1; i < order.size(); ++i) {
    if (order[i].range == order[i - 1].range) {
      MarkAsDuplicate(items[order[i - 1].item]);
      MarkAsDuplicate(items[order[i].item]);
    }
  }
  std::vector<CheckItem> sorted;
  sorted.reserve(items.size());
  for (const Compared& c : order) sorted.push_back(std::move(items[c.item]));
  items.swap(sorted);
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
  std::string marks = console.ReadTypedColumns(kAnswerLength);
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
