// The options menu of ZRKUtil, drawn afresh on a cleared window each time.
#ifndef ZRK_UTIL_MENU_H_
#define ZRK_UTIL_MENU_H_

#include "common/console.h"
#include "util/util_session.h"

namespace zrk {

// Runs options 1 to 6 as the ratings officer picks them until the answer is
// 9 or empty. A one-digit answer without an option shows " invalid choice";
// any other answer " choice must be a single digit".
void RunMenu(Console& console, UtilSession& session);

}  // namespace zrk

#endif  // ZRK_UTIL_MENU_H_
