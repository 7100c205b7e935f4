// libs: zrk_main
// The run-settings dialogue of ZRKMain over a control file and typed
// answers, and the rewrite of the control file at the end of the run: the
// backup holds what was read, and the rewritten file offers what the run
// used with the history carried over.
#include <cstdint>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/control_values.h"
#include "common/fatal.h"
#include "common/periods.h"
#include "fuzz/fuzz_support.h"
#include "main/control_file.h"
#include "main/run_settings.h"

namespace {

using zrk::fuzz::Require;

// Each message is matched only at the start of the error, because the first one goes on with a
// count that varies: "Expecting 3 values; found 2" is accepted.
bool IsRefusal(const std::string& error) {
  for (const char* message :
       {"Expecting 3 values; found ", "Batch number out of range",
        "Run code must be T, F, or A",
        "\"A\" (advance period) can only follow \"F\" (final)",
        "Period out of range"}) {
    if (error.rfind(message, 0) == 0) return true;
  }
  return false;
}

// A fixed date keeps a run repeatable for the same input, and lets the history line expected at
// the end match the one written.
zrk::DateTime FixedToday() {
  zrk::DateTime today;
  today.year = 2026;
  today.month = 12;
  today.day = 22;
  return today;
}

}  // namespace

// The input: the control file, a NUL byte and the typed answers.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zrk::fuzz::EnterWorkFolder();
  zrk::fuzz::ClearWorkFolder();
  auto [control, answers] =
      zrk::fuzz::SplitAtNul(zrk::fuzz::AsText(data, size));
  zrk::fuzz::WriteInput("ZRKCtrl.txt", control);
  const zrk::DateTime today = FixedToday();
  // Values and history are taken before the dialogue, because an advance rewrites the control
  // file.
  const zrk::ControlValues before =
      zrk::ReadControlValues("ZRKCtrl.txt", today);
  const std::vector<std::string> history = zrk::ReadHistory("ZRKCtrl.txt");

  zrk::ScriptedConsole console("ZRKMain");
  console.AddAnswers(answers);
  zrk::RunState run;
  zrk::BatchState batch;
  zrk::SettingsOutcome outcome;
  try {
    outcome = zrk::RunSettings(console, run, batch, today);
  } catch (const zrk::EndOfInput&) {
    // Running out of answers must leave the file byte for byte as it was. The return also keeps
    // the unset outcome from being read below.
    Require(zrk::fuzz::ReadBack("ZRKCtrl.txt") == std::string(control),
            "end of input changed the control file");
    return 0;
  }
  // The backup is held against the lines as read, joined with CR LF, not against the raw input,
  // whose line ends may differ. This comes before the error check, so a refused run must have its
  // backup too.
  Require(
      zrk::fuzz::ReadBack("ZRKCtrl.bak") == zrk::fuzz::CrLfLines(before.lines),
      "the backup differs from what was read");

  const zrk::ControlValues after = zrk::ReadControlValues("ZRKCtrl.txt", today);
  if (outcome == zrk::SettingsOutcome::kAdvanced) {
    Require(before.run_type == 'F', "advanced without a final run");
    // A final run of period 12 must offer a test run, batch 1 of period 13. After 9999 no period
    // is left in range, so only the history is checked.
    if (before.period < 9999) {
      Require(!after.defaulted && after.run_type == 'T' && after.batch == 1 &&
                  after.period == before.period + 1,
              "the advanced control file offers other values");
    }
    Require(zrk::ReadHistory("ZRKCtrl.txt").size() == 1,
            "the advanced history is not the advance line alone");
    return 0;
  }
  Require(zrk::fuzz::ReadBack("ZRKCtrl.txt") == std::string(control),
          "the dialogue changed the control file");
  if (!run.error.empty()) {
    Require(IsRefusal(run.error), "an unknown refusal");
    return 0;
  }
  Require(run.input_period >= 1 && run.input_period <= 9999, "period range");
  Require(batch.batch_number >= 1 && batch.batch_number <= 99, "batch range");
  Require(run.input_master_name == zrk::MasterFileName(run.input_period),
          "Master file name");

  // An advance has already returned, so F and T are the only codes left.
  const char type = run.final_run ? 'F' : 'T';
  zrk::WriteControlFile(run, batch, batch.batch_number, run.input_period, type,
                        today);
  const zrk::ControlValues rewritten =
      zrk::ReadControlValues("ZRKCtrl.txt", today);
  Require(!rewritten.defaulted && rewritten.run_type == type &&
              rewritten.period == run.input_period &&
              rewritten.batch == batch.batch_number,
          "the rewritten control file offers other values");
  // The expected history is the old lines in their order plus one for this run: three lines must
  // become four. The line is built from the same arguments the rewrite was given.
  std::vector<std::string> carried = history;
  carried.push_back(zrk::HistoryLine(run, batch, batch.batch_number,
                                     run.input_period, type, today));
  Require(zrk::ReadHistory("ZRKCtrl.txt") == carried,
          "the history was not carried over");
  Require(!zrk::fuzz::TemporaryLeft(), "a temporary file was left");
  return 0;
}
