// End of input at every kind of prompt of the three programs. At a question
// the program stops at once with status 1 and "<program>: end of input" on
// standard error, and writes nothing more; at a wait for Enter it goes on as
// if Enter had been pressed. Every run has a timeout, so a hang fails.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fault_scenario.h"
#include "support/program_runner.h"
#include "support/scratch_dir.h"

namespace zrk::testing {
namespace {

constexpr int kTimeoutSeconds = 10;

struct EndCase {
  const char* what;
  const char* program;
  void (*pool)(const ScratchDir&);
  const char* input;
  int status;
  // The output ends with this: where the program stopped.
  std::string last;
  // Files the run may have written before the input ended.
  std::set<std::string> written;
  // Of these, the ones that must exist, and the ones that must be gone.
  std::set<std::string> made = {};
  std::set<std::string> gone = {};
};

void NoBatchProposed(const ScratchDir& dir) {
  WritePrepPool(dir);
  dir.WriteLines("ZRKCtrl.txt", {"* Run type", "T", "* Input period", "0012"});
}

void UnknownPlayer(const ScratchDir& dir) {
  WritePrepPool(dir);
  dir.WriteLines("games.txt", {"Nobody Known - Smith, John", "C41", "1-0"});
}

void MissingEditor(const ScratchDir& dir) {
  WritePrepPool(dir);
  dir.WriteLines("ZRKParm.txt",
                 {"* Game type", "P", "* Source file", "games.txt",
                  "* Name matching", "O", "* Editor", "no-such-editor-here"});
}

void FinalRunDone(const ScratchDir& dir) {
  WriteMainPool(dir);
  dir.WriteLines("ZRKCtrl.txt", ControlLines('F'));
}

void BackupBlocked(const ScratchDir& dir) {
  WriteUtilPool(dir);
  dir.MakeFolder("DEC01.BAK");
}

const char kMainDone[] = "\n Done. Press Enter...";
const char kPrepDone[] = "\n Done. Press enter... ";
const char kMenuPrompt[] = "\n   9 - Quit\n > ";

TEST(EndOfInputTest, QuestionsStopAndWaitsGoOn) {
  const std::set<std::string> kMainRun = {"ZRKCtrl.txt", "ZRKCtrl.bak",
                                          "RptDEC01.txt"};
  const EndCase kCases[] = {
      // ZRKMain: the run-settings question itself is covered with the
      // driver's scenarios; here its waits.
      {"the final wait", "ZRKMain",
       [](const ScratchDir& d) { WriteMainPool(d); }, "\n", 0, kMainDone,
       kMainRun},
      {"the wait after the period advance",
       "ZRKMain",
       FinalRunDone,
       "   A\n",
       0,
       kMainDone,
       {"ZRKCtrl.txt", "ZRKCtrl.bak"}},
      // ZRKPrep.
      {"the batch name question",
       "ZRKPrep",
       NoBatchProposed,
       "",
       1,
       " Enter name of batch file > ",
       {}},
      {"the ID typed by hand",
       "ZRKPrep",
       UnknownPlayer,
       "9\n",
       1,
       "<- Format\n > ",
       {}},
      {"the cancel question for a refused name",
       "ZRKPrep",
       NoBatchProposed,
       "nodir/DEC04.txt\n",
       1,
       " Enter C to Cancel (or press Enter to continue) > ",
       {"~QTWTEMP.TMP", "ZRKLearn.txt"}},
      {"the corrected name",
       "ZRKPrep",
       NoBatchProposed,
       "nodir/DEC04.txt\n\n",
       1,
       " Enter corrected file name > ",
       {"~QTWTEMP.TMP", "ZRKLearn.txt"}},
      {"the edit question",
       "ZRKPrep",
       WritePrepPool,
       "",
       1,
       " Edit DEC04.txt?  y/n > ",
       {"DEC04.txt", "ZRKLearn.txt"},
       {"DEC04.txt"}},
      {"the wait after a failed editor start",
       "ZRKPrep",
       MissingEditor,
       "y\n",
       0,
       kPrepDone,
       {"DEC04.txt", "ZRKLearn.txt"}},
      {"the final wait",
       "ZRKPrep",
       WritePrepPool,
       "n\n",
       0,
       kPrepDone,
       {"DEC04.txt", "ZRKLearn.txt"}},
      // ZRKUtil: the menu question is covered with the menu's scenarios.
      {"the period question", "ZRKUtil", WriteUtilPool, "", 1, " > ", {}},
      {"the sort key question",
       "ZRKUtil",
       WriteUtilPool,
       "\n1\n",
       1,
       " Enter 1-8 > ",
       {}},
      {"the wait after a wrong sort key",
       "ZRKUtil",
       WriteUtilPool,
       "\n1\nx\n",
       1,
       kMenuPrompt,
       {}},
      {"the wait after the Master copy",
       "ZRKUtil",
       WriteUtilPool,
       "\n2\n",
       1,
       kMenuPrompt,
       {"MCpy0012.txt"}},
      {"the member list question",
       "ZRKUtil",
       WriteUtilPool,
       "\n3\n",
       1,
       " Include Name trailer data? y/n > ",
       {}},
      {"the ID2 list question",
       "ZRKUtil",
       WriteUtilPool,
       "\n4\n",
       1,
       " Include ID-1 in list? y/n > ",
       {}},
      {"the wait after a list",
       "ZRKUtil",
       WriteUtilPool,
       "\n4\nn\n",
       1,
       kMenuPrompt,
       {"ZRKList.txt"}},
      {"the duplicate check's choice",
       "ZRKUtil",
       WriteUtilPool,
       "\n5\n",
       1,
       " Check ID-1 or ID-2? Enter 1 or 2 > ",
       {}},
      {"the marked positions",
       "ZRKUtil",
       WriteUtilPool,
       "\n5\n1\n",
       1,
       "  <--sample\n > ",
       {}},
      {"the wait after the duplicate check",
       "ZRKUtil",
       WriteUtilPool,
       "\n5\n1\nXXXXXX\n",
       1,
       kMenuPrompt,
       {}},
      {"the consolidation question",
       "ZRKUtil",
       WriteUtilPool,
       "\n6\n",
       1,
       " Consolidate batches DEC01 to DEC03? y/n > ",
       {}},
      // The wait after the merge counts as Enter: batches 02 and 03 go.
      {"the wait after the consolidation",
       "ZRKUtil",
       WriteUtilPool,
       "\n6\ny\n",
       1,
       kMenuPrompt,
       {"DEC01.txt", "DEC02.txt", "DEC03.txt", "DEC01.BAK", "DEC02.BAK",
        "DEC03.BAK"},
       {"DEC01.BAK"},
       {"DEC02.txt", "DEC03.txt"}},
      {"the final wait", "ZRKUtil", WriteUtilPool, "\n9\n", 0, kMainDone, {}},
      // A fatal error's "Press Enter to Halt..." taken as Enter: status 0.
      {"the fatal error's wait",
       "ZRKUtil",
       BackupBlocked,
       "\n6\ny\n",
       0,
       "Press Enter to Halt...",
       {}},
  };
  for (const EndCase& c : kCases) {
    std::string context = std::string(c.program) + " at " + c.what;
    ScratchDir dir;
    c.pool(dir);
    const Files before = dir.Snapshot();
    ProgramResult result =
        RunProgramIn(c.program, dir.path(), c.input, kTimeoutSeconds);
    ASSERT_FALSE(result.timed_out) << context;
    EXPECT_EQ(c.status, result.status) << context;
    EXPECT_EQ(c.status == 1 ? std::string(c.program) + ": end of input\n" : "",
              result.err)
        << context;
    EXPECT_TRUE(result.out.size() >= c.last.size() &&
                result.out.compare(result.out.size() - c.last.size(),
                                   c.last.size(), c.last) == 0)
        << context << " ends:\n"
        << result.out.substr(result.out.size() > 300 ? result.out.size() - 300
                                                     : 0);
    Files after = dir.Snapshot();
    EXPECT_EQ(std::vector<std::string>(), TemporaryFiles(after)) << context;
    for (const std::string& name : c.made) {
      EXPECT_TRUE(after.count(name)) << context << ": " << name << " missing";
    }
    for (const std::string& name : c.gone) {
      EXPECT_FALSE(after.count(name)) << context << ": " << name << " stayed";
    }
    for (const std::string& name : c.written) after.erase(name);
    Files kept = before;
    for (const std::string& name : c.written) kept.erase(name);
    EXPECT_EQ(kept, after) << context << ": more was written";
  }
}

}  // namespace
}  // namespace zrk::testing
