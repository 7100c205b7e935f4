// A system clock outside the periods the programs work in. Without a control
// file the programs offer today's period: a clock before 1995 gives the
// month alone (1995 is the first year), a clock past period 9999 (April 2828
// on) gives a period the run refuses as out of range. Either way the run
// ends in its own words, with status 0, and writes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_runner.h"
#include "support/scratch_dir.h"

namespace zrk::testing {
namespace {

struct ClockCase {
  const char* clock;
  const char* program;
  // Shown in this order.
  std::vector<std::string> shown;
};

const ClockCase kCases[] = {
    {"1970-01-01 00:00:10",
     "ZRKMain",
     {" Preparing data since : January 1, 1995\n",
      " > 01 T 0001  <--defaults\n",
      " Warning: Master ZRKM0001.txt missing. Treating as null\n",
      " Error: A null Master requires at least one valid transaction\n"}},
    {"1994-12-31 23:59:50",
     "ZRKUtil",
     {" Data Inquiry from   : December 1, 1995\n", " > 0012  <--defaults\n",
      " Error: *Master ZRKM0012.txt missing. Treating as null\n"}},
    {"2828-03-31 23:59:50", "ZRKMain", {" > 01 T 9999  <--defaults\n"}},
    {"2828-04-01 00:00:00",
     "ZRKMain",
     {" for Publishing on    : May 1, 2828\n", " > 01 T ****  <--defaults\n",
      " Error: Period out of range\n Terminating run\n"}},
    // Far enough ahead for a 16-bit period to wrap round to period 1.
    {"7456-05-01 00:00:00",
     "ZRKMain",
     {" > 01 T ****  <--defaults\n",
      " Error: Period out of range\n Terminating run\n"}},
    {"2900-06-15 12:00:00",
     "ZRKUtil",
     {" > ****  <--defaults\n", " Error: Period out of range\n"}},
};

TEST(ClockTest, ADateOutsideThePeriodsEndsTheRunInItsOwnWords) {
  if (!FakeClockAvailable()) GTEST_SKIP() << "faketime is not installed";
  for (const ClockCase& c : kCases) {
    ScratchDir dir;
    ProgramResult result =
        RunProgramAtClock(c.clock, c.program, dir.path(), "\n\n\n");
    EXPECT_FALSE(result.timed_out) << c.clock;
    EXPECT_EQ(0, result.status) << c.clock << "\n" << result.err;
    size_t at = 0;
    for (const std::string& text : c.shown) {
      size_t found = result.out.find(text, at);
      EXPECT_NE(std::string::npos, found)
          << c.program << " at " << c.clock << ": " << text << "\n"
          << result.out;
      if (found != std::string::npos) at = found + text.size();
    }
    EXPECT_NE(std::string::npos, result.out.find(" Done. Press Enter..."))
        << c.clock;
    EXPECT_TRUE(dir.Snapshot().empty()) << c.program << " at " << c.clock;
  }
}

}  // namespace
}  // namespace zrk::testing
