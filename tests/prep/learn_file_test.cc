#include "prep/learn_file.h"

#include <gtest/gtest.h>

#include "support/scratch_dir.h"

namespace zrk {
namespace {

using testing::CrLf;
using testing::ScratchDir;

class LearnFileTest : public ::testing::Test {
 protected:
  std::string File() const { return dir_.PathOf("ZRKLearn.txt"); }
  void WriteLearnFile(const std::vector<std::string>& lines) const {
    dir_.WriteLines("ZRKLearn.txt", lines);
  }
  std::vector<std::string> Saved() const {
    return dir_.ReadLines("ZRKLearn.txt");
  }

  ScratchDir dir_;
};

TEST_F(LearnFileTest, NoFileThenTwoLearnedNames) {
  LearnTable table(File());
  std::string value;
  EXPECT_FALSE(table.Lookup("SMITH JOHN", &value));
  table.Learn("SMITH JOHN", "1234,5");
  table.Learn("DOE JANE", "XXXXXXX");
  table.Save();
  EXPECT_EQ(CrLf({"1 [SMITH JOHN] [1234,5]", "1 [DOE JANE] [XXXXXXX]"}),
            dir_.Read("ZRKLearn.txt"));
}

TEST_F(LearnFileTest, UseRaisesTheCountAndOrdersTheFile) {
  WriteLearnFile({"3 [SMITH JOHN Q] [12345678901]", "5 [DOE JANE] [2,1]"});
  LearnTable table(File());
  std::string value;
  ASSERT_TRUE(table.Lookup("SMITH JOHN Q", &value));
  EXPECT_EQ("12345678901", value);
  ASSERT_TRUE(table.Lookup("SMITH JOHN Q", &value));
  table.Learn("NEW NAME", "9,9");
  table.Save();
  // Most used first; equal counts by the order they were read or added.
  EXPECT_EQ(
      (std::vector<std::string>{"5 [SMITH JOHN Q] [12345678901]",
                                "5 [DOE JANE] [2,1]", "1 [NEW NAME] [9,9]"}),
      Saved());
}

TEST_F(LearnFileTest, AHugeCountStaysAtItsTopWhenUsed) {
  // Raising it would run past the count's range and the entry would be
  // written with a negative count or not at all.
  WriteLearnFile({"99999999999 [SMITH JOHN Q] [12345678901]"});
  LearnTable table(File());
  std::string value;
  ASSERT_TRUE(table.Lookup("SMITH JOHN Q", &value));
  table.Save();
  EXPECT_EQ(CrLf({"2147483647 [SMITH JOHN Q] [12345678901]"}),
            dir_.Read("ZRKLearn.txt"));
}

TEST_F(LearnFileTest, EntriesWhoseLinesWouldNotReadBackAreNotSaved) {
  // A key holding "[" reads back with another value, and a line of 255
  // characters grows past them when its count gains a digit: written back,
  // either would make the next run drop the whole file.
  const std::string long_key(255 - std::string("9 [] [1,1]").size(), 'K');
  WriteLearnFile({"1 [[OLD] [X]", "9 [" + long_key + "] [1,1]",
                  "2 [SMITH JOHN] [1234,5]"});
  LearnTable table(File());
  std::string value;
  ASSERT_TRUE(table.Lookup(long_key, &value));
  table.Save();
  EXPECT_EQ(CrLf({"2 [SMITH JOHN] [1234,5]"}), dir_.Read("ZRKLearn.txt"));
  LearnTable again(File());
  EXPECT_TRUE(again.Lookup("SMITH JOHN", &value));
}

TEST_F(LearnFileTest, LearningAKnownKeyReplacesItsValue) {
  WriteLearnFile({"3 [SMITH JOHN Q] [12345678901]"});
  LearnTable table(File());
  table.Learn("SMITH JOHN Q", "555,5");
  table.Save();
  EXPECT_EQ(std::vector<std::string>{"4 [SMITH JOHN Q] [555,5]"}, Saved());
}

TEST_F(LearnFileTest, DuplicateKeysKeepTheOneReadFirst) {
  // Three equal keys among others: the table stays searchable after the
  // later ones are dropped, and every other key is still found.
  WriteLearnFile({"2 [AB] [first]", "1 [AC] [c]", "7 [AB] [second]",
                  "1 [AA] [a]", "1 [AB] [third]"});
  LearnTable table(File());
  std::string value;
  for (const char* key : {"AA", "AB", "AC"}) {
    EXPECT_TRUE(table.Lookup(key, &value)) << key;
  }
  ASSERT_TRUE(table.Lookup("AB", &value));
  EXPECT_EQ("first", value);
  table.Save();
  EXPECT_EQ(
      (std::vector<std::string>{"4 [AB] [first]", "2 [AC] [c]", "2 [AA] [a]"}),
      Saved());
}

TEST_F(LearnFileTest, OneBadLineDropsTheWholeFile) {
  static const char* const kBad[] = {
      "0 [SMITH JOHN Q] [12345678901]",  // count not above 0
      "x [SMITH JOHN Q] [12345678901]",
      "3 [SMITH JOHN Q] 12345678901",  // no second pair
      "3 ] SMITH [ [1]",               // "]" before "["
      "3 [ ] [1]",                     // empty key
      "",                              // an empty file reads one line
  };
  for (const char* bad : kBad) {
    WriteLearnFile({"1 [DOE JANE] [2,1]", bad});
    if (std::string(bad).empty()) dir_.Write("ZRKLearn.txt", "");
    LearnTable table(File());
    std::string value;
    EXPECT_FALSE(table.Lookup("DOE JANE", &value)) << bad;
    EXPECT_FALSE(table.has_entries()) << bad;
    // Learning makes an empty table; saving writes only what was learned.
    table.Learn("NEW", "1");
    table.Save();
    EXPECT_EQ(std::vector<std::string>{"1 [NEW] [1]"}, Saved()) << bad;
  }
}

TEST_F(LearnFileTest, PairsThatWouldNotReadBackAreNotLearned) {
  LearnTable table(File());
  table.Learn("", "1234,5");
  table.Learn("SMITH", "");
  table.Learn("SMITH", "12[3]");
  table.Learn("JONES ", "1");  // a key cut after a blank
  table.Learn("DOE", "1,1");
  table.Save();
  EXPECT_EQ(std::vector<std::string>{"1 [DOE] [1,1]"}, Saved());
}

TEST_F(LearnFileTest, OnlyTheHundredFirstKeysOfAFullFileAreKept) {
  // 160 lines: lines 150 to 160 pass through the last of 150 places, so
  // line 160 stays; of those 150 only the first 100 keys survive.
  std::vector<std::string> lines;
  for (int n = 1; n <= 160; ++n) {
    char key[8];
    std::snprintf(key, sizeof key, "K%03d", n);
    lines.push_back("1 [" + std::string(key) + "] [" + std::to_string(n) + "]");
  }
  WriteLearnFile(lines);
  LearnTable table(File());
  std::string value;
  EXPECT_TRUE(table.Lookup("K100", &value));
  EXPECT_FALSE(table.Lookup("K101", &value));
  EXPECT_FALSE(table.Lookup("K160", &value));
  EXPECT_EQ(100, table.entry_count());
  // Fifty new entries fit; the fifty-first takes the last place.
  for (int n = 1; n <= 51; ++n) table.Learn("N" + std::to_string(n), "1");
  EXPECT_EQ(150, table.entry_count());
  EXPECT_FALSE(table.Lookup("N50", &value));
  EXPECT_TRUE(table.Lookup("N51", &value));
}

}  // namespace
}  // namespace zrk
