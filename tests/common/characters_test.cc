#include "common/characters.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "common/text_fields.h"

namespace zrk {
namespace {

// Müller in UTF-8 and in Windows-1252.
const std::string kMullerUtf8 = "M\xC3\xBCller";
const std::string kMullerWindows = "M\xFCller";

TEST(CharacterAtTest, DecodesUtf8AndReadsEverythingElseAsWindows1252) {
  static const struct {
    const char* text;
    size_t length;
    char32_t code;
    uint8_t size;
    bool utf8;
  } cases[] = {
      {"A", 1, 'A', 1, false},
      {"\xC3\xBC", 2, 0xFC, 2, true},        // ü
      {"\xE1\xBA\xA1", 3, 0x1EA1, 3, true},  // ạ
      {"\xF0\x9F\x98\x80", 4, 0x1F600, 4, true},
      {"\xFC", 1, 0xFC, 1, false},              // ü in Windows-1252
      {"\x80", 1, 0x20AC, 1, false},            // the euro sign
      {"\x81", 1, 0x81, 1, false},              // undefined: U+0081
      {"\xC0\xAF", 2, 0xC0, 1, false},          // overlong '/'
      {"\xE0\x80\xAF", 3, 0xE0, 1, false},      // overlong, 3 bytes
      {"\xED\xA0\x80", 3, 0xED, 1, false},      // a surrogate
      {"\xF4\x90\x80\x80", 4, 0xF4, 1, false},  // beyond U+10FFFF
      {"\xC3", 1, 0xC3, 1, false},              // cut by the end
      {"\xE1\xBA", 2, 0xE1, 1, false},          // cut by the end
      {"\xC3\x41", 2, 0xC3, 1, false},          // no continuation
      {"\xBC", 1, 0xBC, 1, false},              // stray continuation
      {"\0", 1, 0, 1, false},
  };
  for (const auto& c : cases) {
    const std::string_view text(c.text, c.length);
    const Character got = CharacterAt(text, 0);
    EXPECT_EQ(c.code, got.code) << testing::PrintToString(text);
    EXPECT_EQ(c.size, got.size) << testing::PrintToString(text);
    EXPECT_EQ(c.utf8, got.utf8) << testing::PrintToString(text);
  }
}

TEST(CharactersTest, IsAsciiSeesAHighByteAnywhere) {
  // Lengths up to 20 span two eight-byte words and a remainder, so a check that took several bytes
  // at a time would be tried in its whole steps and in its tail.
  for (size_t n = 0; n <= 20; ++n) {
    const std::string ascii(n, 'a');
    EXPECT_TRUE(IsAscii(ascii)) << n;
    for (size_t at = 0; at < n; ++at) {
      std::string text = ascii;
      text[at] = '\x80';
      EXPECT_FALSE(IsAscii(text)) << n << " at " << at;
      // Never a byte beyond the text: the high byte just past it is unseen.
      EXPECT_TRUE(IsAscii(std::string_view(text).substr(0, at))) << n;
    }
  }
}

TEST(CharactersTest, CountsCharactersAndColumns) {
  // The UTF-8 form has seven bytes but six characters, so a byte count would fail here.
  EXPECT_EQ(6u, CharacterCount(kMullerUtf8));
  EXPECT_EQ(6u, DisplayWidth(kMullerUtf8));
  EXPECT_EQ(6u, DisplayWidth(kMullerWindows));
  // e followed by a combining acute accent: two characters, one column.
  const std::string decomposed = "Jose\xCC\x81";
  EXPECT_EQ(5u, CharacterCount(decomposed));
  EXPECT_EQ(4u, DisplayWidth(decomposed));
  EXPECT_EQ(3u, DisplayWidth("\xC3\xC3\xC3"));  // three Windows-1252 bytes
}

TEST(CharactersTest, CutsToBytesBeforeACharacterThatWouldNotFit) {
  // The ü fills the second and third byte, so a limit of 2 has to fall back to "M" while 3 takes
  // it whole.
  EXPECT_EQ("M", CutToBytes(kMullerUtf8, 2));
  EXPECT_EQ("M\xC3\xBC", CutToBytes(kMullerUtf8, 3));
  EXPECT_EQ("M\xFC", CutToBytes(kMullerWindows, 2));
  // Two letters and a three-byte character make five bytes, one more than the limit, so the result
  // stays two bytes short of it.
  EXPECT_EQ("ab", CutToBytes("ab\xE1\xBA\xA1", 4));
  // Continuation bytes without a lead are Windows-1252 bytes, cut anywhere.
  EXPECT_EQ("a\xBC", CutToBytes("a\xBC\xBC", 2));
  EXPECT_EQ("\xC3", CutToBytes("\xC3\xC3\xBC", 2));  // Windows-1252, then ü
}

TEST(CharactersTest, CutsAndPadsToColumns) {
  EXPECT_EQ("M\xC3\xBCl", CutToColumns(kMullerUtf8, 3));
  // "Jose" already fills the four columns, but the combining accent has no width and must stay
  // with its letter; the blank after it is the first character that does not fit.
  EXPECT_EQ("Jose\xCC\x81", CutToColumns("Jose\xCC\x81 Luis", 4));
  EXPECT_EQ("", CutToColumns(kMullerUtf8, 0));
  EXPECT_EQ(kMullerUtf8 + "  ", PadToColumns(kMullerUtf8, 8));
  // Padding also cuts: text wider than the field comes back at exactly the field width.
  EXPECT_EQ("M\xC3\xBC", PadToColumns(kMullerUtf8, 2));
  EXPECT_EQ("Jose\xCC\x81 ", PadToColumns("Jose\xCC\x81", 5));
  EXPECT_EQ("abc  ", PadToColumns("abc", 5));
}

TEST(CharactersTest, FindsTheLastCharacter) {
  EXPECT_EQ(0u, LastCharacterStart(""));
  EXPECT_EQ(1u, LastCharacterStart("M\xC3\xBC"));
  // The first \xBC belongs to the ü that begins at 1; the second has no lead byte left and is a
  // character of its own at 3. Stepping back over continuation bytes alone would wrongly give 1.
  EXPECT_EQ(3u, LastCharacterStart("M\xC3\xBC\xBC"));
  EXPECT_EQ(1u, LastCharacterStart("a\xF0\x9F\x98\x80"));
  EXPECT_EQ(4u, LastCharacterStart("a\xBC\xBC\xBC\xBC"));
}

TEST(PutDisplayTextTest, LaterColumnsStandAsAfterAnAsciiName) {
  std::string ascii = BlankLine(20), accented = BlankLine(20);
  PutText("1650", 12, 4, ascii);
  PutText("1650", 12, 4, accented);
  PutDisplayText("Muller, J", 2, 9, ascii);
  PutDisplayText("M\xC3\xBCller, J\xC3\xBCrgen", 2, 9, accented);
  EXPECT_EQ(" Muller, J 1650     ", ascii);
  EXPECT_EQ(" M\xC3\xBCller, J 1650     ", accented);
  EXPECT_EQ(DisplayWidth(ascii), DisplayWidth(accented));
  // A second name to the right finds its column by characters.
  PutDisplayText("\xC3\x93 Briain", 17, 10, accented);
  // Only columns 17 to 20 are left of the ten asked for, so four characters of the name go in.
  EXPECT_EQ(" M\xC3\xBCller, J 1650 \xC3\x93 Br", accented);
  // Nothing is written past the last column or before the first.
  std::string line = BlankLine(3);
  PutDisplayText("\xC3\x93\xC3\x93\xC3\x93\xC3\x93", 2, 5, line);
  EXPECT_EQ(" \xC3\x93\xC3\x93", line);
  PutDisplayText("x", 9, 1, line);
  PutDisplayText("x", 0, 1, line);
  EXPECT_EQ(" \xC3\x93\xC3\x93", line);
}

// A field whose Windows-1252 byte would join the line's bytes beside it
// into one UTF-8 character gives that column a blank instead.
TEST(PutDisplayTextTest, AFieldNeverJoinsItsNeighboursIntoOneCharacter) {
  static const struct {
    const char* line;
    int column, width;
    const char* text;
    const char* result;
  } cases[] = {
      {"\xBB\xBB", 1, 1, "\xDB", " \xBB"},  // Û» would be U+06FB
      {"\xBBx", 1, 1, "\xDB", "\xDBx"},     // nothing to join
      {"\xBB\xBB", 1, 1, "A", "A\xBB"},
      {"\xC3"
       "ab",
       2, 1, "\xA9", "\xC3 b"},                   // Ã© would be é
      {"ab\xAC", 1, 2, "\xE2\x82", "\xE2 \xAC"},  // three bytes of €
      {"\xE2"
       "ab",
       2, 2, "\x82\xAC", "\xE2 \xAC"},
      {"ab\xBB", 1, 1, "\xC3\xA9",
       "\xC3\xA9"
       "b\xBB"},  // é stays é
  };
  for (const auto& c : cases) {
    std::string line = c.line;
    PutDisplayText(c.text, c.column, c.width, line);
    EXPECT_EQ(c.result, line) << testing::PrintToString(std::string(c.line));
    EXPECT_EQ(DisplayWidth(c.line), DisplayWidth(line)) << c.line;
  }
}

TEST(ShownColumnsTest, ACharacterWithItsAccentsIsOneColumn) {
  using Columns = std::vector<std::string_view>;
  EXPECT_EQ(Columns({}), ShownColumns(""));
  EXPECT_EQ(Columns({"0", "3", " ", "T"}), ShownColumns("03 T"));
  EXPECT_EQ(Columns({"M", "\xC3\xBC", "n"}), ShownColumns("M\xC3\xBCn"));
  EXPECT_EQ(Columns({"a\xCC\x80\xCC\x81", "b"}),
            ShownColumns("a\xCC\x80\xCC\x81"
                         "b"));
  // Accents in front stand on what is shown before the text.
  EXPECT_EQ(Columns({" ", "5"}), ShownColumns("\xCC\x80 5"));
  EXPECT_EQ(Columns({}), ShownColumns("\xCC\x80"));
  // Broken UTF-8: each byte is a Windows-1252 character.
  EXPECT_EQ(Columns({"\xC3", " ", "\xE1", "\xBA"}),
            ShownColumns("\xC3 \xE1\xBA"));
}

TEST(CompareNamesTest, AccentedLettersReadAsTheirBaseLettersInTheirCase) {
  static const struct {
    const char* a;
    const char* b;
  } before[] = {
      {"MORGAN", "\xC3\x93 BRIAIN"},
      {"\xC3\x93 BRIAIN", "OWEN"},
      {"\xC3\x93 BRIAIN", "ZIMMER"},
      {"O BRIAIN", "\xC3\x93 BRIAIN"},          // read alike: by bytes
      {"O\xCC\x81 BRIAIN", "\xC3\x93 BRIAIN"},  // read alike: by bytes
      {"\xC3\x93 BRIAIN", "\xD3 BRIAIN"},       // read alike: by bytes
      {"ADAMS", "\xC3\x86SIR"},                 // Æ as AE
      {"\xC3\x86SIR", "AFTER"},
      {"STRASSE", "STRAX"},
      {"STRAX",
       "STRA\xC3\x9F"
       "E"},                        // ß as ss, small
      {"Lukasz", "\xC5\x82ukasz"},  // ł as l
      {"Zoe", "\xC5\x82ukasz"},     // small after capital
      {"\xC5\x82ukasz", "mark"},
      {"SMITH", "SMITH, J"},         // a name before a longer
      {"ZZ", "\xC3\x97"},            // ×, no letter: by its code
      {"\xC3\x97", "\xE2\x82\xAC"},  // U+00D7 before U+20AC
      {"\x80", "\xE2\x82\xAC"},      // € read alike: by bytes
  };
  for (const auto& c : before) {
    EXPECT_EQ(-1, CompareNames(c.a, c.b)) << c.a << " | " << c.b;
    EXPECT_EQ(1, CompareNames(c.b, c.a)) << c.a << " | " << c.b;
  }
  EXPECT_EQ(0, CompareNames("\xC3\x93 BRIAIN", "\xC3\x93 BRIAIN"));
  // ASCII names compare exactly by their bytes.
  EXPECT_EQ(-1, CompareNames("O'BRIEN", "OBRIEN"));
  EXPECT_EQ(-1, CompareNames("ZIMMER", "abel"));
}

TEST(UpCaseLettersTest, UpCasesAccentedLettersInTheirOwnEncoding) {
  static const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"m\xC3\xBCller", "M\xC3\x9CLLER"},                        // ü -> Ü
      {"m\xFCller", "M\xDCLLER"},                                // Windows-1252
      {"\xC5\x82ukasz", "\xC5\x81UKASZ"},                        // ł -> Ł
      {"\xC8\x99tef\xC4\x83nescu", "\xC8\x98TEF\xC4\x82NESCU"},  // ș ă
      {"\xC3\xBF", "\xC5\xB8"},                                  // ÿ -> Ÿ
      {"\xFF\x9A", "\x9F\x8A"},  // ÿ š in Windows-1252
      {"stra\xC3\x9F"
       "e",
       "STRA\xC3\x9F"
       "E"},                             // ß stays
      {"\xC4\xB1", "\xC4\xB1"},          // ı stays
      {"\xE1\xBA\xA1", "\xE1\xBA\xA0"},  // ạ -> Ạ
      // ã and © in Windows-1252: Ã would make "Ã©" a UTF-8 é, so ã stays.
      {"\xE3\xA9", "\xE3\xA9"},
  };
  for (const auto& c : cases) {
    std::string text = c.in;
    UpCaseLetters(text);
    EXPECT_EQ(c.out, text) << c.in;
  }
}

