// Report part 1, the member list: every member after the run, regular
// members first and provisional members after them, each group from the
// highest rating down, with the number and average rating of each group.
#ifndef ZRK_MAIN_REPORTS_MEMBER_LIST_H_
#define ZRK_MAIN_REPORTS_MEMBER_LIST_H_

#include <string>
#include <vector>

#include "main/reports/report_file.h"
#include "master/member.h"
#include "master/member_record.h"
#include "master/run_state.h"

namespace zrk {

// The 77-character line of one member.
std::string MemberLine(const Member& member);
// The same built in |line|, whose room is kept from line to line.
void FillMemberLine(const Member& member, std::string& line);

// The member lines and the summary, in table order within each group.
std::vector<std::string> MemberListLines(const MemberTable& members);
void AddMemberList(const MemberTable& members, ReportText& text);

// Sorts the member table by rating (highest first, ties by record number)
// and creates "RptRate.txt" anew with "Hdr1.txt" dated for the run's
// period, the member list and "Tlr1.txt". On failure sets run.error to
// "Could not write RptRate.txt" and the old report stays as it was.
void WriteMemberList(RunState& run, MemberTable& members);

}  // namespace zrk

#endif  // ZRK_MAIN_REPORTS_MEMBER_LIST_H_
