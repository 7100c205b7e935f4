/*
 * Picks the members with a status mark out of the table and appends them to the report as part 3.
 * NewMemberLines keeps table order, so the order of the list is settled before it is called.
 */
#include "main/reports/new_members.h"

#include "common/characters.h"
#include "common/text_fields.h"
#include "main/reports/rating_report.h"
#include "main/reports/report_file.h"
#include "main/reports/report_lines.h"
#include "main/reports/report_pieces.h"
#include "master/member_order.h"
#include "master/member_record.h"

namespace zrk {

std::string NewMemberLine(const Member& member) {
  std::string line = ReportLine();
  PutText(member.id, 30, 11, line);
  // A rating of 0 or less leaves the column blank.
  if (member.rating > 0) PutZeroNum(member.rating, 44, 4, line);
  if (member.peak != '-') line[48] = member.peak;
  if (member.status == 'R') PutText("<- Returning!", 51, 13, line);
  // The name goes in last: it is put by characters, the rest by bytes.
  PutDisplayText(NameWithoutId2View(member.name), 3, 26, line);
  return line;
}

std::vector<std::string> NewMemberLines(const MemberTable& members) {
  std::vector<std::string> lines;
  for (const Member& member : members.members) {
    if (member.status != '-') lines.push_back(NewMemberLine(member));
  }
  return lines;
}

void WriteNewMembers(RunState& run, MemberTable& members) {
  // WriteGamesInProgress sorts the same table by ID, so rating order cannot be taken for granted
  // here.
  EnsureOrder(members, SortKey::kRating);
  ReportText text;
  text.Add(PieceLines("Hdr3.txt"));
  text.Add(NewMemberLines(members));
  text.Add(PieceLines("Tlr3.txt"));
  if (!AppendToReport(text)) {
    run.error = std::string("Could not write part 3 to ") + kRatingReportName;
  }
}

}  // namespace zrk
