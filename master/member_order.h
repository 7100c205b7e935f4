// Sorting the member table by its eight keys and finding members by ID.
#ifndef ZRK_MASTER_MEMBER_ORDER_H_
#define ZRK_MASTER_MEMBER_ORDER_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "master/member.h"
#include "master/run_state.h"

namespace zrk {

// True when |a| comes before |b| under |key|; equal members are ordered by
// record number.
bool ComesBefore(const Member& a, const Member& b, SortKey key);

// Sorts positions first..last by table.sort_key (a quicksort on the
// members' keys; the members are then moved once). Positions outside
// 1..Count() are left out.
void SortMembers(int first, int last, MemberTable& table);
// Every member's record number becomes its present position, then the whole
// table is sorted by table.sort_key.
void RenumberMembers(MemberTable& table);
// Sets the key and sorts the whole table when the table is in another
// order (another key, or the file order LoadMaster leaves).
void EnsureOrder(MemberTable& table, SortKey key);

// The first eight characters of |text| as a number that orders as the texts
// do (by character code, a text before every longer text it begins). Texts
// that differ only after their eighth character, or only by zero bytes at
// their end, give the same number and must be compared in full.
uint64_t TextPrefixKey(std::string_view text);

// Binary search by ID over positions 1..sorted_count (at most Count()).
// REQUIRES: those positions are in ID order.
bool FindSorted(const MemberTable& table, int sorted_count, std::string_view id,
                int* position);
// The first position from first to last whose ID equals |id|.
bool FindLinear(const MemberTable& table, int first, int last,
                std::string_view id, int* position);
// The first ID that two members among positions 1..sorted_count hold, or
// "" when every ID there is a member's own. REQUIRES: those positions are
// in ID order.
std::string SharedId(const MemberTable& table, int sorted_count);
// FindSorted over the sorted part, then FindLinear over the members
// appended since.
bool FindMember(const MemberTable& table, const RunState& run,
                std::string_view id, int* position);

}  // namespace zrk

#endif  // ZRK_MASTER_MEMBER_ORDER_H_
