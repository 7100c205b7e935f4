// The style sheet every page shares and the script of the list page. Both
// are written into Web/ with the pages: nothing is fetched from outside.
#ifndef ZRK_WEB_PAGE_STYLE_H_
#define ZRK_WEB_PAGE_STYLE_H_

#include <string_view>

namespace zrk {

// Web/style.css: readable from a phone's width up, and printable.
std::string_view StyleSheet();

// The list page's script: the search box (name or ID, accents and case
// ignored as the name matching ignores them) and the sorting column
// headings. The page is the whole list without it.
std::string_view ListScript();

}  // namespace zrk

#endif  // ZRK_WEB_PAGE_STYLE_H_
