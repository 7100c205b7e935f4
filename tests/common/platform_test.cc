#include "common/platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "support/scratch_dir.h"

namespace zrk {
namespace {

using testing::ScratchDir;

bool WriteNew(const std::string& path, const std::string& bytes) {
  platform::WriteHandle file;
  return file.CreateNew(path) && file.Write(bytes) && file.Close();
}

// A finished file beside |target|, ready to be put in place.
std::string Finished(const std::string& target, const std::string& bytes) {
  platform::WriteHandle file;
  std::string temp;
  EXPECT_TRUE(file.CreateBeside(target, &temp));
  EXPECT_TRUE(file.Write(bytes) && file.Sync() && file.Close());
  return temp;
}

TEST(PlatformTest, APutInPlaceReplacesTheFileAndLeavesNoTemporaryName) {
  ScratchDir dir;
  const std::string target = dir.PathOf("ZRKM0013.txt");
  ASSERT_TRUE(WriteNew(target, "old\r\n"));
  EXPECT_FALSE(WriteNew(target, "again"));  // a new file must be new
  std::string temp = Finished(target, "new\r\n");
  EXPECT_NE(target, temp);
  EXPECT_TRUE(platform::PutInPlace(temp, target));
  EXPECT_TRUE(platform::SyncFolder(dir.path()));
  EXPECT_EQ((std::map<std::string, std::string>{{"ZRKM0013.txt", "new\r\n"}}),
            dir.Snapshot());
}

TEST(PlatformTest, EntriesAreListedAndKnownByKind) {
  ScratchDir dir;
  dir.MakeFolder("Hdrs");
  dir.Write("MAR01.txt", "x");
  std::vector<std::string> names = platform::FolderEntries(dir.path());
  std::sort(names.begin(), names.end());
  EXPECT_EQ((std::vector<std::string>{"Hdrs", "MAR01.txt"}), names);
  EXPECT_EQ(platform::EntryKind::kFolder,
            platform::EntryAt(dir.PathOf("Hdrs")));
  EXPECT_EQ(platform::EntryKind::kFile,
            platform::EntryAt(dir.PathOf("MAR01.txt")));
  EXPECT_EQ(platform::EntryKind::kMissing,
            platform::EntryAt(dir.PathOf("MAR02.txt")));
  EXPECT_EQ(1, platform::SizeOf(dir.PathOf("MAR01.txt")));
  std::string bytes = "left over";
  EXPECT_FALSE(platform::ReadWholeFile(dir.PathOf("Hdrs"), &bytes));
  EXPECT_EQ("", bytes);
}

// Windows moves a folder only to a free name: the layer lets it take the
// place of an empty folder, as POSIX does, and never of a full one.
TEST(PlatformTest, AFolderTakesThePlaceOfAnEmptyFolderOnly) {
  ScratchDir dir;
  std::string fresh = platform::MakeUniqueFolder(dir.PathOf(".Web."));
  ASSERT_FALSE(fresh.empty());
  EXPECT_NE(fresh, platform::MakeUniqueFolder(dir.PathOf(".Web.")));
  ASSERT_TRUE(WriteNew(fresh + "/index.html", "new"));
  dir.MakeFolder("Web");
  EXPECT_TRUE(platform::RenameEntry(fresh, dir.PathOf("Web")));
  EXPECT_EQ("new", dir.Read("Web/index.html"));

  dir.MakeFolder("Full");
  dir.Write("Full/page.html", "kept");
  EXPECT_FALSE(platform::RenameEntry(dir.PathOf("Web"), dir.PathOf("Full")));
  EXPECT_EQ("kept", dir.Read("Full/page.html"));
  platform::RemoveTree(dir.PathOf("Full"));
  EXPECT_FALSE(dir.Exists("Full"));
}

TEST(PlatformTest, OneLockPerFolderAndNothingLeftOnceItIsGiven) {
  ScratchDir dir;
  using Result = platform::FolderLockHandle::Result;
  {
    platform::FolderLockHandle first;
    ASSERT_EQ(Result::kHeld, first.Take(dir.path()));
    platform::FolderLockHandle second;
    EXPECT_EQ(Result::kRefused, second.Take(dir.path()));
    // The lock never stands in the way of the program's own renames.
    ASSERT_TRUE(WriteNew(dir.PathOf("a.txt"), "a"));
    EXPECT_TRUE(
        platform::RenameEntry(dir.PathOf("a.txt"), dir.PathOf("b.txt")));
    EXPECT_TRUE(platform::RemoveFile(dir.PathOf("b.txt")));
  }
  EXPECT_TRUE(dir.Snapshot().empty());
  platform::FolderLockHandle again;
  EXPECT_EQ(Result::kHeld, again.Take(dir.path()));
}

// Names are UTF-8 inside the programs; on Windows they go to the system as
// wide names, and a Windows-1252 byte names its character.
TEST(PlatformTest, NamesBeyondAsciiNameTheirFiles) {
  ScratchDir dir;
  const std::string name = "Partien M\xc3\xbcller.txt";
  ASSERT_TRUE(WriteNew(dir.PathOf(name), "1-0\r\n"));
  EXPECT_EQ(std::vector<std::string>{name},
            platform::FolderEntries(dir.path()));
  std::string bytes;
  EXPECT_TRUE(platform::ReadWholeFile(dir.PathOf(name), &bytes));
  EXPECT_EQ("1-0\r\n", bytes);
#ifdef _WIN32
  EXPECT_TRUE(
      platform::ReadWholeFile(dir.PathOf("Partien M\xfcller.txt"), &bytes));
#endif
}

#ifdef _WIN32
// Another program (a virus scanner, an editor) holds the file open: the
// new file is put in place as soon as it lets go, within a short while;
// when it does not, the old file stays whole and the new one is left to be
// removed.
TEST(PlatformTest, AFileHeldOpenIsReplacedOnceItIsLetGo) {
  ScratchDir dir;
  const std::string target = dir.PathOf("ZRKLearn.txt");
  ASSERT_TRUE(WriteNew(target, "old"));
  std::string temp = Finished(target, "new");
  {
    platform::WriteHandle holder;
    ASSERT_TRUE(holder.OpenForAppending(target));
    std::thread let_go([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      holder.Close();
    });
    EXPECT_TRUE(platform::PutInPlace(temp, target));
    let_go.join();
  }
  EXPECT_EQ("new", dir.Read("ZRKLearn.txt"));

  temp = Finished(target, "newer");
  platform::WriteHandle holder;
  ASSERT_TRUE(holder.OpenForAppending(target));
  EXPECT_FALSE(platform::PutInPlace(temp, target));
  holder.Close();
  EXPECT_EQ("new", dir.Read("ZRKLearn.txt"));
  EXPECT_TRUE(platform::RemoveFile(temp));
}
#endif

// A file the officer has made read-only is never replaced, at once and
// without waiting.
TEST(PlatformTest, AReadOnlyFileIsKnownAsSuch) {
  ScratchDir dir;
  const std::string target = dir.PathOf("RptRate.txt");
  ASSERT_TRUE(WriteNew(target, "kept"));
  EXPECT_FALSE(platform::IsReadOnly(target));
  std::filesystem::permissions(target, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  EXPECT_TRUE(platform::IsReadOnly(target));
#ifdef _WIN32
  std::string temp = Finished(target, "new");
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(platform::PutInPlace(temp, target));
  EXPECT_LT(std::chrono::steady_clock::now() - start,
            std::chrono::milliseconds(40));
  EXPECT_EQ("kept", dir.Read("RptRate.txt"));
  platform::RemoveFile(temp);
#endif
  std::filesystem::permissions(target, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
}

}  // namespace
}  // namespace zrk
