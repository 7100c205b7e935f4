/*
 * Prints run-level and batch-level error texts on the console, and decides for the run-level ones
 * whether the run may go on.
 */
#include "main/run_reporters.h"

namespace zrk {

namespace {

constexpr const char* kTerminating = " Terminating run";

}  // namespace

bool ReportRunError(Console& console, RunState& run) {
  console.EndLine();
  if (!run.error.empty() && run.error[0] == '*') {
    console.Bell();
    console.PrintLine(" Warning: " + run.error.substr(1));
    // Later steps are judged by whether run.error is empty; a warning left here would count as
    // their failure.
    run.error.clear();
    return true;
  }
  console.PrintLine(" Error: " + run.error);
  console.PrintLine(kTerminating);
  return false;
}

void ReportBatchError(Console& console, const BatchState& batch) {
  console.EndLine();
  console.PrintLine(" Error: " + batch.batch_error);
  console.PrintLine(kTerminating);
}

}  // namespace zrk
