// libs: zrk_common
// The control file as ZRKMain and ZRKUtil read it.
#include <cstdint>
#include <string>

#include "common/control_values.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zrk::fuzz::EnterWorkFolder();
  zrk::fuzz::WriteInput("ZRKCtrl.txt", zrk::fuzz::AsText(data, size));
  // A fixed date keeps the outcome dependent on the input bytes alone, so a failing input can be
  // repeated.
  zrk::DateTime today;
  today.year = 2026;
  today.month = 12;
  zrk::ControlValues values = zrk::ReadControlValues("ZRKCtrl.txt", today);
  // Whatever the file holds, the values must come back in these ranges; the trap ends the process
  // at once otherwise.
  bool in_range = values.period >= 1 && values.period <= 9999 &&
                  values.batch >= 1 && values.batch <= 99 &&
                  std::string("AFT").find(values.run_type) != std::string::npos;
  if (!in_range) __builtin_trap();
  return 0;
}
