/*
 * Builds report part 1 by walking the member table twice, regular members first and provisional
 * ones second, while each group adds up the count and ratings its summary line needs. The walk
 * keeps table order, so WriteMemberList sorts by rating beforehand. It also creates the report
 * file anew, so it has to run before the parts that append to it.
 */
#include "main/reports/member_list.h"

#include "common/characters.h"
#include "common/text_fields.h"
#include "main/reports/rating_report.h"
#include "main/reports/report_file.h"
#include "main/reports/report_lines.h"
#include "main/reports/report_pieces.h"
#include "master/member_order.h"
#include "master/member_record.h"

namespace zrk {

namespace {

struct GroupTotal {
  int count = 0;
  int32_t rating_sum = 0;

  // An empty group gives 0 rather than a division by zero. The cast keeps the fraction: ratings
  // 1500 and 1501 average 1500.5.
  double Average() const {
    return count == 0 ? 0.0 : static_cast<double>(rating_sum) / count;
  }
};

std::string SummaryLine(const char* label, const GroupTotal& total) {
  return std::string(label) + CountText(total.count, 4) + std::string(22, ' ') +
         DecimalText(total.Average(), 4, 0);
}

}  // namespace

std::string MemberLine(const Member& member) {
  std::string line;
  FillMemberLine(member, line);
  return line;
}

void FillMemberLine(const Member& member, std::string& line) {
  // Blanking the whole line first removes what the previous member left in a reused string, since
  // some marks below are written only when they apply.
  line.assign(kReportLineWidth, ' ');
  PutText(ListedId(member.id), 30, 11, line);
  PutZeroNum(ShownRating(member.rating), 44, 4, line);
  if (member.peak != '-') line[48] = member.peak;
  if (member.active) line[53] = '*';
  if (member.status == 'N') line[61] = '*';
  PutNum(member.games, 68, 4, line);
  // The name goes in last: it is put by characters, the rest by bytes.
  PutDisplayText(NameWithoutId2View(member.name), 3, 26, line);
}

std::vector<std::string> MemberListLines(const MemberTable& members) {
  ReportText text;
  AddMemberList(members, text);
  return text.Lines();
}

void AddMemberList(const MemberTable& members, ReportText& text) {
  GroupTotal regular, provisional;
  text.Reserve(members.members.size() + 4);
  std::string line;
  for (bool listing_provisional : {false, true}) {
    GroupTotal& total = listing_provisional ? provisional : regular;
    for (const Member& member : members.members) {
      if (member.provisional != listing_provisional) continue;
      FillMemberLine(member, line);
      text.Add(line);
      ++total.count;
      // Adds the rating as shown, not as stored, so the average agrees with the printed column.
      total.rating_sum += ShownRating(member.rating);
    }
  }
  text.Add("");
  text.Add("  Total members" + std::string(20, ' ') + "Average rating");
  text.Add(SummaryLine("    Regular:     ", regular));
  text.Add(SummaryLine("    Provisional: ", provisional));
}

void WriteMemberList(RunState& run, MemberTable& members) {
  // Part 3 relies on the table being left in rating order.
  members.sort_key = SortKey::kRating;
  // Positions count from 1, so this range covers the whole table.
  SortMembers(1, members.Count(), members);

  ReportText text;
  text.Add(DatedHeaderLines(run.input_period));
  AddMemberList(members, text);
  text.Add(PieceLines("Tlr1.txt"));
  if (!CreateReport(text)) {
    run.error = std::string("Could not write ") + kRatingReportName;
  }
}

}  // namespace zrk
