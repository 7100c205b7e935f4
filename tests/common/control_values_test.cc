/*
 * Checks how ReadControlValues turns a control file into run type, period and batch. ReadText puts
 * each text in a scratch folder and reads it back with a date fixed in January 1996, so that the
 * default period is 13 on whatever day the tests run.
 */
#include "common/control_values.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/scratch_dir.h"

namespace zrk {
namespace {

DateTime Day(int year, int month) {
  DateTime d;
  d.year = static_cast<int16_t>(year);
  d.month = static_cast<int16_t>(month);
  d.day = 22;
  return d;
}

ControlValues ReadText(const std::string& text) {
  testing::ScratchDir dir;
  dir.Write("ZRKCtrl.txt", text);
  return ReadControlValues(dir.PathOf("ZRKCtrl.txt"), Day(1996, 1));
}

TEST(ControlValuesTest, ReadsTheThreeValues) {
  // A value is the line after one starting with an asterisk, blank lines skipped and blanks
  // trimmed; "x" and "rest" count only among the nine lines.
  ControlValues v =
      ReadText("x\r\n* type\r\n\r\n f \r\n*\r\n12\r\n* b\r\n\t03\r\nrest\r\n");
  EXPECT_FALSE(v.defaulted);
  EXPECT_EQ('F', v.run_type);
  EXPECT_EQ(12, v.period);
  EXPECT_EQ(3, v.batch);
  EXPECT_EQ(9u, v.lines.size());
}

TEST(ControlValuesTest, DefaultsComeAsASet) {
  // One bad value discards the good ones: the row with F and an overlong period must still give T.
  static const char* const kBad[] = {
      "* t\r\nT\r\n* p\r\n0\r\n* b\r\n1\r\n",
      "* t\r\nT\r\n* p\r\n10000\r\n* b\r\n1\r\n",
      "* t\r\nT\r\n* p\r\n12\r\n* b\r\n100\r\n",
      "* t\r\nT\r\n* p\r\n12\r\n* b\r\n0\r\n",
      "* t\r\nT\r\n* p\r\n",
      "* t\r\nX\r\n* p\r\n12\r\n* b\r\n1\r\n",
      "* t\r\nTT\r\n* p\r\n12\r\n* b\r\n1\r\n",
      "* t\r\nF\r\n* p\r\n99999999999999999999\r\n* b\r\n1\r\n",
      "",
  };
  for (const char* text : kBad) {
    ControlValues v = ReadText(text);
    EXPECT_TRUE(v.defaulted) << text;
    EXPECT_EQ('T', v.run_type);
    EXPECT_EQ(13, v.period);
    EXPECT_EQ(1, v.batch);
  }
  ControlValues missing =
      ReadControlValues("/nonexistent/ZRKCtrl.txt", Day(1996, 1));
  EXPECT_TRUE(missing.defaulted);
  EXPECT_FALSE(missing.opened);
}

}  // namespace
}  // namespace zrk
