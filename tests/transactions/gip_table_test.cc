// Games in progress: finding the game a result completes, GIP order, the
// tidying after the batches, and the GIP file read and written.
#include "master/gip_table.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/transactions/batch_fixture.h"
#include "tests/transactions/working_folder.h"

namespace zrk {
namespace {

using testing::CrLf;

// The IDs are in stored form, eight characters with blanks in front. As strings they sort kA, kB,
// kC, kD, and the expected orders of games and members below rest on that.
const char kA[] = "  1000,1";
const char kB[] = "  2000,2";
const char kC[] = "  3000,3";
const char kD[] = "  4000,4";

GipEntry Gip(const char* first, const char* second, char colour,
             const char* section, bool completed = false, int start = 10) {
  GipEntry g;
  g.first_id = first;
  g.second_id = second;
  g.first_colour = colour;
  g.second_colour = colour == 'W' ? 'B' : 'W';
  g.section = section;
  g.start_period = static_cast<int16_t>(start);
  g.completed = completed;
  return g;
}

// A GIP file line in its columns, trailing blanks gone.
std::string GipLine(const std::string& first, const std::string& second,
                    const std::string& rest) {
  // The base is 24 columns wide, with the first ID in columns 1 to 11 and the second in 13 to 23,
  // so rest begins at column 25. In "W B AB  0011" the colours then stand in columns 25 and 27,
  // the section in 29 to 32 and the start period in 33 to 36.
  std::string line = BlankLine(24);
  PutText(first, 1, 11, line);
  PutText(second, 13, 11, line);
  return TrimRightCopy(line + rest);
}

TEST(GipTableTest, AResultFindsTheBestScoringGame) {
  static const struct {
    const char* what;
    std::vector<GipEntry> table;
    int sorted;
    GipEntry key;
    // A position counted from 1, with 0 for no game. In the first case both entries match the
    // key's colours, but only the second matches its section too, so 2 is expected. In the last
    // case the sorted entry matches by section alone and the appended one by colour alone; 1 is
    // expected because the games behind the sorted part count only when that part yields nothing.
    int found;
  } cases[] = {
      {"the section decides between equal colours",
       {Gip(kA, kB, 'W', "ABC"), Gip(kA, kB, 'W', "XYZ")},
       2,
       Gip(kA, kB, 'W', "XYZ"),
       2},
      {"colour and section beat a later colour alone",
       {Gip(kA, kB, 'W', "ABC"), Gip(kA, kB, 'W', "XYZ")},
       2,
       Gip(kA, kB, 'W', "ABC"),
       1},
      {"a two-letter section read back from the file still matches",
       {Gip(kA, kB, 'W', "AB"), Gip(kA, kB, 'W', "CD")},
       2,
       Gip(kA, kB, 'W', "AB "),
       1},
      {"equal scores: the last in table order",
       {Gip(kA, kB, 'W', "X"), Gip(kA, kB, 'W', "Y")},
       2,
       Gip(kA, kB, 'W', "Z"),
       2},
      {"reversed colours in another section: no game",
       {Gip(kA, kB, 'W', "ABC")},
       1,
       Gip(kA, kB, 'B', "XYZ"),
       0},
      {"reversed colours in the same section",
       {Gip(kA, kB, 'W', "ABC")},
       1,
       Gip(kA, kB, 'B', "ABC"),
       1},
      {"completed games are passed over",
       {Gip(kA, kB, 'W', "ABC", true), Gip(kA, kB, 'W', "XYZ")},
       2,
       Gip(kA, kB, 'W', "ABC"),
       2},
      {"only the pair's own games count",
       {Gip(kA, kC, 'W', "ABC"), Gip(kB, kC, 'W', "ABC")},
       2,
       Gip(kA, kB, 'W', "ABC"),
       0},
      {"a run of games between the same pair within a larger table",
       {Gip(kA, kB, 'W', "X"), Gip(kB, kC, 'W', "P"), Gip(kB, kC, 'W', "Q"),
        Gip(kB, kC, 'B', "R"), Gip(kC, kD, 'W', "Q")},
       5,
       Gip(kB, kC, 'B', "Z"),
       4},
      {"a game started this run when the sorted part has none",
       {Gip(kA, kB, 'W', "ABC"), Gip(kA, kB, 'W', "XYZ")},
       1,
       Gip(kA, kB, 'B', "XYZ"),
       2},
      {"the sorted part's choice stands over a better appended game",
       {Gip(kA, kB, 'B', "ABC"), Gip(kA, kB, 'W', "XYZ")},
       1,
       Gip(kA, kB, 'W', "ABC"),
       1},
  };
  for (const auto& c : cases) {
    RunState run;
    run.sorted_gip_count = static_cast<int16_t>(c.sorted);
    EXPECT_EQ(c.found, FindGipEntry(c.key, c.table, run)) << c.what;
  }
}

// The order is first ID, second ID, first colour, then section. Colour goes before section, so 'B'
// with "Z" comes ahead of 'W' with "A"; and "A" comes ahead of "A " because a string sorts before
// a longer one that begins with it.
TEST(GipTableTest, SortingPutsGamesInGipOrder) {
  GipTable gips = {Gip(kB, kC, 'W', "A"),  Gip(kA, kC, 'W', "A"),
                   Gip(kA, kB, 'W', "B"),  Gip(kA, kB, 'B', "Z"),
                   Gip(kA, kB, 'W', "A "), Gip(kA, kB, 'W', "A")};
  // The bounds are positions counted from 1, both included: the entry at position 6 has to move to
  // place 2.
  SortGipTable(gips, 1, static_cast<int>(gips.size()));
  std::vector<std::string> order;
  for (const GipEntry& g : gips) {
    order.push_back(g.first_id + "|" + g.second_id + "|" + g.first_colour +
                    "|" + g.section);
  }
  std::vector<std::string> want = {
      "  1000,1|  2000,2|B|Z",  "  1000,1|  2000,2|W|A",
      "  1000,1|  2000,2|W|A ", "  1000,1|  2000,2|W|B",
      "  1000,1|  3000,3|W|A",  "  2000,2|  3000,3|W|A"};
  EXPECT_EQ(want, order);
}

// Both tables come in with an unsorted tail. The completed games "Y", from the sorted part, and
// "Q", from the tail, must go; the other three end in ID order. The game count is 3 before and
// after, but first it covers three of five games and then the whole table.
TEST(GipTableTest, TidyingDropsCompletedGamesAndSortsNewMembersIn) {
  RunState run;
  MemberTable members;
  members.members = {Established(kB, 1500, "B"), Established(kD, 1500, "D"),
                     Established(kA, 1500, "A")};  // kA set up in the run
  run.sorted_member_count = 2;
  GipTable gips = {Gip(kB, kD, 'W', "X"), Gip(kA, kB, 'W', "Y", true),
                   Gip(kC, kD, 'B', "Z"), Gip(kA, kD, 'W', "Q", true),
                   Gip(kA, kC, 'W', "N")};
  run.sorted_gip_count = 3;
  TidyTables(run, members, gips);
  ASSERT_EQ(3u, gips.size());
  EXPECT_EQ("N", gips[0].section);
  EXPECT_EQ("X", gips[1].section);
  EXPECT_EQ("Z", gips[2].section);
  EXPECT_EQ(3, run.sorted_gip_count);
  EXPECT_EQ(3, run.sorted_member_count);
  EXPECT_EQ(kA, members.At(1).id);
  // The sort moves kA to the front, while record_number gives 3, the place it had before the sort.
  EXPECT_EQ(3, members.At(1).record_number);
  EXPECT_EQ(kD, members.At(3).id);
}

TEST(GipTableTest, TheGameKeyOrdersTheIdsAndGivesTheColours) {
  RunState run;
  run.input_period = 14;
  BatchState batch;
  batch.first_line.id = kB;
  batch.second_line.id = kA;
  batch.section_code = "AB ";
  GipEntry key;
  ASSERT_TRUE(BuildGameKey(run, batch, &key));
  EXPECT_EQ(kA, key.first_id);
  EXPECT_EQ(kB, key.second_id);
  EXPECT_EQ('B', key.first_colour);
  EXPECT_EQ('W', key.second_colour);
  EXPECT_EQ("AB ", key.section);
  EXPECT_EQ(14, key.start_period);
  batch.second_line.id = kB;
  EXPECT_FALSE(BuildGameKey(run, batch, &key));
  EXPECT_EQ("Game start has equal player IDs:   2000,2", batch.batch_error);
}

class GipFileTest : public ::testing::Test, public InWorkingFolder {
 protected:
  GipFileTest() {
    run.input_period = 12;
    run.input_gip_name = "ZRKG0012.txt";
    members.members = {Established(kA, 1500, "ANDERSON, ALICE"),
                       Established(kB, 1600, "BO, B"),
                       Established(kC, 1700, "CARTWRIGHT, CAROLINE"),
                       Established("   123A45", 1800, "LETTER, L")};
    // sorted_member_count declares the whole table sorted, so it has to be in ID order first. "
    // 123A45" is listed last but has a third leading blank and sorts in front of "  1000,1".
    std::sort(members.members.begin(), members.members.end(),
              [](const Member& a, const Member& b) { return a.id < b.id; });
    run.sorted_member_count = static_cast<int16_t>(members.Count());
  }

