/*
 * Checks how a tournament report becomes stored lines, three per game: players, event and result.
 * Parse writes the text to a scratch file and runs ReadReportFile on it, and Shown turns the
 * result into one comparable string. SplitPlayerLine then relies on the separator mark that
 * parsing put in place of the hyphen.
 */
#include "prep/report_parser.h"

#include <gtest/gtest.h>

#include "common/fatal.h"
#include "prep/report_reading.h"

namespace zrk {
namespace {

using testing::Parse;
using testing::Parsed;
using testing::Shown;

// The second line is stored in capitals, cut to eight characters and without its trailing number,
// so CHAMPIONSHIP95 becomes CHAMPION. A missing result is stored as three blanks, which keeps
// every game at three lines.
TEST(ReportParserTest, GroupsOfThreeStoredLines) {
  static const struct {
    const char* report;
    const char* stored;
  } cases[] = {
      {"Smith - Jones\nOpen 95\n1-0\n", "[Smith | Jones][OPEN][1-0]"},
      {"  Smith\t-  Jones \r\n\n\t\n   \nopen\r\n1/2-1/2\r\n",
       "[Smith | Jones][OPEN][1/2]"},
      // A game without a result: the next player line starts group 2.
      {"A - B\nX\nC - D\nY\n0-1\n", "[A | B][X][   ][C | D][Y][0-1]"},
      {"A-BC\nCHAMPIONSHIP95\n0-1", "[A|BC][CHAMPION][0-1]"},
      {"Smith-Brown - Jones\nx\n1-0\n", "[Smith-Brown | Jones][X][1-0]"},
      {"Smith - J\nx\n1-0\n", "[Smith | J][X][1-0]"},
      {"", ""},
  };
  for (const auto& c : cases) {
    Parsed parsed = Parse(c.report);
    EXPECT_EQ("", parsed.error.message) << c.report;
    EXPECT_EQ(c.stored, Shown(parsed.workspace.report_lines)) << c.report;
  }
}

// A hyphen needs something before it and at least two characters after it: A-B fails, while A-BC
// passes above. The data already holds the mark, since the hyphen is replaced before its place is
// judged.
TEST(ReportParserTest, FirstBadGroupStopsTheRun) {
  static const struct {
    const char* report;
    const char* message;
    const char* data;  // with the mark shown as "|"
  } cases[] = {
      // '1/2 agreed' is no result and becomes group 2's player line.
      {"Smith - Jones\nOpen\n1/2-1/2 agreed\nx\n1-0\n",
       "Expected player line (no hyphen) (group #2)", "1/2 agreed"},
      {"A - B\nX\n1-0\nSmith-Brown-Jones\nx\n1-0\n",
       "Ambiguous player line hyphen (group #2)", "Smith-Brown-Jones"},
      {"-Jones\nx\n1-0\n", "Misplaced player line hyphen (group #1)", "|Jones"},
      {"Smith-\nx\n1-0\n", "Misplaced player line hyphen (group #1)", "Smith|"},
      {"Smith -J\nx\n1-0\n", "Misplaced player line hyphen (group #1)",
       "Smith |J"},
      {"A-B\nx\n1-0\n", "Misplaced player line hyphen (group #1)", "A|B"},
      {"A - B\nX\n1-0\nC - D\nY\n", "Last game group incomplete", ""},
  };
  for (const auto& c : cases) {
    Parsed parsed = Parse(c.report);
    EXPECT_EQ(c.message, parsed.error.message) << c.report;
    EXPECT_EQ("[" + std::string(c.data) + "]", Shown({parsed.error.data}))
        << c.report;
  }
}

TEST(ReportParserTest, MissingFileAndTooManyLines) {
  PrepSettings settings;
  settings.report_file = "/nonexistent/report.txt";
  PrepError error;
  PrepWorkspace workspace;
  ReadReportFile(error, settings, workspace);
  EXPECT_EQ("Could not open file /nonexistent/report.txt", error.message);

  // 333 games of three lines give 999, the last whole game below the limit of 1000.
  std::string games;
  for (int g = 0; g < 333; ++g) games += "A - B\nX\n1-0\n";
  Parsed full = Parse(games);
  EXPECT_EQ("", full.error.message);
  EXPECT_EQ(999, full.workspace.report_line_count);
  // Two more lines make 1001 and also leave the last group incomplete; the line limit is the error
  // expected.
  Parsed over = Parse(games + "C - D\nY\n");
  EXPECT_NE(std::string::npos,
            over.error.message.find("has more than 1000 report lines"))
      << over.error.message;
}

TEST(ReportParserTest, SplitsAtTheMark) {
  Parsed parsed =
      Parse("Smith J - Jones K\nx\n1-0\nSmith-Brown - Jones\nx\n1-0\n");
  PlayerNames first = SplitPlayerLine(parsed.workspace.report_lines[0]);
  EXPECT_EQ("Smith J", first.white);
  EXPECT_EQ("Jones K", first.black);
  // Index 3 is the second game's player line, as each game takes three entries.
  PlayerNames second = SplitPlayerLine(parsed.workspace.report_lines[3]);
  EXPECT_EQ("Smith-Brown", second.white);
  EXPECT_EQ("Jones", second.black);
  std::string long_line =
      std::string(70, 'W') + " " + kSeparatorMark + " " + std::string(70, 'B');
  PlayerNames cut = SplitPlayerLine(long_line);
  EXPECT_EQ(std::string(60, 'W'), cut.white);
  EXPECT_EQ(std::string(60, 'B'), cut.black);
  // A plain hyphen is not the mark, so a line that did not come through the parser is fatal.
  EXPECT_THROW(SplitPlayerLine("Smith - Jones"), FatalError);
}

}  // namespace
}  // namespace zrk
