// A working folder for ZRKUtil scenarios: a control file naming the period
// and last batch, a small Master, and a run of the real program with the
// ratings officer's answers.
#ifndef ZRK_TESTS_E2E_UTIL_UTIL_SCENARIO_H_
#define ZRK_TESTS_E2E_UTIL_UTIL_SCENARIO_H_

#include <cstdio>
#include <string>
#include <vector>

#include "support/program_runner.h"
#include "support/scratch_dir.h"

namespace zrk::testing {

// The control file as ZRKMain writes it, reduced to what the reader needs.
inline std::vector<std::string> ControlLines(const std::string& type,
                                             const std::string& period,
                                             const std::string& batch) {
  return {"", "File: ZRKCtrl.txt",
          "", "* Run type (T=Transaction; F=Final; A=Advance Period)",
          "", type,
          "", "* Input period",
          "", period,
          "", "* Next batch",
          "", batch,
          ""};
}

// A regular member's Master line: ID in columns 1-11, rating 13-16, peak
// letter 18, games 20-23, status 25, active 27, provisional 29, start date
// 31-34, last date 36-39, name from 41.
inline std::string MasterLine(const std::string& id, int rating, int games,
                              bool active, int start, int last,
                              const std::string& name) {
  char buffer[128];
  std::snprintf(buffer, sizeof(buffer), "%-11s %04d %c %04d - %c N %04d %04d ",
                id.c_str(), rating, rating < 500 ? '-' : 'k', games,
                active ? 'Y' : 'N', start, last);
  return buffer + name;
}

// A list line built from (column, text) pairs, trailing blanks removed.
struct Field {
  int column;
  std::string text;
};
inline std::string LineOf(const std::vector<Field>& fields) {
  std::string line;
  for (const Field& f : fields) {
    size_t at = static_cast<size_t>(f.column - 1);
    if (line.size() < at + f.text.size()) line.resize(at + f.text.size(), ' ');
    line.replace(at, f.text.size(), f.text);
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// The menu as every drawing shows it, up to its prompt.
inline const std::string kMenu =
    "\n\n Options Menu\n\n"
    "   1 - Resort Master\n"
    "   2 - Create Master copy\n"
    "   3 - Create Member ID/Name list\n"
    "   4 - Create ID2/Name list\n"
    "   5 - Check duplicate IDs\n"
    "   6 - Consolidate Batch files\n\n"
    "   9 - Quit\n > ";

inline const std::string kDone = "\n Done. Press Enter...";

class UtilScenario {
 public:
  // A working folder whose control file names |period| (4 digits) and
  // |batch| (2 digits), with the Master of that period.
  UtilScenario(const std::string& period, const std::string& batch,
               const std::vector<std::string>& master) {
    dir.WriteLines("ZRKCtrl.txt", ControlLines("T", period, batch));
    dir.WriteLines("ZRKM" + period + ".txt", master);
  }

  // Runs ZRKUtil with Enter at the period prompt, then |answers| (each
  // ended by a line feed), then 9 at the menu and Enter at the final wait.
  ProgramResult Run(const std::string& answers) const {
    return RunProgramIn("ZRKUtil", dir.path(), "\n" + answers + "9\n\n");
  }

  // The part of the console output after the first menu prompt.
  static std::string AfterFirstMenu(const std::string& out) {
    size_t at = out.find(kMenu);
    return at == std::string::npos ? out : out.substr(at + kMenu.size());
  }

  ScratchDir dir;
};

}  // namespace zrk::testing

#endif  // ZRK_TESTS_E2E_UTIL_UTIL_SCENARIO_H_
