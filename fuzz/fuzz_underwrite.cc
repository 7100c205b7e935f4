// libs: zrk_common
// Typed answers merged over a line of defaults, and the yes/no question.
#include <cstdint>
#include <string>

#include "common/characters.h"
#include "common/console.h"
#include "common/fatal.h"
#include "common/text_fields.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = zrk::fuzz::AsText(data, size);
  zrk::ScriptedConsole console;
  console.AddAnswers(text);
  try {
    std::string merged = console.Underwrite("03 T 0012");
    // The merged line shows as many columns as its defaults, whatever
    // characters were typed over them.
    if (zrk::ShownColumns(merged).size() != 9) __builtin_trap();
    zrk::NormText(merged);
    zrk::WordCount(merged);
    console.AskYesNo();
  } catch (const zrk::EndOfInput&) {
  }
  return 0;
}
