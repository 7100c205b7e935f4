// One program at a time in a working folder. A program held at a question
// keeps every other program, itself included, out of its folder: the
// second one shows its banner, the refusal with a bell and its own final
// wait, ends with status 1 and leaves the folder byte for byte as it was.
// Once the first has ended, or has been killed, the second runs.
#include "common/folder_lock.h"

#include <gtest/gtest.h>

#include <string>

#include "fault_scenario.h"
#include "support/program_runner.h"
#include "support/scratch_dir.h"

namespace zrk::testing {
namespace {

struct Program {
  const char* name;
  // What it prints before it locks the folder, and its final wait.
  const char* opening;
  const char* final_wait;
  // The end of its output when it waits at its first question in the pool.
  const char* question;
  // The answers that take it from there to its end.
  const char* answers;
};

const Program kMain = {
    "ZRKMain",
    "\n ZRKMain 1.0  Main Ratings process\n\n Monthly rating run of the pool\n",
    " Done. Press Enter...", "  <--defaults\n > ", "\n\n"};
const Program kPrep = {
    "ZRKPrep",
    "\n ZRKPrep 1.0  Prepare Formatted Transactions\n\n"
    " Game reports to a batch file for ZRKMain\n\n"
    " This program depends on input specified in ZRKParm.txt\n",
    " Done. Press enter... ", "y/n > ", "n\n\n"};
const Program kUtil = {"ZRKUtil",
                       "\n ZRKUtil 1.0  Chess Ratings Utility\n\n"
                       " Maintenance of the Master and batch files\n",
                       " Done. Press Enter...", "  <--defaults\n > ", "\n\n"};
// ZRKWeb asks no question, so it is never the one held.
const Program kWeb = {
    "ZRKWeb",
    "\n ZRKWeb 1.0  Publish Rating Pages\n\n"
    " The rating list and every member's history as web pages\n",
    " Done. Press Enter...", "", ""};
const Program* const kPrograms[] = {&kMain, &kPrep, &kUtil};

std::string Refusal(const Program& program) {
  return std::string(program.opening) + "\n\a" + std::string(kFolderInUse) +
         "\n\n" + program.final_wait;
}

// A folder where each of the three programs gets to a question: ZRKPrep
// writes its batch and asks whether to edit it; ZRKMain and ZRKUtil ask for
// their settings.
void WritePool(const ScratchDir& dir) { WritePrepPool(dir); }

// Starts |program| in |dir| and holds it at its first question.
void Hold(HeldProgram& held, const Program& program) {
  ASSERT_TRUE(held.WaitAt(program.question)) << program.name << held.out();
}

TEST(FolderLockTest, EveryProgramIsRefusedWhileAnotherWorks) {
  for (const Program* first : kPrograms) {
    for (const Program* second : kPrograms) {
      SCOPED_TRACE(std::string(first->name) + " holds, " + second->name +
                   " is refused");
      ScratchDir dir;
      WritePool(dir);
      HeldProgram held(first->name, dir.path());
      Hold(held, *first);
      Files before = dir.Snapshot();
      ProgramResult refused = RunProgramIn(second->name, dir.path(), "\n", 10);
      EXPECT_EQ(Refusal(*second), refused.out);
      EXPECT_EQ("", refused.err);
      EXPECT_EQ(1, refused.status);
      EXPECT_EQ(before, dir.Snapshot());
      ProgramResult ended = held.Finish(first->answers);
      EXPECT_EQ(0, ended.status) << ended.out;
    }
  }
}

TEST(FolderLockTest, ThePublisherIsRefusedWhileAnotherWorks) {
  for (const Program* first : kPrograms) {
    SCOPED_TRACE(std::string(first->name) + " holds");
    ScratchDir dir;
    WritePool(dir);
    HeldProgram held(first->name, dir.path());
    Hold(held, *first);
    Files before = dir.Snapshot();
    ProgramResult refused = RunProgramIn("ZRKWeb", dir.path(), "", 10);
    EXPECT_EQ(Refusal(kWeb), refused.out);
    EXPECT_EQ(1, refused.status);
    EXPECT_EQ(before, dir.Snapshot());
    EXPECT_EQ(0, held.Finish(first->answers).status);
  }
}

TEST(FolderLockTest, TheRefusedProgramEndsAlsoWithoutInput) {
  ScratchDir dir;
  WritePool(dir);
  HeldProgram held("ZRKUtil", dir.path());
  Hold(held, kUtil);
  ProgramResult refused = RunProgramIn("ZRKMain", dir.path(), "", 10);
  EXPECT_EQ(Refusal(kMain), refused.out);
  EXPECT_EQ(1, refused.status);
  EXPECT_FALSE(refused.timed_out);
}

TEST(FolderLockTest, TheSecondRunsOnceTheFirstHasEnded) {
  ScratchDir dir;
  WritePool(dir);
  {
    HeldProgram held("ZRKMain", dir.path());
    Hold(held, kMain);
    EXPECT_EQ(0, held.Finish(kMain.answers).status);
  }
  ProgramResult next = RunProgramIn("ZRKUtil", dir.path(), "\n\n", 10);
  EXPECT_EQ(std::string::npos, next.out.find(kFolderInUse)) << next.out;
  EXPECT_NE(std::string::npos,
            next.out.find(" Run defaults from file ZRKCtrl.txt"))
      << next.out;
  EXPECT_EQ(0, next.status);
}

TEST(FolderLockTest, AKilledProgramFreesTheFolder) {
  ScratchDir dir;
  WritePool(dir);
  HeldProgram held("ZRKPrep", dir.path());
  Hold(held, kPrep);
  held.Kill();
  ProgramResult next = RunProgramIn("ZRKPrep", dir.path(), "n\n\n", 10);
  EXPECT_EQ(std::string::npos, next.out.find(kFolderInUse)) << next.out;
  EXPECT_NE(std::string::npos, next.out.find(kPrep.question)) << next.out;
  EXPECT_EQ(0, next.status) << next.out;
}

TEST(FolderLockTest, ProgramsInOtherFoldersWorkSideBySide) {
  ScratchDir here;
  ScratchDir there;
  WritePool(here);
  WritePool(there);
  HeldProgram held("ZRKMain", here.path());
  Hold(held, kMain);
  ProgramResult other = RunProgramIn("ZRKMain", there.path(), "\n\n", 10);
  EXPECT_EQ(std::string::npos, other.out.find(kFolderInUse)) << other.out;
  EXPECT_NE(std::string::npos, other.out.find(kMain.question)) << other.out;
  EXPECT_EQ(0, other.status);
}

}  // namespace
}  // namespace zrk::testing
