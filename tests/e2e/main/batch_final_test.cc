// Final runs: the next period's Master and GIP file as the batches leave
// them, and games in progress carried from month to month.
#include <gtest/gtest.h>

#include "support/program_runner.h"
#include "support/scratch_dir.h"
#include "tests/e2e/main/batch_scenario.h"

namespace zrk {
namespace {

using testing::CrLf;
using testing::RunProgramIn;
using testing::ScratchDir;

// Runs ZRKMain as a final run in a scratch folder and compares the next Master and GIP file with
// lines built from the shared period 12 members. The tests copy the member constants, change just
// the fields the batches should move and render them again, so the untouched fields are checked as
// carried over. Games in progress take three paths: carried on, completed so that no GIP file
// remains, and started in one batch and ended in the next. Control file, Master and batches must
// be in place before the program starts.
TEST(BatchFinalTest, TheNextMasterAndGipFileCarryTheMonthsWork) {
  ScratchDir dir;
  dir.Write("ZRKCtrl.txt", ControlFile('T', 1));
  dir.WriteLines("ZRKM0012.txt", MasterOf({kSmith, kJones, kBrown, kGreen}));
  dir.WriteLines(
      "ZRKG0012.txt",
      {GipLine(kSmith.id, kBrown.id, "W B AB  0010 SMITH, J BROWN, P"),
       GipLine(kJones.id, kGreen.id, "B W CC  0011 JONES, M GREEN, A")});
  // P1 is the White side and carries the result; P2 carries the section. The CC pair matches the
  // GIP line although that line names Jones first, with Black, so 0-1 scores for Jones.
  const std::vector<std::string> batch = {
      // Completes the game of the GIP file; Green had White.
      Tx("P1:", "  4500,2", "0-1"), Tx("P2:", "  2001,1", "CC"),
      // A new member whose first game is reported with its result.
      Tx("N1:", "  7000,7", "1-0", "1800", "BLACK, BOB"),
      Tx("P2:", "  3100,7", "DD"),
      // A game that begins this month.
      Tx("P1:", "  2001,1"), Tx("P2:", "  3100,7", "EE")};
  dir.WriteLines("DEC01.txt", batch);

  // The answer overtypes the offered 01 T 0012 from its first column, so three blanks and F change
  // just the run type. The second line end answers the closing prompt.
  auto result = RunProgramIn("ZRKMain", dir.path(), "   F\n\n");
  ASSERT_FALSE(result.timed_out);
  EXPECT_EQ(0, result.status);
  EXPECT_EQ(" >    01 F 0012\n" + std::string(kDone),
            Tail(result.out, " >    "));

  MasterRecord jones = kJones, brown = kBrown, green = kGreen;
  jones.rating = 1722;
  jones.games = 41;
  jones.last = 12;
  brown.rating = 1378;  // peak letter j stays
  brown.games = 13;
  brown.last = 12;
  // Green is provisional: the sum grows by the opponent's old rating, 5800 + 1720 = 7520, and the
  // loss takes the net to -1. The rating is then 7520 / 5 - 400 / 5 = 1504 - 80 = 1424.
  green.rating = 1424;
  green.games = 5;
  green.last = 12;
  green.sum = 7520;
  green.net = -1;
  MasterRecord black{"  7000,7", 1802, 'n', 1, 'N', true, 12, 12, "BLACK, BOB"};
  EXPECT_EQ(CrLf(MasterOf({kSmith, jones, brown, green, black})),
            dir.Read("ZRKM0013.txt"));
  EXPECT_EQ(
      CrLf({GipLine(kSmith.id, kBrown.id, "W B AB  0010 SMITH, J BROWN, P"),
            GipLine(kJones.id, kBrown.id, "W B EE  0012 JONES, M BROWN, P")}),
      dir.Read("ZRKG0013.txt"));
  EXPECT_EQ(CrLf(batch), dir.Read("DEC01.txt"));
  EXPECT_TRUE(dir.Exists("RptRate.txt"));
  EXPECT_FALSE(dir.Exists("RptDEC01.txt"));
}

TEST(BatchFinalTest, CompletingEveryGameLeavesNoGipFile) {
  ScratchDir dir;
  dir.Write("ZRKCtrl.txt", ControlFile('F', 1));
  dir.WriteLines("ZRKM0012.txt", MasterOf({kSmith, kJones}));
  const std::string game =
      GipLine(kSmith.id, kJones.id, "W B AB  0011 SMITH, J JONES, M");
  dir.WriteLines("ZRKG0012.txt", {game});
  // Left by an earlier final run of the same period.
  dir.WriteLines("ZRKG0013.txt", {game});
  dir.WriteLines("DEC01.txt",
                 {Tx("P1:", "  1234,5", "1-0"), Tx("P2:", "  2001,1", "AB")});

  auto result = RunProgramIn("ZRKMain", dir.path(), "\n\n");
  ASSERT_FALSE(result.timed_out);
  EXPECT_EQ(0, result.status);
  EXPECT_EQ(" >    01 F 0012\n" + std::string(kDone),
            Tail(result.out, " >    "));
  EXPECT_FALSE(dir.Exists("ZRKG0013.txt"));
  MasterRecord smith = kSmith, jones = kJones;
  // The win moves 25 points from Jones to Smith. Smith's last period is 12 already, so it needs no
  // change.
  smith.rating = 1525;
  smith.games = 24;
  jones.rating = 1695;
  jones.games = 41;
  jones.last = 12;
  EXPECT_EQ(CrLf(MasterOf({smith, jones})), dir.Read("ZRKM0013.txt"));
}

TEST(BatchFinalTest, AGameStartedInBatchOneIsCompletedInBatchTwo) {
  ScratchDir dir;
  dir.Write("ZRKCtrl.txt", ControlFile('T', 2));
  dir.WriteLines("ZRKM0012.txt", MasterOf({kSmith, kJones}));
  dir.WriteLines("DEC01.txt",
                 {Tx("P1:", "  1234,5"), Tx("P2:", "  2001,1", "AB")});
  dir.WriteLines("DEC02.txt",
                 {Tx("P1:", "  1234,5", "1/2"), Tx("P2:", "  2001,1", "AB")});

  // The transaction run proofs the result of batch 2.
  auto proof = RunProgramIn("ZRKMain", dir.path(), "\n\n");
  ASSERT_FALSE(proof.timed_out);
  EXPECT_EQ(0, proof.status);
  EXPECT_EQ(
      CrLf({"", "Confirm Result/Rating", "",
            "JOHN SMITH                    \t  1234,5",
            "MARY JONES                    \t  2001,1", "",
            "Sctn:\tAB \tRslt: 1/2", "", "W/B:\tSMITH,JOHN  \t\tJONES,MARY  ",
            "Old:\t1500        \t\t1720        ",
            "New:\t1509        \t\t1711        ",
            "Games:\t  24        \t\t\t  41        ",
            "Prov:\t   N        \t\t\t   N"}),
      dir.Read("RptDEC02.txt"));
  // Batch 1 is worked through again to open the game, yet the proof covers just the batch named in
  // the control file.
  EXPECT_FALSE(dir.Exists("RptDEC01.txt"));

  // The final run publishes it; no game is left in progress.
  auto final_run = RunProgramIn("ZRKMain", dir.path(), "   F\n\n");
  ASSERT_FALSE(final_run.timed_out);
  EXPECT_EQ(0, final_run.status);
  EXPECT_EQ(" >    02 F 0012\n" + std::string(kDone),
            Tail(final_run.out, " >    "));
  MasterRecord smith = kSmith, jones = kJones;
  // These are the figures of the proof: the game counts once, although two runs have processed it.
  smith.rating = 1509;
  smith.games = 24;
  jones.rating = 1711;
  jones.games = 41;
  jones.last = 12;
  EXPECT_EQ(CrLf(MasterOf({smith, jones})), dir.Read("ZRKM0013.txt"));
  EXPECT_FALSE(dir.Exists("ZRKG0013.txt"));
}

}  // namespace
}  // namespace zrk
