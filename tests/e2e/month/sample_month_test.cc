// A whole month on the sample pool, as the walkthrough of the README tells
// it: ZRKPrep turns the typed game reports into batch DEC02, a transaction
// run proofs it, the final run publishes, run type A opens January, and
// ZRKUtil copies the new Master and checks it for duplicate IDs.
//
// The files the month must leave are kept in expected/. They were written
// once from a run whose ratings, report lines and games in progress were
// checked by hand; ZRK_UPDATE_EXPECTED=1 writes them anew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/periods.h"
#include "support/program_runner.h"
#include "support/run_days.h"
#include "support/scratch_dir.h"

namespace zrk {
namespace {

namespace fs = std::filesystem;
using testing::ProgramResult;
using testing::RunDays;
using testing::RunProgramIn;
using testing::ScratchDir;

std::string ExpectedDir() {
  return std::string(ZRK_SOURCE_DIR) + "/tests/e2e/month/expected";
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class SampleMonthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(std::string(ZRK_SOURCE_DIR) + "/examples/pool", pool_.path(),
             fs::copy_options::recursive);
  }

  ProgramResult Run(const std::string& program, const std::string& answers) {
    ProgramResult result = RunProgramIn(program, pool_.path(), answers);
    EXPECT_FALSE(result.timed_out) << program;
    EXPECT_EQ(0, result.status) << program << "\n" << result.out;
    return result;
  }

  // Compares a file of the month with its expected bytes.
  void ExpectFile(const std::string& name) {
    std::string actual = pool_.Read(name);
    std::string expected_path = ExpectedDir() + "/" + name;
    if (std::getenv("ZRK_UPDATE_EXPECTED") != nullptr) {
      std::ofstream(expected_path, std::ios::binary) << actual;
    }
    EXPECT_EQ(ReadFile(expected_path), actual) << name;
  }

  ScratchDir pool_;
};

TEST_F(SampleMonthTest, PrepareProofPublishAdvanceAndCheck) {
  // ZRKPrep: Olivia Newman joined in batch DEC01 and is not on the Master
  // yet, so her ID is typed by hand (9); the misspelt and shortened names
  // are settled by choosing candidate 1; no editor.
  ProgramResult prep =
      Run("ZRKPrep", "9\n2210,4      NEWMAN, OLIVIA\n1\n1\n1\n1\nn\n\n");
  EXPECT_NE(std::string::npos, prep.out.find(" File DEC02.txt written"));
  EXPECT_NE(std::string::npos, prep.out.find(" Done. Press enter... "));
  ExpectFile("DEC02.txt");
  ExpectFile("ZRKLearn.txt");

  // Transaction run of batch 02: batch 01 is read as proofed, 02 is worked.
  ProgramResult proof = Run("ZRKMain", " 2\n\n");
  EXPECT_EQ(std::string::npos, proof.out.find("Error"));
  EXPECT_EQ(std::string::npos, proof.out.find("errors noted"));
  ExpectFile("RptDEC02.txt");
  EXPECT_FALSE(pool_.Exists("ZRKM0385.txt"));

  // Final run with the same batch, then the advance.
  ProgramResult final_run = Run("ZRKMain", "   F\n\n");
  EXPECT_NE(std::string::npos, final_run.out.find(" >    02 F 0384\n"));
  ExpectFile("ZRKM0385.txt");
  ExpectFile("ZRKG0385.txt");
  ExpectFile("RptRate.txt");

  RunDays today;
  ProgramResult advance = Run("ZRKMain", "   A\n\n");
  EXPECT_NE(std::string::npos,
            advance.out.find(" Period advanced in ZRKCtrl.txt\n\n Done."));
  std::string control = ReadFile(ExpectedDir() + "/ZRKCtrl.txt");
  ASSERT_NE(std::string::npos, control.find("@TODAY@"));
  std::string written = pool_.Read("ZRKCtrl.txt");
  EXPECT_EQ(today.WithDate(control, "@TODAY@", written), written);

  // ZRKUtil on January: the Master copy is the Master ZRKMain wrote, except
  // that a member read from a Master carries no new or returning mark; the
  // duplicate check over the digits before the separator.
  ProgramResult util = Run("ZRKUtil", "\n2\n\n5\n1\nXXXXXX\n\n9\n\n");
  EXPECT_NE(std::string::npos,
            util.out.find(" Master file copy (with any sorts applied) written"
                          " to MCpy0385.txt"));
  std::string master = pool_.Read("ZRKM0385.txt");
  for (size_t line = 0; line < master.size();
       line = master.find('\n', line) + 1) {
    master[line + 24] = '-';  // status mark column
  }
  EXPECT_EQ(master, pool_.Read("MCpy0385.txt"));
  ExpectFile("ZRKList.txt");
}

}  // namespace
}  // namespace zrk
