// Web/index.html: the rating list of the published period, the largest
// gains and losses, the search box and the sorting headings.
#ifndef ZRK_WEB_INDEX_PAGE_H_
#define ZRK_WEB_INDEX_PAGE_H_

#include <string>
#include <string_view>

#include "web/web_list.h"

namespace zrk {

// How many members each of the two tables of movers shows.
inline constexpr int kMoversShown = 10;
inline constexpr size_t kMoversOnPhone = 5;

// The list page; |master_name| is the published Master file.
std::string IndexPage(const WebList& list, std::string_view master_name);

// The marks of a member as the pages show them: provisional, inactive, and
// new (not in the previous period's Master, when that was read).
// The mark of a provisional rating.
inline constexpr char kProvisionalMark[] =
    "<span class=\"mark prov\" title=\"provisional rating\">P</span>";

void AppendMarks(std::string& out, const WebList& list, const ListRow& row);

}  // namespace zrk

#endif  // ZRK_WEB_INDEX_PAGE_H_
