/*
 * Settles batch number, run type and period before any table is loaded. RunSettings reads the
 * defaults, shows them, lets the officer type over them and has CheckAnswer validate the result.
 * An advance is finished here and ends the run; otherwise the input file names are set for the
 * steps that follow.
 */
#include "main/run_settings.h"

#include <string>

#include "common/control_values.h"
#include "common/text_fields.h"
#include "main/control_file.h"

namespace zrk {

namespace {

constexpr int kMaxBatch = 99;
constexpr int kMaxPeriod = 9999;

// Laid out to stand under the "bb * pppp" heading: batch 3, type T and period 13 give "03 T 0013".
std::string DefaultLine(const ControlValues& file) {
  return ZeroPad(file.batch, 2) + " " + std::string(1, file.run_type) + " " +
         ZeroPad(file.period, 4);
}

// Both dates come from the control file's period, before anything is typed: period 13 shows
// January 1, 1996 and February 1, 1996.
void ShowSettings(Console& console, const ControlValues& file) {
  YearMonth since = YearMonthOf(file.period);
  YearMonth publish = NextMonth(since);
  console.EndLine();
  console.PrintLine(std::string(" Run settings from file ") + kControlFileName);
  console.EndLine();
  console.PrintLine(" ==========================================");
  console.PrintLine(" Preparing data since : " +
                    LongDate(since.year, since.month, 1));
  console.PrintLine(" for Publishing on    : " +
                    LongDate(publish.year, publish.month, 1));
  console.PrintLine(" ==========================================");
  console.EndLine();
  console.PrintLine(" bb     = next batch number");
  console.PrintLine(
      " *      = run type     (T=transaction; F=final; A=advance period)");
  console.PrintLine(" pppp   = input period (normally, not changed)");
  console.EndLine();
  console.PrintLine(
      " Underwrite values to be changed or press Enter for defaults...");
  console.EndLine();
  console.PrintLine(" > bb * pppp");
}

// The typed settings, checked in the order the officer reads them. False
// with the message of the first failed check in run.error.
bool CheckAnswer(const std::string& merged, const ControlValues& file,
                 RunState& run, BatchState& batch, char* run_type) {
  std::string answer = NormCopy(merged);
  int count = WordCount(answer);
  if (count != 3) {
    run.error = "Expecting 3 values; found " + ZeroPad(count, 1);
    return false;
  }
  // Stays true only if batch, type and period all equal the control file's values; one difference
  // clears it for good.
  bool rerun = true;
  int32_t batch_number = IntOf(WordOf(answer, 1));
  // The range is checked before the number is narrowed to 8 bits, where 300 would turn into 44 and
  // pass.
  if (batch_number < 1 || batch_number > kMaxBatch) {
    run.error = "Batch number out of range";
    return false;
  }
  if (batch_number != file.batch) rerun = false;
  batch.batch_number = static_cast<uint8_t>(batch_number);

  std::string type = WordOf(answer, 2);
  if (type != "T" && type != "F" && type != "A") {
    run.error = "Run code must be T, F, or A";
    return false;
  }
  // Compares with the type stored in the control file, so a period can be advanced only when that
  // file records a final run.
  if (type == "A" && file.run_type != 'F') {
    run.error = "\"A\" (advance period) can only follow \"F\" (final)";
    return false;
  }
  if (type[0] != file.run_type) rerun = false;

  int32_t period = IntOf(WordOf(answer, 3));
  if (period < 1 || period > kMaxPeriod) {
    run.error = "Period out of range";
    return false;
  }
  if (period != file.period) rerun = false;
  run.input_period = static_cast<int16_t>(period);

  // Set only once all three values have passed; after a failed check the batch number may already
  // be stored, so callers must go by the result.
  run.rerun = rerun;
  run.final_run = type == "F";
  *run_type = type[0];
  return true;
}

void AdvancePeriod(Console& console, const RunState& run,
                   const BatchState& batch, const ControlValues& file,
                   const DateTime& today) {
  // The next period follows the one the control file holds, whatever was
  // typed in the period columns.
  WriteControlFile(run, batch, 1, file.period + 1, 'A', today);
  console.EndLine();
  console.PrintLine(std::string(" Period advanced in ") + kControlFileName);
  console.EndLine();
  console.WaitForEnter(" Done. Press Enter...");
}

}  // namespace

SettingsOutcome RunSettings(Console& console, RunState& run, BatchState& batch,
                            const DateTime& today) {
  // Both states are reset before the defaults are read, because that read may leave a message in
  // run.error which has to survive until it is shown below.
  run = RunState();
  batch = BatchState();
  ControlValues file = ReadRunDefaults(run, today);
  if (!run.error.empty()) {
    console.Bell();
    console.EndLine();
    console.PrintLine(" Warning: " + run.error);
    // A message about the defaults is only a warning; left in place, it would make RunMain report
    // an error and skip the steps.
    run.error.clear();
  }
  ShowSettings(console, file);
  std::string merged = console.Underwrite(DefaultLine(file));

  char run_type = 'T';
  if (!CheckAnswer(merged, file, run, batch, &run_type)) {
    // A rejected answer also returns kRun: the caller recognises it by the text in run.error, and
    // the file names stay unset.
    return SettingsOutcome::kRun;
  }
  if (run_type == 'A') {
    AdvancePeriod(console, run, batch, file, today);
    return SettingsOutcome::kAdvanced;
  }
  // Built from the period just typed, which may differ from the control file's, so this has to
  // follow CheckAnswer.
  run.input_master_name = MasterFileName(run.input_period);
  run.input_gip_name = GipFileName(run.input_period);
  batch.batch_lines.clear();
  return SettingsOutcome::kRun;
}

}  // namespace zrk
