// Web/members/<page>.html: one member's rating, games and status, the
// chart and table of the rating over every period of the history, the
// rated games of each period, and the games in progress with each opponent
// linked to the opponent's page. A member who left the list has a page too,
// marked so.
#ifndef ZRK_WEB_MEMBER_PAGE_H_
#define ZRK_WEB_MEMBER_PAGE_H_

#include <string>

#include "web/member_games.h"
#include "web/member_history.h"
#include "web/web_list.h"

namespace zrk {

// The page of |row|, a row of |list|.rows or of |list|.departed, with the
// member's rated games from |games|.
std::string MemberPage(const WebList& list, const ListRow& row,
                       const MemberHistory& history, const MemberGames& games);

// The highest shown rating of |points| and the first period it was
// reached in.
struct HighestRating {
  int rating = 0;
  int period = 0;
};
HighestRating HighestOf(const std::vector<HistoryPoint>& points);

}  // namespace zrk

#endif  // ZRK_WEB_MEMBER_PAGE_H_
