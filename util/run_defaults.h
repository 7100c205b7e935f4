// The run-defaults dialogue of ZRKUtil: the period comes from the control
// file (read only, never rewritten) and the ratings officer confirms it or
// types over it.
#ifndef ZRK_UTIL_RUN_DEFAULTS_H_
#define ZRK_UTIL_RUN_DEFAULTS_H_

#include <string>

#include "common/console.h"
#include "common/periods.h"
#include "master/run_state.h"

namespace zrk {

// Reads |control_file| (defaults and a warning when it is missing or
// corrupted), shows the period's dates and the underwrite prompt, and checks
// the answer. On success sets the period, the Master and GIP file names and
// the batch number, and leaves run.error empty. Otherwise run.error holds
// "Expecting 1 value; found <n>" or "Period out of range".
void RunDefaults(Console& console, const std::string& control_file,
                 const DateTime& today, RunState& run, BatchState& batch);

}  // namespace zrk

#endif  // ZRK_UTIL_RUN_DEFAULTS_H_
