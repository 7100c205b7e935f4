/*
 * Checks the whole report file, from its parts in order down to what is left after a failure.
 * PublishRatingReport prepares the games itself, starts RptRate.txt with the member list and
 * appends games in progress, new members, pairings and rating changes. Optional text pieces from
 * the Hdrs folder frame the parts. The first error goes into the run state and ends the report.
 * The tests run in a scratch folder because the files are opened by relative name; the last
 * fixture calls the part writers one by one on a full device.
 */
#include "main/reports/rating_report.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/periods.h"
#include "common/platform.h"
#include "main/reports/games_in_progress.h"
#include "main/reports/member_list.h"
#include "main/reports/new_members.h"
#include "main/reports/pairings.h"
#include "main/reports/rating_changes.h"
#include "report_fixture.h"

namespace zrk {
namespace {

using testing::CrLf;

// The totals line of report 5: the numbers end in columns 27, 34 and 69.
std::string Totals(const std::string& scored, const std::string& conceded,
                   const std::string& change) {
  // The label fills 9 columns and the gap 11, so a seven-character number ends in column 27 and
  // the next in 34. After 28 blanks the change ends in column 69. Callers must pass numbers
  // already padded to seven characters.
  return "  Totals:" + std::string(11, ' ') + scored + conceded +
         std::string(28, ' ') + change;
}

// A small pool after a final run of January 1996, with every piece in
// "Hdrs" holding one line that names it.
class PublishTest : public InScratchDir {
 protected:
  // The base SetUp has to run first, since it enters the scratch folder. Adams and Baker share the
  // rating 1600, so that their order rests on the record number. Cole is both provisional and new
  // (status 'N') and is therefore listed in part 1 and again in part 3.
  void SetUp() override {
    InScratchDir::SetUp();
    run_.input_period = PeriodOf(1996, 1);
    run_.input_gip_name = "ZRKG0013.txt";
    Member adams = MakeMember("      3,1", "ADAMS, ANN", 1600, 3);
    adams.rating_at_load = 1590;
    Member baker = MakeMember("      2,1", "BAKER, BEN", 1600, 2);
    baker.rating_at_load = 1610;
    Member cole = MakeMember("      1,1", "COLE, CARL", 1480, 1);
    cole.provisional = true;
    cole.status = 'N';
    cole.rating_at_load = 0;
    members_ = TableOf({cole, baker, adams});
  }

  void WritePieces() {
    dir_.MakeFolder("Hdrs");
    for (const char* piece :
         {"Hdr2", "Tlr2", "Hdr3", "Tlr3", "Hdr4", "Hdr5", "Tlr5", "Tlr1"}) {
      dir_.Write(std::string("Hdrs/") + piece + ".txt",
                 std::string(piece) + "\r\n");
    }
    // The first header is the one with dates: %%2 becomes the closing date and %%1 the publication
    // date.
    dir_.Write("Hdrs/Hdr1.txt", "As of %%2, published %%1\r\n");
  }

  // The members change what they need before this call. The games go in unprepared, and batch_
  // holds the appearance counts afterwards.
  void Publish() { PublishRatingReport(run_, batch_, members_, gips_, games_); }

