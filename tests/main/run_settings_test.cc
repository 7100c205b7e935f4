/*
 * Drives RunSettings with a scripted console in a scratch folder and compares the screen, the
 * returned outcome and the run and batch state. An answer is laid column by column over the
 * default line, such as "03 T 0012", and the merged line is what gets split into values and
 * checked. A refusal is reported through the error text in the run state, not through the outcome,
 * so the tests look at both.
 */
#include "main/run_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "common/fatal.h"
#include "support/scratch_dir.h"
#include "working_folder.h"

namespace zrk {
namespace {

// Supplies the default period when there is no control file; with one, the period in the file is
// used instead.
DateTime Jan5th1996() {
  DateTime d;
  d.year = 1996;
  d.month = 1;
  d.day = 5;
  return d;
}

// A control file offering batch 03, run type |type| and period 12.
std::string ControlFile(char type) {
  // The first piece is made a std::string before the character is added; adding a char to a plain
  // literal would move the pointer instead.
  return std::string("* Run type\r\n") + type +
         "\r\n* Input period\r\n0012\r\n* Next batch\r\n03\r\n";
}

// The state is shared by all calls within one test, so a table of answers also shows that each
// call sets its results anew, including clearing an earlier error.
class RunSettingsTest : public ::testing::Test {
 protected:
  RunSettingsTest() : here_(dir_.path()) {}

  // The answer is queued before the call because RunSettings reads it while it runs.
  SettingsOutcome Answer(const std::string& answer) {
    console_.AddAnswer(answer);
    return RunSettings(console_, run_, batch_, Jan5th1996());
  }

