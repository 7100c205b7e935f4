/*
 * Settles which period the run works on and derives the file names from it. The control values
 * supply the suggestion, the officer's typing is merged over it, and PeriodOfAnswer judges the
 * result. The outcome is told through run.error alone, so a caller must test it before using the
 * run. A refused answer leaves the period, the names and the batch number as they were.
 */
#include "util/run_defaults.h"

#include "common/control_values.h"
#include "common/text_fields.h"

namespace zrk {

namespace {

constexpr const char* kRule = " ============================================";

// The first days of the period's month and of the month after it.
void ShowPeriodDates(Console& console, int period) {
  YearMonth inquiry = YearMonthOf(period);
  YearMonth publish = NextMonth(inquiry);
  console.PrintLine(kRule);
  console.PrintLine(" Data Inquiry from   : " +
                    LongDate(inquiry.year, inquiry.month, 1));
  console.PrintLine(" Next Publish date   : " +
                    LongDate(publish.year, publish.month, 1));
  console.PrintLine(kRule);
}

// The period typed over the defaults: exactly one word, 1 to 9999.
bool PeriodOfAnswer(std::string merged, int16_t* period, std::string* error) {
  NormText(merged);
  int words = WordCount(merged);
  if (words != 1) {
    *error = "Expecting 1 value; found " + ZeroPad(words, 1);
    return false;
  }
  int32_t value = IntOf(WordOf(merged, 1));
  // The range is checked on the wide value, before the narrowing: 70000 is refused here, whereas
  // cut to 16 bits first it would become 4464 and pass.
  if (value < 1 || value > 9999) {
    *error = "Period out of range";
    return false;
  }
  *period = static_cast<int16_t>(value);
  return true;
}

}  // namespace

void RunDefaults(Console& console, const std::string& control_file,
                 const DateTime& today, RunState& run, BatchState& batch) {
  ControlValues values = ReadControlValues(control_file, today);
  if (values.defaulted) {
    console.Bell();
    console.EndLine();
    console.PrintLine(" Warning: " + ControlDefaultsWarning());
  }
  // Falling back to defaults is only a warning; text left in run.error would make the caller end
  // the run.
  run.error.clear();

  console.EndLine();
  console.PrintLine(std::string(" Run defaults from file ") + kControlFileName);
  console.EndLine();
  ShowPeriodDates(console, values.period);
  console.EndLine();
  console.PrintLine("   pppp   = use Master from period");
  console.EndLine();
  console.PrintLine(
      " Underwrite characters to be changed or press Enter for default...");
  console.EndLine();
  console.PrintLine(" > pppp");
  std::string merged = console.Underwrite(ZeroPad(values.period, 4));

  int16_t period = 0;
  if (!PeriodOfAnswer(merged, &period, &run.error)) return;
  run.input_period = period;
  run.input_master_name = MasterFileName(period);
  run.input_gip_name = GipFileName(period);
  // The batch number is the control file's own, even when the officer typed another period.
  batch.batch_number = values.batch;
}

}  // namespace zrk