TEST(FoldedLettersTest, ReadsAccentedLettersAsTheirBaseLetters) {
  static const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"M\xC3\xBCller, J\xC3\xBCrgen", "Muller, Jurgen"},
      {"M\xDC"
       "LLER, J\xDC"
       "RGEN",
       "MULLER, JURGEN"},
      {"\xC8\x98tef\xC4\x83nescu", "Stefanescu"},
      {"Stra\xC3\x9F"
       "e \xC3\x86sir \xC5\x92uvre",
       "Strasse AEsir OEuvre"},
      {"\xC3\x9E\xC3\xB3r \xC3\x98rsted \xC5\x81ukasz", "THor Orsted Lukasz"},
      {"\xC4\x90\xC3\x90\xC4\xA6\xC5\xA6\xC4\xB1", "DDHTi"},
      {"\xE1\xBA\xA1 \xC5\xAF \xC4\xB7", "a u k"},
      {"Jose\xCC\x81", "Jose"},            // a combining accent goes
      {"\xE2\x82\xAC\x80 \xC6\x92", " "},  // other characters go
      {"\x8A"
       "koda",
       "Skoda"},  // Š in Windows-1252
  };
  for (const auto& c : cases) EXPECT_EQ(c.out, FoldedLetters(c.in)) << c.in;
}

