#include "main/control_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scratch_dir.h"
#include "working_folder.h"

namespace zrk {
namespace {

// A fixed date handed over in place of the clock, so that a new history line can be compared as
// literal text, such as "DEC03   5-Jan-96".
DateTime Jan5th1996() {
  DateTime d;
  d.year = 1996;
  d.month = 1;
  d.day = 5;
  return d;
}

// The file a transaction run on batch DEC03 (period 12, 17 transactions)
// leaves on 5 January 1996, before its history.
const char kHeadOfDec03[] =
    "\n"
    "File: ZRKCtrl.txt\n"
    "\n"
    "PROGRAM ZRKMAIN CONTROL FILE - default setting for next run\n"
    " (data following asterisk lines may be changed and effects the next run)\n"
    "\n"
    "* Run type (T=Transaction; F=Final; A=Advance Period)\n"
    "\n"
    "T\n"
    "\n"
    "* Input period (Dec-95)\n"
    "\n"
    "0012\n"
    "\n"
    "* Next batch (DEC03)\n"
    "\n"
    "03\n"
    "\n"
    "RUN INFORMATION AND HISTORY\n"
    "\n"
    " (contents of the following lines do not effect a run)\n"
    "\n"
    "DEC02.txt       = name of last batch file\n"
    "DEC03.txt       = name of next batch file\n"
    "\n"
    "0012            = input (current) period        (Dec-95)\n"
    "0013            = output (publish) period       (Jan-96)\n"
    "\n"
    "ZRKM0012.txt    = input master\n"
    "ZRKM0013.txt    = output master\n"
    "\n"
    "ZRKG0012.txt    = input GIP (Games in Progress)\n"
    "ZRKG0013.txt    = output GIP\n"
    "\n"
    "ACTIVITY THIS MONTH\n"
    "\n";

// Lets expected files be written with plain \n. The input must not hold \r\n already, since a
// second \r would be added.
std::string WithCrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// The "xx" and "short" lines both have hyphens in columns 10 and 14 and are still dropped: the
// first stands above the heading, the second ends at column 14 with nothing after it. The DEC02
// line ends in a bare LF and comes out with CR LF like the rest.
TEST(ControlFileTest, RewriteLaysOutEveryLineAndCarriesTheHistory) {
  testing::ScratchDir dir;
  WorkingFolder here(dir.path());
  // Before "ACTIVITY" nothing counts as history, even with hyphens in
  // columns 10 and 14; after it only lines with both hyphens are kept.
  dir.Write("ZRKCtrl.txt",
            "xx       -   -  before the activity heading\r\n"
            "ACTIVITY THIS MONTH\r\n"
            "\r\n"
            "DEC01  28-Dec-95  0004  transactions\r\n"
            "checked by the ratings officer\r\n"
            "hand note-   -  kept as it stands   \r\n"
            "DEC02   2-Jan-96  0011  transactions\n"
            "short    -   -\r\n"
            "\r\n"
            "(the previous file has been saved to ZRKCtrl.bak)\r\n");
  RunState run;
  BatchState batch;
  batch.transaction_count = 17;
  // Batch 3 is both the batch just run and the one offered again as next batch; the "last batch"
  // line is one lower, DEC02.
  WriteControlFile(run, batch, 3, 12, 'T', Jan5th1996());

  EXPECT_EQ(WithCrLf(std::string(kHeadOfDec03) +
                     "DEC01  28-Dec-95  0004  transactions\n"
                     "hand note-   -  kept as it stands   \n"
                     "DEC02   2-Jan-96  0011  transactions\n"
                     "DEC03   5-Jan-96  0017  transactions\n"
                     "\n"
                     "(the previous file has been saved to ZRKCtrl.bak)\n"),
            dir.Read("ZRKCtrl.txt"));
  // The closing line of the file mentions ZRKCtrl.bak, but the rewrite makes no copy itself;
  // ReadRunDefaults does that when it reads the file.
  EXPECT_FALSE(dir.Exists("ZRKCtrl.bak"));
}

// An advance writes T as the next run type and starts a new history, while a final run keeps its
// F. A final run is recorded as FINAL even when it is a rerun.
TEST(ControlFileTest, RewriteVariesWithTheRunType) {
  struct Case {
    char run_type;
    bool rerun;
    int batch;
    int period;
    const char* letter_line;  // line 9
    const char* new_history;
    // False for batch 1, which has no batch before it in the period.
    bool last_batch_line;
    bool history_carried;
  } cases[] = {
      {'T', false, 1, 12, "T", "DEC01   5-Jan-96  0017  transactions", false,
       true},
      {'T', true, 3, 12, "T", "DEC03   5-Jan-96  0017  transaction rerun", true,
       true},
      {'F', true, 3, 12, "F", "DEC03   5-Jan-96  0017  FINAL", true, true},
      {'A', false, 1, 13, "T", "        5-Jan-96  Period advanced", false,
       false},
  };
  const std::vector<std::string> history = {
      "DEC02   2-Jan-96  0011  transactions"};
  for (const Case& c : cases) {
    RunState run;
    run.rerun = c.rerun;
    BatchState batch;
    batch.transaction_count = 17;
    std::vector<std::string> lines = ControlFileLines(
        history, run, batch, c.batch, c.period, c.run_type, Jan5th1996());
    SCOPED_TRACE(c.new_history);
    EXPECT_EQ(c.letter_line, lines[8]);
    // Index 22 is the first line below the notes. With batch 1 the "next batch" line moves up into
    // this place.
    EXPECT_EQ(c.last_batch_line,
              lines[22].find("= name of last batch file") != std::string::npos);
    size_t activity = 0;
    while (lines[activity] != "ACTIVITY THIS MONTH") ++activity;
    // Two past the heading skips the blank line below it, so the tail begins with the first
    // history line.
    std::vector<std::string> tail(
        lines.begin() + static_cast<std::ptrdiff_t>(activity) + 2, lines.end());
    std::vector<std::string> expected;
    if (c.history_carried) expected = history;
    expected.push_back(c.new_history);
    expected.push_back("");
    expected.push_back("(the previous file has been saved to ZRKCtrl.bak)");
    EXPECT_EQ(expected, tail);
  }
}

// The caller passes the period already advanced: 13 is printed as Jan-96 and the output period is
// one more, 14. Run type A does not add a further step.
TEST(ControlFileTest, AdvanceOffersTheNextPeriodWithBatchOne) {
  RunState run;
  BatchState batch;
  std::vector<std::string> lines =
      ControlFileLines({}, run, batch, 1, 13, 'A', Jan5th1996());
  EXPECT_EQ("* Input period (Jan-96)", lines[10]);
  EXPECT_EQ("0013", lines[12]);
  EXPECT_EQ("* Next batch (JAN01)", lines[14]);
  EXPECT_EQ("01", lines[16]);
  EXPECT_EQ("JAN01.txt       = name of next batch file", lines[22]);
  // One index earlier than in a file with a "last batch" line, where the output period stands at
  // index 26.
  EXPECT_EQ("0014            = output (publish) period       (Feb-96)",
            lines[25]);
}

TEST(ControlFileTest, BackupHoldsEveryLineReadAndOnlyWhenThereWasAFile) {
  testing::ScratchDir dir;
  WorkingFolder here(dir.path());
  DateTime today = Jan5th1996();

  // An earlier backup is put there first, to show that a missing control file does not overwrite
  // or empty it.
  dir.Write("ZRKCtrl.bak", "old backup\r\n");
  RunState missing;
  ControlValues none = ReadRunDefaults(missing, today);
  EXPECT_TRUE(none.defaulted);
  EXPECT_EQ(
      "Control file ZRKCtrl.txt missing or corrupted. One will be "
      "created.",
      missing.error);
  EXPECT_EQ("old backup\r\n", dir.Read("ZRKCtrl.bak"));

  // LF and CR LF lines, blanks and tabs kept; the backup has CR LF ends.
  dir.Write("ZRKCtrl.txt", "* type\nf \r\n*\t\r\n0012\n* batch\r\n03\n  x\t");
  // A lower-case f followed by a blank reads as F, and the last line, which has no line end, gets
  // one in the backup.
  RunState run;
  ControlValues values = ReadRunDefaults(run, today);
  EXPECT_FALSE(values.defaulted);
  EXPECT_EQ("", run.error);
  EXPECT_EQ('F', values.run_type);
  EXPECT_EQ("* type\r\nf \r\n*\t\r\n0012\r\n* batch\r\n03\r\n  x\t\r\n",
            dir.Read("ZRKCtrl.bak"));

  // A corrupted file is still backed up.
  dir.Write("ZRKCtrl.txt", "* type\r\nQ\r\n");
  // Q is no run type, so the defaults are used and an error is set, yet the backup is replaced by
  // the file as it was found.
  RunState bad;
  EXPECT_TRUE(ReadRunDefaults(bad, today).defaulted);
  EXPECT_NE("", bad.error);
  EXPECT_EQ("* type\r\nQ\r\n", dir.Read("ZRKCtrl.bak"));
}

TEST(ControlFileTest, RewriteThatCannotReplaceTheFileLeavesItIntact) {
  testing::ScratchDir dir;
  WorkingFolder here(dir.path());
  // A folder standing under the name stops the rewrite; nothing throws.
  dir.MakeFolder("ZRKCtrl.txt");
  RunState run;
  BatchState batch;
  WriteControlFile(run, batch, 2, 12, 'T', Jan5th1996());
  // The folder standing under the control file's name does not count here; a leftover file would.
  EXPECT_TRUE(dir.Snapshot().empty()) << "a temporary file was left";
  EXPECT_EQ(std::vector<std::string>{}, ReadHistory("ZRKCtrl.txt"));
}

}  // namespace
}  // namespace zrk
