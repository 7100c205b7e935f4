// libs: zrk_util
// ZRKUtil's run defaults: the period from the control file, typed over at
// the underwrite prompt. The control file is only read.
#include <cstdint>
#include <string>

#include "common/console.h"
#include "common/fatal.h"
#include "common/periods.h"
#include "fuzz/fuzz_support.h"
#include "master/run_state.h"
#include "util/run_defaults.h"

namespace {

using zrk::fuzz::Require;

}  // namespace

// The input: the control file, a NUL byte and the typed answers.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zrk::fuzz::EnterWorkFolder();
  zrk::fuzz::ClearWorkFolder();
  auto [control, answers] =
      zrk::fuzz::SplitAtNul(zrk::fuzz::AsText(data, size));
  zrk::fuzz::WriteInput("ZRKCtrl.txt", control);
  zrk::DateTime today;
  today.year = 2026;
  today.month = 12;
  today.day = 22;

  zrk::ScriptedConsole console("ZRKUtil");
  console.AddAnswers(answers);
  zrk::RunState run;
  zrk::BatchState batch;
  try {
    zrk::RunDefaults(console, "ZRKCtrl.txt", today, run, batch);
  } catch (const zrk::EndOfInput&) {
  }
  Require(zrk::fuzz::ReadBack("ZRKCtrl.txt") == std::string(control),
          "the control file was changed");
  Require(!zrk::fuzz::Exists("ZRKCtrl.bak"), "ZRKUtil wrote a backup");
  if (!run.error.empty()) {
    Require(run.error.rfind("Expecting 1 value; found ", 0) == 0 ||
                run.error == "Period out of range",
            "an unknown refusal");
    return 0;
  }
  if (run.input_period == 0) return 0;  // input ended at the prompt
  Require(run.input_period >= 1 && run.input_period <= 9999, "period range");
  Require(batch.batch_number >= 1 && batch.batch_number <= 99, "batch range");
  Require(run.input_master_name == zrk::MasterFileName(run.input_period) &&
              run.input_gip_name == zrk::GipFileName(run.input_period),
          "file names");
  return 0;
}
