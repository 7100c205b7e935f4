// Web/members/<page>.html: one member's rating, games and status, the
// chart and table of the rating over every period of the history, the
// rated games of each period, and the games in progress with each opponent
// linked to the opponent's page.
#ifndef ZRK_WEB_MEMBER_PAGE_H_
#define ZRK_WEB_MEMBER_PAGE_H_

#include <string>

#include "web/member_games.h"
#include "web/member_history.h"
#include "web/web_list.h"

namespace zrk {

// The page of the member in row |row| of the list, with the member's rated
// games from |games|.
std::string MemberPage(const WebList& list, int row,
                       const MemberHistory& history, const MemberGames& games);

}  // namespace zrk

#endif  // ZRK_WEB_MEMBER_PAGE_H_
