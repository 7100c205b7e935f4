// Options 1 to 4 of ZRKUtil: resorting the member table, writing a Master
// copy in the table's present order, and the two ID/name lists in
// ZRKList.txt.
#ifndef ZRK_UTIL_RESORT_COPY_LISTS_H_
#define ZRK_UTIL_RESORT_COPY_LISTS_H_

#include <string>
#include <string_view>

#include "common/console.h"
#include "master/member.h"
#include "master/run_state.h"

namespace zrk {

inline constexpr const char* kListFileName = "ZRKList.txt";

// The second ID of a name field: the characters between its first " [" and
// its first "]", as they stand. False when there is no such pair or the "]"
// comes first.
bool SecondIdOf(std::string_view name, std::string* second_id);

// Option 1: sort keys chosen one after the other, minor to major; each
// choice renumbers the members in their present order and sorts by the new
// key.
void RunResortOption(Console& console, MemberTable& table);

// Option 2: "MCpy" + period + ".txt" in the Master layout, in the table's
// present order. The member data in memory stays as it is.
void RunMasterCopyOption(Console& console, const MemberTable& table,
                         const RunState& run);

// Option 3: ID and name (with or without the name trailer) per member.
void RunMemberListOption(Console& console, const MemberTable& table);

// Option 4: second ID, optionally the ID, and the name without remark.
void RunId2ListOption(Console& console, const MemberTable& table);

// The list lines of options 3 and 4, trailing blanks removed.
std::string MemberListLine(const Member& member, bool with_trailer);
std::string Id2ListLine(const Member& member, bool with_id);

}  // namespace zrk

#endif  // ZRK_UTIL_RESORT_COPY_LISTS_H_
