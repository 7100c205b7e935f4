// End-to-end final runs of ZRKMain that publish the rating report: a small
// pool of December 1995 with games completed, started and in progress, new
// and returning members, and the header and trailer pieces in "Hdrs".
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/text_fields.h"
#include "support/program_runner.h"
#include "support/scratch_dir.h"

namespace zrk {
namespace {

using testing::CrLf;
using testing::RunProgramIn;
using testing::ScratchDir;

// Runs ZRKMain as a final run, with this answer setting F over the offered T, and compares
// RptRate.txt with the expected lines. WritePool lays down the control file and Master,
// WriteGamesAndResults adds open games and a batch, and WritePieces the header and trailer texts;
// some tests leave out a step to see how the report shrinks. The full batch feeds five parts:
// member list, games in progress, members set up, results and rating changes. The remaining tests
// block the report file or mark a forfeit.
constexpr char kFinalRun[] = "   F\n\n";

std::string MasterLine(const std::string& id, int rating, char peak, int games,
                       int last, const std::string& name) {
  // Members built here are active, not provisional and started in period 1; the other fields vary.
  // The indexes count from 0, so line[26] is column 27.
  std::string line = BlankLine(40);
  PutText(id, 1, 11, line);
  PutZeroNum(rating, 13, 4, line);
  line[17] = peak;
  PutZeroNum(games, 20, 4, line);
  line[24] = '-';
  line[26] = 'Y';
  line[28] = 'N';
  PutZeroNum(1, 31, 4, line);
  PutZeroNum(last, 36, 4, line);
  return line + name;
}

// A batch line: code and number, ID, result or section, rating, name.
std::string BatchLine(const std::string& code, const std::string& id,
                      const std::string& result, const std::string& rating,
                      const std::string& name) {
  // The name follows 25 fixed columns and so starts at column 26. Column 20, between result and
  // rating, stays blank here; the forfeit test fills it.
  std::string line = BlankLine(25);
  PutText(code + ":", 1, 3, line);
  PutText(id, 5, 11, line);
  PutText(result, 17, 3, line);
  PutText(rating, 21, 4, line);
  return line + name;
}

// A game in progress, the first ID with White.
std::string GipLine(const std::string& first, const std::string& second,
                    const std::string& section, int start) {
  // The line ends with the start period in columns 33 to 36; no player names follow.
  std::string line = BlankLine(36);
  PutText(first, 1, 11, line);
  PutText(second, 13, 11, line);
  line[24] = 'W';
  line[26] = 'B';
  PutText(section, 29, 3, line);
  PutZeroNum(start, 33, 4, line);
  return line;
}

// A 77-character report line holding each text at its 1-based column.
std::string ReportLine(const std::vector<std::pair<int, std::string>>& fields) {
  // A text replaces as many blanks as it is long, so the line keeps its 77 characters while the
  // text fits. For example, 1812 at column 44 fills indexes 43 to 46.
  std::string line(77, ' ');
  for (const auto& [column, text] : fields) {
    line.replace(static_cast<size_t>(column - 1), text.size(), text);
  }
  return line;
}

void WritePool(const ScratchDir& dir) {
  dir.WriteLines("ZRKCtrl.txt",
                 {"", "* Run type", "", "T", "", "* Input period", "", "0012",
                  "", "* Next batch", "", "01", "", "ACTIVITY THIS MONTH", ""});
  // The bracketed end of the fourth name is not printed in the report, which shows DAVIS, DAN
  // alone.
  dir.WriteLines("ZRKM0012.txt",
                 {MasterLine("  1111,1", 1800, 'm', 30, 11, "ADAMS, ANN"),
                  MasterLine("  2222,2", 1700, 'm', 25, 11, "BAKER, BEN"),
                  MasterLine("  3333,3", 1600, 'l', 20, 11, "COLE, CARL"),
                  MasterLine("  4444,4", 1500, 'k', 10, 8, "DAVIS, DAN [D-9]"),
                  MasterLine("  5555,5", 1450, 'j', 5, 9, "EVANS, EVE")});
}

void WriteGamesAndResults(const ScratchDir& dir) {
  // The batch completes C41, leaves C42 open and begins C44, so the report meets a game in each of
  // these states.
  dir.WriteLines("ZRKG0012.txt", {GipLine("  1111,1", "  2222,2", "C41", 10),
                                  GipLine("  3333,3", "  4444,4", "C42", 11)});
  // The IDs stand here without the two leading blanks they have in the Master; the program still
  // finds the members and prints the IDs with the blanks.
  dir.WriteLines("DEC01.txt",
                 {// The correspondence game of Adams and Baker ends 1-0.
                  BatchLine("P1", "1111,1", "1-0", "", "ADAMS, ANN"),
                  BatchLine("P2", "2222,2", "C41", "", "BAKER, BEN"), "",
                  // Cole and Davis draw over the board.
                  BatchLine("O1", "3333,3", "1/2", "", "COLE, CARL"),
                  BatchLine("O2", "4444,4", "OTB", "", "DAVIS, DAN"), "",
                  // Davis and Baker begin a game.
                  BatchLine("P1", "4444,4", "", "", "DAVIS, DAN"),
                  BatchLine("P2", "2222,2", "C44", "", "BAKER, BEN"), "",
                  BatchLine("N0", "6666,6", "", "1400", "FOSTER, FAY"),
                  BatchLine("R0", "7777,7", "", "   0", "GREEN, GUY")});
}

void WritePieces(const ScratchDir& dir) {
  dir.MakeFolder("Hdrs");
  for (const char* piece :
       {"Tlr1", "Hdr2", "Tlr2", "Hdr3", "Tlr3", "Hdr4", "Hdr5", "Tlr5"}) {
    // A piece holds its own name, so its line in the report shows where it was placed. There is no
    // Tlr4, so part 4 runs straight into Hdr5.
    dir.WriteLines(std::string("Hdrs/") + piece + ".txt", {piece});
  }
  // In the report %%2 becomes the last day of the period and %%1 the day after it. The rule of 80
  // signs comes out cut to 75.
  dir.WriteLines("Hdrs/Hdr1.txt",
                 {"Ratings as of %%2, published %%1", std::string(80, '=')});
}

const std::vector<std::string> kSummaryHead = {
    "", "  Total members                    Average rating"};

TEST(ReportFinalRunTest, PublishesEveryPartOfTheMonth) {
  ScratchDir dir;
  WritePool(dir);
  WriteGamesAndResults(dir);
  WritePieces(dir);
  auto result = RunProgramIn("ZRKMain", dir.path(), kFinalRun);
  ASSERT_FALSE(result.timed_out);
  EXPECT_EQ(0, result.status);
  EXPECT_EQ(" >    01 F 0012\n\n Done. Press Enter...",
            result.out.substr(result.out.rfind(" >    ")));

  // Adams takes 12 points from Baker, and the draw moves 4 from Cole to Davis. The regular average
  // is (1812 + 1688 + 1596 + 1504 + 1450 + 1400) / 6 = 1575; Green, entered with rating 0, is
  // listed as provisional at 1500. A game in progress appears under both players, starred when
  // begun this month. Rating changes run from +12 down to -12 and sum to 0, so the average of the
  // four players is 6600 / 4 = 1650 before and after.
  std::vector<std::string> expected = {
      "Ratings as of December 31, 1995, published January 1, 1996",
      std::string(75, '='),
      ReportLine({{3, "ADAMS, ANN"},
                  {30, "  1111,1"},
                  {44, "1812"},
                  {49, "n"},
                  {54, "*"},
                  {70, "31"}}),
      ReportLine({{3, "BAKER, BEN"},
                  {30, "  2222,2"},
                  {44, "1688"},
                  {49, "m"},
                  {54, "*"},
                  {70, "26"}}),
      ReportLine({{3, "COLE, CARL"},
                  {30, "  3333,3"},
                  {44, "1596"},
                  {49, "l"},
                  {54, "*"},
                  {70, "21"}}),
      ReportLine({{3, "DAVIS, DAN"},
                  {30, "  4444,4"},
                  {44, "1504"},
                  {49, "k"},
                  {54, "*"},
                  {70, "11"}}),
      // Idle since period 9: no longer active.
      ReportLine({{3, "EVANS, EVE"},
                  {30, "  5555,5"},
                  {44, "1450"},
                  {49, "j"},
                  {71, "5"}}),
      ReportLine({{3, "FOSTER, FAY"},
                  {30, "  6666,6"},
                  {44, "1400"},
                  {49, "j"},
                  {54, "*"},
                  {62, "*"}}),
      ReportLine(
          {{3, "GREEN, GUY"}, {30, "  7777,7"}, {44, "1500"}, {54, "*"}}),
      "",
      "  Total members                    Average rating",
      "    Regular:        6                      1575",
      "    Provisional:    1                      1500",
      "Tlr1",
      "Hdr2",
      ReportLine({{3, "BAKER, BEN"},
                  {24, "v"},
                  {27, "DAVIS, DAN"},
                  {48, "(1)"},
                  {57, "*"}}),
      ReportLine(
          {{3, "COLE, CARL"}, {24, "v"}, {27, "DAVIS, DAN"}, {48, "(1)"}}),
      ReportLine({{3, "DAVIS, DAN"},
                  {24, "v"},
                  {27, "BAKER, BEN"},
                  {48, "(1)"},
                  {57, "*"}}),
      ReportLine({{24, "v"}, {27, "COLE, CARL"}, {48, "(1)"}}),
      "Tlr2",
      "Hdr3",
      ReportLine(
          {{3, "FOSTER, FAY"}, {30, "  6666,6"}, {44, "1400"}, {49, "j"}}),
      ReportLine({{3, "GREEN, GUY"}, {30, "  7777,7"}, {51, "<- Returning!"}}),
      "Tlr3",
      "Hdr4",
      ReportLine({{8, "ADAMS, ANN"},
                  {30, "1.0"},
                  {36, "v"},
                  {40, "BAKER, BEN"},
                  {61, "0.0"}}),
      ReportLine({{8, "COLE, CARL"},
                  {30, "0.5"},
                  {36, "v"},
                  {40, "DAVIS, DAN"},
                  {61, "0.5"}}),
      "Hdr5",
      ReportLine({{3, "ADAMS, ANN"},
                  {24, " 1.0"},
                  {31, " 0.0"},
                  {38, " 1.0"},
                  {48, "1800"},
                  {58, "1812"},
                  {68, "12"}}),
      ReportLine({{3, "DAVIS, DAN"},
                  {24, " 0.5"},
                  {31, " 0.5"},
                  {38, " 0.0"},
                  {48, "1500"},
                  {58, "1504"},
                  {69, "4"}}),
      ReportLine({{3, "COLE, CARL"},
                  {24, " 0.5"},
                  {31, " 0.5"},
                  {38, " 0.0"},
                  {48, "1600"},
                  {58, "1596"},
                  {68, "-4"}}),
      ReportLine({{3, "BAKER, BEN"},
                  {24, " 0.0"},
                  {31, " 1.0"},
                  {38, "-1.0"},
                  {48, "1700"},
                  {58, "1688"},
                  {67, "-12"}}),
      "",
      "  Totals:" + std::string(11, ' ') + "    2.0    2.0" +
          std::string(28, ' ') + "      0",
      "  Averages:" + std::string(36, ' ') + "1650" + std::string(6, ' ') +
          "1650",
      "Tlr5",
  };
  std::vector<std::string> report = dir.ReadLines("RptRate.txt");
  // Going line by line names the line that differs, and the longer list runs on against "(none)"
  // when the lengths are unequal.
  for (size_t i = 0; i < std::max(expected.size(), report.size()); ++i) {
    EXPECT_EQ(i < expected.size() ? expected[i] : "(none)",
              i < report.size() ? report[i] : "(none)")
        << "line " << i + 1;
  }
  // The comparison of the whole file also covers its CR LF line ends.
  EXPECT_EQ(CrLf(expected), dir.Read("RptRate.txt"));
}

// With neither a GIP file nor a batch, parts 2, 4 and 5 vanish together with their headers and
// trailers, while part 3 keeps both pieces with no member between them.
TEST(ReportFinalRunTest, WithoutGamesOnlyPartsOneAndThreeAreWritten) {
  ScratchDir dir;
  WritePool(dir);
  WritePieces(dir);
  auto result = RunProgramIn("ZRKMain", dir.path(), kFinalRun);
  EXPECT_EQ(0, result.status);
  std::vector<std::string> report = dir.ReadLines("RptRate.txt");
  // Two lines of Hdr1, 5 members, a blank, the summary heading and 2 summary lines make 11; the
  // three pieces after them make 14.
  ASSERT_EQ(14u, report.size());
  // (1800 + 1700 + 1600 + 1500 + 1450) / 5 = 8050 / 5 = 1610. Without provisional members their
  // average prints as 0.
  EXPECT_EQ("    Regular:        5                      1610", report[9]);
  EXPECT_EQ("    Provisional:    0                         0", report[10]);
  EXPECT_EQ((std::vector<std::string>{"Tlr1", "Hdr3", "Tlr3"}),
            std::vector<std::string>(report.begin() + 11, report.end()));
}

TEST(ReportFinalRunTest, WithoutPieceFolderTheReportHoldsOnlyTheLists) {
  ScratchDir dir;
  WritePool(dir);
  WriteGamesAndResults(dir);
  auto result = RunProgramIn("ZRKMain", dir.path(), kFinalRun);
  EXPECT_EQ(0, result.status);
  // A missing Hdrs folder is no error; the pieces are just left out.
  EXPECT_EQ(std::string::npos, result.out.find("Error"));
  std::vector<std::string> report = dir.ReadLines("RptRate.txt");
  // 7 members and 4 summary lines, 4 games in progress, 2 members set up,
  // 2 pairings, 4 rating changes and 3 totals lines.
  ASSERT_EQ(26u, report.size());
  EXPECT_EQ("ADAMS, ANN", report[0].substr(2, 10));
  // Index 11 comes after 7 members and 4 summary lines, so it is the first game in progress.
  EXPECT_EQ("BAKER, BEN", report[11].substr(2, 10));
  EXPECT_EQ("  Averages:", report.back().substr(0, 11));
}

TEST(ReportFinalRunTest, AReportThatCannotBeWrittenEndsTheRunWithAnError) {
  ScratchDir dir;
  WritePool(dir);
  WriteGamesAndResults(dir);
  WritePieces(dir);
  // A folder of the report's name keeps the file from being written, whatever rights the run has.
  dir.MakeFolder("RptRate.txt");
  auto result = RunProgramIn("ZRKMain", dir.path(), kFinalRun);
  EXPECT_EQ(0, result.status);
  EXPECT_EQ(
      " >    01 F 0012\n\n Error: Could not write RptRate.txt\n Terminating "
      "run\n\n Done. Press Enter...",
      result.out.substr(result.out.rfind(" >    ")));
  // The next period's files are written before the report.
  EXPECT_TRUE(dir.Exists("ZRKM0013.txt"));
  EXPECT_TRUE(dir.Exists("ZRKG0013.txt"));
  for (const auto& entry : dir.Snapshot()) {
    // With start position 0, rfind returns 0 just for a name that begins with RptRate.txt, so a
    // leftover file with an added ending is caught as well.
    EXPECT_NE(0u, entry.first.rfind("RptRate.txt", 0)) << entry.first;
  }
}

// A forfeit marked in the batch reaches part 4 on a line of its own, after
// the played game of the same pair.
TEST(ReportFinalRunTest, AForfeitIsListedAfterThePlayedGame) {
  ScratchDir dir;
  WritePool(dir);
  std::string forfeited = BatchLine("O1", "2222,2", "0-1", "", "BAKER, BEN");
  // Index 19 is column 20, between the result and the rating. The 0-1 with Baker first scores for
  // Adams, hence the 1.0 beside Adams below.
  forfeited[19] = 'F';
  // The forfeit stands first in the batch, so its later place in the report does not come from the
  // input order.
  dir.WriteLines("DEC01.txt",
                 {forfeited, BatchLine("O2", "1111,1", "OTB", "", "ADAMS, ANN"),
                  "", BatchLine("O1", "1111,1", "1-0", "", "ADAMS, ANN"),
                  BatchLine("O2", "2222,2", "OTB", "", "BAKER, BEN")});
  dir.MakeFolder("Hdrs");
  dir.WriteLines("Hdrs/Hdr4.txt", {"Hdr4"});
  dir.WriteLines("Hdrs/Hdr5.txt", {"Hdr5"});
  auto result = RunProgramIn("ZRKMain", dir.path(), kFinalRun);
  EXPECT_EQ(0, result.status);
  std::vector<std::string> report = dir.ReadLines("RptRate.txt");
  auto hdr4 = std::find(report.begin(), report.end(), "Hdr4");
  ASSERT_LE(3, report.end() - hdr4);
  EXPECT_EQ(ReportLine({{8, "ADAMS, ANN"},
                        {30, "1.0"},
                        {36, "v"},
                        {40, "BAKER, BEN"},
                        {61, "0.0"}}),
            hdr4[1]);
  EXPECT_EQ(ReportLine({{8, "ADAMS, ANN"},
                        {30, "1.0"},
                        {36, "v"},
                        {40, "BAKER, BEN"},
                        {61, "0.0"},
                        {66, "(forfeit)"}}),
            hdr4[2]);
  // Hdr5 comes straight after, so the pair has exactly two lines in part 4.
  EXPECT_EQ("Hdr5", hdr4[3]);
}

// A report the ratings officer has made read-only is refused, also when the
// run has the rights to write over it, and keeps last month's contents.
TEST(ReportFinalRunTest, AReadOnlyReportIsRefusedAndKept) {
  ScratchDir dir;
  WritePool(dir);
  WriteGamesAndResults(dir);
  WritePieces(dir);
  dir.WriteLines("RptRate.txt", {"Last month's report"});
  // The result of chmod is asserted because a report that could still be written would make the
  // rest of the test meaningless.
  ASSERT_EQ(0, chmod(dir.PathOf("RptRate.txt").c_str(), 0444));
  auto result = RunProgramIn("ZRKMain", dir.path(), kFinalRun);
  EXPECT_EQ(0, result.status);
  EXPECT_EQ(
      " >    01 F 0012\n\n Error: Could not write RptRate.txt\n Terminating "
      "run\n\n Done. Press Enter...",
      result.out.substr(result.out.rfind(" >    ")));
  // The old text must survive whole: the refusal has to come before the file is emptied or
  // replaced.
  EXPECT_EQ(CrLf({"Last month's report"}), dir.Read("RptRate.txt"));
}

}  // namespace
}  // namespace zrk
