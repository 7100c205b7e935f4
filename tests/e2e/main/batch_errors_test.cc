// A transaction run over a batch with failing transactions: each failure is
// noted below its transaction, the batch file is replaced by the annotated
// copy, and the sound games are still rated and proofed.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/program_runner.h"
#include "support/scratch_dir.h"
#include "tests/e2e/main/batch_scenario.h"

namespace zrk {
namespace {

using testing::CrLf;
using testing::RunProgramIn;
using testing::ScratchDir;

// The fifteen lines make ten transactions: five pairs (O1 with O2, P1 with P2) and five single
// lines. A pair shares its fields out: for t[0] and t[1] the report takes the result 1-0 from the
// first line and the section AB from the second.
TEST(BatchErrorsTest, ThreeFailuresAmongTenAreNotedAndTheRestIsRated) {
  ScratchDir dir;
  dir.Write("ZRKCtrl.txt", ControlFile('T', 1));
  dir.WriteLines("ZRKM0012.txt", MasterOf({kSmith, kJones, kBrown}));
  // The input and the expected annotated copy are both built from these strings by index, so a
  // line added or moved here shifts the indexes in both lists. The numbers in the remarks are
  // those indexes. t[9] and t[10] fail because the only game started, in t[2] and t[3], is 1234,5
  // against 3100,7 and not against 2001,1.
  const std::vector<std::string> t = {
      Tx("O1:", "  1234,5", "1-0"),  // 0: rated
      Tx("O2:", "  2001,1", "AB"),
      Tx("P1:", "  1234,5"),  // 2: game start
      Tx("P2:", "  3100,7", "XY"),
      Tx("O0:", "  2001,1", "1-0"),  // 4: fails
      Tx("N0:", "  4000,1", "", "1400", "WHITE, EVE"),
      Tx("N0:", "  5000,5", "", "", "BLACK, BO"),  // 6: fails
      Tx("O1:", "  4000,1", "0-1"),                // 7: rated
      Tx("O2:", "  3100,7", "ZZ"),
      Tx("P1:", "  1234,5", "1-0"),  // 9: fails
      Tx("P2:", "  2001,1", "AB"),
      Tx("N0:", "  6000,6", "", "0", "GREY, ANN"),
      Tx("O1:", "  6000,6", "1-0"),  // 12: rated
      Tx("O2:", "  2001,1", "QQ"),
      Tx("P0:", "  3100,7"),
  };
  // The opening remark, the blank lines and the old *** note are there to be dropped: the expected
  // copy holds only transaction lines and the notes of this run, so notes do not pile up from one
  // rerun to the next.
  dir.WriteLines("DEC01.txt", {"; December, first batch",
                               "",
                               t[0],
                               t[1],
                               t[2],
                               t[3],
                               "***An old note of an earlier run",
                               t[4],
                               "",
                               t[5],
                               t[6],
                               t[7],
                               t[8],
                               t[9],
                               t[10],
                               t[11],
                               "",
                               t[12],
                               t[13],
                               t[14]});

  // Failures in the batch being run still end with status 0 and the usual closing text; only the
  // extra message tells of the notes.
  auto result = RunProgramIn("ZRKMain", dir.path(), "\n\n");
  ASSERT_FALSE(result.timed_out);
  EXPECT_EQ(0, result.status);
  EXPECT_EQ(
      " >    01 T 0012\n\n One or more errors noted in file "
      "DEC01.txt\n" +
          std::string(kDone),
      Tail(result.out, " >    "));

  // A note stands after the last line of its transaction, so the one for the pair t[9] and t[10]
  // follows t[10] and never splits the pair.
  EXPECT_EQ(CrLf({t[0], t[1], t[2], t[3], t[4],
                  "***OTB (O) reports must include two lines", t[5], t[6],
                  "***No rating for new player", t[7], t[8], t[9], t[10],
                  "***No report of game started for   1234,5 -   2001,1", t[11],
                  t[12], t[13], t[14]}),
            dir.Read("DEC01.txt"));
  // The work file must not outlive the run.
  EXPECT_FALSE(dir.Exists("ZRKWork1.txt"));

  // Games are rated in batch order, each from the ratings the one before it left. Jones falls from
  // 1720 to 1695 in the first game and enters the third with 1695 and one more game, 42 instead of
  // 41. White is rated from the 1400 given in t[5], so a new player counts from that line on.
  // Grey, entered with 0, comes out provisional at 2095, which is 1695 plus 400. The failed
  // transactions add no block.
  EXPECT_EQ(CrLf({"",
                  "Confirm Result/Rating",
                  "",
                  "JOHN SMITH                    \t  1234,5",
                  "MARY JONES                    \t  2001,1",
                  "",
                  "Sctn:\tAB \tRslt: 1-0",
                  "",
                  "W/B:\tSMITH,JOHN  \t\tJONES,MARY  ",
                  "Old:\t1500        \t\t1720        ",
                  "New:\t1525        \t\t1695        ",
                  "Games:\t  24        \t\t\t  41        ",
                  "Prov:\t   N        \t\t\t   N",
                  "",
                  "Confirm Result/Rating",
                  "",
                  "EVE WHITE                     \t  4000,1",
                  "PAUL BROWN                    \t  3100,7",
                  "",
                  "Sctn:\tZZ \tRslt: 0-1",
                  "",
                  "W/B:\tWHITE,EVE   \t\tBROWN,PAUL  ",
                  "Old:\t1400        \t\t1380        ",
                  "New:\t1383        \t\t1397        ",
                  "Games:\t   1        \t\t\t  13        ",
                  "Prov:\t   N        \t\t\t   N",
                  "",
                  "Confirm Result/Rating",
                  "",
                  "ANN GREY                      \t  6000,6",
                  "MARY JONES                    \t  2001,1",
                  "",
                  "Sctn:\tQQ \tRslt: 1-0",
                  "",
                  "W/B:\tGREY,ANN    \t\tJONES,MARY  ",
                  "Old:\t   0        \t\t1695        ",
                  "New:\t2095        \t\t1693        ",
                  "Games:\t   1        \t\t\t  42        ",
                  "Prov:\t   Y        \t\t\t   N",
                  "Net:\t  +1        \t\t\t            ",
                  "RSum:\t1695        \t\t            "}),
            dir.Read("RptDEC01.txt"));

  // A transaction run writes nothing of the next period.
  EXPECT_EQ(CrLf(MasterOf({kSmith, kJones, kBrown})), dir.Read("ZRKM0012.txt"));
  // 0013 would be the period after the 0012 of the control file.
  EXPECT_FALSE(dir.Exists("ZRKM0013.txt"));
  EXPECT_FALSE(dir.Exists("ZRKG0013.txt"));
  // The history counts the ten transactions of the batch.
  std::vector<std::string> control = dir.ReadLines("ZRKCtrl.txt");
  // Stops the test here, because with fewer than three lines the unsigned subtraction below would
  // wrap and index far outside the vector.
  ASSERT_GE(control.size(), 3u);
  const std::string& history = control[control.size() - 3];
  // The expected ending is 25 characters long. The smaller of the two lengths keeps a shorter line
  // from wrapping the start position, which would make substr throw instead of letting the
  // comparison fail. The 0010 includes the three failed transactions.
  size_t tail = std::min<size_t>(25, history.size());
  EXPECT_EQ("  0010  transaction rerun", history.substr(history.size() - tail));
}

// The control file stands at batch 2, so DEC01.txt is the earlier batch and is gone through again
// before DEC02.txt. Its second pair reports a result for 2001,1 against 3100,7, while the game
// started was 1234,5 against 3100,7. DEC02.txt is sound, yet it must get no report.
TEST(BatchErrorsTest, AFailureInAnEarlierBatchEndsTheProgramAt999) {
  ScratchDir dir;
  dir.Write("ZRKCtrl.txt", ControlFile('T', 2));
  dir.WriteLines("ZRKM0012.txt", MasterOf({kSmith, kJones, kBrown}));
  const std::string start1 = Tx("P1:", "  1234,5");
  const std::string start2 = Tx("P2:", "  3100,7", "XY");
  const std::string bad1 = Tx("P1:", "  2001,1", "1/2");
  const std::string bad2 = Tx("P2:", "  3100,7", "AB");
  dir.WriteLines("DEC01.txt",
                 {start1, start2, bad1, bad2,
                  Tx("N0:", "  4000,1", "", "1400", "WHITE, EVE")});
  dir.WriteLines("DEC02.txt",
                 {Tx("O1:", "  1234,5", "1-0"), Tx("O2:", "  2001,1", "AB")});
  auto before = dir.Snapshot();

  auto result = RunProgramIn("ZRKMain", dir.path(), "\n\n");
  ASSERT_FALSE(result.timed_out);
  // An exit status keeps only the low eight bits: 999 - 3 * 256 = 231.
  EXPECT_EQ(231, result.status);  // 999 as a shell keeps it
  // For an earlier batch the failing lines and their message go to the screen, without the ***
  // mark, and not into the batch file.
  EXPECT_EQ(" >    02 T 0012\n\n" + bad1 + "\n" + bad2 +
                "\n"
                "No report of game started for   2001,1 -   3100,7\n"
                "\n"
                " Note: Errors have occurred in earlier \"proofed\" batches. "
                "A rerun\n"
                " will be required. Reset Control file and correct error batch "
                "until\n"
                " such errors are cleared. This program is terminating...\n",
            Tail(result.out, " >    "));
  // Only the backup of the control file is new; nothing else is touched.
  auto after = dir.Snapshot();
  EXPECT_EQ(ControlFile('T', 2), after["ZRKCtrl.bak"]);
  // Taken out so that the rest can be compared as a whole, which also shows that DEC01.txt got no
  // note and that no report or work file was left.
  after.erase("ZRKCtrl.bak");
  EXPECT_EQ(before, after);
}

// The limit of 999 counts transaction lines and notes together. The batch fills it exactly, so the
// single note due for lines[10] would make 1000.
TEST(BatchErrorsTest, ABatchTooLongForItsNotesStaysAsItWas) {
  ScratchDir dir;
  dir.Write("ZRKCtrl.txt", ControlFile('T', 1));
  dir.WriteLines("ZRKM0012.txt", MasterOf({kSmith, kJones, kBrown}));
  std::vector<std::string> lines(999, Tx("P0:", "  1234,5"));
  lines[10] = Tx("O0:", "  1234,5", "1-0");  // fails: a note is due
  dir.WriteLines("DEC01.txt", lines);
  auto before = dir.Snapshot();

  auto result = RunProgramIn("ZRKMain", dir.path(), "\n\n");
  ASSERT_FALSE(result.timed_out);
  // Giving up on the notes is not a failing exit: the message is followed by the normal closing
  // text.
  EXPECT_EQ(0, result.status);
  EXPECT_EQ(
      " >    01 T 0012\n\n Error: More than 999 transaction lines and "
      "error notes in DEC01.txt: split the batch\n Terminating run\n" +
          std::string(kDone),
      Tail(result.out, " >    "));
  // The batch must stay whole, neither cut short nor partly annotated. Only the control file's
  // backup is left out of the comparison.
  auto after = dir.Snapshot();
  after.erase("ZRKCtrl.bak");
  EXPECT_EQ(before, after);
}

}  // namespace
}  // namespace zrk
