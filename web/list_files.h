// The list and the history as data files: list.csv, list.json and
// history.csv, UTF-8 without a byte-order mark, CSV lines ended CR LF.
#ifndef ZRK_WEB_LIST_FILES_H_
#define ZRK_WEB_LIST_FILES_H_

#include <functional>
#include <string>
#include <string_view>

#include "web/member_history.h"
#include "web/web_list.h"

namespace zrk {

// "id,name,rating,change,games,provisional,active,peak,in_progress" and one
// row per member in list order: the name without its remark, the rating as
// the list shows it, change empty when not known, the flags Y or N, the
// peak letter empty for "-" or a blank.
std::string ListCsv(const WebList& list);
// The same rows as a JSON array of objects with the same keys: numbers as
// numbers, the flags true/false, change null when not known.
std::string ListJson(const WebList& list);
// "id,period,year,month,rating,games,provisional" and one row per member
// per Master in the history, by ID (as the list files give it, as text),
// then period, the stored rating as it is; handed to |write| in pieces of
// whole rows, each of about |piece_size| bytes, so that the whole file is
// never held at once.
void WriteHistoryCsv(const MemberHistory& history, size_t piece_size,
                     const std::function<void(std::string_view)>& write);

// The peak letter as the list files give it: empty for "-", a blank or
// anything but a letter.
std::string PeakText(char peak);

}  // namespace zrk

#endif  // ZRK_WEB_LIST_FILES_H_
