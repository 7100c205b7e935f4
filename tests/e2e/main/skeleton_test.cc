/*
 * Starts ZRKMain, ZRKPrep and ZRKUtil in turn, each in a new scratch folder and without any input,
 * and checks that the output begins with an empty line, the program's banner and another empty
 * line.
 */
#include <gtest/gtest.h>

#include "support/program_runner.h"
#include "support/scratch_dir.h"

namespace zrk {
namespace {

using testing::RunProgramIn;
using testing::ScratchDir;

TEST(SkeletonTest, EveryProgramShowsItsBanner) {
  static const char* const kBanners[][2] = {
      {"ZRKMain", " ZRKMain 1.0  Main Ratings process"},
      {"ZRKPrep", " ZRKPrep 1.0  Prepare Formatted Transactions"},
      {"ZRKUtil", " ZRKUtil 1.0  Chess Ratings Utility"},
  };
  for (const auto& banner : kBanners) {
    ScratchDir dir;
    auto result = RunProgramIn(banner[0], dir.path(), "");
    EXPECT_FALSE(result.timed_out) << banner[0];
    EXPECT_EQ(0, result.out.rfind("\n" + std::string(banner[1]) + "\n\n", 0))
        << result.out;
  }
}

}  // namespace
}  // namespace zrk