TEST(ToUtf8Test, KeepsUtf8AndConvertsWindows1252) {
  EXPECT_EQ("Smith", ToUtf8("Smith"));
  EXPECT_EQ(kMullerUtf8, ToUtf8(kMullerUtf8));
  EXPECT_EQ(kMullerUtf8, ToUtf8(kMullerWindows));
  EXPECT_EQ("\xE2\x82\xAC \xC2\x81 \xC3\xA9", ToUtf8("\x80 \x81 \xC3\xA9"));
  // \xE9 would lead a three-byte sequence, but the text ends after one continuation byte, so both
  // bytes are converted one by one.
  EXPECT_EQ("\xC3\xA9\xC2\xA9", ToUtf8("\xE9\xA9"));  // é© in Windows-1252
}

// Random texts of UTF-8, broken UTF-8 and Windows-1252 bytes.
std::vector<std::string> MixedTexts() {
  const std::vector<std::string> pieces = {"a",
                                           " ",
                                           "Z",
                                           "\xC3\xBC",
                                           "\xC3",
                                           "\xBC",
                                           "\xE1\xBA\xA1",
                                           "\xE1\xBA",
                                           "\xF0\x9F\x98\x80",
                                           "\xF0\x9F",
                                           "\xED\xA0\x80",
                                           "\xC0\xAF",
                                           "\x81",
                                           "\xFC",
                                           "\xCC\x81",
                                           std::string(1, '\0'),
                                           "\x9F",
                                           "\xFF"};
  std::mt19937 random(13);
  std::vector<std::string> texts;
  for (int n = 0; n < 400; ++n) {
    std::string text;
    const int length = static_cast<int>(random() % 12);
    for (int k = 0; k < length; ++k) text += pieces[random() % pieces.size()];
    texts.push_back(text);
  }
  return texts;
}

