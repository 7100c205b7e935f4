// How ZRKMain shows a step's trouble to the ratings officer: the run
// reporter for the run-level error text and the batch reporter for the
// batch-level one. A carriage return inside a text starts a new line.
#ifndef ZRK_MAIN_RUN_REPORTERS_H_
#define ZRK_MAIN_RUN_REPORTERS_H_

#include "common/console.h"
#include "master/run_state.h"

namespace zrk {

// After an empty line: a text beginning with "*" is a warning, shown with a
// bell as " Warning: " and the text without its "*"; the text is cleared
// and the answer is true (the run may go on). Any other text is shown as
// " Error: " and the text, then " Terminating run"; it stays in run.error
// and the answer is false.
bool ReportRunError(Console& console, RunState& run);

// After an empty line: " Error: " and the batch error text, then
// " Terminating run". Never rings; the run always stops.
void ReportBatchError(Console& console, const BatchState& batch);

}  // namespace zrk

#endif  // ZRK_MAIN_RUN_REPORTERS_H_
