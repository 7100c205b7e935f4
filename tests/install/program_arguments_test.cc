// The command line of the real programs: "--version", "--help" and a
// refused argument answer at once, and none of them opens a file of the
// working directory. The folder holds the first file each program reads as
// a named pipe without a writer, so a program that opened it would hang
// there, and a file written would show in the folder's listing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/program_runner.h"
#include "support/scratch_dir.h"

namespace zrk {
namespace {

namespace fs = std::filesystem;
using testing::ProgramResult;
using testing::RunProgramWithArguments;
using testing::ScratchDir;

const char* const kPrograms[] = {"ZRKMain", "ZRKPrep", "ZRKUtil", "ZRKWeb"};
// The programs whose run starts by reading one of the pipes. ZRKWeb starts
// by listing the folder's Masters: its Listing check is what holds it.
const char* const kReadersOfThePipes[] = {"ZRKMain", "ZRKPrep", "ZRKUtil"};

class ProgramArgumentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"ZRKCtrl.txt", "ZRKParm.txt"}) {
      ASSERT_EQ(0, mkfifo(folder_.PathOf(name).c_str(), 0644));
    }
  }

  std::set<std::string> Listing() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.path())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  // Runs |program| with |arguments| and checks that the folder is untouched.
  ProgramResult Run(const std::string& program,
                    const std::vector<std::string>& arguments,
                    int timeout_seconds = 10) {
    ProgramResult result = RunProgramWithArguments(
        program, arguments, folder_.path(), "\n\n\n", timeout_seconds);
    EXPECT_EQ((std::set<std::string>{"ZRKCtrl.txt", "ZRKParm.txt"}), Listing())
        << program;
    return result;
  }

  ScratchDir folder_;
};

TEST_F(ProgramArgumentsTest, VersionNamesTheProgram) {
  for (std::string program : kPrograms) {
    ProgramResult result = Run(program, {"--version"});
    EXPECT_FALSE(result.timed_out) << program;
    EXPECT_EQ(0, result.status) << program;
    EXPECT_EQ(program + " 1.0\n", result.out);
    EXPECT_EQ("", result.err) << program;
  }
}

TEST_F(ProgramArgumentsTest, HelpDescribesTheProgramAndItsFolder) {
  for (std::string program : kPrograms) {
    ProgramResult result = Run(program, {"--help"});
    EXPECT_FALSE(result.timed_out) << program;
    EXPECT_EQ(0, result.status) << program;
    EXPECT_EQ(0u, result.out.find("Usage: " + program + " [--help"));
    EXPECT_NE(std::string::npos, result.out.find("current folder")) << program;
    EXPECT_EQ("", result.err) << program;
  }
}

TEST_F(ProgramArgumentsTest, AnyOtherArgumentIsRefused) {
  for (std::string program : kPrograms) {
    for (std::string argument : {"-h", "ZRKCtrl.txt", ""}) {
      ProgramResult result = Run(program, {argument});
      EXPECT_FALSE(result.timed_out) << program << " " << argument;
      EXPECT_EQ(2, result.status) << program << " " << argument;
      EXPECT_EQ("", result.out) << program << " " << argument;
      std::string refusal = program + ": unknown argument ";
      refusal += argument;
      refusal += " (try --help)\n";
      EXPECT_EQ(refusal, result.err);
    }
  }
}

TEST_F(ProgramArgumentsTest, WithoutArgumentsTheRunOpensItsFirstFile) {
  // The run reads ZRKCtrl.txt or ZRKParm.txt at once and waits on the pipe:
  // the trap the other cases rely on holds. Wine opens a named pipe without
  // waiting for a writer, so there the trap is the folder's listing alone.
  if (testing::WindowsPrograms()) GTEST_SKIP() << "no waiting pipe under Wine";
  for (std::string program : kReadersOfThePipes) {
    EXPECT_TRUE(Run(program, {}, 1).timed_out) << program;
  }
}

}  // namespace
}  // namespace zrk