  RunState run;
  MemberTable members;
  GipTable gips;
};

// The games keep the order of the file, and all of them count as sorted. The section loses the
// blanks that fill its four columns, and names after the start period may be there or not.
TEST_F(GipFileTest, LoadingReadsEveryGameInProgress) {
  dir.Write("ZRKG0012.txt",
            CrLf({GipLine(kB, kA, "B W XY  0009 BO, B    ANDERSON"),
                  GipLine(kA, kC, "W B AB  0011")}));
  ASSERT_TRUE(LoadGipFile(members, gips, run)) << run.error;
  ASSERT_EQ(2u, gips.size());
  EXPECT_EQ(2, run.sorted_gip_count);
  EXPECT_EQ(kB, gips[0].first_id);
  EXPECT_EQ(kA, gips[0].second_id);
  EXPECT_EQ('B', gips[0].first_colour);
  EXPECT_EQ('W', gips[0].second_colour);
  EXPECT_EQ("XY", gips[0].section);
  EXPECT_EQ(9, gips[0].start_period);
  EXPECT_EQ("AB", gips[1].section);
  EXPECT_EQ(11, gips[1].start_period);
}

TEST_F(GipFileTest, FilesWithoutGamesLoadNone) {
  for (const char* content : {"", "\r\n", "\n"}) {
    dir.Write("ZRKG0012.txt", content);
    EXPECT_TRUE(LoadGipFile(members, gips, run));
    EXPECT_TRUE(gips.empty());
  }
  dir.Remove("ZRKG0012.txt");
  EXPECT_TRUE(LoadGipFile(members, gips, run));
  EXPECT_TRUE(gips.empty());
  EXPECT_EQ("", run.error);
}

// One bad line fails the whole load. A blank line after a game is not skipped: it fails as an
// empty ID. The ID "   123A45" is in the member table and still fails, with a message that gives
// the record's number, counted from 1, and its text.
TEST_F(GipFileTest, BadLinesStopTheLoadWithTheirMessages) {
  static const struct {
    std::vector<std::string> lines;
    const char* error;
  } cases[] = {
      {{GipLine(kA, "  9999,9", "W B AB  0011")},
       "ID:   9999,9 in ZRKG0012.txt is not on Master"},
      {{GipLine(kA, kC, "W B AB  0011"),
        GipLine("   123A45", kA, "W B AB  0011")},
       "Missing data in record #0002 of ZRKG0012.txt\r Data:    123A45     "
       "1000,1    W B AB  0011"},
      {{GipLine(kA, kC, "W B AB  0011"), ""},
       "ID:  in ZRKG0012.txt is not on Master"},
      // An ID read from 12 columns keeps the whole characters of 11.
      {{"ABCDEFGHIJ\xC3\xA9" + GipLine(kA, kC, "W B AB  0011").substr(12)},
       "ID: ABCDEFGHIJ in ZRKG0012.txt is not on Master"},
  };
  for (const auto& c : cases) {
    dir.Write("ZRKG0012.txt", CrLf(c.lines));
    run.error.clear();
    EXPECT_FALSE(LoadGipFile(members, gips, run));
    EXPECT_EQ(c.error, run.error);
  }
}

TEST_F(GipFileTest, TheSectionCodeKeepsWholeCharactersOfItsThreeBytes) {
  // Columns 29 to 32 are read, blanks at the end go, three bytes are kept.
  static const struct {
    // Some literals are split because a hex escape takes in all the hex digits that follow it, and
    // the zeros of the start period are such digits.
    const char* columns_29_to_36;
    // In "AB X0011" the four columns are "AB X": the end is not blank, and the cut to three bytes
    // leaves "AB " with its blank. In the case with \xC3\xBC after "AB" the cut would fall inside
    // a two-byte letter, so the whole letter goes. A lone \xFC counts as one character and stays.
    const char* section;
  } cases[] = {
      {"AB X0011", "AB "},
      {"ABCD0011", "ABC"},
      {"A\xC3\xBC 0011", "A\xC3\xBC"},
      {"AB\xC3\xBC"
       "0011",
       "AB"},
      {"AB\xE2\x82\xAC"
       "011",
       "AB"},
      {"AB\xFC 0011", "AB\xFC"},
  };
  for (const auto& c : cases) {
    dir.Write(
        "ZRKG0012.txt",
        CrLf({GipLine(kA, kC, std::string("W B ") + c.columns_29_to_36)}));
    ASSERT_TRUE(LoadGipFile(members, gips, run)) << run.error;
    EXPECT_EQ(c.section, gips[0].section) << c.columns_29_to_36;
  }
}

TEST_F(GipFileTest, AStrayCharacterInColumnTwelveLeavesTheIdFindable) {
  // The loader reads an ID from 12 columns and keeps 11: the blanks the cut
  // leaves at the end are not part of the ID.
  std::string line = GipLine(kA, kC, "W B AB  0011");
  line[11] = 'x';
  dir.Write("ZRKG0012.txt", CrLf({line}));
  ASSERT_TRUE(LoadGipFile(members, gips, run)) << run.error;
  EXPECT_EQ(kA, gips[0].first_id);
}

TEST_F(GipFileTest, MoreGamesThanTheTableHoldsStopTheLoad) {
  std::vector<std::string> lines(kMaxGips, GipLine(kA, kC, "W B AB  0011"));
  dir.Write("ZRKG0012.txt", CrLf(lines));
  ASSERT_TRUE(LoadGipFile(members, gips, run)) << run.error;
  EXPECT_EQ(static_cast<size_t>(kMaxGips), gips.size());
  lines.push_back(lines.back());
  dir.Write("ZRKG0012.txt", CrLf(lines));
  EXPECT_FALSE(LoadGipFile(members, gips, run));
  EXPECT_EQ("More than 5000 games in progress in ZRKG0012.txt", run.error);
}

// The file name takes the input period plus one, 12 giving ZRKG0013.txt. The section is cut or
// filled to three characters, "LONG" becoming "LON", and each name from the member table is cut to
// eight, CARTWRIGHT becoming CARTWRIG.
TEST_F(GipFileTest, TheNextGipFileCarriesTheGamesAndShortNames) {
  gips = {Gip(kA, kB, 'B', "XY ", false, 9),
          Gip(kA, kC, 'W', "LONG", false, 12)};
  WriteNewGipFile(run, members, gips);
  EXPECT_EQ("", run.error);
  EXPECT_EQ(CrLf({GipLine(kA, kB, "B W XY  0009 ANDERSON BO, B"),
                  GipLine(kA, kC, "W B LON 0012 ANDERSON CARTWRIG")}),
            dir.Read("ZRKG0013.txt"));
  DeleteNewGipFile(run);
  EXPECT_FALSE(dir.Exists("ZRKG0013.txt"));
}

TEST_F(GipFileTest, GamesOfRemovedMembersStopTheWrite) {
  static const struct {
    GipEntry game;
    // The second ID brings its comma along whether or not the first is missing too, so on its own
    // it reads ",  9999,9".
    const char* missing;
  } cases[] = {
      {Gip("  0001,1", kB, 'W', "A"), "  0001,1"},
      {Gip(kA, "  9999,9", 'W', "A"), ",  9999,9"},
      {Gip("  0001,1", "  9999,9", 'W', "A"), "  0001,1,  9999,9"},
  };
  dir.Write("ZRKG0013.txt", "old\r\n");
  for (const auto& c : cases) {
    run.error.clear();
    // A sound game stands before the bad one, and the old file must still come through unchanged:
    // the IDs of the whole table have to be checked before the file is opened for writing.
    gips = {Gip(kA, kB, 'W', "A"), c.game};
    WriteNewGipFile(run, members, gips);
    EXPECT_EQ(std::string("One or more GIP IDs (") + c.missing +
                  ") not on master\r Perhaps ZRK Mast recs were removed?",
              run.error);
    EXPECT_EQ("old\r\n", dir.Read("ZRKG0013.txt"));
  }
}

TEST_F(GipFileTest, AnUnwritableGipFileIsReported) {
  dir.MakeFolder("ZRKG0013.txt");
  gips = {Gip(kA, kB, 'W', "A")};
  WriteNewGipFile(run, members, gips);
  EXPECT_EQ("Could not create new master: ZRKG0013.txt", run.error);
}

}  // namespace
}  // namespace zrk
