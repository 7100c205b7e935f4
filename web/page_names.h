// The file names of the member pages, made from the member IDs.
#ifndef ZRK_WEB_PAGE_NAMES_H_
#define ZRK_WEB_PAGE_NAMES_H_

#include <string>
#include <string_view>
#include <vector>

namespace zrk {

// The page name of one ID, without ".html": the ID without its leading
// blanks, digits and capitals kept, a comma written "-", and every other
// byte (small letters, blanks, "/", ".", "-", bytes above 127, ...) written
// "_" and two capital hex digits. Different IDs whose only difference is
// leading blanks give the same name; MemberPageNames tells them apart.
std::string MemberPageName(std::string_view id);

// The page names of all |ids| (canonical, unique), in the same order:
// MemberPageName, except that an ID whose name another ID also gives is
// written in full, its leading blanks as "_20". The names are unique, even
// where the web server ignores letter case, hold only 0-9, A-Z, "-" and
// "_", and never begin with ".".
std::vector<std::string> MemberPageNames(const std::vector<std::string>& ids);

}  // namespace zrk

#endif  // ZRK_WEB_PAGE_NAMES_H_
