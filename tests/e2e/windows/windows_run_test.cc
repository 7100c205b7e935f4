// What the Windows build does at the system, run against the programs of
// either build (scripts/test-windows runs the Windows programs under
// Wine): the editor started with the batch file and not waited for, a
// report file named beyond ASCII, a read-only Master in the way, the exit
// status 999 kept whole, and the folder lock that leaves nothing behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/program_runner.h"
#include "support/scratch_dir.h"

namespace zrk {
namespace {

namespace fs = std::filesystem;
using testing::HeldProgram;
using testing::ProgramResult;
using testing::RunProgramIn;
using testing::ScratchDir;
using testing::WindowsPrograms;

// The sample month's answers to ZRKPrep, the last one for the question
// whether to edit the batch.
std::string PrepAnswers(char edit) {
  return std::string("9\n2210,4      NEWMAN, OLIVIA\n1\n1\n1\n1\n") + edit +
         "\n\n";
}

std::string Expected(const std::string& name) {
  std::ifstream in(
      std::string(ZRK_SOURCE_DIR) + "/tests/e2e/month/expected/" + name,
      std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class WindowsRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(std::string(ZRK_SOURCE_DIR) + "/examples/pool", pool_.path(),
             fs::copy_options::recursive);
  }

  // The parameter file with |report| as the report file and |editor| as
  // the editor command.
  void SetParameters(const std::string& report, const std::string& editor) {
    std::string text = pool_.Read("ZRKParm.txt");
    text.replace(text.find("reports.txt"), 11, report);
    text.replace(text.find("\r\nnano\r\n"), 8, "\r\n" + editor + "\r\n");
    pool_.Write("ZRKParm.txt", text);
  }

  ScratchDir pool_;
};

// The editor runs on its own with the batch file's name: here a program
// that copies the batch aside (cmd's type on Windows, cp elsewhere).
TEST_F(WindowsRunTest, TheEditorStartsWithTheBatchFileAndIsNotWaitedFor) {
  const std::string copy = WindowsPrograms() ? "seen.txt" : "seen/DEC02.txt";
  pool_.MakeFolder("seen");
  SetParameters("reports.txt", WindowsPrograms()
                                   ? "cmd /c type>seen.txt"
                                   : "cp --target-directory=seen");
  ProgramResult prep = RunProgramIn("ZRKPrep", pool_.path(), PrepAnswers('y'));
  EXPECT_EQ(0, prep.status) << prep.out;
  EXPECT_EQ(std::string::npos, prep.out.find("Could not start Editor"));
  for (int i = 0; i < 100 && pool_.Read(copy) != Expected("DEC02.txt"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(Expected("DEC02.txt"), pool_.Read(copy));
}

// A report file whose name holds letters beyond ASCII (UTF-8 in the
// parameter file) is found and read as any other.
TEST_F(WindowsRunTest, AReportFileNamedBeyondAsciiIsRead) {
  const std::string name =
      "Partien-M\xc3\xbcller-\xc5\x81\xc3\xb3\x64\xc5\xba.txt";
  fs::rename(pool_.PathOf("reports.txt"), fs::u8path(pool_.PathOf(name)));
  SetParameters(name, "nano");
  ProgramResult prep = RunProgramIn("ZRKPrep", pool_.path(), PrepAnswers('n'));
  EXPECT_EQ(0, prep.status) << prep.out;
  EXPECT_EQ(Expected("DEC02.txt"), pool_.Read("DEC02.txt"));
  EXPECT_EQ(Expected("ZRKLearn.txt"), pool_.Read("ZRKLearn.txt"));
}

// What only Windows does: run by scripts/test-windows against the .exe
// programs, left out of the Linux suite's list.
class WindowsOnlyRunTest : public WindowsRunTest {};

// Windows never replaces a read-only file: a Master the officer has made
// read-only stays as it was, and the run says it could not write it.
TEST_F(WindowsOnlyRunTest, AReadOnlyMasterInTheWayIsNamedAndKept) {
  if (!WindowsPrograms()) GTEST_SKIP() << "a rename replaces it on POSIX";
  pool_.Write("ZRKM0385.txt", "the officer's own\r\n");
  fs::permissions(pool_.PathOf("ZRKM0385.txt"), fs::perms::all,
                  fs::perm_options::remove);
  fs::permissions(pool_.PathOf("ZRKM0385.txt"), fs::perms::owner_read,
                  fs::perm_options::add);
  ProgramResult prep = RunProgramIn("ZRKPrep", pool_.path(), PrepAnswers('n'));
  ASSERT_EQ(0, prep.status) << prep.out;
  ProgramResult final_run = RunProgramIn("ZRKMain", pool_.path(), " 2 F\n\n");
  EXPECT_NE(std::string::npos,
            final_run.out.find("Could not create new master: ZRKM0385.txt"))
      << final_run.out;
  EXPECT_EQ("the officer's own\r\n", pool_.Read("ZRKM0385.txt"));
  fs::permissions(pool_.PathOf("ZRKM0385.txt"), fs::perms::owner_write,
                  fs::perm_options::add);
}

// Windows keeps the exit status whole: a failure in an earlier, proofed
// batch ends with 999, where a POSIX shell sees 231. cmd shows it.
TEST_F(WindowsOnlyRunTest, TheExitStatus999IsKeptWhole) {
  if (!WindowsPrograms()) GTEST_SKIP() << "a POSIX shell keeps 8 bits";
  pool_.WriteLines("DEC01.txt", {"O2:   1234,5    1-0      SMITH, JOHN"});
  pool_.Write("DEC02.txt", Expected("DEC02.txt"));
  std::vector<std::string> command = testing::ProgramCommand("ZRKMain");
  std::string program = "Z:" + command.back();  // Wine's drive of /
  std::replace(program.begin(), program.end(), '/', '\\');
  pool_.Write("run.bat",
              "@\"" + program + "\"\r\n@echo status %ERRORLEVEL%\r\n");
  ProgramResult result = testing::RunCommandIn(
      {command.front(), "cmd", "/c", "run.bat"}, pool_.path(), " 2\n\n");
  EXPECT_NE(std::string::npos, result.out.find("status 999\r\n")) << result.out;
}

// While a program works, the folder's lock is held (on Windows by a lock
// file that the system deletes); once it has ended nothing of it is left.
TEST_F(WindowsRunTest, TheLockLeavesNothingBehind) {
  {
    HeldProgram util("ZRKUtil", pool_.path());
    ASSERT_TRUE(util.WaitAt("> "));
    EXPECT_EQ(WindowsPrograms(), fs::exists(pool_.PathOf(".ZRKLock")));
    ProgramResult refused = RunProgramIn("ZRKMain", pool_.path(), "\n");
    EXPECT_EQ(1, refused.status);
    util.Finish("\n9\n\n");
  }
  EXPECT_FALSE(fs::exists(pool_.PathOf(".ZRKLock")));
  ProgramResult again = RunProgramIn("ZRKUtil", pool_.path(), "\n9\n\n");
  EXPECT_EQ(0, again.status) << again.out;
}

}  // namespace
}  // namespace zrk
