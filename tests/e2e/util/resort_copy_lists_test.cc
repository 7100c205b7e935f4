/*
 * Runs options 1 to 4 of ZRKUtil over one Master of five members and compares the files they
 * write. The order chosen in option 1 is not printed, so the tests read it from the list that
 * option 3 writes or from the copy that option 2 writes. A sort lasts only as long as the program
 * runs, which is why the sort and the output that shows it stand in the same Run call. ZRKList.txt
 * is shared by options 3 and 4 and is overwritten by the later one.
 */
#include <gtest/gtest.h>

#include "e2e/util/util_scenario.h"

namespace zrk::testing {
namespace {

// Five members, written out of ID order. ANN and DAN, and CAROL, share a
// rating; ANN and DAN share a games count. DAN's name has its "]" before
// its " [", and he has been idle since period 9.
const std::string kAnn =
    MasterLine("  1000,1", 1500, 10, true, 1, 12, "BROWN, ANN");
// The bracketed 77 is his ID2: option 4 prints it in a column of its own, and key 8 sorts by it.
const std::string kBob =
    MasterLine("  1000,2", 1800, 30, true, 1, 12, "ADAMS, BOB [77]");
const std::string kCarol =
    MasterLine("  1000,3", 1500, 5, true, 1, 12, "CLARK, CAROL");
const std::string kJohn =
    MasterLine("  1000,4", 1800, 20, true, 1, 12, "SMITH, JOHN [123,456]");
// Without trailers his name is cut at the " [", which leaves "DAVIS, DAN] X". The bracket is never
// closed, and option 4 shows no ID2 for him.
const std::string kDan =
    MasterLine("  1000,5", 1500, 10, true, 1, 9, "DAVIS, DAN] X [9");
const std::vector<std::string> kMaster = {kDan, kBob, kJohn, kAnn, kCarol};

// Drawn on entry and again after each accepted key, until Enter or a wrong answer ends the option.
const std::string kResortMenu =
    "\n  Choice of sort fields (to combine, work minor to major)\n\n"
    "   1 - ID         5 - Start date\n"
    "   2 - Rating     6 - Last date\n"
    "   3 - Games      7 - Name\n"
    "   4 - Active     8 - ID2\n\n"
    " (when done, press Enter)\n\n"
    " Enter 1-8 > ";

std::string NameListLine(const std::string& id, const std::string& name) {
  return LineOf({{1, id}, {13, name}});
}

// Each key sorts the order left by the one before and keeps ties as they were, so the last key is
// the major one. For 3 then 2, games rise: CAROL 5, ANN 10, DAN 10, JOHN 20, BOB 30. Rating then
// falls: JOHN and BOB with 1800, then CAROL, ANN and DAN with 1500. Giving key 2 twice changes
// nothing and does not reverse the order. Under key 8 members without an ID2 come first, and
// 123,456 stands before 77 because the keys compare as text.
TEST(UtilResortTest, SortKeysCombineMinorToMajor) {
  // The answers to option 1, then option 3 without name trailers.
  static const struct {
    const char* resort;
    std::vector<std::string> names;
  } kCases[] = {
      {"",
       {"BROWN, ANN", "ADAMS, BOB", "CLARK, CAROL", "SMITH, JOHN",
        "DAVIS, DAN] X"}},
      {"3\n2\n",
       {"SMITH, JOHN", "ADAMS, BOB", "CLARK, CAROL", "BROWN, ANN",
        "DAVIS, DAN] X"}},
      {"2\n2\n",
       {"ADAMS, BOB", "SMITH, JOHN", "BROWN, ANN", "CLARK, CAROL",
        "DAVIS, DAN] X"}},
      {"7\n",
       {"ADAMS, BOB", "BROWN, ANN", "CLARK, CAROL", "DAVIS, DAN] X",
        "SMITH, JOHN"}},
      {"8\n",
       {"BROWN, ANN", "CLARK, CAROL", "SMITH, JOHN", "ADAMS, BOB",
        "DAVIS, DAN] X"}},
      // A wrong answer leaves the sorts chosen before it in force.
      {"7\n0\n",
       {"ADAMS, BOB", "BROWN, ANN", "CLARK, CAROL", "DAVIS, DAN] X",
        "SMITH, JOHN"}},
  };
  for (const auto& c : kCases) {
    UtilScenario scenario("0013", "01", kMaster);
    std::string resort = std::string(c.resort);
    // With no keys option 1 is not entered, and the list shows the order after loading, which is
    // by ID. The last line feed leaves the sort menu, or answers the wait after a wrong key.
    std::string answers = resort.empty() ? "" : "1\n" + resort + "\n";
    ProgramResult result = scenario.Run(answers + "3\nn\n\n");
    std::vector<std::string> names;
    for (const std::string& line : scenario.dir.ReadLines("ZRKList.txt")) {
      // Drops the ID columns and keeps the name from column 13 on. A line shorter than 12
      // characters would make substr throw.
      names.push_back(line.substr(12));
    }
    EXPECT_EQ(c.names, names) << "keys " << c.resort;
    EXPECT_EQ(0, result.status);
  }
}

// The menu appears twice, once on entry and once after the accepted 7. The 12 is refused for
// having two digits, and the last Enter answers the wait.
TEST(UtilResortTest, AWrongAnswerShowsItsMessage) {
  UtilScenario scenario("0013", "01", kMaster);
  ProgramResult result = scenario.Run("1\n7\n12\n\n");
  EXPECT_EQ("\n Option 1 - Resort Master\n" + kResortMenu + kResortMenu +
                "\n invalid choice, single digit 1-8 required\n\n"
                " Press Enter to exit... " +
                kMenu + kDone,
            UtilScenario::AfterFirstMenu(result.out));
}

TEST(UtilListTest, MemberListWithAndWithoutNameTrailers) {
  UtilScenario scenario("0013", "01", kMaster);
  ProgramResult result = scenario.Run("3\ny\n\n");
  EXPECT_EQ(
      "\n Note: The last sort of the Master file determines the order of the "
      "list.\n\n Include Name trailer data? y/n > \n"
      " 5 List items written to ZRKList.txt\n\n Press Enter... " +
          kMenu + kDone,
      UtilScenario::AfterFirstMenu(result.out));
  // No sort was chosen, so the members stand in ID order and not as kMaster has them. With y the
  // names keep everything from the bracket on.
  EXPECT_EQ(CrLf({NameListLine("  1000,1", "BROWN, ANN"),
                  NameListLine("  1000,2", "ADAMS, BOB [77]"),
                  NameListLine("  1000,3", "CLARK, CAROL"),
                  NameListLine("  1000,4", "SMITH, JOHN [123,456]"),
                  NameListLine("  1000,5", "DAVIS, DAN] X [9")}),
            scenario.dir.Read("ZRKList.txt"));
}

// The ID2 starts in column 1 and stays blank for members without one. With ID-1 the name starts in
// column 29; without it the name moves up to column 17.
TEST(UtilListTest, Id2ListWithAndWithoutId1) {
  UtilScenario scenario("0013", "01", kMaster);
  scenario.Run("4\ny\n\n");
  EXPECT_EQ(
      CrLf({LineOf({{17, "  1000,1"}, {29, "BROWN, ANN"}}),
            LineOf({{1, "77"}, {17, "  1000,2"}, {29, "ADAMS, BOB"}}),
            LineOf({{17, "  1000,3"}, {29, "CLARK, CAROL"}}),
            LineOf({{1, "123,456"}, {17, "  1000,4"}, {29, "SMITH, JOHN"}}),
            LineOf({{17, "  1000,5"}, {29, "DAVIS, DAN] X"}})}),
      scenario.dir.Read("ZRKList.txt"));
  // This run overwrites ZRKList.txt, so the first list has to be checked before it.
  ProgramResult result = scenario.Run("4\nn\n\n");
  EXPECT_EQ(CrLf({LineOf({{17, "BROWN, ANN"}}),
                  LineOf({{1, "77"}, {17, "ADAMS, BOB"}}),
                  LineOf({{17, "CLARK, CAROL"}}),
                  LineOf({{1, "123,456"}, {17, "SMITH, JOHN"}}),
                  LineOf({{17, "DAVIS, DAN] X"}})}),
            scenario.dir.Read("ZRKList.txt"));
  EXPECT_NE(std::string::npos,
            result.out.find(" Include ID-1 in list? y/n > \n 5 List items "
                            "written to ZRKList.txt\n"));
}

// The file is opened before the y/n question is put, so the answers hold only the option and the
// Enter for the wait.
TEST(UtilListTest, AListThatCannotBeWrittenAsksNothing) {
  UtilScenario scenario("0013", "01", kMaster);
  scenario.dir.MakeFolder("ZRKList.txt");
  ProgramResult result = scenario.Run("3\n\n");
  EXPECT_EQ(
      "\n I/O Error attempting to write ZRKList.txt\n\n"
      " Press Enter to exit... " +
          kMenu + kDone,
      UtilScenario::AfterFirstMenu(result.out));
}

TEST(UtilMasterCopyTest, TheCopyHoldsThePresentOrderAndLeavesTheMaster) {
  UtilScenario scenario("0013", "01", kMaster);
  // Read before the run, to compare the Master byte for byte afterwards.
  std::string master = scenario.dir.Read("ZRKM0013.txt");
  // Sorted by name, copied, then sorted by the active flag: DAN's flag is
  // cleared in the copy as ZRKM0013 would have been written, but not in the
  // members the run holds, so the last sort keeps the name order.
  ProgramResult result = scenario.Run("1\n7\n\n2\n\n1\n4\n\n3\nn\n\n");
  // The same line with N for the active flag: his last date is period 9 and the run's period is
  // 13. The other four, last seen in period 12, keep their Y.
  std::string dan_idle =
      MasterLine("  1000,5", 1500, 10, false, 1, 9, "DAVIS, DAN] X [9");
  EXPECT_EQ(CrLf({kBob, kAnn, kCarol, dan_idle, kJohn}),
            scenario.dir.Read("MCpy0013.txt"));
  EXPECT_EQ(master, scenario.dir.Read("ZRKM0013.txt"));
  EXPECT_NE(
      std::string::npos,
      result.out.find(
          "\n Note: If the copy is renamed and used for input to ZRKMain, "
          "it\n can be left in any sort sequence. ZRKMain re-sorts on "
          "start-up.\n\n Master file copy (with any sorts applied) written "
          "to MCpy0013.txt\n\n Press Enter to exit... "))
      << result.out;
  std::vector<std::string> list = scenario.dir.ReadLines("ZRKList.txt");
  ASSERT_EQ(5u, list.size());
  EXPECT_EQ(NameListLine("  1000,2", "ADAMS, BOB"), list[0]);
  // Had the flag been cleared in memory too, key 4 would have parted DAN from the four active
  // members and moved him from fourth place to one end.
  EXPECT_EQ(NameListLine("  1000,5", "DAVIS, DAN] X"), list[3]);
}

// The failure does not end the run: after the bell, the message and an Enter the menu is back.
TEST(UtilMasterCopyTest, ACopyThatCannotBeWrittenShowsTheWritersMessage) {
  UtilScenario scenario("0013", "01", kMaster);
  scenario.dir.MakeFolder("MCpy0013.txt");
  ProgramResult result = scenario.Run("2\n\n");
  EXPECT_NE(std::string::npos,
            result.out.find("start-up.\n\a\n Error: Could not create new "
                            "master: MCpy0013.txt\n\n Press Enter to exit... " +
                            kMenu))
      << result.out;
}

}  // namespace
}  // namespace zrk::testing
