// The run of ZRKUtil: run defaults, the Master, the options menu.
#ifndef ZRK_UTIL_UTIL_RUN_H_
#define ZRK_UTIL_UTIL_RUN_H_

#include "common/console.h"

namespace zrk {

void RunUtil(Console& console);

}  // namespace zrk

#endif  // ZRK_UTIL_UTIL_RUN_H_
