/*
 * Checks which Master files of a folder are picked up, one for each period, and how a history
 * filled from member tables answers questions by ID and period. The first test works on files in a
 * scratch folder, the second on tables in memory.
 */
#include "web/member_history.h"

#include <gtest/gtest.h>

#include "support/scratch_dir.h"
#include "web_fixture.h"

namespace zrk {
namespace {

using testing::MakeMember;
using testing::TableOf;

TEST(FindMasterFilesTest, OneFilePerPeriodOldestFirstAnyLetterCase) {
  testing::ScratchDir dir;
  // Only periods 3, 10 and 12 remain of these names: period 0, a two-digit number, a further
  // extension and other prefixes are passed over.
  for (const char* name :
       {"ZRKM0012.txt", "zrkm0012.TXT", "zrkm0003.txt", "ZRKM0010.TXT",
        "ZRKM0000.txt", "ZRKM12.txt", "ZRKM0011.txt.bak", "ZRKG0012.txt",
        "MCpy0011.txt"}) {
    dir.Write(name, "x");
  }
  dir.MakeFolder("ZRKM0013.txt");  // a folder is no Master
  std::vector<MasterOfPeriod> files = FindMasterFiles(dir.path());
  ASSERT_EQ(3u, files.size());
  EXPECT_EQ(3, files[0].period);
  EXPECT_EQ("zrkm0003.txt", files[0].name);
  EXPECT_EQ("ZRKM0010.TXT", files[1].name);
  EXPECT_EQ("ZRKM0012.txt", files[2].name);  // the exact spelling wins
}

TEST(MemberHistoryTest, ASecondLineOfTheSameIdInOnePeriodIsLeftOut) {
  MemberTable table = TableOf(
      {MakeMember("  1,1", "A", 1500, 1), MakeMember("  1,1", "B", 1700, 2)});
  MemberHistory history;
  history.AddPeriod(5, table);
  ASSERT_EQ(1u, history.PointsOf(history.IndexOf("  1,1")).size());
  EXPECT_EQ(1500, history.PointsOf(0)[0].rating);
  // Period 4 was not added, so the point is null; an unknown ID gives -1. Callers must test for
  // both.
  EXPECT_EQ(nullptr, history.PointAt(0, 4));
  EXPECT_EQ(-1, history.IndexOf("  9,9"));
}

}  // namespace
}  // namespace zrk
