/*
 * Checks the text helpers of the web output: stored bytes turned into UTF-8, and text escaped for
 * HTML, CSV and JSON or given CR LF line ends. Each helper is tested alone, with literal input and
 * output.
 */
#include "web/web_text.h"

#include <gtest/gtest.h>

namespace zrk {
namespace {

TEST(PageTextTest, KeepsUtf8AndConvertsWindows1252) {
  // Valid UTF-8 is kept, and other bytes are read as Windows-1252. C0 80 is no valid sequence, so
  // it becomes U+00C0 and the euro sign. "B" is a literal of its own because it would otherwise be
  // read as part of the hex escape.
  static const struct {
    const char* stored;
    const char* page;
  } cases[] = {
      {"SMITH, JOHN", "SMITH, JOHN"},
      {"M\xC3\xBCLLER", "M\xC3\xBCLLER"},    // UTF-8 stays
      {"M\xFCLLER", "M\xC3\xBCLLER"},        // 1252 u umlaut
      {"\xA3\x80", "\xC2\xA3\xE2\x82\xAC"},  // pound, euro
      {"\x8C\x9F", "\xC5\x92\xC5\xB8"},      // OE, Y diaeresis
      {"A\x81"
       "B",
       "A\xC2\x81"
       "B"},                                             // unassigned byte
      {"\xC3", "\xC3\x83"},                              // sequence cut short
      {"\xC0\x80", "\xC3\x80\xE2\x82\xAC"},              // overlong form
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},  // a surrogate
      {"\xC5\x81UKASZ", "\xC5\x81UKASZ"},                // Polish L stroke
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},          // four bytes
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.page, PageText(c.stored)) << c.stored;
  }
}

TEST(HtmlTextTest, MarkupCharactersAndControlsNeverBecomeMarkup) {
  EXPECT_EQ("&lt;b&gt;O&#39;NEIL &amp; &quot;SON&quot;&lt;/b&gt;",
            HtmlText("<b>O'NEIL & \"SON\"</b>"));
  // The control 01 becomes a blank, but the tab stays.
  EXPECT_EQ("A B\tC", HtmlText(std::string("A\x01"
                                           "B\tC")));
  EXPECT_EQ("M\xC3\xBCLLER", HtmlText("M\xC3\xBCLLER"));
}

TEST(CsvFieldTest, QuotesOnlyWhatNeedsIt) {
  // A comma, quote or line break calls for quotes, and inner quotes are doubled; markup characters
  // are left alone.
  static const struct {
    const char* text;
    const char* field;
  } cases[] = {
      {"1234", "1234"},
      {"", ""},
      {"SMITH, JOHN", "\"SMITH, JOHN\""},
      {"THE \"ROOK\"", "\"THE \"\"ROOK\"\"\""},
      {"A\r\nB", "\"A\r\nB\""},
      {"O'NEIL <&>", "O'NEIL <&>"},
  };
  for (const auto& c : cases) {
    std::string out;
    AppendCsvField(out, c.text);
    EXPECT_EQ(c.field, out) << c.text;
  }
}

TEST(JsonStringTest, EscapesQuotesBackslashesAndControls) {
  std::string out;
  // Controls take the four-digit form, even the line feed, while UTF-8 bytes and "</" pass
  // unchanged.
  AppendJsonString(out, std::string("A\"B\\C\x01\n\xC3\xBC</", 11));
  EXPECT_EQ("\"A\\\"B\\\\C\\u0001\\u000a\xC3\xBC</\"", out);
}

TEST(WithCrLfTest, EndsEveryLineWithCarriageReturnAndLineFeed) {
  EXPECT_EQ("a\r\nb\r\n", WithCrLf("a\nb\n"));
}

}  // namespace
}  // namespace zrk
