// The Master file: one fixed-column line per member. Loading with its
// checks and messages, and writing the next period's Master.
#ifndef ZRK_MASTER_MASTER_FILE_H_
#define ZRK_MASTER_MASTER_FILE_H_

#include <string>

#include "master/member.h"
#include "master/run_state.h"

namespace zrk {

// Fills |member| from one Master line (at most 95 characters are used) with
// |record_number|. False with the reason ("truncated", "provisional fields
// absent", "provisional rating sum field invalid", "no name", "missing id")
// when the line cannot make a usable record.
bool ParseMasterLine(const std::string& line, int record_number,
                     Member* member, std::string* reason);

// The Master line of a member as the writer puts it, trailing blanks gone.
std::string FormatMasterLine(const Member& member);

// Loads RunState::input_master_name into the empty |table| in file order.
// False with a warning in run.error ("*Master <name> missing. Treating as
// null") when the file is missing, or with the three-line record message
// when a line is bad. Sets run.sorted_member_count to the number loaded.
bool LoadMaster(MemberTable& table, RunState& run);

// Writes the table in its present order as the Master of period
// run.input_period + 1 (the input Master name with characters 5 to 8
// replaced), clearing the active flag of members idle for 3 periods or more.
// On failure sets run.error to "Could not create new master: " + name and
// the old file stays.
void WriteMaster(MemberTable& table, RunState& run);

}  // namespace zrk

#endif  // ZRK_MASTER_MASTER_FILE_H_
