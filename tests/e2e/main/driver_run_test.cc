// End-to-end runs of ZRKMain in a scratch working folder: the run settings,
// the order of the run's steps and what each ending leaves behind.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/periods.h"
#include "common/text_fields.h"
#include "support/program_runner.h"
#include "support/run_days.h"
#include "support/scratch_dir.h"

namespace zrk {
namespace {

using testing::CrLf;
using testing::RunDays;
using testing::RunProgramIn;
using testing::ScratchDir;

// Starts ZRKMain in a fresh scratch folder, feeds it the answers to its prompts and judges the run
// by exit status, output and the files left behind. The helpers build the files going in, while
// Tail and HistoryOf cut out the part of the results that a test compares. Runs stopped by a
// refused setting, a null Master or a duplicate ID still end with status 0 and the Done prompt; a
// failure in an earlier batch or the end of input gives another status and no prompt. Dates depend
// on the clock, so they are matched through RunDays.
constexpr char kDone[] = "\n Done. Press Enter...";

// A Master line of a member who is not provisional, in the Master columns.
std::string MasterLine(const std::string& id, int rating, char peak, int games,
                       bool active, int start, int last,
                       const std::string& name) {
  // Columns count from 1 in PutText and PutZeroNum but from 0 in line[...], so line[17] is column
  // 18. The 40 blanks cover everything before the name, which is appended from column 41.
  std::string line = BlankLine(40);
  PutText(id, 1, 11, line);
  PutZeroNum(rating, 13, 4, line);
  line[17] = peak;
  PutZeroNum(games, 20, 4, line);
  line[24] = '-';
  line[26] = active ? 'Y' : 'N';
  line[28] = 'N';
  PutZeroNum(start, 31, 4, line);
  PutZeroNum(last, 36, 4, line);
  return line + name;
}

// Three members of period 12 in ID order.
std::vector<std::string> DecemberMaster() {
  return {
      MasterLine("  1234,5", 1500, 'k', 23, true, 3, 12, "SMITH, JOHN"),
      MasterLine("  2001,1", 1720, 'm', 40, true, 1, 10, "JONES, MARY"),
      MasterLine("  3100,7", 1380, 'j', 12, true, 5, 9, "BROWN, PAUL"),
  };
}

// A control file as a ratings officer may keep it: run type, period 12,
// batch |batch|, and a history of the month so far.
std::string ControlFile(char type, int batch) {
  // This short form has the run type at index 3 of its lines. The tests look for it at index 8
  // after a run, because the program rewrites the file in a longer layout of its own.
  return CrLf({"", "* Run type", "", std::string(1, type), "", "* Input period",
               "", "0012", "", "* Next batch", "", ZeroPad(batch, 2), "",
               "ACTIVITY THIS MONTH", "",
               "DEC01  28-Dec-95  0004  transactions", ""});
}

std::vector<std::string> HistoryOf(const ScratchDir& dir) {
  std::vector<std::string> lines = dir.ReadLines("ZRKCtrl.txt");
  // The heading and the line after it are skipped and the last two lines of the file left off, so
  // the entries remain in file order. Without the heading the result is empty.
  size_t at = 0;
  while (at < lines.size() && lines[at] != "ACTIVITY THIS MONTH") ++at;
  if (at + 2 >= lines.size()) return {};
  return std::vector<std::string>(lines.begin() + at + 2, lines.end() - 2);
}

std::string Tail(const std::string& out, const std::string& from) {
  // Searching from the end gives the closing part of the output. A text that is not found comes
  // back as a marker, so the comparison fails with a readable message where substr would throw.
  size_t at = out.rfind(from);
  return at == std::string::npos ? "(missing: " + from + ")" : out.substr(at);
}

TEST(DriverRunTest, MissingControlFileWarnsAndIsCreatedWithTheDefaults) {
  ScratchDir dir;
  RunDays today;
  // A Master for today's period and the next, for a run into a new month.
  for (int p : {today.PeriodBefore(), today.PeriodBefore() + 1}) {
    dir.WriteLines(MasterFileName(p), {MasterLine("  1234,5", 1500, 'k', 23,
                                                  true, 3, p, "SMITH, JOHN")});
  }
  auto result = RunProgramIn("ZRKMain", dir.path(), "\n\n");
  // The program took the period from the clock, so it is read back from the output: the lambda
  // gives the text that a candidate period would print.
  int period = today.PeriodIn(result.out, [](int p) {
    return " > 01 T " + ZeroPad(p, 4) + "  <--defaults";
  });
  ASSERT_FALSE(result.timed_out);
  EXPECT_EQ(0, result.status);
  EXPECT_EQ(0u, result.out.find(
                    "\n ZRKMain 1.0  Main Ratings process\n\n Monthly rating "
                    "run of the pool\n\a\n Warning: Control file ZRKCtrl.txt "
                    "missing or corrupted. One will be created.\n\n Run "
                    "settings from file ZRKCtrl.txt\n"))
      << result.out;
  std::string defaults = "01 T " + ZeroPad(period, 4);
  // The settings appear twice: as an offer with the defaults mark, then, set in by three more
  // blanks, as accepted.
  EXPECT_NE(std::string::npos,
            result.out.find(" > " + defaults + "  <--defaults\n >    " +
                            defaults + "\n"));
  EXPECT_EQ(std::string(kDone), Tail(result.out, kDone));
  // The period field has four digits, so a later period is refused and the checks of the rewritten
  // control file do not apply.
  if (period > 9999) {  // a clock past April 2828
    EXPECT_NE(std::string::npos,
              result.out.find(" Error: Period out of range"));
    return;
  }

  std::vector<std::string> lines = dir.ReadLines("ZRKCtrl.txt");
  ASSERT_GT(lines.size(), 17u);
  EXPECT_EQ("T", lines[8]);
  EXPECT_EQ(ZeroPad(period, 4), lines[12]);
  EXPECT_EQ("01", lines[16]);
  // Enter alone took the values on offer, so the run counts as a rerun.
  std::vector<std::string> history = HistoryOf(dir);
  ASSERT_EQ(1u, history.size());
  EXPECT_TRUE(today.DateMatches(history[0], BatchName(period, 1) + "  ",
                                "  0000  transaction rerun"))
      << history[0];
  EXPECT_FALSE(dir.Exists("ZRKCtrl.bak"));
}

TEST(DriverRunTest, EnterAloneAfterATransactionRunIsARerun) {
  ScratchDir dir;
  dir.Write("ZRKCtrl.txt", ControlFile('T', 1));
  dir.WriteLines("ZRKM0012.txt", DecemberMaster());
  RunDays today;
  auto result = RunProgramIn("ZRKMain", dir.path(), "\n\n");
  EXPECT_EQ(0, result.status);
  EXPECT_EQ(ControlFile('T', 1), dir.Read("ZRKCtrl.bak"));
  std::vector<std::string> history = HistoryOf(dir);
  // The old entry stays first and the run adds one. Its count is 0000 because the folder holds no
  // DEC01.txt.
  ASSERT_EQ(2u, history.size());
  EXPECT_EQ("DEC01  28-Dec-95  0004  transactions", history[0]);
  EXPECT_TRUE(
      today.DateMatches(history[1], "DEC01  ", "  0000  transaction rerun"))
      << history[1];
  // A transaction run writes nothing of the next period.
  EXPECT_FALSE(dir.Exists("ZRKM0013.txt"));
  EXPECT_FALSE(dir.Exists("RptRate.txt"));
}

// An answer is laid over the offered 01 T 0012 from column 1. An x in column 3 joins two values
// into 01xT, which leaves 2 of 3; 00 replaces the batch, and 0000 after five blanks the period. A
// is refused since the control file says T.
TEST(DriverRunTest, RefusedSettingsEndTheRunAndLeaveTheControlFile) {
  static const struct {
    const char* answer;
    const char* message;
  } kCases[] = {
      {"   A", "\"A\" (advance period) can only follow \"F\" (final)"},
      {"  x", "Expecting 3 values; found 2"},
      {"00", "Batch number out of range"},
      {"     0000", "Period out of range"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.answer);
    ScratchDir dir;
    dir.Write("ZRKCtrl.txt", ControlFile('T', 1));
    dir.WriteLines("ZRKM0012.txt", DecemberMaster());
    auto result =
        RunProgramIn("ZRKMain", dir.path(), std::string(c.answer) + "\n\n");
    EXPECT_EQ(0, result.status);
    EXPECT_EQ(
        "\n Error: " + std::string(c.message) + "\n Terminating run\n" + kDone,
        Tail(result.out, "\n Error: "));
    // The whole folder is compared, which shows that a refused run still leaves a backup but no
    // other new file.
    std::map<std::string, std::string> files = dir.Snapshot();
    EXPECT_EQ((std::map<std::string, std::string>{
                  {"ZRKCtrl.txt", ControlFile('T', 1)},
                  {"ZRKCtrl.bak", ControlFile('T', 1)},
                  {"ZRKM0012.txt", CrLf(DecemberMaster())}}),
              files);
  }
}

TEST(DriverRunTest, AdvanceAfterAFinalRunOpensTheNextPeriod) {
  ScratchDir dir;
  dir.Write("ZRKCtrl.txt", ControlFile('F', 3));
  dir.WriteLines("ZRKM0012.txt", DecemberMaster());
  dir.WriteLines("ZRKM0013.txt", DecemberMaster());
  // A batch file of the current number is present to show that advancing leaves it alone: the
  // snapshot comparison at the end would reveal a rewrite.
  dir.WriteLines("DEC03.txt", {"P0:   1234,5"});
  std::map<std::string, std::string> before = dir.Snapshot();
  RunDays today;
  auto result = RunProgramIn("ZRKMain", dir.path(), "   A\n\n");
  EXPECT_EQ(0, result.status);
  EXPECT_EQ(
      " >    03 A 0012\n\n Period advanced in ZRKCtrl.txt\n\n Done. Press "
      "Enter...",
      Tail(result.out, " >    "));

  std::vector<std::string> lines = dir.ReadLines("ZRKCtrl.txt");
  ASSERT_EQ(38u, lines.size());
  // Period 12 is Dec-95, so 13 is Jan-96. The run type goes back to T and the batch to 01, and the
  // headings and the batch file name follow the new period.
  EXPECT_EQ("T", lines[8]);
  EXPECT_EQ("* Input period (Jan-96)", lines[10]);
  EXPECT_EQ("0013", lines[12]);
  EXPECT_EQ("* Next batch (JAN01)", lines[14]);
  EXPECT_EQ("01", lines[16]);
  EXPECT_EQ("JAN01.txt       = name of next batch file", lines[22]);
  std::vector<std::string> history = HistoryOf(dir);
  // The history starts afresh: the December entry is gone, and seven blanks stand where a batch
  // name would be.
  ASSERT_EQ(1u, history.size());
  EXPECT_TRUE(today.DateMatches(history[0], "       ", "  Period advanced"))
      << history[0];

  // Nothing but the control file and its backup is touched.
  std::map<std::string, std::string> after = dir.Snapshot();
  EXPECT_EQ(ControlFile('F', 3), after["ZRKCtrl.bak"]);
  after.erase("ZRKCtrl.bak");
  after.erase("ZRKCtrl.txt");
  before.erase("ZRKCtrl.txt");
  EXPECT_EQ(before, after);
}

TEST(DriverRunTest, MissingMasterWarnsThenNeedsATransaction) {
  ScratchDir dir;
  dir.Write("ZRKCtrl.txt", ControlFile('T', 1));
  auto result = RunProgramIn("ZRKMain", dir.path(), "\n\n");
  EXPECT_EQ(0, result.status);
  // The missing Master alone does not stop the run; the error follows because no DEC01.txt
  // supplies a transaction.
  EXPECT_EQ(
      " >    01 T 0012\n"
      "\n"
      "\a Warning: Master ZRKM0012.txt missing. Treating as null\n"
      "\n"
      " Error: A null Master requires at least one valid transaction\n"
      " Terminating run\n" +
          std::string(kDone),
      Tail(result.out, " >    "));
  EXPECT_EQ(ControlFile('T', 1), dir.Read("ZRKCtrl.txt"));
}

TEST(DriverRunTest, DuplicateIdStopsTheRunBeforeAnythingIsWritten) {
  ScratchDir dir;
  // Type F is on offer, so Enter alone asks for a final run. That kind of run writes ZRKM0013.txt,
  // which gives the check for its absence its meaning.
  dir.Write("ZRKCtrl.txt", ControlFile('F', 1));
  std::vector<std::string> master = DecemberMaster();
  master.push_back(
      MasterLine("  2001,1", 1200, 'h', 2, true, 11, 12, "GREEN, ANN"));
  dir.WriteLines("ZRKM0012.txt", master);
  auto result = RunProgramIn("ZRKMain", dir.path(), "\n\n");
  EXPECT_EQ(0, result.status);
  EXPECT_EQ(
      " >    01 F 0012\n"
      "\n"
      " Error: Duplicate ID   2001,1 on ZRKM0012.txt\n"
      " Terminating run\n" +
          std::string(kDone),
      Tail(result.out, " >    "));
  EXPECT_EQ(ControlFile('F', 1), dir.Read("ZRKCtrl.txt"));
  EXPECT_FALSE(dir.Exists("ZRKM0013.txt"));
}

TEST(DriverRunTest, FinalRunWithoutBatchWritesTheNextMaster) {
  ScratchDir dir;
  dir.Write("ZRKCtrl.txt", ControlFile('T', 1));
  // Out of ID order on purpose: the next Master is written in ID order.
  std::vector<std::string> master = DecemberMaster();
  std::swap(master[0], master[2]);
  dir.WriteLines("ZRKM0012.txt", master);
  // A final run without open games must remove this file, or the next period would start with
  // games that do not exist.
  dir.WriteLines("ZRKG0013.txt", {"stale games in progress"});
  RunDays today;
  // A lower-case f counts as F: it is echoed as typed but stored in the control file as F.
  auto result = RunProgramIn("ZRKMain", dir.path(), "   f\n\n");
  EXPECT_EQ(0, result.status);
  EXPECT_EQ(" >    01 f 0012\n" + std::string(kDone),
            Tail(result.out, " >    "));
  // The member last active in period 9 is three periods idle: inactive.
  EXPECT_EQ(
      CrLf({MasterLine("  1234,5", 1500, 'k', 23, true, 3, 12, "SMITH, JOHN"),
            MasterLine("  2001,1", 1720, 'm', 40, true, 1, 10, "JONES, MARY"),
            MasterLine("  3100,7", 1380, 'j', 12, false, 5, 9, "BROWN, PAUL")}),
      dir.Read("ZRKM0013.txt"));
  EXPECT_FALSE(dir.Exists("ZRKG0013.txt"));
  EXPECT_TRUE(dir.Exists("RptRate.txt"));
  std::vector<std::string> lines = dir.ReadLines("ZRKCtrl.txt");
  ASSERT_GT(lines.size(), 8u);
  EXPECT_EQ("F", lines[8]);
  std::vector<std::string> history = HistoryOf(dir);
  ASSERT_EQ(2u, history.size());
  EXPECT_TRUE(today.DateMatches(history[1], "DEC01  ", "  0000  FINAL"))
      << history[1];
}

TEST(DriverRunTest, ErrorNotesReachTheBatchFileAlsoWithoutACountedTransaction) {
  // A one-line over-the-board report is refused, and, numbered "2", it is
  // not counted; a set-up of a new member is counted.
  const std::string stray = "O2:   1234,5    1-0      SMITH, JOHN";
  const std::string note = "***OTB (O) reports must include two lines";
  const std::string set_up = "N0:   4000,1        1400 WHITE, EVE";
  static const struct {
    bool with_set_up;
    bool proof_report;
  } kCases[] = {{false, false}, {true, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.with_set_up ? "one counted" : "none counted");
    ScratchDir dir;
    dir.Write("ZRKCtrl.txt", ControlFile('T', 1));
    dir.WriteLines("ZRKM0012.txt", DecemberMaster());
    std::vector<std::string> batch = {"; checked by the officer", stray};
    // The comment line is not expected back: the program drops it when it rewrites the batch, and
    // sets the note under the refused line.
    std::vector<std::string> expected = {stray, note};
    if (c.with_set_up) {
      batch.push_back(set_up);
      expected.push_back(set_up);
    }
    dir.WriteLines("DEC01.txt", batch);
    auto result = RunProgramIn("ZRKMain", dir.path(), "\n\n");
    EXPECT_EQ(0, result.status);
    EXPECT_EQ(
        " >    01 T 0012\n\n One or more errors noted in file "
        "DEC01.txt\n" +
            std::string(kDone),
        Tail(result.out, " >    "));
    EXPECT_EQ(CrLf(expected), dir.Read("DEC01.txt"));
    EXPECT_FALSE(dir.Exists("ZRKWork1.txt"));
    // The proof report depends on a counted transaction, not on whether errors were noted.
    EXPECT_EQ(c.proof_report, dir.Exists("RptDEC01.txt"));
    std::vector<std::string> history = HistoryOf(dir);
    ASSERT_EQ(2u, history.size());
    // The date before it varies, so just the last 25 characters are compared: the count and the
    // words after it.
    EXPECT_EQ(c.with_set_up ? "  0001  transaction rerun"
                            : "  0000  transaction rerun",
              history[1].substr(history[1].size() - 25));
  }
}

TEST(DriverRunTest, FailureInAnEarlierBatchEndsWithoutRewritingAnything) {
  ScratchDir dir;
  dir.Write("ZRKCtrl.txt", ControlFile('T', 2));
  dir.WriteLines("ZRKM0012.txt", DecemberMaster());
  // In the current batch this same line merely earns a note. Here it stands in batch 1 while the
  // current batch is 2, and it ends the run.
  dir.WriteLines("DEC01.txt", {"O2:   1234,5    1-0      SMITH, JOHN"});
  dir.WriteLines("DEC02.txt", {"N0:   4000,1        1400 WHITE, EVE"});
  std::map<std::string, std::string> before = dir.Snapshot();
  auto result = RunProgramIn("ZRKMain", dir.path(), "\n\n");
  // Eight bits of the exit status survive: 999 - 3 * 256 = 231.
  EXPECT_EQ(231, result.status);  // 999 as a shell keeps it
  EXPECT_EQ(std::string::npos, result.out.find("Done. Press Enter"));
  std::map<std::string, std::string> after = dir.Snapshot();
  EXPECT_EQ(ControlFile('T', 2), after["ZRKCtrl.bak"]);
  after.erase("ZRKCtrl.bak");
  // DEC01.txt is part of this comparison, so a note added to the earlier batch would fail it.
  EXPECT_EQ(before, after);
}

TEST(DriverRunTest, EndOfInputAtTheSettingsPromptStopsWithStatusOne) {
  ScratchDir dir;
  dir.Write("ZRKCtrl.txt", ControlFile('T', 1));
  dir.WriteLines("ZRKM0012.txt", DecemberMaster());
  // With no input at all the run ends at the settings prompt; the message goes to the error stream
  // and the control file keeps its contents.
  auto result = RunProgramIn("ZRKMain", dir.path(), "");
  ASSERT_FALSE(result.timed_out);
  EXPECT_EQ(1, result.status);
  EXPECT_EQ("ZRKMain: end of input\n", result.err);
  EXPECT_EQ(ControlFile('T', 1), dir.Read("ZRKCtrl.txt"));
  EXPECT_EQ(std::string::npos, result.out.find("Done. Press Enter"));
}

}  // namespace
}  // namespace zrk
