// The run of ZRKUtil: banner, run defaults, the period's Master, the options
// menu, and the final wait.
#ifndef ZRK_UTIL_UTIL_RUN_H_
#define ZRK_UTIL_UTIL_RUN_H_

#include "common/console.h"
#include "util/util_session.h"

namespace zrk {

// Settles the period and loads its Master sorted by ID. False with the
// message in session.run.error when the run cannot go on: a period answer
// that fails its checks, or a Master that is missing, empty or faulty.
bool PrepareSession(Console& console, UtilSession& session);

void RunUtil(Console& console);

}  // namespace zrk

#endif  // ZRK_UTIL_UTIL_RUN_H_
