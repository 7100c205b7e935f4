// Option 5 of ZRKUtil: members whose IDs, or whose second IDs, agree in the
// character positions the ratings officer marks under a sample ID.
#ifndef ZRK_UTIL_DUPLICATE_CHECK_H_
#define ZRK_UTIL_DUPLICATE_CHECK_H_

#include <string>
#include <vector>

#include "common/console.h"
#include "master/member.h"

namespace zrk {

// Positions of an ID that can be compared; a check item holds this many
// characters of the ID, as shown on the console (a character with its
// combining accents is one), followed by its duplicate mark.
inline constexpr int kCheckedIdLength = 20;

// One member taking part in a check.
struct CheckItem {
  // The ID under test in canonical form, padded or cut to 20 characters,
  // then the duplicate mark: "$" until it is found to be a duplicate, then a
  // blank.
  std::string text;
  int position = 0;  // the member's position in the table
};

enum class IdKind { kId1, kId2 };

// The check items of the table in its present order; for second IDs only
// the members that have one.
std::vector<CheckItem> MakeCheckItems(const MemberTable& table, IdKind kind);

// The compared range of a marking answer: from its first to its last
// character other than a blank, counted as the console shows them (a
// character with its combining accents is one position), cut at position
// 20. False when nothing is marked within positions 1 to 20.
bool MarkedRange(const std::string& answer, int* first, int* last);

// Sorts the items by their characters first..last (items equal there keep
// their table order) and marks every item equal there to a neighbour.
// Answers how many items were marked.
int MarkDuplicates(std::vector<CheckItem>& items, int first, int last);

// Runs the option. The member table keeps its order and its data.
void RunDuplicateCheck(Console& console, const MemberTable& table);

}  // namespace zrk

#endif  // ZRK_UTIL_DUPLICATE_CHECK_H_