  RunState run_;
  BatchState batch_;
  MemberTable members_;
  GipTable gips_;
  TransactionTable games_;
};

// One game in progress gives two lines in part 2, one under each player. In part 5 Baker has a win
// and a loss, and the regular totals read 2.0 to 1.0: Baker's win over Cole has its other half in
// the provisional group. Cole's old rating 0 counts as 1500, so the change is 1480 - 1500 = -20.
TEST_F(PublishTest, AllPartsInOrderWithEveryPiece) {
  WritePieces();
  gips_ = {MakeGip("      2,1", "      3,1", 13)};
  games_ = {MakeGame(Player(members_.At(3)), Player(members_.At(2)), 1),
            MakeGame(Player(members_.At(1), true), Player(members_.At(2)), 3)};
  Publish();
  EXPECT_EQ("", run_.error);
  EXPECT_EQ(
      CrLf({
          "As of January 31, 1996, published February 1, 1996",
          LineWith({{3, "BAKER, BEN"}, {30, "      2,1"}, {44, "1600"}}),
          LineWith({{3, "ADAMS, ANN"}, {30, "      3,1"}, {44, "1600"}}),
          LineWith(
              {{3, "COLE, CARL"}, {30, "      1,1"}, {44, "1480"}, {62, "*"}}),
          "",
          "  Total members                    Average rating",
          "    Regular:        2                      1600",
          "    Provisional:    1                      1480",
          "Tlr1",
          "Hdr2",
          LineWith({{3, "ADAMS, ANN"},
                    {24, "v"},
                    {27, "BAKER, BEN"},
                    {48, "(1)"},
                    {57, "*"}}),
          LineWith({{3, "BAKER, BEN"},
                    {24, "v"},
                    {27, "ADAMS, ANN"},
                    {48, "(1)"},
                    {57, "*"}}),
          "Tlr2",
          "Hdr3",
          LineWith({{3, "COLE, CARL"}, {30, "      1,1"}, {44, "1480"}}),
          "Tlr3",
          "Hdr4",
          LineWith({{8, "ADAMS, ANN"},
                    {30, "1.0"},
                    {36, "v"},
                    {40, "BAKER, BEN"},
                    {61, "0.0"}}),
          LineWith({{8, "BAKER, BEN"},
                    {30, "1.0"},
                    {36, "v"},
                    {40, "COLE, CARL"},
                    {61, "0.0"}}),
          "Hdr5",
          LineWith({{3, "ADAMS, ANN"},
                    {24, " 1.0"},
                    {31, " 0.0"},
                    {38, " 1.0"},
                    {48, "1590"},
                    {58, "1600"},
                    {68, "10"}}),
          LineWith({{3, "BAKER, BEN"},
                    {24, " 1.0"},
                    {31, " 1.0"},
                    {38, " 0.0"},
                    {48, "1610"},
                    {58, "1600"},
                    {67, "-10"}}),
          "",
          Totals("    2.0", "    1.0", "      0"),
          "  Averages:                                    1600      1600",
          "",
          "Provisional:",
          "",
          LineWith({{3, "COLE, CARL"},
                    {24, " 0.0"},
                    {31, " 1.0"},
                    {38, "-1.0"},
                    {48, "1500"},
                    {58, "1480"},
                    {67, "-20"}}),
          "",
          Totals("    0.0", "    1.0", "    -20"),
          "  Averages:                                    1500      1480",
          "Tlr5",
      }),
      dir_.Read("RptRate.txt"));
  // Two games have four seats: Adams once and Baker twice as regular, Cole once as provisional.
  EXPECT_EQ(3, batch_.regular_appearances);
  EXPECT_EQ(1, batch_.provisional_appearances);
}

// With no regular players, Hdr5 has to come from the provisional group, and the "Provisional:"
// heading that otherwise parts the groups is left out.
TEST_F(PublishTest, OnlyProvisionalPlayersGetHdr5AndTlr5Once) {
  WritePieces();
  games_ = {
      MakeGame(Player(members_.At(1), true), Player(members_.At(2), true), 2)};
  Publish();
  EXPECT_EQ("", run_.error);
  std::vector<std::string> lines = dir_.ReadLines("RptRate.txt");
  auto hdr5 = std::find(lines.begin(), lines.end(), "Hdr5");
  ASSERT_NE(lines.end(), hdr5);
  // Baker's change of -10 ranks above Cole's -20.
  EXPECT_EQ("BAKER, BEN", hdr5[1].substr(2, 10));
  EXPECT_EQ("COLE, CARL", hdr5[2].substr(2, 10));
  EXPECT_EQ(lines.end(), std::find(lines.begin(), lines.end(), "Provisional:"));
  EXPECT_EQ(1, std::count(lines.begin(), lines.end(), "Tlr5"));
  EXPECT_EQ("Tlr5", lines.back());
}

// Part 1 takes nine lines: the header, three members, four lines of summary with its blank, and
// Tlr1. Part 3 adds its header, Cole and the empty trailer, which makes 12. Parts without entries
// leave out their headers and trailers too.
TEST_F(PublishTest, NoGamesWritesPartsOneAndThreeOnly) {
  WritePieces();
  dir_.Write("Hdrs/Tlr3.txt", "");  // an empty piece adds one empty line
  Publish();
  EXPECT_EQ("", run_.error);
  std::vector<std::string> lines = dir_.ReadLines("RptRate.txt");
  ASSERT_EQ(12u, lines.size());
  EXPECT_EQ("Tlr1", lines[8]);
  EXPECT_EQ("Hdr3", lines[9]);
  EXPECT_EQ("COLE, CARL", lines[10].substr(2, 10));
  EXPECT_EQ("", lines[11]);
}

TEST_F(PublishTest, WithoutPiecesTheReportHoldsOnlyTheLists) {
  Publish();
  EXPECT_EQ("", run_.error);
  std::vector<std::string> lines = dir_.ReadLines("RptRate.txt");
  ASSERT_EQ(8u, lines.size());  // three members, the summary, Cole again
  EXPECT_EQ("    Provisional:    1                      1480", lines[6]);
}

// Baker normally leads Adams at 1600 with record number 2 against 3. With 9 the order turns, which
// shows that neither the ID nor the name breaks the tie.
TEST_F(PublishTest, EqualRatingsFollowRecordNumbers) {
  members_.At(2).record_number = 9;  // Baker now after Adams
  Publish();
  std::vector<std::string> lines = dir_.ReadLines("RptRate.txt");
  EXPECT_EQ("ADAMS, ANN", lines[0].substr(2, 10));
  EXPECT_EQ("BAKER, BEN", lines[1].substr(2, 10));
}

// A folder with the report's name makes opening the file fail, even for a user with full rights.
// The game in progress gives part 2 something to write if it were reached.
TEST_F(PublishTest, AReportThatCannotBeWrittenStopsBeforeAnyPart) {
  WritePieces();
  dir_.MakeFolder("RptRate.txt");
  gips_ = {MakeGip("      2,1", "      3,1", 13)};
  Publish();
  EXPECT_EQ("Could not write RptRate.txt", run_.error);
  // Nothing was written: the folder is still there and no other file
  // than the pieces exists.
  EXPECT_TRUE(dir_.Exists("RptRate.txt"));
  for (const auto& entry : dir_.Snapshot()) {
    // Searching backwards from position 0 can match at the start alone, so this is a prefix test.
    EXPECT_EQ(0u, entry.first.rfind("Hdrs/", 0)) << entry.first;
  }
}

// Part 2 stops at the unknown ID 8,8. Part 3 would have added a line for Cole and parts 4 and 5
// lines for the game, so seven lines also show that nothing followed the failure.
TEST_F(PublishTest, AFailedPartKeepsWhatWasWrittenBefore) {
  gips_ = {MakeGip("      2,1", "      8,8", 13)};
  games_ = {MakeGame(Player(members_.At(3)), Player(members_.At(2)), 1)};
  Publish();
  EXPECT_EQ("ID:       8,8 in ZRKG0013.txt is not on Master", run_.error);
  EXPECT_EQ(7u, dir_.ReadLines("RptRate.txt").size());  // part 1 only
}

// The disk fills up while part 2 is being appended: the report keeps part 1
// as it was, with no half-written part after it.
TEST_F(PublishTest, APartCutShortByAFullDiskIsTakenOutAgain) {
  WritePieces();
  gips_ = {MakeGip("      2,1", "      3,1", 13)};
  WriteMemberList(run_, members_);
  ASSERT_EQ("", run_.error);
  const std::string part1 = dir_.Read("RptRate.txt");

  {
    // Ten bytes beyond part 1 hold "Hdr2" with its line end, six bytes, but not the game line
    // after it, so the write breaks off inside the part. The braces end the cap before the checks.
    platform::FileSizeCapForTests cap(static_cast<int64_t>(part1.size() + 10));
    WriteGamesInProgress(run_, members_, gips_);
  }

  EXPECT_EQ("Could not append part 2 RptRate.txt", run_.error);
  EXPECT_EQ(part1, dir_.Read("RptRate.txt"));
}

}  // namespace
}  // namespace zrk