// The byte positions where the characters of |text| begin, and its end.
std::vector<size_t> Boundaries(std::string_view text) {
  // The list starts with 0 and ends with the text size: "a\xC3\xBC" gives 0, 1, 3. The loop ends
  // only because a character has at least one byte.
  std::vector<size_t> at = {0};
  while (at.back() < text.size()) {
    at.push_back(at.back() + CharacterAt(text, at.back()).size);
  }
  return at;
}

bool IsBoundary(std::string_view text, size_t at) {
  // The text is read from its start because a byte cannot be judged alone: \xBC after \xC3 is the
  // inside of ü, while a stray one begins a character.
  const std::vector<size_t> all = Boundaries(text);
  return std::find(all.begin(), all.end(), at) != all.end();
}

// The reading of a name in UTF-32, built from the character layer's own
// folding, against which CompareNames and NamePrefixKey are checked.
std::u32string ReadingOf(std::string_view name) {
  std::u32string reading;
  for (size_t at = 0; at < name.size();) {
    const Character c = CharacterAt(name, at);
    const std::string folded = FoldedLetters(name.substr(at, c.size));
    at += c.size;
    if (c.utf8 && c.code >= 0x300 && c.code <= 0x36F) continue;
    if (folded.empty()) {
      reading += c.code;
    } else {
      for (char f : folded) reading += static_cast<char32_t>(f);
    }
  }
  return reading;
}

