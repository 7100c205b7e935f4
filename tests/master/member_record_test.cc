#include "master/member_record.h"

#include <gtest/gtest.h>

namespace zrk {
namespace {

TEST(AlignIdTest, PutsTheSeparatorInPositionSeven) {
  static const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"1234,5", "  1234,5"},
      {"12345678,9", "345678,9"},
      {"123A45", "   123A45"},  // a letter between digits separates
      {" 12345", "12345"},      // no separator: leading blanks go
      {"   ", ""},
      {"", ""},
      {"ABC,1", "ABC,1"},  // begins with a letter: kept
      {"-12,3", "-12,3"},
      {",5", ",5"},
      {" ,5", "      ,5"},
      {"  1234,5", "  1234,5"},  // already aligned
      {"  1234,5   ", "  1234,5"},
      {"123456A78", "123456A78"},        // already aligned with a letter
      {"1a2", "1a2"},                    // a lower-case letter is no separator
      {"1A2,3", "   1A2,3"},             // a comma wins over a letter
      {"12B34C5", "    12B34C5"},        // the first letter separator counts
      {"12345678901,2", "678901,2"},     // twelve columns of the Master
      {"1,23456789012", "     1,2345"},  // blanks in front cut it at 11
      {"1,234\xC3\xA9", "     1,234"},   // and keep whole characters
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.out, AlignedId(c.in)) << "'" << c.in << "'";
  }
}

TEST(SeparatorPosTest, FindsAnUpperCaseLetterBetweenDigits) {
  static const struct {
    const char* id;
    int pos;
  } cases[] = {{"123A45", 4}, {"1A2", 2}, {"A12", 0}, {"1A", 0},    {"1a2", 0},
               {"12,34", 0},  {"", 0},    {"X", 0},   {"1AB2C3", 5}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.pos, SeparatorPos(c.id)) << c.id;
  }
}

TEST(NameWithoutId2Test, CutsAtTheFirstBlankBracket) {
  EXPECT_EQ("SMITH, JOHN", NameWithoutId2Copy("SMITH, JOHN [123] [4] X"));
  EXPECT_EQ("SMITH,[JOHN]", NameWithoutId2Copy("SMITH,[JOHN]"));
  EXPECT_EQ("", NameWithoutId2Copy(" [1]"));
}

TEST(ShortNameTest, FitsTheNameIntoTheColumn) {
  static const struct {
    const char* name;
    int width;
    bool cut_at_parenthesis;
    const char* out;
  } cases[] = {
      {"SMITH, JOHN [123]", 20, true, "SMITH, JOHN"},
      {"SMITH, JOHN", 20, true, "SMITH, JOHN"},
      // A remark in parentheses that does not close within the column goes;
      // report part 2 keeps it and cuts at the column instead.
      {"SMITH, JOHN (CAPTAIN OF THE CLUB)", 20, true, "SMITH, JOHN "},
      {"SMITH, JOHN (CAPTAIN OF THE CLUB)", 20, false, "SMITH, JOHN (CAPTAIN"},
      // ... but not one that closes within the column, nor one that starts
      // in the first half of it.
      {"SMITH, J (JR) ABCDEFGHIJ", 20, true, "SMITH, J (JR) ABCDEF"},
      // A name that fits as shown keeps its remark, accented letters and
      // all: 17 characters in 19 bytes.
      {"MÜLLER, JÜRGEN (X", 17, true, "MÜLLER, JÜRGEN (X"},
      {"AB (CDEFGHIJKLMNOPQRSTUVWXYZ", 20, true, "AB (CDEFGHIJKLMNOPQR"},
      {"SMITH (A) (BCDEFGHIJKLMNOP", 20, true, "SMITH (A) (BCDEFGHIJ"},
      // The cut backs off to the last capital letter.
      {"SMITHSONIAN, J", 12, true, "SMITHSONIAN"},
      {"JONES, MARY [12,3] TRAILER", 8, true, "JONES, M"},
      // Fewer than 8 left: the first characters of the name passed in.
      {"ABCDE, 12345678", 12, true, "ABCDE, 12345"},
      {"ABC [12,3] DEFGHIJKLM", 6, true, "ABC"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.out, ShortName(c.name, c.width, c.cut_at_parenthesis))
        << c.name << " w=" << c.width;
  }
}

TEST(PeakLetterTest, RisesWithTheRatingBandAndNeverFalls) {
  static const struct {
    char current;
    int rating;
    char out;
  } cases[] = {
      {'-', 499, '-'},  {'-', 500, 'a'},  {'-', 599, 'a'},  {'-', 600, 'b'},
      {'-', 2999, 'y'}, {'-', 3000, 'z'}, {'-', 5000, 'z'}, {' ', 500, 'a'},
      {' ', 499, ' '},  {'k', 1400, 'k'}, {'k', 1600, 'l'}, {'k', -20, 'k'},
      {'z', 900, 'z'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.out, PeakLetter(c.current, c.rating))
        << "'" << c.current << "' " << c.rating;
  }
}

}  // namespace
}  // namespace zrk
