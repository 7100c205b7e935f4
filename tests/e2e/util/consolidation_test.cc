/*
 * Runs option 6 of ZRKUtil in a scratch folder and compares the console and the batch files with
 * what the option should leave. The control file sets the range through its last batch number, and
 * the files MAR01 to MAR03 play the batches in and around it. Where the option is refused or
 * declined, snapshots taken before and after the run must be equal.
 */
#include <gtest/gtest.h>

#include "e2e/util/util_scenario.h"

namespace zrk::testing {
namespace {

// Period 3 is March 1995: its batches are MAR01, MAR02, ...
const std::vector<std::string> kMaster = {
    MasterLine("  1000,1", 1500, 10, true, 1, 2, "BROWN, ANN")};
const std::vector<std::string> kFirst = {"", "P1:  1000,1 ...",
                                         "P2:  1000,2 ..."};
// These lines equal the text of MAR02.txt in the first test, so the expected backup and joined
// file can be built from them.
const std::vector<std::string> kSecond = {"", "P1:  1000,3", "P2:  1000,4"};
const std::vector<std::string> kThird = {"", "O1:  1000,5", "O2:  1000,6"};

const std::string kIntroduction =
    "\n This option backs up (to .BAK) all individual batches, then appends "
    "the\n higher-numbered batches to the first. Existing batches numbered 02 "
    "or\n above are erased. The current Control file determines the range.\n";

std::vector<std::string> Joined(
    const std::vector<std::vector<std::string>>& parts) {
  std::vector<std::string> all;
  for (const auto& part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(UtilConsolidationTest, BatchesAreBackedUpAppendedToTheFirstAndErased) {
  UtilScenario scenario("0003", "03", kMaster);
  scenario.dir.WriteLines("MAR01.txt", kFirst);
  // The expected backup and joined file have CR LF, so the batch has to be read as lines and
  // written anew: a copy of its bytes would fail.
  scenario.dir.Write("MAR02.txt", "\nP1:  1000,3\nP2:  1000,4\n");  // LF ends
  scenario.dir.WriteLines("MAR03.txt", kThird);
  // 6 picks the option, y confirms, and the empty line answers "Press Enter...".
  ProgramResult result = scenario.Run("6\ny\n\n");
  EXPECT_EQ(kIntroduction +
                "\n Consolidate batches MAR01 to MAR03? y/n > \n"
                " MAR01.TXT written to MAR01.BAK\n"
                " MAR02.TXT written to MAR02.BAK\n"
                " MAR03.TXT written to MAR03.BAK\n"
                " MAR02.TXT appended to MAR01.TXT\n"
                " MAR03.TXT appended to MAR01.TXT\n"
                "\n Files Consolidated. Press Enter... " +
                kMenu + kDone,
            UtilScenario::AfterFirstMenu(result.out));
  // Each batch begins with an empty line, which stays in the joined file and parts the batches
  // there.
  EXPECT_EQ(CrLf(Joined({kFirst, kSecond, kThird})),
            scenario.dir.Read("MAR01.txt"));
  EXPECT_EQ(CrLf(kFirst), scenario.dir.Read("MAR01.BAK"));
  EXPECT_EQ(CrLf(kSecond), scenario.dir.Read("MAR02.BAK"));
  EXPECT_EQ(CrLf(kThird), scenario.dir.Read("MAR03.BAK"));
  EXPECT_FALSE(scenario.dir.Exists("MAR02.txt"));
  EXPECT_FALSE(scenario.dir.Exists("MAR03.txt"));
  EXPECT_EQ(0, result.status);
}

TEST(UtilConsolidationTest, RefusalsLeaveEveryFileAsItWas) {
  // With the last batch at 01 the refusal comes before the y/n question, so those answers hold no
  // y. The other two cases are a gap inside the range (1 and 3 of 3) and a batch beyond it (3 when
  // the last is 2).
  static const struct {
    const char* last_batch;
    std::vector<int> batches;  // the batch files present
    const char* answers;
    const char* message;
  } kCases[] = {
      {"01",
       {1, 2},
       "6\n\n",
       " Warning: The last batch is set at 01; no consolidation is possible."},
      {"03", {1, 3}, "6\ny\n\n", " Error: Batch MAR02 does not exist."},
      {"02",
       {1, 2, 3},
       "6\ny\n\n",
       " Error: There is a batch MAR03. Check Control file."},
  };
  for (const auto& c : kCases) {
    UtilScenario scenario("0003", c.last_batch, kMaster);
    for (int batch : c.batches) {
      scenario.dir.WriteLines("MAR0" + std::to_string(batch) + ".txt", kSecond);
    }
    auto before = scenario.dir.Snapshot();
    ProgramResult result = scenario.Run(c.answers);
    EXPECT_EQ(before, scenario.dir.Snapshot()) << c.message;
    EXPECT_NE(std::string::npos,
              result.out.find("\a\n" + std::string(c.message) +
                              "\n\n Press Enter to Exit... " + kMenu))
        << result.out;
  }
}

TEST(UtilConsolidationTest, AnsweringNoChangesNothing) {
  UtilScenario scenario("0003", "02", kMaster);
  scenario.dir.WriteLines("MAR01.txt", kFirst);
  scenario.dir.WriteLines("MAR02.txt", kSecond);
  auto before = scenario.dir.Snapshot();
  // No empty line follows the n, because the menu comes back without a wait.
  ProgramResult result = scenario.Run("6\nn\n");
  EXPECT_EQ(before, scenario.dir.Snapshot());
  EXPECT_EQ(kIntroduction + "\n Consolidate batches MAR01 to MAR02? y/n > " +
                kMenu + kDone,
            UtilScenario::AfterFirstMenu(result.out));
}

}  // namespace
}  // namespace zrk::testing
