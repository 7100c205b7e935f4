/*
 * Checks the text pieces that frame the report and the dates put into the first header.
 * ClosingDate and PublicationDate derive both dates from a period number. DatedHeaderLine puts
 * them into one line, and DatedHeaderLines does so for the lines of Hdr1.txt. PieceLines reads the
 * other pieces, cut at 255 bytes, and a missing piece simply yields no lines.
 */
#include "main/reports/report_pieces.h"

#include <gtest/gtest.h>

#include "common/periods.h"
#include "report_fixture.h"

namespace zrk {
namespace {

// The closing date is the last day of the period's month and the publication date the first day of
// the next, so December also moves the year on. Each fourth year is a leap year here, 2100
// included.
TEST(ReportDatesTest, ClosingAndPublicationDates) {
  static const struct {
    int year, month;
    const char* closing;
    const char* published;
  } cases[] = {
      {1996, 1, "January 31, 1996", "February 1, 1996"},
      {1995, 12, "December 31, 1995", "January 1, 1996"},
      {1996, 2, "February 29, 1996", "March 1, 1996"},
      {1997, 2, "February 28, 1997", "March 1, 1997"},
      {2096, 2, "February 29, 2096", "March 1, 2096"},
      {2100, 2, "February 29, 2100", "March 1, 2100"},  // no century rule
      {1995, 4, "April 30, 1995", "May 1, 1995"},
      {1995, 11, "November 30, 1995", "December 1, 1995"},
  };
  for (const auto& c : cases) {
    int period = PeriodOf(c.year, c.month);
    EXPECT_EQ(c.closing, ClosingDate(period)) << period;
    EXPECT_EQ(c.published, PublicationDate(period)) << period;
  }
}

// The published date replaces the first %%1 and the closing date the first %%2; later marks stay
// as they are.
TEST(ReportDatesTest, DatedHeaderLineReplacesOnceEachAndCutsAt75) {
  const std::string published = "February 1, 1996";
  const std::string closing = "January 31, 1996";
  EXPECT_EQ(
      "Ratings as of January 31, 1996, published February 1, 1996",
      DatedHeaderLine("Ratings as of %%2, published %%1", published, closing));
  EXPECT_EQ("February 1, 1996 and %%1 / January 31, 1996 and %%2",
            DatedHeaderLine("%%1 and %%1 / %%2 and %%2", published, closing));
  EXPECT_EQ(std::string(75, 'x'),
            DatedHeaderLine(std::string(100, 'x'), published, closing));
  // The date lengthens the line before the cut.
  std::string line = std::string(70, '-') + "%%1";
  EXPECT_EQ(std::string(70, '-') + "Febru",
            DatedHeaderLine(line, published, closing));
  // A 255-byte line of combining accents: the date makes it longer than a
  // line may be, and the cut at 255 bytes keeps whole accents.
  std::string accents = "%%1";
  while (accents.size() + 2 <= 255) accents += "\xCC\x81";
  // The line starts with 3 + 126 * 2 = 255 bytes, and the 16-byte date makes it 268. Within 255
  // bytes there is room for 16 + 119 * 2 = 254. The limit of 75 does not bite, as combining
  // accents take no column.
  const std::string dated = DatedHeaderLine(accents, published, closing);
  EXPECT_EQ(0u, dated.find(published));
  EXPECT_EQ(254u, dated.size());
  EXPECT_EQ("\xCC\x81", dated.substr(252));
}

class ReportPiecesTest : public InScratchDir {};

// A line end closes a line and does not open another, so "A" with or without one gives a single
// line. An empty file still counts as one empty line, unlike a missing file.
TEST_F(ReportPiecesTest, PieceLinesFollowTheCopyRules) {
  dir_.MakeFolder("Hdrs");
  static const struct {
    const char* content;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {""}},  // an empty piece gives one empty line
      {"A\r\nB\r\n", {"A", "B"}},
      {"A\nB", {"A", "B"}},
      {"A\r\n\r\n", {"A", ""}},
      {"\r\n", {""}},
  };
  for (const auto& c : cases) {
    dir_.Write("Hdrs/Tlr3.txt", c.content);
    EXPECT_EQ(c.lines, PieceLines("Tlr3.txt")) << "[" << c.content << "]";
  }
  dir_.Write("Hdrs/Hdr2.txt", std::string(300, 'y') + "\r\n");
  EXPECT_EQ(std::vector<std::string>{std::string(255, 'y')},
            PieceLines("Hdr2.txt"));
  // A rule of accented letters, two bytes each: the cut keeps the 127 whole
  // ones within 255 bytes.
  std::string rule;
  for (int k = 0; k < 200; ++k) rule += "\xC3\xA9";
  dir_.Write("Hdrs/Hdr3.txt", rule + "\r\n");
  EXPECT_EQ(std::vector<std::string>{rule.substr(0, 254)},
            PieceLines("Hdr3.txt"));
  EXPECT_TRUE(PieceLines("Hdr4.txt").empty());  // missing: nothing, no error
}

// Both the folder and the file name differ in case from the usual Hdrs/Hdr1.txt. The second line
// has no date mark but is cut to 75 all the same.
TEST_F(ReportPiecesTest, PiecesAreFoundWhateverTheirLetterCase) {
  dir_.MakeFolder("HDRS");
  dir_.Write("HDRS/hdr1.TXT", "As of %%2\r\n" + std::string(100, 'z') + "\r\n");
  EXPECT_EQ((std::vector<std::string>{"As of January 31, 1996",
                                      std::string(75, 'z')}),
            DatedHeaderLines(PeriodOf(1996, 1)));
}

TEST_F(ReportPiecesTest, NoPieceFolderGivesNoLines) {
  EXPECT_TRUE(PieceLines("Hdr2.txt").empty());
  EXPECT_TRUE(DatedHeaderLines(13).empty());
}

}  // namespace
}  // namespace zrk
