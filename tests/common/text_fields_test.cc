/*
 * Checks the helpers that pad, place, cut and split the text of fixed-width lines, mostly through
 * tables of inputs and exact results. Columns are counted in bytes from 1, yet a cut must not
 * leave part of a UTF-8 character. Many helpers change the string passed to them, so the steps of
 * a test often start from what the step before left and cannot be reordered.
 */
#include "common/text_fields.h"

#include <gtest/gtest.h>

#include "common/fatal.h"

namespace zrk {
namespace {

TEST(ZeroPadTest, Cases) {
  // The sign takes one place of the width: -5 in 4 gives "-005", while -12 needs 3 places and
  // fills a width of 2 with asterisks. A number is never cut to fit.
  static const struct {
    int value;
    int width;
    const char* out;
  } cases[] = {
      {7, 1, "7"},
      {12, 1, "*"},
      {0, 4, "0000"},
      {12, 4, "0012"},
      {3, 2, "03"},
      {-12, 5, "-0012"},
      {-12, 3, "-12"},
      {-12, 2, "**"},
      {123456789, 20, "00000000000123456789"},
      {100, 2, "**"},
      {99999, 4, "****"},
      {-1, 2, "-1"},
      {-5, 4, "-005"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.out, ZeroPad(c.value, c.width)) << c.value << " w" << c.width;
  }
  EXPECT_EQ("********", ZeroPad(123456789, 8));
}

TEST(PutTest, Numbers) {
  std::string line = BlankLine(10);
  // PutNum leaves the field blank for zero; the zero-padding variants below write their leading
  // zeros.
  PutNum(0, 1, 5, line);
  EXPECT_EQ("          ", line);
  PutNum(5, 1, 5, line);
  EXPECT_EQ("    5     ", line);
  PutNum(123456, 6, 5, line);  // only the first 5 characters
  EXPECT_EQ("    512345", line);
  line = BlankLine(6);
  PutUnsignedZeroNum(800, 1, 5, line);
  EXPECT_EQ("00800 ", line);
  // "0012" would fill columns 5 to 8, but the line ends at 6, so only its first two zeros land:
  // "00800 " becomes "008000".
  PutZeroNum(12, 5, 4, line);  // never past the end of the line
  EXPECT_EQ("008000", line);
  PutText("abcdef", 2, 3, line);
  EXPECT_EQ("0abc00", line);
}

TEST(WordTest, WordOfAndCount) {
  std::string text = "X  Y";
  // WordOf takes a run of blanks as one separator, whereas WordCount below throws on the same
  // text.
  EXPECT_EQ("Y", WordOf(text, 2));
  EXPECT_EQ("X  Y", text);
  EXPECT_EQ("", WordOf("X Y", 3));
  EXPECT_EQ("", WordOf("", 1));
  EXPECT_EQ("", WordOf(" \t ", 1));
  EXPECT_EQ("b", WordOf("\ta\tb ", 2));
  EXPECT_EQ(3, WordCount("X Y Z"));
  EXPECT_EQ(0, WordCount(""));
  EXPECT_EQ(1, WordCount("a\tb"));  // tabs are not tested
  // WordCount accepts only single blanks between words and none at either end.
  EXPECT_THROW(WordCount(" X"), FatalError);
  EXPECT_THROW(WordCount("X "), FatalError);
  try {
    WordCount("X  Y");
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_STREQ("Not a standard string", e.what());
  }
}

TEST(StandardFormTest, Cases) {
  // Tabs and blanks collapse into one blank, but a carriage return stays as it is, although
  // IsBlank counts it as blank.
  static const struct {
    const char* in;
    const char* std_out;
    const char* norm_out;
  } cases[] = {
      {"\txy  z", "xy z", "XY Z"},
      {"", "", ""},
      {"   ", "", ""},
      {" a \t\t b ", "a b", "A B"},
      // Windows-1252 été: the accented letters take their capitals too.
      {"\xe9t\xe9 a", "\xe9t\xe9 a", "\xc9T\xc9 A"},
      {"a\rb", "a\rb", "A\rB"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.std_out, StdCopy(c.in)) << c.in;
    EXPECT_EQ(c.norm_out, NormCopy(c.in)) << c.in;
  }
  std::string long_run(255, ' ');
  long_run[0] = 'a';
  long_run[254] = 'b';
  SingleBlanks(long_run);
  EXPECT_EQ("a b", long_run);
}

TEST(DigitsTest, AllDigitsIsBlankIntOf) {
  EXPECT_FALSE(AllDigits(""));
  EXPECT_TRUE(AllDigits("0012"));
  EXPECT_FALSE(AllDigits("12 "));
  EXPECT_TRUE(IsBlank(""));
  EXPECT_TRUE(IsBlank(" \t\r"));
  EXPECT_FALSE(IsBlank(" x"));
  // Leading blanks and a sign are allowed; a trailing blank or other stray character makes the
  // whole result 0. A number too large for int32_t stops at 2147483647.
  static const struct {
    const char* in;
    int32_t out;
  } cases[] = {{"12", 12}, {"-3", -3},   {" 7", 7},
               {"12a", 0}, {"1.5", 0},   {"12 ", 0},
               {"", 0},    {"+4", 4},    {"-", 0},
               {"  ", 0},  {"0012", 12}, {"99999999999999", 2147483647}};
  for (const auto& c : cases) EXPECT_EQ(c.out, IntOf(c.in)) << c.in;
}

TEST(ReplaceFirstTest, Cases) {
  std::string text = "a%%1b%%1";
  EXPECT_TRUE(ReplaceFirst("X", "%%1", text));
  EXPECT_EQ("aXb%%1", text);
  text = "a\tb";
  EXPECT_TRUE(ReplaceFirst(" ", "\t", text));
  EXPECT_EQ("a b", text);
  EXPECT_FALSE(ReplaceFirst("x", "y", text));
  text = std::string(255, 'a');
  // One more character would make 256, so the call returns false and the error text takes the
  // place of the whole string.
  EXPECT_FALSE(ReplaceFirst("aa", "a", text));
  EXPECT_EQ("***programmer error***", text);
  text = std::string(250, 'b') + "%%1";
  // Here 250 + 16 = 266 characters are cut to 255 and the call still returns true.
  EXPECT_TRUE(ReplaceFirst("January 31, 1996", "%%1", text));
  EXPECT_EQ(255u, text.size());
  // The cut at 255 never leaves part of a character.
  const std::string umlauts = "\xC3\xBC\xC3\xBC\xC3\xBC";
  // 4 + 245 + 6 = 255 bytes, so all three umlauts just fit.
  text = "%%1" + std::string(245, 'b') + umlauts;
  EXPECT_TRUE(ReplaceFirst("1996", "%%1", text));
  EXPECT_EQ("1996" + std::string(245, 'b') + umlauts, text);
  // The longer text leaves 255 - 9 - 245 = 1 byte for the umlauts, which take two each, so all are
  // dropped and 254 bytes remain.
  EXPECT_TRUE(ReplaceFirst("Feb 1996X", "1996", text));
  EXPECT_EQ("Feb 1996X" + std::string(245, 'b'), text);
  text = std::string(254, 'c');
  // The euro sign needs three bytes where one is free, so nothing is appended.
  AppendText(text, "\xE2\x82\xAC");
  EXPECT_EQ(std::string(254, 'c'), text);
}

TEST(PadToTest, CutsAndPads) {
  std::string text = "0123456789";
  PadTo(text, 4);
  EXPECT_EQ("0123", text);
  PadTo(text, 6);
  EXPECT_EQ("0123  ", text);
  PadTo(text, 300);
  EXPECT_EQ(255u, text.size());
}

// The byte cuts of stored fields keep whole characters: a UTF-8 character
// across the end of the field is left out, a Windows-1252 byte is one
// character, and ASCII is cut byte for byte.
TEST(FieldCutTest, ColumnsSliceAndPadToKeepWholeCharacters) {
  // In the last row bytes 1 to 4 end inside the second accent, so the cut falls back to byte 3.
  static const struct {
    const char* text;
    int first, last;
    const char* cut;
  } cases[] = {
      {"abcdef", 2, 4, "bcd"},
      {"ab\xC3\xBC", 1, 3, "ab"},                // ü across the end
      {"ab\xC3\xBC", 1, 4, "ab\xC3\xBC"},        // ü whole
      {"M\xC3\xBCnster", 1, 2, "M"},             // a name cut in ü
      {"ab\xE2\x82\xAC", 2, 4, "b"},             // a euro sign across the end
      {"ab\xE9xy", 1, 3, "ab\xE9"},              // Windows-1252 e acute
      {"ab\xC3\xBC", 3, 3, ""},                  // nothing whole fits
      {"a\xCC\x80\xCC\x80", 1, 4, "a\xCC\x80"},  // combining accents
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.cut, Columns(c.text, c.first, c.last)) << c.text;
    EXPECT_EQ(c.cut, Slice(c.text, c.first, c.last)) << c.text;
    EXPECT_EQ(TrimRightCopy(c.cut), TrimmedColumns(c.text, c.first, c.last))
        << c.text;
    // PadTo cuts from the first byte, so only rows starting at column 1 compare. Blanks fill the
    // place of a dropped character: "ab" and half an umlaut become "ab" and one blank.
    if (c.first == 1) {
      std::string padded = c.text;
      PadTo(padded, c.last);
      EXPECT_EQ(c.cut + std::string(static_cast<size_t>(c.last) -
                                        std::string(c.cut).size(),
                                    ' '),
                padded)
          << c.text;
    }
  }
  // A plain text is cut to 255 bytes of whole characters before it is put.
  std::string line(300, ' ');
  // The umlaut would end at byte 256, so it goes whole and the line keeps its blanks from column
  // 255 on.
  PutPlainText(std::string(254, 'a') + "\xC3\xBC", 1, 300, line);
  EXPECT_EQ(std::string(254, 'a') + std::string(46, ' '), line);
}

TEST(PlainTextTest, StdPStrAndSlice) {
  std::string text = "\t Smith ,\t John  ";
  StdPStr(text);
  EXPECT_EQ("Smith , John", text);
  std::string huge(65534, 'x');
  EXPECT_THROW(StdPStr(huge), FatalError);
  EXPECT_EQ("bcd", Slice("abcde", 2, 4));
  EXPECT_EQ("", Slice("abcde", 4, 2));
  EXPECT_EQ("", Slice("abc", 5, 9));
  // Positions count from 1, so the first c is at 3.
  EXPECT_EQ(5, PosFrom('c', 1, "abcabc") + 2);
  EXPECT_EQ(6, PosFrom('c', 4, "abcabc"));
  // A start below 1 or past the end of the text finds nothing and gives -1, as does an empty text.
  EXPECT_EQ(-1, PosFrom('c', 0, "abc"));
  EXPECT_EQ(-1, PosFrom('c', 4, "abc"));
  EXPECT_EQ(-1, PosFrom('c', 1, ""));
}

}  // namespace
}  // namespace zrk
