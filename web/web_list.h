// The rating list as the web pages show it: every member of the published
// Master in the order of the report's member list, with the change since
// the previous period's Master, the place among the active members of the
// same kind and the games in progress; and every member of an earlier
// Master who is no longer in the list.
#ifndef ZRK_WEB_WEB_LIST_H_
#define ZRK_WEB_WEB_LIST_H_

#include <string>
#include <vector>

#include "master/gip_table.h"
#include "master/member.h"
#include "web/member_history.h"

namespace zrk {

// A game in progress seen from one of its players.
struct GameInProgress {
  int opponent = 0;   // the opponent's row in the list
  char colour = 'W';  // the member's own colour
  std::string section;
  int start_period = 0;
};

// How a member came into the published list, when the previous period's
// Master tells it.
enum class Arrival { kKnown, kNew, kReturning };

struct ListRow {
  // The member of the published Master; nullptr for a member who left.
  const Member* member = nullptr;
  std::string stored_id;  // the ID as the Master holds it
  std::string id;         // the canonical ID without blanks around it, UTF-8
  std::string shown_id;   // the same as the published list shows it
  std::string name;       // the name without its remark, UTF-8
  std::string page;       // the member page's file name, without ".html"
  int rating = 0;         // as the published list shows it (0 as 1500)
  int game_count = 0;     // rated games played
  bool provisional = false;
  bool active = false;
  bool has_change = false;  // the previous period's rating is known
  int change = 0;           // rating minus the previous period's rating
  // Place among the active members of the same kind (regular,
  // provisional), tied ratings sharing one; 0 for an inactive member.
  int place = 0;
  Arrival arrival = Arrival::kKnown;
  int history = -1;     // the member's index in the history
  int last_period = 0;  // the newest period the member is in
  std::vector<GameInProgress> games;
};

struct WebList {
  int period = 0;
  // The previous period's Master loaded: changes can be told.
  bool has_previous = false;
  std::string pool_name;  // UTF-8
  std::string published;  // the day of the run, "January 3, 2027"
  std::vector<ListRow> rows;
  // The members of earlier Masters who are not in the published one, by
  // ID.
  std::vector<ListRow> departed;
};

// Sorts |members| by rating, highest first, ties by record number, and
// lists the regular members, then the provisional ones, in that order.
// REQUIRES: |history| holds the published period; |members| outlives the
// list.
WebList MakeWebList(int period, MemberTable& members, const GipTable& gips,
                    const MemberHistory& history);

// The rows with the largest gains (|gains|) or losses, at most |count|,
// largest first, ties in list order.
std::vector<int> LargestChanges(const WebList& list, bool gains, int count);

// The ID as the data files give it: the canonical ID without the blanks
// around it, in UTF-8.
std::string DataId(std::string_view id);

// "January 2027" for the period's month and year.
std::string PeriodTitle(int period);
// Appends the same; nothing for a period below 1.
void AppendPeriodTitle(std::string& out, int period);

}  // namespace zrk

#endif  // ZRK_WEB_WEB_LIST_H_
