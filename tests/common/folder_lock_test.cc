/*
 * Checks that a folder has one lock holder at a time and how a program behaves when it gets the
 * lock or is refused. The lock lives as long as its FolderLock object, so the tests use inner
 * blocks and temporaries to decide when it is given up. The WorkingFolderTest cases go through
 * LockWorkingFolder and look at the console as well.
 */
#include "common/folder_lock.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "common/fatal.h"
#include "common/program.h"
#include "support/scratch_dir.h"
#include "tests/transactions/working_folder.h"

#ifndef _WIN32
extern char** environ;
#endif

namespace zrk {
namespace {

using testing::ScratchDir;
using State = FolderLock::State;

TEST(FolderLockTest, OneHolderAtATime) {
  ScratchDir dir;
  {
    FolderLock first(dir.path());
    EXPECT_EQ(State::kHeld, first.state());
    EXPECT_EQ(State::kRefused, FolderLock(dir.path()).state());
    // The move hands the lock on without a gap: a third attempt is still refused while both
    // objects exist.
    FolderLock moved(std::move(first));
    EXPECT_EQ(State::kHeld, moved.state());
    EXPECT_EQ(State::kRefused, FolderLock(dir.path()).state());
  }
  EXPECT_EQ(State::kHeld, FolderLock(dir.path()).state());
  EXPECT_TRUE(dir.Snapshot().empty());
}

TEST(FolderLockTest, AFolderThatCannotBeLockedLetsTheProgramGoOn) {
  ScratchDir dir;
  dir.Write("plain.txt", "a file, not a folder");
  EXPECT_EQ(State::kUnlocked, FolderLock(dir.PathOf("missing")).state());
  EXPECT_EQ(State::kUnlocked, FolderLock(dir.PathOf("plain.txt")).state());
}

#ifndef _WIN32
// ZRKPrep starts an editor without waiting for it: the editor must not keep
// the folder locked once ZRKPrep has ended.
TEST(FolderLockTest, AStartedProgramDoesNotInheritTheLock) {
  ScratchDir dir;
  pid_t child = 0;
  {
    FolderLock lock(dir.path());
    ASSERT_EQ(State::kHeld, lock.state());
    const char* argv[] = {"sleep", "5", nullptr};
    // The child sleeps on past the end of this block, so an inherited lock would make the next
    // attempt kRefused.
    ASSERT_EQ(0, posix_spawnp(&child, "sleep", nullptr, nullptr,
                              const_cast<char**>(argv), environ));
  }
  EXPECT_EQ(State::kHeld, FolderLock(dir.path()).state());
  kill(child, SIGKILL);
  // Waiting after the kill collects the child, so no zombie process stays behind.
  waitpid(child, nullptr, 0);
}
#endif

TEST(WorkingFolderTest, AFreeFolderIsHeldSilently) {
  InWorkingFolder here;
  ScriptedConsole console;
  FolderLock lock = LockWorkingFolder(console, " Done. Press Enter...");
  EXPECT_EQ(State::kHeld, lock.state());
  EXPECT_EQ("", console.output());
}

TEST(WorkingFolderTest, AHeldFolderRefusesWithTheFinalWaitAndStatus1) {
  InWorkingFolder here;
  FolderLock other(here.dir.path());
  ScriptedConsole console("ZRKUtil");
  // "working" must not appear: a refusal leaves the function before that line. No answer is
  // scripted, so the final wait takes end of input as Enter.
  int status = RunProgram(console, [](Console& c) {
    FolderLock lock = LockWorkingFolder(c, " Done. Press Enter...");
    c.PrintLine("working");
  });
  EXPECT_EQ(1, status);
  EXPECT_EQ("\n\a" + std::string(kFolderInUse) + "\n\n Done. Press Enter...",
            console.output());
  EXPECT_EQ("", console.errors());
}

}  // namespace
}  // namespace zrk
