// The rating list as the web pages show it: every member of the published
// Master in the order of the report's member list, with the change since
// the previous period's Master and the games in progress.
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
  int opponent = 0;      // the opponent's row in the list
  char colour = 'W';     // the member's own colour
  std::string section;
  int start_period = 0;
};

struct ListRow {
  const Member* member = nullptr;
  std::string id;    // the ID without its blanks
  std::string name;  // the name field in UTF-8, as the Master holds it
  std::string shown_name;  // the same without its remark (" [" onwards)
  std::string page;  // the member page's file name, without ".html"
  bool has_change = false;  // the member is in the previous period's Master
  int change = 0;           // rating minus the previous period's rating
  int history = -1;         // the member's index in the history
  std::vector<GameInProgress> games;
};

struct WebList {
  int period = 0;
  // The previous period's Master loaded: changes can be told.
  bool has_previous = false;
  std::vector<ListRow> rows;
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

// "January 2027" for the period's month and year.
std::string PeriodTitle(int period);
// Appends the same; nothing for a period below 1.
void AppendPeriodTitle(std::string& out, int period);

}  // namespace zrk

#endif  // ZRK_WEB_WEB_LIST_H_
