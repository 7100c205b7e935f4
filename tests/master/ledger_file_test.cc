/*
 * Checks the ledger of rated games at two levels. Single lines are formatted and parsed in memory
 * against one sample line, whose fixed columns are the reference that the damaged lines are
 * derived from. Whole files are then written and loaded in a working folder, where a line that
 * cannot be parsed is reported with its number and reason while the other lines still load.
 */
#include "master/ledger_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/platform.h"
#include "support/scratch_dir.h"
#include "transactions/working_folder.h"

namespace zrk {
namespace {

// The two players differ in every field, so a mix-up of White's and Black's columns shows. The
// comma and brackets in White's name show that names are cut by column and not at a separator.
LedgerGame SampleGame() {
  LedgerGame game;
  game.batch = 2;
  game.section = "C41";
  game.result = 3;
  game.forfeit = true;
  game.white = {"  1234,5", "SMITH, JOHN [77,1] note", 1500, 1484, 24, false};
  game.black = {"  2345,6", "JONES, MARY", 0, 2000, 1, true};
  return game;
}

// Batch, section, result, forfeit; White's ID, before, after, games and
// provisional flag; Black's the same; both names in 45 columns.
const std::string kSampleLine =
    "02 C41 3 Y   1234,5      1500   1484     24 N   2345,6         0   2000"
    "      1 Y SMITH, JOHN [77,1] note                       JONES, MARY";

void ExpectSamePlayer(const LedgerPlayer& a, const LedgerPlayer& b) {
  EXPECT_EQ(a.id, b.id);
  EXPECT_EQ(a.name, b.name);
  EXPECT_EQ(a.before, b.before);
  EXPECT_EQ(a.after, b.after);
  EXPECT_EQ(a.games, b.games);
  EXPECT_EQ(a.provisional, b.provisional);
}

void ExpectSameGame(const LedgerGame& a, const LedgerGame& b) {
  EXPECT_EQ(a.batch, b.batch);
  EXPECT_EQ(a.section, b.section);
  EXPECT_EQ(a.result, b.result);
  EXPECT_EQ(a.forfeit, b.forfeit);
  ExpectSamePlayer(a.white, b.white);
  ExpectSamePlayer(a.black, b.black);
}

TEST(LedgerFileTest, ALineHoldsEveryFieldInItsColumns) {
  // The period is padded to four digits, so 384 becomes 0384.
  EXPECT_EQ("ZRKR0384.txt", LedgerFileName(384));
  EXPECT_EQ(kSampleLine, FormatLedgerLine(SampleGame()));
  LedgerGame read;
  std::string reason;
  ASSERT_TRUE(ParseLedgerLine(kSampleLine, &read, &reason)) << reason;
  ExpectSameGame(SampleGame(), read);
}

// Uses the ends of the 16-bit range and an ID and a name that fill their columns, so that
// neighbouring fields would run together if one were too narrow.
TEST(LedgerFileTest, EveryValueAMasterCanHoldComesBackUnchanged) {
  LedgerGame game = SampleGame();
  game.batch = 99;
  game.section = "  ";  // a section code of blanks keeps its three columns
  game.white = {"ABCDEFGHIJK", std::string(45, 'W'), -32768, 32767, -32768,
                true};
  // A name of 44 bytes and a two-byte letter: the letter that does not fit
  // whole is left out, as the Master writer leaves it out.
  game.black = {"     9,9", std::string(44, 'B') + "\xC3\x9C", 32767, -1, 32767,
                false};
  std::string line = FormatLedgerLine(game);
  // A full line has 172 bytes, the last 45 for Black's name. The two-byte letter would need bytes
  // 45 and 46 of that field, so 44 bytes are written and no blank is added at the line's end.
  EXPECT_EQ(172u - 45u + 44u, line.size());
  LedgerGame read;
  std::string reason;
  ASSERT_TRUE(ParseLedgerLine(line, &read, &reason)) << reason;
  // The two changes expected on the way back: the two-blank section returns as three blanks, and
  // the name comes without the letter that did not fit.
  game.section = "   ";
  game.black.name = std::string(44, 'B');
  ExpectSameGame(game, read);
}

// A hand-edited line whose section code or last name runs on past its
// field: the field keeps the whole characters within its columns.
TEST(LedgerFileTest, FieldsOfAHandEditedLineKeepWholeCharacters) {
  // The first 127 columns reach up to Black's name, which begins at column 128. The two-byte
  // letter falls on columns 172 and 173, across the end of the field.
  std::string line =
      kSampleLine.substr(0, 127) + std::string(44, 'B') + "\xC3\x9C" + "X";
  // Offset 3 is column 4, so the letter takes columns 6 and 7 and covers the blank after the
  // section. The result in column 8 does not move.
  line.replace(3, 4, "C4\xC3\xA9");  // a two-byte letter across column 6
  LedgerGame read;
  std::string reason;
  ASSERT_TRUE(ParseLedgerLine(line, &read, &reason)) << reason;
  EXPECT_EQ("C4", read.section);
  EXPECT_EQ(std::string(44, 'B'), read.black.name);
  EXPECT_EQ(3, read.result);
}

TEST(LedgerFileTest, ALineThatDoesNotReadGivesItsReason) {
  // Overwrites text from a 1-based column without changing the line's length, so each case spoils
  // one field and leaves the others in place.
  auto with = [](int column, const std::string& text) {
    std::string line = kSampleLine;
    line.replace(static_cast<size_t>(column - 1), text.size(), text);
    return line;
  };
  // A batch number needs both digits, so " 2" is refused. 40000 is a well-formed number but lies
  // above 32767, the highest rating used in these tests. A line cut after column 127 lacks Black's
  // name and counts as too short, whereas a name field of blanks gives "no name".
  static const struct {
    std::string line;
    const char* reason;
  } kCases[] = {
      {"", "too short"},
      {kSampleLine.substr(0, 127), "too short"},
      {with(1, "00"), "batch number invalid"},
      {with(1, " 2"), "batch number invalid"},
      {with(8, "0"), "result code invalid"},
      {with(8, "4"), "result code invalid"},
      {with(10, "y"), "forfeit flag invalid"},
      {with(24, " 15x00"), "rating invalid"},
      {with(66, "      "), "rating invalid"},
      {with(24, " 40000"), "rating invalid"},
      {with(38, "    -A"), "games count invalid"},
      {with(45, " "), "provisional flag invalid"},
      {with(80, "?"), "provisional flag invalid"},
      {with(47, "           "), "missing id"},
      {with(82, std::string(45, ' ')), "no name"},
  };
  for (const auto& c : kCases) {
    LedgerGame game;
    std::string reason;
    EXPECT_FALSE(ParseLedgerLine(c.line, &game, &reason)) << c.line;
    EXPECT_EQ(c.reason, reason) << c.line;
  }
  // Blanks around a number are no fault, nor columns beyond the last.
  LedgerGame game;
  std::string reason;
  std::string full = with(24, "1500  ");
  // Fills Black's name up to column 172, so that the added x's start beyond the last field;
  // otherwise they would become part of the name.
  full.resize(172, ' ');
  EXPECT_TRUE(ParseLedgerLine(full + std::string(200, 'x'), &game, &reason))
      << reason;
  EXPECT_EQ(1500, game.white.before);
  EXPECT_EQ("JONES, MARY", game.black.name);
}

class LedgerFolderTest : public ::testing::Test {
 protected:
  // Has to be declared before dir_, which refers to a member of it.
  InWorkingFolder folder_;
  const testing::ScratchDir& dir_ = folder_.dir;
};

TEST_F(LedgerFolderTest, WrittenGamesLoadBackInOrderAndBadLinesAreNamed) {
  LedgerGame second = SampleGame();
  second.result = 1;
  second.forfeit = false;
  ASSERT_TRUE(WriteLedger("ZRKR0012.txt", {SampleGame(), second}));
  EXPECT_EQ(kSampleLine + "\r\n" + FormatLedgerLine(second) + "\r\n",
            dir_.Read("ZRKR0012.txt"));

  // The file is put back under a name in other letter case, and the load below still finds it by
  // its usual name.
  dir_.Remove("ZRKR0012.txt");
  dir_.WriteLines("zrkr0012.TXT",
                  {kSampleLine, "short line", "", FormatLedgerLine(second)});
  std::vector<LedgerGame> games;
  std::vector<LedgerLineFault> faults;
  ASSERT_TRUE(LoadLedger("ZRKR0012.txt", &games, &faults));
  ASSERT_EQ(2u, games.size());
  ExpectSameGame(SampleGame(), games[0]);
  ExpectSameGame(second, games[1]);
  // Line numbers start at 1 and count the bad lines too. The empty third line is a fault, not
  // skipped, and the good line after it still loads.
  ASSERT_EQ(2u, faults.size());
  EXPECT_EQ(2, faults[0].line);
  EXPECT_EQ("too short", faults[0].reason);
  EXPECT_EQ(3, faults[1].line);

  // A ledger that does not exist gives false, unlike one with bad lines, which loads and lists its
  // faults.
  EXPECT_FALSE(LoadLedger("ZRKR0013.txt", &games, &faults));
}

TEST_F(LedgerFolderTest, ALedgerThatCannotBeWrittenLeavesTheOldOneWhole) {
  dir_.WriteLines("ZRKR0012.txt", {kSampleLine});
  const std::string old = dir_.Read("ZRKR0012.txt");
  // Runs only where the platform can provide a file whose device is full.
  if (platform::MakeFullDeviceForTests("ZRKR0013.txt")) {
    EXPECT_FALSE(WriteLedger("ZRKR0013.txt", {SampleGame()}));
  }
  // A folder under the ledger's name makes the write fail on any platform the test runs on.
  dir_.MakeFolder("ZRKR0014.txt");
  EXPECT_FALSE(WriteLedger("ZRKR0014.txt", {SampleGame()}));
  EXPECT_EQ(old, dir_.Read("ZRKR0012.txt"));
  // An empty ledger records a period without rated games.
  ASSERT_TRUE(WriteLedger("ZRKR0012.txt", {}));
  EXPECT_EQ("", dir_.Read("ZRKR0012.txt"));
}

}  // namespace
}  // namespace zrk
