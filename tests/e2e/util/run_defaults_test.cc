/*
 * Checks how ZRKUtil settles on its period before the menu, and how the menu takes answers that
 * are not options. The period comes from ZRKCtrl.txt, or from today's date when that file is of no
 * use, and the officer's answer is laid over it column by column. Most of these runs end on
 * purpose with an error, whose text shows the period reached.
 */
#include <gtest/gtest.h>

#include "common/periods.h"
#include "common/text_fields.h"
#include "e2e/util/util_scenario.h"
#include "support/run_days.h"

namespace zrk::testing {
namespace {

const std::vector<std::string> kOneMember = {
    MasterLine("  1234,5", 1500, 23, true, 3, 12, "SMITH, JOHN")};

// The two dates are those of period 0013, January 1996, and do not follow |defaults|, so the text
// fits that period only.
std::string Dialogue(const std::string& defaults) {
  return "\n Run defaults from file ZRKCtrl.txt\n\n"
         " ============================================\n"
         " Data Inquiry from   : January 1, 1996\n"
         " Next Publish date   : February 1, 1996\n"
         " ============================================\n\n"
         "   pppp   = use Master from period\n\n"
         " Underwrite characters to be changed or press Enter for default..."
         "\n\n > pppp\n > " +
         defaults + "  <--defaults\n > ";
}

// A blank keeps the default's character and any other replaces it: "   4" over 0013 gives 0014,
// "2" gives 2013, and "00145" loses its fifth character. A tab counts as typed, so "00\t" puts it
// over the 1, and the line then splits into the two values 00 and 3.
TEST(UtilRunDefaultsTest, TheAnswerIsTypedOverTheControlFilePeriod) {
  // With no Master for any period, the file the run looks for shows the
  // period it settled on.
  static const struct {
    const char* answer;
    // Some literals are split because a hex escape takes in all hex digits after it: "\xA9013"
    // would be read as one escape.
    const char* merged;
    const char* error;
  } kCases[] = {
      {"", "0013", "*Master ZRKM0013.txt missing. Treating as null"},
      {"   4", "0014", "*Master ZRKM0014.txt missing. Treating as null"},
      {"2", "2013", "*Master ZRKM2013.txt missing. Treating as null"},
      {"00145", "0014", "*Master ZRKM0014.txt missing. Treating as null"},
      {"0 13", "0013", "*Master ZRKM0013.txt missing. Treating as null"},
      {"00\t", "00\t3", "Expecting 1 value; found 2"},
      {"0000", "0000", "Period out of range"},
      {"ABCD", "ABCD", "Period out of range"},
      // Each character typed takes one column, whatever its bytes.
      {"\xC3\xA9 ",
       "\xC3\xA9"
       "013",
       "Period out of range"},
      {"  \xC3"
       "4",
       "00\xC3"
       "4",
       "Period out of range"},
      {"\xCC\x81   4", "0014",
       "*Master ZRKM0014.txt missing. Treating as null"},
  };
  for (const auto& c : kCases) {
    ScratchDir dir;
    dir.WriteLines("ZRKCtrl.txt", ControlLines("T", "0013", "01"));
    // The first line feed ends the answer, the second one serves the final wait.
    ProgramResult result =
        RunProgramIn("ZRKUtil", dir.path(), std::string(c.answer) + "\n\n");
    std::string expected = Dialogue("0013") + "   " + c.merged + "\n\a\n" +
                           " Error: " + c.error + "\n Terminating run\n" +
                           kDone;
    std::string out = result.out.substr(result.out.find("\n Run defaults"));
    EXPECT_EQ(expected, out) << "answer '" << c.answer << "'";
    // A run that ends with "Terminating run" still gives status 0.
    EXPECT_EQ(0, result.status) << c.answer;
  }
}

TEST(UtilRunDefaultsTest, ABadControlFileGivesTodaysPeriodWithAWarning) {
  // nullptr stands for no control file at all; X is a run type the file's own heading does not
  // list (T, F, A).
  static const char* const kTypes[] = {nullptr, "X"};
  for (const char* type : kTypes) {
    ScratchDir dir;
    if (type != nullptr) {
      dir.WriteLines("ZRKCtrl.txt", ControlLines(type, "0013", "01"));
    }
    testing::RunDays today;
    ProgramResult result = RunProgramIn("ZRKUtil", dir.path(), "\n\n");
    // The days are noted before the run and asked afterwards, with the text that a period would
    // show at the prompt, so the period is found from the output itself. Period 1 is January 1995,
    // so 9999, the last with four digits, is March 2828.
    int today_period = today.PeriodIn(
        result.out, [](int p) { return " > " + ZeroPad(p, 4) + "  <"; });
    std::string period = ZeroPad(today_period, 4);
    // A clock past April 2828 gives a period the run refuses.
    std::string error = today_period > 9999
                            ? " Error: Period out of range"
                            : " Error: *Master ZRKM" + period + ".txt missing";
    EXPECT_NE(std::string::npos,
              result.out.find("\a\n Warning: Control file ZRKCtrl.txt missing "
                              "or corrupted. One will be created.\n\n Run "
                              "defaults from file ZRKCtrl.txt\n"))
        << result.out;
    EXPECT_NE(std::string::npos,
              result.out.find(" > " + period + "  <--defaults\n"))
        << result.out;
    EXPECT_NE(std::string::npos, result.out.find(error)) << result.out;
    // The control file is only read.
    EXPECT_EQ(type == nullptr, !dir.Exists("ZRKCtrl.txt"));
  }
}

TEST(UtilRunDefaultsTest, AFaultyMasterEndsTheRunWithTheRecordMessage) {
  // Records are counted from 1, so the short second line is reported as #0002.
  UtilScenario scenario("0013", "01", {kOneMember[0], "1234,7"});
  ProgramResult result = scenario.Run("");
  EXPECT_NE(
      std::string::npos,
      result.out.find("   0013\n\a\n"
                      " Error: Data missing from record #0002 of ZRKM0013.txt\n"
                      " Data: 1234,7\n (truncated)\n Terminating run\n" +
                      kDone))
      << result.out;
  EXPECT_EQ(std::string::npos, result.out.find("Options Menu"));
}

TEST(UtilMenuTest, AnswersOtherThanAnOptionRedrawTheMenu) {
  UtilScenario scenario("0013", "01", kOneMember);
  // 7 is a single digit but no option, while 12 and q are not single digits and get the other
  // message. The menu follows each message without a wait.
  ProgramResult result = scenario.Run("7\n12\nq\n");
  EXPECT_EQ("\n invalid choice\n" + kMenu +
                "\n choice must be a single digit\n" + kMenu +
                "\n choice must be a single digit\n" + kMenu + kDone,
            UtilScenario::AfterFirstMenu(result.out));
  EXPECT_EQ(0, result.status);
}

TEST(UtilMenuTest, EndOfInputAtTheMenuEndsTheRun) {
  UtilScenario scenario("0013", "01", kOneMember);
  // The only line feed is used up by the period prompt, so the menu itself meets the end of input.
  ProgramResult result = RunProgramIn("ZRKUtil", scenario.dir.path(), "\n");
  EXPECT_FALSE(result.timed_out);
  EXPECT_EQ("ZRKUtil: end of input\n", result.err);
  EXPECT_EQ(1, result.status);
}

}  // namespace
}  // namespace zrk::testing
