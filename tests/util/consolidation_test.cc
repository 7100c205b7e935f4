#include "util/consolidation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/console.h"
#include "common/fatal.h"
#include "common/platform.h"
#include "support/scratch_dir.h"

namespace zrk {
namespace {

using testing::CrLf;
using testing::ScratchDir;

// Runs each test inside a fresh working folder, as the program runs in the
// officer's folder.
class InWorkingFolder : public ::testing::Test {
 protected:
  InWorkingFolder() {
    char buffer[4096];
    if (getcwd(buffer, sizeof(buffer)) != nullptr) home_ = buffer;
    if (chdir(dir_.path().c_str()) != 0) ADD_FAILURE() << "chdir";
  }
  ~InWorkingFolder() override {
    if (chdir(home_.c_str()) != 0) ADD_FAILURE() << "chdir back";
  }

  // Consolidates the March batches 01 to |last| with "y" at the question;
  // the fatal error's message, or empty when the option ran through.
  std::string Consolidate(int last) {
    ScriptedConsole console("ZRKUtil");
    console.AddAnswers("y\n\n");
    try {
      RunConsolidation(console, 3, last);
    } catch (const FatalError& e) {
      return e.what();
    }
    return "";
  }

  ScratchDir dir_;

 private:
  std::string home_;
};

using ConsolidationTest = InWorkingFolder;

TEST_F(ConsolidationTest, TheBackupCopiesTheBatchLineByLine) {
  static const struct {
    std::string source;
    std::string backup;
  } kCases[] = {
      {"", "\r\n"},  // an empty batch gives one empty line
      {"a\nb", "a\r\nb\r\n"},
      {"a\r\n\r\n", "a\r\n\r\n"},
      {std::string(300, 'x') + "\r\n", std::string(255, 'x') + "\r\n"},
  };
  for (const auto& c : kCases) {
    dir_.Write("MAR01.txt", c.source);
    BackUpBatch("MAR01.TXT", "MAR01.BAK");
    EXPECT_EQ(c.backup, dir_.Read("MAR01.BAK")) << c.source;
  }
}

TEST_F(ConsolidationTest, ABatchThatCannotBeReadIsFatal) {
  try {
    BackUpBatch("MAR01.TXT", "MAR01.BAK");
    FAIL() << "no fatal error";
  } catch (const FatalError& e) {
    EXPECT_STREQ("File error 8321", e.what());
  }
  EXPECT_FALSE(dir_.Exists("MAR01.BAK"));
}

TEST_F(ConsolidationTest, AnAppendedBatchStartsOnALineOfItsOwn) {
  // A batch edited by hand may end without a line end, or with half of
  // one; the first line of the next batch must not run on from its last
  // line, nor may that line keep a stray carriage return.
  for (const char* first :
       {"P1: a\r\nP2: b\r\n", "P1: a\r\nP2: b", "P1: a\r\nP2: b\r"}) {
    dir_.Write("MAR01.txt", first);
    dir_.WriteLines("MAR02.txt", {"P1: c", "P2: d"});
    AppendBatch("MAR02.TXT", "MAR01.TXT");
    EXPECT_EQ(CrLf({"P1: a", "P2: b", "P1: c", "P2: d"}),
              dir_.Read("MAR01.txt"))
        << first;
  }
}

TEST_F(ConsolidationTest, ABackupThatCannotBeWrittenStopsBeforeAnyAppend) {
  for (const char* name : {"MAR01.txt", "MAR02.txt", "MAR03.txt"}) {
    dir_.WriteLines(name, {"", std::string("lines of ") + name});
  }
  dir_.MakeFolder("MAR02.BAK");
  EXPECT_EQ("File error 8322", Consolidate(3));
  for (const char* name : {"MAR01.txt", "MAR02.txt", "MAR03.txt"}) {
    EXPECT_EQ(CrLf({"", std::string("lines of ") + name}), dir_.Read(name));
  }
}

TEST_F(ConsolidationTest, AFailedAppendLeavesEveryBatchInItsBackup) {
  const std::string batch = CrLf({"", std::string(90, 'p')});
  for (const char* name : {"MAR01.txt", "MAR02.txt", "MAR03.txt"}) {
    dir_.Write(name, batch);
  }
  // Files may grow to one and a half batches: every backup fits, the first
  // append does not.
  std::string error;
  {
    platform::FileSizeCapForTests cap(
        static_cast<int64_t>(batch.size() * 3 / 2));
    error = Consolidate(3);
  }

  EXPECT_EQ("File error 8322", error);
  for (const char* name : {"MAR01.BAK", "MAR02.BAK", "MAR03.BAK"}) {
    EXPECT_EQ(batch, dir_.Read(name)) << name;
  }
  EXPECT_EQ(batch, dir_.Read("MAR02.txt"));
  EXPECT_EQ(batch, dir_.Read("MAR03.txt"));
}

TEST_F(ConsolidationTest, AFailedMergeLeavesBatchOneAsItWasForARerun) {
  // Batch 01 takes the others in one step: after a failure it holds none of
  // them, so running the option again neither overwrites its backup with a
  // half-merged batch nor appends a batch twice.
  const std::vector<std::string> names = {"MAR01.txt", "MAR02.txt",
                                          "MAR03.txt"};
  for (const std::string& name : names) {
    dir_.WriteLines(name, {"", "P0: lines of " + name});
  }
  const std::string first = dir_.Read("MAR01.txt");
  std::string error;
  {
    // Room for two batches, not three.
    platform::FileSizeCapForTests cap(
        static_cast<int64_t>(first.size() * 5 / 2));
    error = Consolidate(3);
  }
  EXPECT_EQ("File error 8322", error);
  EXPECT_EQ(first, dir_.Read("MAR01.txt"));

  EXPECT_EQ("", Consolidate(3));
  EXPECT_EQ(CrLf({"", "P0: lines of MAR01.txt", "", "P0: lines of MAR02.txt",
                  "", "P0: lines of MAR03.txt"}),
            dir_.Read("MAR01.txt"));
  EXPECT_EQ(first, dir_.Read("MAR01.BAK"));
  EXPECT_FALSE(dir_.Exists("MAR02.txt"));
}

}  // namespace
}  // namespace zrk