namespace zrk {
namespace {

// Every part reports a report file that fills up as its own failure.
class FullDiskTest : public InScratchDir {};

// The writers are called directly, because a full report would stop at the first failure. The data
// gives each of them something to write; the game has one regular and one provisional player for
// the two groups of report 5.
TEST_F(FullDiskTest, EachPartNamesItsFailure) {
  if (!platform::MakeFullDeviceForTests("RptRate.txt")) {
    GTEST_SKIP() << "no full device on this system";
  }
  RunState run;
  run.input_period = 13;
  BatchState batch;
  MemberTable members =
      TableOf({MakeMember("      1,1", "ADAMS, ANN", 1500, 1),
               MakeMember("      2,1", "BAKER, BEN", 1500, 2)});
  members.At(2).status = 'N';  // so that part 3 has a line to write
  TransactionTable games = {
      MakeGame(Player(members.At(1)), Player(members.At(2), true), 1)};
  // PublishRatingReport does this itself; writers called one by one need the games sorted and the
  // appearances counted beforehand.
  PrepareRatedGames(batch, games);
  const GipTable gips = {MakeGip("      1,1", "      2,1", 13)};

  static const struct {
    // The writers take different arguments, so lambdas without captures bring them to one
    // signature that fits a plain function pointer.
    void (*write)(RunState&, BatchState&, MemberTable&, const GipTable&,
                  TransactionTable&);
    const char* error;
  } cases[] = {
      {[](RunState& r, BatchState&, MemberTable& m, const GipTable&,
          TransactionTable&) { WriteMemberList(r, m); },
       "Could not write RptRate.txt"},
      {[](RunState& r, BatchState&, MemberTable& m, const GipTable& g,
          TransactionTable&) { WriteGamesInProgress(r, m, g); },
       "Could not append part 2 RptRate.txt"},
      {[](RunState& r, BatchState&, MemberTable& m, const GipTable&,
          TransactionTable&) { WriteNewMembers(r, m); },
       "Could not write part 3 to RptRate.txt"},
      {[](RunState& r, BatchState&, MemberTable&, const GipTable&,
          TransactionTable& t) { WritePairings(r, t); },
       "Could not append part 4 RptRate.txt"},
      {[](RunState& r, BatchState& b, MemberTable& m, const GipTable&,
          TransactionTable& t) {
         WriteRatingChanges(r, b, m, t, PlayerGroup::kRegular);
       },
       "Could not append Report 5 RptRate.txt"},
      {[](RunState& r, BatchState& b, MemberTable& m, const GipTable&,
          TransactionTable& t) {
         WriteRatingChanges(r, b, m, t, PlayerGroup::kProvisional);
       },
       "Could not append Report 5 RptRate.txt"},
  };
  for (const auto& c : cases) {
    // Without this the last two cases, which expect the same message, could pass on the error left
    // by the case before.
    run.error.clear();
    c.write(run, batch, members, gips, games);
    EXPECT_EQ(c.error, run.error);
  }
}

}  // namespace
}  // namespace zrk
