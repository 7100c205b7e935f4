// libs: zrk_prep
// The settings of a preparation run: the parameter file, the batch file name
// proposed from the control file or typed at the prompt, and the Master the
// names are matched against. A bad parameter file must be replaced by a
// default file that itself reads back.
#include <cstdint>
#include <string>

#include "common/console.h"
#include "common/fatal.h"
#include "fuzz/fuzz_support.h"
#include "prep/parameter_file.h"
#include "prep/prep_records.h"
#include "prep/prep_settings.h"

namespace {

using zrk::fuzz::Require;

bool IsMasterName(const std::string& name) {
  return name.size() == 12 && name.rfind("ZRKM", 0) == 0 &&
         name.compare(8, 4, ".txt") == 0;
}

}  // namespace

// The input: the parameter file, a NUL byte, the control file, a NUL byte
// and the typed answers.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zrk::fuzz::EnterWorkFolder();
  zrk::fuzz::ClearWorkFolder();
  auto parts = zrk::fuzz::SplitParts(zrk::fuzz::AsText(data, size), 3);
  zrk::fuzz::WriteInput("ZRKParm.txt", parts[0]);
  zrk::fuzz::WriteInput("ZRKCtrl.txt", parts[1]);
  const std::string control(parts[1]);

  zrk::ScriptedConsole console("ZRKPrep");
  console.AddAnswers(parts[2]);
  zrk::PrepError error;
  zrk::PrepSettings settings;
  zrk::PrepWorkspace workspace;
  try {
    zrk::SettleSettings(console, error, settings, workspace);
  } catch (const zrk::EndOfInput&) {
    Require(!error.failed(), "asked after a settings error");
    return 0;
  }
  Require(zrk::fuzz::ReadBack("ZRKCtrl.txt") == control,
          "the control file was changed");
  if (error.failed()) {
    zrk::ParameterItems items;
    Require(zrk::ReadParameterFile("ZRKParm.txt", &items),
            "the default parameter file does not read back");
    Require(items.game_type == 'O' && items.matching == 'O' &&
                items.report_file == "c:\\ciswin\\wincim\\untitled.txt" &&
                items.editor_command == "NotePad",
            "the default parameter file reads other values");
    return 0;
  }
  Require(zrk::fuzz::ReadBack("ZRKParm.txt") == std::string(parts[0]),
          "a good parameter file was changed");
  Require(settings.report_file.size() >= 2 && settings.report_file.size() <= 63,
          "report file name out of form");
  Require(settings.editor_command.size() >= 2 &&
              settings.editor_command.size() <= 63,
          "editor command out of form");
  Require(!settings.batch_file.empty() && settings.batch_file.size() <= 63,
          "batch file name out of form");
  Require(IsMasterName(settings.master_file), "Master file name out of form");
  return 0;
}