TEST(CompareNamesPropertyTest, OrdersAsTheReadingsThenTheBytes) {
  const std::vector<std::string> texts = MixedTexts();
  std::vector<std::u32string> readings;
  for (const std::string& text : texts) readings.push_back(ReadingOf(text));
  for (size_t i = 0; i < texts.size(); ++i) {
    for (size_t j = 0; j < texts.size(); ++j) {
      const std::string& a = texts[i];
      const std::string& b = texts[j];
      const std::u32string& x = readings[i];
      const std::u32string& y = readings[j];
      const int want =
          x != y ? (x < y ? -1 : 1) : (a == b ? 0 : (a < b ? -1 : 1));
      ASSERT_EQ(want, CompareNames(a, b))
          << testing::PrintToString(a) << " " << testing::PrintToString(b);
      const uint64_t p = NamePrefixKey(a), q = NamePrefixKey(b);
      if (p != q) {
        ASSERT_EQ(p < q ? -1 : 1, want)
            << testing::PrintToString(a) << " " << testing::PrintToString(b);
      }
    }
  }
}

TEST(CharactersPropertyTest, EveryCutIsWholeCharacters) {
  for (const std::string& text : MixedTexts()) {
    const std::string shown = testing::PrintToString(text);
    // The limit runs from 0 to one more than the byte length, so it also covers cutting to nothing
    // and a limit the text cannot fill.
    for (size_t w = 0; w <= text.size() + 1; ++w) {
      const std::string_view bytes = CutToBytes(text, w);
      ASSERT_LE(bytes.size(), w) << shown;
      ASSERT_TRUE(IsBoundary(text, bytes.size())) << shown << " w" << w;
      const std::string_view columns = CutToColumns(text, w);
      ASSERT_LE(DisplayWidth(columns), w) << shown;
      ASSERT_TRUE(IsBoundary(text, columns.size())) << shown << " w" << w;
      ASSERT_EQ(w, DisplayWidth(PadToColumns(text, w))) << shown;
    }
    // For empty text the start is 0, which equals the size; the strict comparison can only hold
    // when there is a character.
    ASSERT_TRUE(IsBoundary(text, LastCharacterStart(text)) &&
                (text.empty() || LastCharacterStart(text) < text.size()))
        << shown;
    std::string upper = text;
    UpCaseLetters(upper);
    ASSERT_EQ(text.size(), upper.size()) << shown;
    // Equal size is not enough: a changed Windows-1252 byte could join its neighbour into one
    // UTF-8 character and move the boundaries.
    ASSERT_EQ(Boundaries(text), Boundaries(upper)) << shown;
    ASSERT_TRUE(IsAscii(FoldedLetters(text))) << shown;
    const std::string utf8 = ToUtf8(text);
    for (size_t at = 0; at < utf8.size(); at += CharacterAt(utf8, at).size) {
      const Character c = CharacterAt(utf8, at);
      // ASCII reports |utf8| as false, so it is let through by its code; what remains would be a
      // leftover Windows-1252 byte.
      ASSERT_TRUE(c.utf8 || c.code < 0x80) << shown;
    }
  }
}

