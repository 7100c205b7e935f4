// Report part 3, the members set up in this run, new or returning.
#ifndef ZRK_MAIN_REPORTS_NEW_MEMBERS_H_
#define ZRK_MAIN_REPORTS_NEW_MEMBERS_H_

#include <string>
#include <vector>

#include "master/member.h"
#include "master/run_state.h"

namespace zrk {

// The 77-character line of a member set up in this run; a returning member
// carries "<- Returning!".
std::string NewMemberLine(const Member& member);

// One line for each member, in table order, set up in this run (status
// mark other than "-").
std::vector<std::string> NewMemberLines(const MemberTable& members);

// Appends part 3, framed by "Hdr3.txt" and "Tlr3.txt", to "RptRate.txt",
// also when nobody was set up. Sorts the member table by rating when it is
// in another order. On failure sets run.error to "Could not write part 3 to
// RptRate.txt".
void WriteNewMembers(RunState& run, MemberTable& members);

}  // namespace zrk

#endif  // ZRK_MAIN_REPORTS_NEW_MEMBERS_H_
