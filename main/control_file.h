// The control file ZRKCtrl.txt as ZRKMain uses it: reading the defaults for
// the run with a backup of what was read, and rewriting it at the end of a
// run with the month's history of runs.
//
// Both files live in the working directory. Neither the backup nor the
// rewrite reports a failure: the ratings officer loses nothing, because a
// file that cannot be replaced stays exactly as it was.
#ifndef ZRK_MAIN_CONTROL_FILE_H_
#define ZRK_MAIN_CONTROL_FILE_H_

#include <string>
#include <vector>

#include "common/control_values.h"
#include "common/periods.h"
#include "master/run_state.h"

namespace zrk {

// Reads ZRKCtrl.txt. When the file is missing or a value is unusable, the
// three defaults are taken as a set and run.error holds the warning
// "Control file ZRKCtrl.txt missing or corrupted. One will be created.".
// When the file could be read, every line of it goes unchanged to
// ZRKCtrl.bak, replacing the previous backup; without a file the old backup
// stays.
ControlValues ReadRunDefaults(RunState& run, const DateTime& today);

// The history lines of |file_name|: from the first line that begins with
// "ACTIVITY" on, every line longer than 16 characters with "-" in columns 10
// and 14, unchanged and in order. Empty when the file cannot be read. There
// is no limit on their number.
std::vector<std::string> ReadHistory(const std::string& file_name);

// The line this run adds to the history. For run type "A": seven blanks,
// today's date text and "  Period advanced". Otherwise the batch name of
// |period| and |batch_number|, today's date text, the transaction count and
// " FINAL", " transaction rerun" or " transactions".
std::string HistoryLine(const RunState& run, const BatchState& batch,
                        int batch_number, int period, char run_type,
                        const DateTime& today);

// Every line of the control file as the rewrite lays it out. |run_type| is
// "T", "F" or "A"; for "A" the history starts anew and "T" is offered.
std::vector<std::string> ControlFileLines(
    const std::vector<std::string>& history, const RunState& run,
    const BatchState& batch, int batch_number, int period, char run_type,
    const DateTime& today);

// Rewrites ZRKCtrl.txt with the history of the present file carried over
// (none for run type "A") and this run's history line. Silent on failure;
// the previous file then stays intact.
void WriteControlFile(const RunState& run, const BatchState& batch,
                      int batch_number, int period, char run_type,
                      const DateTime& today);

}  // namespace zrk

#endif  // ZRK_MAIN_CONTROL_FILE_H_