  // Declared before here_, which enters this folder on construction. Destruction runs the other
  // way round, so the process has left the folder before dir_ goes.
  testing::ScratchDir dir_;
  WorkingFolder here_;
  ScriptedConsole console_{"ZRKMain"};
  RunState run_;
  BatchState batch_;
};

TEST_F(RunSettingsTest, ShowsTheSettingsAndEchoesTheMergedLine) {
  dir_.Write("ZRKCtrl.txt", ControlFile('T'));
  // The blank in column 1 keeps the default 0 and the 4 replaces the 3, which gives batch 04.
  EXPECT_EQ(SettingsOutcome::kRun, Answer(" 4"));
  EXPECT_EQ(
      "\n"
      " Run settings from file ZRKCtrl.txt\n"
      "\n"
      " ==========================================\n"
      " Preparing data since : December 1, 1995\n"
      " for Publishing on    : January 1, 1996\n"
      " ==========================================\n"
      "\n"
      " bb     = next batch number\n"
      " *      = run type     (T=transaction; F=final; A=advance period)\n"
      " pppp   = input period (normally, not changed)\n"
      "\n"
      " Underwrite values to be changed or press Enter for defaults...\n"
      "\n"
      " > bb * pppp\n"
      " > 03 T 0012  <--defaults\n"
      " >    04 T 0012\n",
      console_.output());
  EXPECT_EQ("", run_.error);
  EXPECT_EQ(4, batch_.batch_number);
  EXPECT_EQ(12, run_.input_period);
  EXPECT_EQ("ZRKM0012.txt", run_.input_master_name);
  EXPECT_EQ("ZRKG0012.txt", run_.input_gip_name);
}

TEST_F(RunSettingsTest, MissingControlFileWarnsWithABellAndOffersDefaults) {
  EXPECT_EQ(SettingsOutcome::kRun, Answer(""));
  // Today is January 1996: period 13.
  EXPECT_EQ(0u, console_.output().find(
                    "\a\n Warning: Control file ZRKCtrl.txt missing or "
                    "corrupted. One will be created.\n\n Run settings from"));
  EXPECT_NE(std::string::npos,
            console_.output().find(" > 01 T 0013  <--defaults\n"));
  // The warning has been shown by now and is cleared from the error, so a missing control file
  // does not stop the run.
  EXPECT_EQ("", run_.error);
  EXPECT_EQ(1, batch_.batch_number);
  EXPECT_EQ(13, run_.input_period);
  // The file is announced but not created at this stage.
  EXPECT_FALSE(dir_.Exists("ZRKCtrl.txt"));
}

// Typed over "03 T 0012", "5" gives 53, and "  x" gives "03xT 0012", which holds only two values.
// Batch, run code and period are checked in that order, so "00 X 0000" reports the batch alone.
// The rerun flag is set in the rows whose merged line equals the defaults, whether they were typed
// again or left blank. An "a" with a combining accent is refused as a run code and not taken for
// A.
TEST_F(RunSettingsTest, AnswersAreCheckedInOrder) {
  struct Case {
    char file_type;
    const char* answer;  // typed over "03 <type> 0012"
    const char* error;   // "" when accepted
    int batch = 0;
    int period = 0;
    bool rerun = false;
    bool final_run = false;
  } cases[] = {
      {'T', "", "", 3, 12, true, false},
      {'T', "03 T 0012", "", 3, 12, true, false},
      {'T', " 4", "", 4, 12, false, false},
      {'T', "5", "", 53, 12, false, false},
      {'T', "   f", "", 3, 12, false, true},
      {'F', "", "", 3, 12, true, true},
      {'F', "   t", "", 3, 12, false, false},
      {'T', "       13", "", 3, 13, false, false},
      {'T', "     9999", "", 3, 9999, false, false},
      {'T', "\t\t \t", "", 3, 12, true, false},
      {'T', "  x", "Expecting 3 values; found 2"},
      {'T', "  x x", "Expecting 3 values; found 1"},
      {'T', "03 T 0012 7", "", 3, 12, true, false},  // 7 is beyond the line
      {'T', "00", "Batch number out of range"},
      {'T', "ab", "Batch number out of range"},
      {'T', "-1", "Batch number out of range"},
      {'T', "00 X 0000", "Batch number out of range"},
      {'T', "   X", "Run code must be T, F, or A"},
      // One column for each character typed, whatever its bytes.
      {'T', "   \xC3\xA0", "Run code must be T, F, or A"},
      {'T', "   a\xCC\x80", "Run code must be T, F, or A"},
      {'T', "   \xC3", "Run code must be T, F, or A"},
      {'T', "\xC3\xA9", "Batch number out of range"},
      {'T', "   A 0000",
       "\"A\" (advance period) can only follow \"F\" (final)"},
      {'T', "   a", "\"A\" (advance period) can only follow \"F\" (final)"},
      {'T', "     0000", "Period out of range"},
      {'T', "     00x1", "Period out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("answer '") + c.answer + "'");
    dir_.Write("ZRKCtrl.txt", ControlFile(c.file_type));
    console_.ClearOutput();
    // A refused answer also returns kRun; the caller has to look at run_.error to tell the two
    // apart.
    EXPECT_EQ(SettingsOutcome::kRun, Answer(c.answer));
    EXPECT_EQ(c.error, run_.error);
    if (*c.error != '\0') continue;
    EXPECT_EQ(c.batch, batch_.batch_number);
    EXPECT_EQ(c.period, run_.input_period);
    EXPECT_EQ(c.rerun, run_.rerun);
    EXPECT_EQ(c.final_run, run_.final_run);
  }
}

// The backup exists even here, because it is made when the defaults are read, before the answer is
// checked. File names are filled in only for an accepted answer.
TEST_F(RunSettingsTest, RefusedAnswerLeavesTheControlFileAndFillsNoNames) {
  dir_.Write("ZRKCtrl.txt", ControlFile('T'));
  EXPECT_EQ(SettingsOutcome::kRun, Answer("   A"));
  EXPECT_EQ(ControlFile('T'), dir_.Read("ZRKCtrl.txt"));
  EXPECT_EQ(ControlFile('T'), dir_.Read("ZRKCtrl.bak"));
  EXPECT_EQ("", run_.input_master_name);
  EXPECT_FALSE(console_.output().find("Period advanced") != std::string::npos);
}

// The file offers F, so A is allowed. The echo shows the typed 0020, but the new period is 12 + 1
// = 13, counted from the file.
TEST_F(RunSettingsTest, AdvanceRewritesTheControlFileForTheNextPeriod) {
  dir_.Write("ZRKCtrl.txt", ControlFile('F'));
  // The period typed over the defaults is not the one advanced from.
  console_.AddAnswers("   A 0020\n\n");  // the settings, the final wait
  EXPECT_EQ(SettingsOutcome::kAdvanced,
            RunSettings(console_, run_, batch_, Jan5th1996()));
  const std::string& out = console_.output();
  EXPECT_EQ(
      " >    03 A 0020\n\n Period advanced in ZRKCtrl.txt\n\n Done. "
      "Press Enter...",
      out.substr(out.find(" >    ")));
  EXPECT_EQ(0u, console_.answers_left());
  std::vector<std::string> lines = dir_.ReadLines("ZRKCtrl.txt");
  // Guards the indexed reads below, the highest of which is 16.
  ASSERT_GT(lines.size(), 17u);
  EXPECT_EQ("T", lines[8]);
  EXPECT_EQ("0013", lines[12]);
  EXPECT_EQ("01", lines[16]);
}

// No answer is queued, so the prompt meets the end of input. The exception leaves the control file
// as it was.
TEST_F(RunSettingsTest, EndOfInputAtThePromptStopsWithoutRewriting) {
  dir_.Write("ZRKCtrl.txt", ControlFile('F'));
  EXPECT_THROW(RunSettings(console_, run_, batch_, Jan5th1996()), EndOfInput);
  EXPECT_EQ(ControlFile('F'), dir_.Read("ZRKCtrl.txt"));
}

}  // namespace
}  // namespace zrk
