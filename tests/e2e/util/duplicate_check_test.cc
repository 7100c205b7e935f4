/*
 * Drives option 5 of ZRKUtil, which groups members whose IDs agree in the character positions
 * marked under a sample ID. Each test writes a Master, answers with 5, the kind of ID and a line
 * of marks, then compares the console and ZRKList.txt, where the same groups are written. The
 * cases cover the range the marks span, IDs in brackets after the name, characters of several
 * bytes, and the answers or write failures that end the option early.
 */
#include <gtest/gtest.h>

#include "common/characters.h"
#include "e2e/util/util_scenario.h"

namespace zrk::testing {
namespace {

// Member IDs that agree in their first digits: three of 1234, one of 3333,
// two of 5678.
const std::vector<std::string> kMaster = {
    MasterLine("  5678,2", 1500, 10, true, 1, 12, "FOX, FAY"),
    MasterLine("  1234,7", 1500, 10, true, 1, 12, "KING, BOB"),
    MasterLine("  3333,1", 1500, 10, true, 1, 12, "HILL, HAL"),
    MasterLine("  1234,5", 1500, 20, true, 1, 12, "JONES, ANN"),
    MasterLine("  5678,1", 1600, 5, true, 1, 12, "EAST, EVE"),
    MasterLine("  1234,8", 1500, 30, true, 1, 12, "LANE, LEN"),
};

// An ID such as "  1234,5" fills columns 1 to 8, so four blanks follow it before the name in
// column 13.
std::string ListLine(const std::string& id, const std::string& name) {
  return LineOf({{1, id}, {13, name}});
}

// The typed answer is not part of the captured output, so a line break follows "1 or 2 > "
// directly.
const std::string kMarkPrompt =
    "\n Option 5 - Check duplicate IDs\n\n"
    " Check ID-1 or ID-2? Enter 1 or 2 > \n"
    " Underwrite each character position to be checked with an X\n\n";

// The marks are columns of the eight-character ID, its two leading blanks included. XXXXXX covers
// "  1234"; a single x in column 4 compares the second digit, where 2, 3 and 6 give the same
// groups. Columns 7 and 8 hold ",1" for 3333,1 and 5678,1, while ",5", ",7", ",8" and ",2" occur
// once each and drop out.
TEST(UtilDuplicateCheckTest, MembersAgreeingInTheMarkedPositions) {
  const std::vector<std::string> kThreeAndTwo = {
      "",
      ListLine("  1234,5", "JONES, ANN"),
      ListLine("  1234,7", "KING, BOB"),
      ListLine("  1234,8", "LANE, LEN"),
      "",
      ListLine("  5678,1", "EAST, EVE"),
      ListLine("  5678,2", "FOX, FAY")};
  static const struct {
    const char* marks;
    std::vector<std::string> list;
  } kCases[] = {
      {"XXXXXX", kThreeAndTwo},
      // The positions between the first and the last mark count too.
      {"X    X", kThreeAndTwo},
      {"   x", kThreeAndTwo},
      // Only the separator and the check digit.
      {"      XX",
       {"", ListLine("  3333,1", "HILL, HAL"),
        ListLine("  5678,1", "EAST, EVE")}},
  };
  for (const auto& c : kCases) {
    UtilScenario scenario("0013", "01", kMaster);
    ProgramResult result =
        scenario.Run("5\n1\n" + std::string(c.marks) + "\n\n");
    EXPECT_EQ(CrLf(c.list), scenario.dir.Read("ZRKList.txt")) << c.marks;
    // The sample is 1234,5, the lowest ID, though it stands fourth in the Master.
    std::string console =
        kMarkPrompt + " >   1234,5  <--sample\n > \n Duplicates found:\n";
    for (const std::string& line : c.list) {
      // The console sets one blank before each member's line but leaves the empty lines that open
      // a group bare.
      if (!line.empty()) console += " " + line;
      console += "\n";
    }
    console += "\n Duplicates written to ZRKList.txt\n\n Press Enter... ";
    console += kMenu;
    console += kDone;
    EXPECT_EQ(console, UtilScenario::AfterFirstMenu(result.out)) << c.marks;
  }
}

TEST(UtilDuplicateCheckTest, NoDupsLeavesTheListFileAlone) {
  UtilScenario scenario("0013", "01", kMaster);
  scenario.dir.Write("ZRKList.txt", "an earlier list\r\n");
  // Eight marks compare the whole ID, and the six IDs of kMaster all differ, so no group is left
  // to write.
  ProgramResult result = scenario.Run("5\n1\nXXXXXXXX\n\n");
  EXPECT_NE(std::string::npos,
            result.out.find(" > \n No dups found\n\n Press Enter... " + kMenu))
      << result.out;
  EXPECT_EQ("an earlier list\r\n", scenario.dir.Read("ZRKList.txt"));
}

// The answer 12 is refused although it starts with a valid 1. The answer 2 fails at once, before
// any marks are asked for, since no name in kMaster has an ID in brackets. A line of blanks marks
// nothing.
TEST(UtilDuplicateCheckTest, AnswersThatEndTheOption) {
  static const struct {
    const char* answers;
    const char* message;
  } kCases[] = {
      {"5\n3\n", " invalid response - must be 1 or 2"},
      {"5\n12\n", " invalid response - must be 1 or 2"},
      {"5\n2\n",
       " The Master file has no ID-2s (encloded in [ ] following name)"},
      {"5\n1\n     \n", " No X'ed ranged was specified."},
  };
  for (const auto& c : kCases) {
    UtilScenario scenario("0013", "01", kMaster);
    // The extra line feed answers "Press Enter to exit...", so that the 9 added by Run reaches the
    // menu.
    ProgramResult result = scenario.Run(std::string(c.answers) + "\n");
    EXPECT_NE(std::string::npos,
              result.out.find("\n" + std::string(c.message) +
                              "\n\n Press Enter to exit... " + kMenu))
        << result.out;
    EXPECT_FALSE(scenario.dir.Exists("ZRKList.txt"));
  }
  UtilScenario scenario("0013", "01", kMaster);
  // Enter alone at the first question goes back to the menu with neither a message nor a wait.
  ProgramResult result = scenario.Run("5\n\n");
  EXPECT_EQ(
      "\n Option 5 - Check duplicate IDs\n\n Check ID-1 or ID-2? Enter 1 or "
      "2 > " +
          kMenu + kDone,
      UtilScenario::AfterFirstMenu(result.out));
}

// "[77]" and "[ 77] CLUB" have to meet as 77: the blank inside the brackets and the text after
// them do not count. ADAMS has no brackets and takes no part, and 123,456 has no partner.
TEST(UtilDuplicateCheckTest, SecondIdsAreComparedInCanonicalForm) {
  UtilScenario scenario(
      "0013", "01",
      {MasterLine("  1000,1", 1500, 10, true, 1, 12, "DOE, JANE [77]"),
       MasterLine("  1000,2", 1500, 10, true, 1, 12, "ADAMS, BOB"),
       MasterLine("  1000,3", 1500, 10, true, 1, 12, "ROE, JIM [ 77] CLUB"),
       MasterLine("  1000,4", 1500, 10, true, 1, 12, "SMITH, JO [123,456]")});
  ProgramResult result = scenario.Run("5\n2\nXXXXXXXXXXXXXXXXXXXX\n\n");
  // On the console the ID is filled up to 20 columns, here 2 characters and 18 blanks, and one
  // more blank follows. In ZRKList.txt the trailing blanks are gone.
  std::string item = "77" + std::string(18, ' ') + " ";
  EXPECT_NE(std::string::npos,
            result.out.find(" > 77  <--sample\n > \n Duplicates found:\n\n " +
                            item + "\n " + item + "\n\n Duplicates written"))
      << result.out;
  EXPECT_EQ(CrLf({"", "77", "77"}), scenario.dir.Read("ZRKList.txt"));
}

// Positions count characters as the console shows them: the first four of
// München and Münster differ in their fourth, whatever the bytes.
TEST(UtilDuplicateCheckTest, PositionsAreTheCharactersTheOfficerSees) {
  const std::string munchen = "M\xC3\xBCnchen", munster = "M\xC3\xBCnster";
  const std::string munchner = "M\xC3\xBCnchner";
  std::string cut_id;  // 20 characters, 40 bytes
  for (int k = 0; k < 20; ++k) cut_id += "\xC3\xA9";
  // The last two IDs are alike in their first 20 characters and differ only in the 21st, x or y.
  UtilScenario scenario(
      "0013", "01",
      {MasterLine("  1000,1", 1500, 10, true, 1, 12, "A, A [" + munchen + "]"),
       MasterLine("  1000,2", 1500, 10, true, 1, 12, "B, B [" + munster + "]"),
       MasterLine("  1000,3", 1500, 10, true, 1, 12, "C, C [" + munchner + "]"),
       MasterLine("  1000,4", 1500, 10, true, 1, 12, "D [" + cut_id + "x]"),
       MasterLine("  1000,5", 1500, 10, true, 1, 12, "E [" + cut_id + "y]")});
  // All four lines mark columns 1 to 4, and an é serves as a mark as well as an X does. In the
  // third line the accent takes no column, so X, X, the lone byte C3 and X make four; in the
  // fourth these are X, é with its accent, the broken pair E1 BA, and X.
  static const char* const kMarks[] = {
      "XXXX", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
      // A combining accent typed first stands on the prompt's blank; a
      // broken sequence is one character of its own.
      "\xCC\x81XX\xC3X", "X\xC3\xA9\xCC\x81\xE1\xBAX"};
  // München has 7 characters in 8 bytes, so 13 blanks fill it up to 20 columns; padding by bytes
  // would give 12.
  const std::string item = PadToColumns(munchen, 20) + " ";
  const std::string item2 = PadToColumns(munchner, 20) + " ";
  const std::string found = " > " + munchen +
                            "  <--sample\n > \n Duplicates found:\n\n " + item +
                            "\n " + item2 + "\n\n " + cut_id + " \n " + cut_id +
                            " \n\n Duplicates written";
  for (const char* marks : kMarks) {
    ProgramResult result = scenario.Run("5\n2\n" + std::string(marks) + "\n\n");
    EXPECT_NE(std::string::npos, result.out.find(found)) << marks << "\n"
                                                         << result.out;
    EXPECT_EQ(CrLf({"", munchen, munchner, "", cut_id, cut_id}),
              scenario.dir.Read("ZRKList.txt"))
        << marks;
  }
  // The items hold 20 characters of the ID, however many bytes they take.
  ProgramResult result = scenario.Run("5\n2\n" + std::string(20, 'X') + "\n\n");
  // Over 20 columns München and Münchner part at their sixth character, e against n, which leaves
  // the two cut IDs as the only group.
  EXPECT_NE(std::string::npos,
            result.out.find("\n\n " + cut_id + " \n " + cut_id + " \n"))
      << result.out;
  EXPECT_EQ(CrLf({"", cut_id, cut_id}), scenario.dir.Read("ZRKList.txt"));
}

// Two members share the whole ID 2222,1. Looking the name up by ID would print one of them twice,
// so each line has to come from its own member; they stand in Master order.
TEST(UtilDuplicateCheckTest, MembersSharingAnIdAreEachNamed) {
  UtilScenario scenario(
      "0013", "01",
      {MasterLine("  2222,1", 1500, 10, true, 1, 12, "WEST, AL"),
       MasterLine("  1111,1", 1500, 10, true, 1, 12, "NORTH, NED"),
       MasterLine("  2222,1", 1500, 10, true, 1, 12, "WEBB, AL")});
  scenario.Run("5\n1\nXXXXXXXX\n\n");
  EXPECT_EQ(CrLf({"", ListLine("  2222,1", "WEST, AL"),
                  ListLine("  2222,1", "WEBB, AL")}),
            scenario.dir.Read("ZRKList.txt"));
}

TEST(UtilDuplicateCheckTest, TheMemberOrderStaysAsItWas) {
  // Sorted by games, then by rating: the members rated 1500 stand in games
  // order, which is not their ID order.
  UtilScenario scenario("0013", "01", kMaster);
  scenario.Run("1\n3\n2\n\n3\nn\n\n");
  std::string before = scenario.dir.Read("ZRKList.txt");
  // Both runs resort with the same answers and end with option 3, which writes the member list
  // over ZRKList.txt. Only the second run checks duplicates in between, so equal lists show that
  // the check left the order alone.
  scenario.Run("1\n3\n2\n\n5\n1\nXXXXXX\n\n3\nn\n\n");
  EXPECT_EQ(before, scenario.dir.Read("ZRKList.txt"));
  // EAST stands fifth in the Master and does not have the lowest ID, so finding this member first
  // shows that the resort took effect.
  EXPECT_EQ(ListLine("  5678,1", "EAST, EVE"),
            scenario.dir.ReadLines("ZRKList.txt")[0]);
}

TEST(UtilDuplicateCheckTest, AListFileThatCannotBeWrittenShowsNoDuplicates) {
  UtilScenario scenario("0013", "01", kMaster);
  // A folder under the list's name makes the write fail for any user, also for one whom file
  // permissions would not stop.
  scenario.dir.MakeFolder("ZRKList.txt");
  ProgramResult result = scenario.Run("5\n1\nXXXXXX\n\n");
  EXPECT_NE(std::string::npos,
            result.out.find(" > \n I/O Error attempting to write "
                            "ZRKList.txt\n\n Press Enter to exit... " +
                            kMenu))
      << result.out;
  // The heading must be absent: the duplicates are shown only once their file could be written.
  EXPECT_EQ(std::string::npos, result.out.find("Duplicates found"));
}

}  // namespace
}  // namespace zrk::testing
