// The run-settings dialogue that opens every ZRKMain run: it shows what the
// control file offers (next batch, run type, input period), lets the ratings
// officer type over the defaults, checks the answer and fills the run's
// records. Run type A (advance period) is carried out here.
#ifndef ZRK_MAIN_RUN_SETTINGS_H_
#define ZRK_MAIN_RUN_SETTINGS_H_

#include "common/console.h"
#include "common/periods.h"
#include "master/run_state.h"

namespace zrk {

enum class SettingsOutcome {
  kRun,       // run type T or F, or a refused answer with run.error set
  kAdvanced,  // the period was advanced and the final wait is done
};

// Clears |run| and |batch| and reads the control file (with its backup). A
// control-file warning is shown at once with a bell and the dialogue goes
// on with the defaults. On a refused answer run.error holds the message of
// the first failed check and nothing else is filled. For run type A the
// control file is rewritten for the next period, " Done. Press Enter..." is
// waited for, and kAdvanced is answered.
SettingsOutcome RunSettings(Console& console, RunState& run, BatchState& batch,
                            const DateTime& today);

}  // namespace zrk

#endif  // ZRK_MAIN_RUN_SETTINGS_H_
