// What one run of ZRKUtil holds from the run defaults to the final wait: the
// run's period and file names, the control file's batch number, and the
// member table loaded from the period's Master, in its last order.
#ifndef ZRK_UTIL_UTIL_SESSION_H_
#define ZRK_UTIL_UTIL_SESSION_H_

#include "master/member.h"
#include "master/run_state.h"

namespace zrk {

struct UtilSession {
  RunState run;
  BatchState batch;
  MemberTable table;
};

}  // namespace zrk

#endif  // ZRK_UTIL_UTIL_SESSION_H_
