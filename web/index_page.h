// Web/index.html: the search box, the rating list of the published period
// with its sorting headings, a short legend, the largest gains and losses,
// and the members who are no longer in the list.
#ifndef ZRK_WEB_INDEX_PAGE_H_
#define ZRK_WEB_INDEX_PAGE_H_

#include <string>

#include "web/web_list.h"

namespace zrk {

// How many members each of the two tables of movers shows.
inline constexpr int kMoversShown = 10;
inline constexpr size_t kMoversOnPhone = 5;

std::string IndexPage(const WebList& list);

// The mark of a provisional rating.
inline constexpr char kProvisionalMark[] =
    "<span class=\"mark prov\" title=\"provisional rating\">P</span>";

// The marks of a member as the pages show them: provisional, inactive,
// new and returning (when the previous period's list tells them), and
// left for a member no longer in the list.
void AppendMarks(std::string& out, const ListRow& row);

}  // namespace zrk

#endif  // ZRK_WEB_INDEX_PAGE_H_
