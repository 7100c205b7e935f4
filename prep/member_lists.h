// The members a preparation run matches reported names against, read from
// the Master file by its columns (master/master_columns.h): the ID and the
// name.
#ifndef ZRK_PREP_MEMBER_LISTS_H_
#define ZRK_PREP_MEMBER_LISTS_H_

#include <string>

#include "prep/prep_records.h"

namespace zrk {

// Fills the display texts and name keys of |workspace| from the Master file
// named in |settings|, one member per line. Sets |error| when the file
// cannot be opened, holds nothing, or has more than 16000 lines; the lists
// are then empty.
void LoadMemberLists(PrepError& error, const PrepSettings& settings,
                     PrepWorkspace& workspace);

// The display text of a Master line: the 11 ID columns as they stand, a
// blank, and the name with its trailing blanks removed.
std::string DisplayText(const std::string& master_line);

}  // namespace zrk

#endif  // ZRK_PREP_MEMBER_LISTS_H_
