// The Master file: one fixed-column line per member. Loading with its
// checks and messages, and writing the next period's Master.
#ifndef ZRK_MASTER_MASTER_FILE_H_
#define ZRK_MASTER_MASTER_FILE_H_

#include <string>
#include <string_view>

#include "master/member.h"
#include "master/run_state.h"

namespace zrk {

// Fills |member|, a record as a Member is made, from one Master line (the
// whole characters of its first 95 bytes are used) with |record_number|.
// False with the reason ("truncated", "provisional fields absent",
// "provisional rating sum field invalid", "no name", "missing id") when the
// line cannot make a usable record; |member| is then partly filled.
bool ParseMasterLine(std::string_view line, int record_number, Member* member,
                     std::string* reason);

// The Master line of a member as the writer puts it, trailing blanks gone.
std::string FormatMasterLine(const Member& member);
// The same line built in |line|, whose room is kept from line to line.
void FormatMasterLine(const Member& member, std::string& line);

// Loads RunState::input_master_name into |table| (emptied first) in file
// order and marks the table as in file order, so that EnsureOrder sorts it
// whatever its key. False with a warning in run.error ("*Master <name>
// missing. Treating as null") when the file cannot be opened; with the
// three-line record message ("Data missing from record #0007 of <name>\r
// Data: <line>\r (<reason>)") at the first bad line, or with "Master <name>
// has more than 5000 members". After a failure the table holds the members
// read before the bad line. Sets run.sorted_member_count to the number held.
bool LoadMaster(MemberTable& table, RunState& run);

// Writes the table in its present order as the Master of period
// run.input_period + 1 (the input Master name with characters 5 to 8
// replaced), clearing the active flag, in the table too, of members whose
// last date is 3 or more periods before the input period. The file is
// written aside and put in place whole: on any failure (cannot create, disk
// full, ...) run.error is "Could not create new master: " + name and a file
// of that name that was there before stays as it was.
void WriteMaster(MemberTable& table, RunState& run);

}  // namespace zrk

#endif  // ZRK_MASTER_MASTER_FILE_H_
