#include "master/member_order.h"

// Placeholder bodies; the Master subsystem fills them in.
namespace zrk {

bool ComesBefore(const Member&, const Member&, SortKey) { return false; }
void SortMembers(int, int, MemberTable&) {}
void RenumberMembers(MemberTable&) {}
void EnsureOrder(MemberTable& table, SortKey key) { table.sort_key = key; }
bool FindSorted(const MemberTable&, int, std::string_view, int*) {
  return false;
}
bool FindLinear(const MemberTable&, int, int, std::string_view, int*) {
  return false;
}
bool FindMember(const MemberTable&, const RunState&, std::string_view, int*) {
  return false;
}

}  // namespace zrk