TEST(CharactersPropertyTest, FieldsPutAfterANameKeepTheirColumns) {
  for (const std::string& name : MixedTexts()) {
    std::string line = BlankLine(30);
    PutText("1650", 20, 4, line);
    PutDisplayText(name, 3, 12, line);
    const std::string shown = testing::PrintToString(name);
    ASSERT_EQ(30u, DisplayWidth(line)) << shown;
    // The bytes of the first 19 columns tell where column 20 begins, since the name may hold more
    // bytes than columns.
    const std::string_view before = CutToColumns(line, 19);
    ASSERT_EQ("1650", std::string_view(line).substr(before.size(), 4)) << shown;
    // The stored form of the same field is whole characters in 12 bytes.
    std::string stored = BlankLine(30);
    // PutText counts bytes, unlike PutDisplayText, so the line stays 30 bytes long. The field
    // starts at byte 2, and the end of the cut name must be a boundary there.
    PutText(name, 3, 12, stored);
    ASSERT_EQ(30u, stored.size());
    ASSERT_TRUE(IsBoundary(std::string_view(stored).substr(2),
                           CutToBytes(name, 12).size()))
        << shown;
  }
}

// Whatever bytes the line and the field hold, the line keeps its columns
// and everything before the field stays as it was.
TEST(CharactersPropertyTest, AFieldPutIntoAnyLineKeepsItsColumns) {
  const std::vector<std::string> texts = MixedTexts();
  std::mt19937 random(17);
  for (size_t n = 0; n < 4000; ++n) {
    const std::string& text = texts[random() % texts.size()];
    std::string line = texts[random() % texts.size()];
    const std::string before = line;
    const int column = static_cast<int>(random() % 14);
    const int width = static_cast<int>(random() % 6);
    PutDisplayText(text, column, width, line);
    const std::string shown =
        testing::PrintToString(before) + " " + testing::PrintToString(text) +
        " " + std::to_string(column) + "/" + std::to_string(width);
    ASSERT_EQ(DisplayWidth(before), DisplayWidth(line)) << shown;
    if (column < 1) continue;
    const std::string_view head =
        CutToColumns(before, static_cast<size_t>(column - 1));
    ASSERT_EQ(head, std::string_view(line).substr(0, head.size())) << shown;
    ASSERT_TRUE(IsBoundary(line, head.size())) << shown;
  }
}

}  // namespace
}  // namespace zrk
