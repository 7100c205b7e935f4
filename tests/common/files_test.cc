#include "common/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "common/platform.h"
#include "support/scratch_dir.h"

namespace zrk {
namespace {

using testing::ScratchDir;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_dir_ = std::filesystem::current_path().string();
    ASSERT_EQ(0, chdir(dir_.path().c_str()));
  }
  void TearDown() override { ASSERT_EQ(0, chdir(old_dir_.c_str())); }
  ScratchDir dir_;
  std::string old_dir_;
};

TEST_F(FilesTest, ReadsLfAndCrLfLinesWithMaximum) {
  dir_.Write("a.txt", "one\r\ntwo\nthree\r");
  LineReader reader;
  ASSERT_TRUE(reader.Open("a.txt"));
  EXPECT_EQ("one", reader.ReadLine(255));
  // The limit of 2 cuts "two" to "tw", and the rest of that line is dropped: the next read gives
  // "three", not "o".
  EXPECT_EQ("tw", reader.ReadLine(2));
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_EQ("three", reader.ReadLine(255));
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ("", reader.ReadLine(255));
}

// A line longer than the maximum loses what lies beyond it, and a UTF-8
// character across the maximum goes whole; a Windows-1252 byte is one
// character, and ASCII is cut byte for byte.
TEST_F(FilesTest, ALongLineIsCutBeforeACharacterAcrossTheMaximum) {
  const std::string a253(253, 'a');
  const std::string grave = "\xCC\x80";  // a combining accent, two bytes
  std::string accents;
  for (int k = 0; k < 130; ++k) accents += grave;
  const struct {
    std::string line;
    size_t max;
    std::string read;
  } cases[] = {
      {a253 + "bcd", 255, a253 + "bc"},
      {a253 + "b\xC3\xBC", 255, a253 + "b"},
      {a253 + "\xC3\xBC", 255, a253 + "\xC3\xBC"},
      {a253 + "\xE2\x82\xAC", 255, a253},
      {a253 + "b\xFC\xFC", 255, a253 + "b\xFC"},
      {"ab" + accents, 255, "ab" + accents.substr(0, 252)},
      {"ABCDEFGH\xF0\x9F\x98\x80", 10, "ABCDEFGH"},
      {"ABCDEFGH\xF0\x9F\x98\x80", 12, "ABCDEFGH\xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) {
    dir_.Write("long.txt", c.line + "\r\nnext\r\n");
    LineReader reader;
    ASSERT_TRUE(reader.Open("long.txt"));
    EXPECT_EQ(c.read, reader.ReadLine(c.max)) << c.line;
    EXPECT_EQ("next", reader.ReadLineView(c.max)) << c.line;
  }
}

TEST_F(FilesTest, EmptyFileAndFolderAndMissing) {
  dir_.Write("e.txt", "");
  LineReader reader;
  ASSERT_TRUE(reader.Open("e.txt"));
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_TRUE(reader.Empty());
  dir_.MakeFolder("d.txt");
  EXPECT_FALSE(reader.Open("d.txt"));
  EXPECT_FALSE(reader.Open("missing.txt"));
}

TEST_F(FilesTest, LetterCaseVariantsAreFound) {
  dir_.MakeFolder("hdrs");
  dir_.Write("hdrs/HDR1.TXT", "x\r\n");
  dir_.Write("MAR01.txt", "y\r\n");
  // Folder and file part are both matched without regard to case, and the result carries the
  // spelling on disk.
  EXPECT_EQ("hdrs/HDR1.TXT", ResolveName("Hdrs/Hdr1.txt"));
  EXPECT_EQ("MAR01.txt", ResolveName("MAR01.TXT"));
  EXPECT_TRUE(FileExists("mar01.TXT"));
  EXPECT_FALSE(FileExists("Hdrs"));
  EXPECT_TRUE(RenameFile("mar01.TXT", "MAR01.BAK"));
  EXPECT_TRUE(dir_.Exists("MAR01.BAK"));
  EXPECT_TRUE(DeleteFile("mar01.bak"));
  EXPECT_FALSE(DeleteFile("mar01.bak"));
}

TEST_F(FilesTest, NewFileReplacesOnlyOnCommit) {
  dir_.Write("m.txt", "old\r\n");
  {
    NewFile file;
    ASSERT_TRUE(file.Create("m.txt"));
    file.WriteLine("new");
    // not committed: the old file stays and no temporary file is left
  }
  EXPECT_EQ("old\r\n", dir_.Read("m.txt"));
  EXPECT_EQ(1u, dir_.Snapshot().size());
  NewFile file;
  ASSERT_TRUE(file.Create("m.txt"));
  file.WriteLine("new");
  ASSERT_TRUE(file.Commit());
  EXPECT_EQ("new\r\n", dir_.Read("m.txt"));
  EXPECT_EQ(1u, dir_.Snapshot().size());

  // A report that a rerun makes again skips only the wait for the disk.
  NewFile report;
  ASSERT_TRUE(report.Create("m.txt"));
  report.WriteLine("report");
  ASSERT_TRUE(report.Commit());
  EXPECT_EQ("report\r\n", dir_.Read("m.txt"));
  EXPECT_EQ(1u, dir_.Snapshot().size());
}

// A new file in a folder the program has just made: written under the
// name as it stands, never under another spelling, gone when not committed.
TEST_F(FilesTest, AnExactNewFileIsWrittenUnderItsOwnName) {
  dir_.MakeFolder("fresh");
  {
    NewFile dropped;
    ASSERT_TRUE(dropped.Create("fresh/a.html", NewFile::Naming::kExact));
    dropped.Write("x");
  }
  EXPECT_FALSE(dir_.Exists("fresh/a.html"));
  dir_.Write("fresh/A.HTML", "other spelling");
  if (dir_.Exists("fresh/a.html")) {
    GTEST_SKIP() << "a file system that ignores letter case holds one of them";
  }
  NewFile file;
  ASSERT_TRUE(file.Create("fresh/a.html", NewFile::Naming::kExact));
  file.Write("page");
  ASSERT_TRUE(file.Commit());
  EXPECT_EQ("page", dir_.Read("fresh/a.html"));
  EXPECT_EQ("other spelling", dir_.Read("fresh/A.HTML"));
  NewFile again;
  EXPECT_FALSE(again.Create("fresh/a.html", NewFile::Naming::kExact));
}

TEST_F(FilesTest, FailedWritesAreReported) {
  dir_.MakeFolder("folder.txt");
  NewFile onto_folder;
  EXPECT_FALSE(onto_folder.Create("folder.txt") && onto_folder.Commit());
  NewFile nowhere;
  EXPECT_FALSE(nowhere.Create("nodir/x.txt"));
  AppendFile append;
  EXPECT_FALSE(append.Open("nodir/x.txt"));
  if (!platform::MakeFullDeviceForTests("full.txt") ||
      !platform::MakeFullDeviceForTests("full_report.txt")) {
    GTEST_SKIP() << "no full device on this system";
  }
  NewFile full;
  ASSERT_TRUE(full.Create("full.txt"));
  full.WriteLine("data");
  EXPECT_FALSE(full.Commit());
  NewFile full_report;
  ASSERT_TRUE(full_report.Create("full_report.txt"));
  full_report.WriteLine("data");
  EXPECT_FALSE(full_report.Commit());
  ASSERT_TRUE(append.Open("full.txt"));
  append.WriteLine("x");
  EXPECT_FALSE(append.Close());
}

// A disk that fills up part way: the new file and the appended lines
// fail, and the old file stays as it was.
TEST_F(FilesTest, AFullDiskPartWayIsReported) {
  dir_.Write("old.txt", "old\r\n");
  {
    platform::FileSizeCapForTests cap(10);
    NewFile file;
    ASSERT_TRUE(file.Create("old.txt"));
    file.WriteLine("a line longer than ten bytes");
    EXPECT_FALSE(file.Commit());
    AppendFile append;
    ASSERT_TRUE(append.Open("old.txt"));
    append.WriteLine("more than the rest");
    EXPECT_FALSE(append.Close());
  }
  EXPECT_EQ("old\r\n", dir_.Read("old.txt").substr(0, 5));
  EXPECT_EQ(1u, dir_.Snapshot().size());
}

}  // namespace
}  // namespace zrk
