#include "util/duplicate_check.h"

#include <gtest/gtest.h>

namespace zrk {
namespace {

TEST(MarkedRangeTest, FromTheFirstToTheLastMarkWithinTwentyPositions) {
  static const struct {
    std::string marks;
    bool marked;
    int first;
    int last;
  } kCases[] = {
      {"", false, 0, 0},
      {"     ", false, 0, 0},
      {"XXXXXX", true, 1, 6},
      {"X    X", true, 1, 6},
      {"  x ", true, 3, 3},
      {std::string(19, ' ') + "XXX", true, 20, 20},
      // Marks beyond the twenty ID positions of a check item count for
      // nothing, so they cannot make every member a duplicate.
      {"X" + std::string(25, ' ') + "X", true, 1, 1},
      {std::string(20, ' ') + "XX", false, 0, 0},
      // Positions count the characters shown, whatever their bytes.
      {"\xC3\xA9\xC3\xA9", true, 1, 2},
      {"  \xC3 ", true, 3, 3},      // a broken sequence
      {"X a\xCC\x81", true, 1, 3},  // a and its accent
      {"\xCC\x81  X", true, 3, 3},  // on the prompt's blank
      {"\xCC\x81", false, 0, 0},
      {std::string(19, ' ') + "\xC3\xA9X", true, 20, 20},
  };
  for (const auto& c : kCases) {
    int first = 0, last = 0;
    EXPECT_EQ(c.marked, MarkedRange(c.marks, &first, &last)) << c.marks;
    if (c.marked) {
      EXPECT_EQ(c.first, first) << c.marks;
      EXPECT_EQ(c.last, last) << c.marks;
    }
  }
}

}  // namespace
}  // namespace zrk
