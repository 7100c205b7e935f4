#include "prep/pgn_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "prep/report_reading.h"

namespace zrk {
namespace {

using testing::Parse;
using testing::Parsed;
using testing::Shown;

// The tags of a game from White, Black and Result (omitted when null),
// and the empty line after them.
std::string Tags(const char* white, const char* black, const char* result) {
  std::string tags = "[Event \"C42\"]\n[White \"" + std::string(white) +
                     "\"]\n[Black \"" + black + "\"]\n";
  if (result != nullptr) tags += "[Result \"" + std::string(result) + "\"]\n";
  return tags + "\n";
}

TEST(PgnReaderTest, AGameBecomesTheGroupItsTypedLinesWouldGive) {
  static const struct {
    const char* report;
    const char* stored;
  } cases[] = {
      // The Seven Tag Roster, moves with comments, a variation and NAGs.
      {"[Event \"C42 correspondence\"]\n[Site \"ZRK server\"]\n"
       "[Date \"2026.11.02\"]\n[Round \"-\"]\n[White \"Smith, John\"]\n"
       "[Black \"Jones, Karen\"]\n[Result \"1-0\"]\n\n"
       "1. e4 {the best} e5 $1 (1... c5 2. Nf3 (2. c3) d6) 2. Nf3 Nc6!? 1-0\n",
       "[Smith, John | Jones, Karen][C42][1-0]"},
      // The Section tag is the tournament line; Event only without it.
      {"[Event \"Casual game\"]\n[Section \"championship95 b\"]\n"
       "[White \"A\"]\n[Black \"B\"]\n[Result \"1/2-1/2\"]\n\n1/2-1/2\n",
       "[A | B][CHAMPION][1/2]"},
      {"[Section \"\"]\n[Event \"open 95\"]\n[White \"A\"]\n[Black \"B\"]\n"
       "[Result \"0-1\"]\n",
       "[A | B][OPEN][0-1]"},
      {"[White \"A\"]\n[Black \"B\"]\n[Result \"0-1\"]\n", "[A | B][][0-1]"},
      // A game begun, last in the file.
      {"[Event \"C45\"]\n[White \"A\"]\n[Black \"B\"]\n[Result \"*\"]\n\n*\n",
       "[A | B][C45][   ]"},
      // Without a Result tag the termination marker decides; markers in
      // comments, variations and ";" comments do not count.
      {"[White \"A\"]\n[Black \"B\"]\n\n1. e4 {1-0} (1. d4 1-0) ; 1-0\n"
       "e5 {a comment\nover lines 1-0 } 0-1\n",
       "[A | B][][0-1]"},
      {"[White \"A\"]\n[Black \"B\"]\n1. e4 *\n", "[A | B][][   ]"},
      {"[White \"A\"]\n[Black \"B\"]\n%escaped 1-0\n1. e4 1/2-1/2\n",
       "[A | B][][1/2]"},
      // The Result tag stands over the marker; the first of a tag given
      // twice stands.
      {"[White \"A\"][Black \"B\"][Result \"1-0\"]\n[White \"C\"]\n0-1\n",
       "[A | B][][1-0]"},
      // Escapes, blanks and control characters in values, several pairs on
      // a line, blanks around the value's quotes and before "]".
      {"  [White \"  O\\\"Brien,\\tPat \\\\ \" ]  [Black\t\"Jo\x01nes\"]\n"
       "[Result \"1-0\"]\n",
       "[O\"Brien,\\tPat \\ | Jo nes][][1-0]"},
      // Empty lines, ";" comments and "%" lines before and between tags.
      {";; exported by a server\n%escape\n\n[White \"A\"]\n\n; note\n"
       "[Black \"B\"]\n%x\n[Result \"1-0\"]\n",
       "[A | B][][1-0]"},
      // A byte-order mark and CR LF line ends; Windows-1252 names kept.
      {"\xEF\xBB\xBF[White \"M\xFCller, J\xFCrgen\"]\r\n[Black \"B\"]\r\n"
       "[Result \"1-0\"]\r\n\r\n1. e4 1-0\r\n",
       "[M\xFCller, J\xFCrgen | B][][1-0]"},
      // A tag line ends the moves even inside an open comment.
      {"[White \"A\"]\n[Black \"B\"]\n[Result \"1-0\"]\n1. e4 {never closed\n"
       "[White \"C\"]\n[Black \"D\"]\n[Result \"*\"]\n1. d4 ( 0-1\n",
       "[A | B][][1-0][C | D][][   ]"},
      // Games without moves: after an empty line, the tags of a game that
      // has its players and result are the next game's.
      {"[White \"A\"]\n[Black \"B\"]\n[Result \"1-0\"]\n\n"
       "[Event \"C44\"]\n[White \"C\"]\n[Black \"D\"]\n[Result \"0-1\"]\n",
       "[A | B][][1-0][C | D][C44][0-1]"},
      {"[Event \"C44\"]\n\n[White \"A\"]\n\n[Black \"B\"]\n"
       "[Result \"1-0\"]\n",
       "[A | B][C44][1-0]"},
      // Free format before and after; the rest of a result line is skipped.
      // A free-format game begun before a PGN game gets its blank result.
      {"Smith - Jones\nopen\n1-0\nA - B\nX\n[White \"C\"]\n[Black \"D\"]\n"
       "1. e4 0-1 Brown - Green\nE - F\nY\n1/2-1/2\n",
       "[Smith | Jones][OPEN][1-0][A | B][X][   ][C | D][][0-1][E | "
       "F][Y][1/2]"},
      // A comment line not followed by a tag line is a free-format line.
      {"; Smith - Jones\nopen\n1-0\n", "[; Smith | Jones][OPEN][1-0]"},
      // A notice of a game begun and its result are two games.
      {"[White \"A\"]\n[Black \"B\"]\n[Result \"*\"]\n\n"
       "[White \"A\"]\n[Black \"B\"]\n[Result \"1-0\"]\n",
       "[A | B][][   ][A | B][][1-0]"},
  };
  for (const auto& c : cases) {
    Parsed parsed = Parse(c.report);
    EXPECT_EQ("", parsed.error.message) << c.report;
    EXPECT_EQ(c.stored, Shown(parsed.workspace.report_lines)) << c.report;
  }
}

TEST(PgnReaderTest, ABadGameStopsTheRunNamingItsGroup) {
  static const struct {
    std::string report;
    const char* message;
    const char* data;  // with the mark shown as "|"
  } cases[] = {
      {"[Event \"C42\"]\n[Black \"B\"]\n[Result \"1-0\"]\n",
       "PGN game without White player (group #1)", "[Event \"C42\"]"},
      {"A - B\nX\n1-0\n" + Tags("?", "B", "1-0"),
       "PGN game without White player (group #2)", "[Event \"C42\"]"},
      {Tags("A", "  ", "1-0"), "PGN game without Black player (group #1)",
       "[Event \"C42\"]"},
      {Tags("A", "B", nullptr) + "\n1. e4 {1-0} e5\n",
       "PGN game without result (group #1)", "[Event \"C42\"]"},
      {Tags("A", "B", "1-0 (time)"), "PGN game with unknown result (group #1)",
       "[Result \"1-0 (time)\"]"},
      {Tags("A", "B", "") + "1-0\n", "PGN game with unknown result (group #1)",
       "[Result \"\"]"},
      // Unescaped quotes, a tag line split over lines, text after the tags.
      {"[White \"O\"Brien, Pat\"]\n", "Unreadable PGN tag line (group #1)",
       "[White \"O\"Brien, Pat\"]"},
      {"[White \"A\"]\n[Event \"Long\nname\"]\n",
       "Unreadable PGN tag line (group #1)", "[Event \"Long"},
      {"[White \"A\"] 1. e4\n", "Unreadable PGN tag line (group #1)",
       "[White \"A\"] 1. e4"},
      {"[White \"A\" [Black \"B\"]\n", "Unreadable PGN tag line (group #1)",
       "[White \"A\" [Black \"B\"]"},
      // Two players both sent the game: the later copy is named.
      {Tags("Smith", "Jones", "1-0") + "1-0\nC - D\nX\n0-1\n" +
           Tags("Smith", "Jones", "1-0"),
       "Duplicate PGN game (group #3)", "Smith - Jones"},
      // A free-format group with only its player line before a game.
      {"Smith - Jones\n" + Tags("A", "B", "1-0"),
       "Game group incomplete before PGN game (group #1)", "Smith - Jones"},
      // PGN errors are found before the checks of the free-format groups.
      {"Smith-Brown-Jones\nX\n1-0\n" + Tags("A", "B", "2-0"),
       "PGN game with unknown result (group #2)", "[Result \"2-0\"]"},
      // A game begun in free format cannot be last, whatever came before.
      {Tags("A", "B", "1-0") + "1-0\nC - D\nX\n", "Last game group incomplete",
       ""},
  };
  for (const auto& c : cases) {
    Parsed parsed = Parse(c.report);
    EXPECT_EQ(c.message, parsed.error.message) << c.report;
    EXPECT_EQ("[" + std::string(c.data) + "]", Shown({parsed.error.data}))
        << c.report;
  }
}

TEST(PgnReaderTest, NoLineIsCutAndAGameCountsThreeLines) {
  std::string white(300, 'W');
  std::string black = std::string(290, 'b') + "\xC3\xBC";
  Parsed parsed =
      Parse("[Event \"" + std::string(400, 'E') + "\"][White \"" + white +
            "\"][Black \"" + black + "\"][Result \"1-0\"]\n");
  ASSERT_EQ("", parsed.error.message);
  EXPECT_EQ(white + " " + kSeparatorMark + " " + black,
            parsed.workspace.report_lines[0]);
  EXPECT_EQ("EEEEEEEE", parsed.workspace.report_lines[1]);
  PlayerNames names = SplitPlayerLine(parsed.workspace.report_lines[0]);
  EXPECT_EQ(std::string(60, 'W'), names.white);

  std::string games = "A - B\nX\n";
  for (int g = 0; g < 332; ++g) {
    games += Tags(("White " + std::to_string(g)).c_str(), "B", "1-0");
  }
  Parsed full = Parse(games);
  EXPECT_EQ("", full.error.message);
  EXPECT_EQ(999, full.workspace.report_line_count);  // one blank result
  Parsed over = Parse(games + Tags("Last", "B", "1-0"));
  EXPECT_NE(std::string::npos,
            over.error.message.find("has more than 1000 report lines"))
      << over.error.message;
}

TEST(PgnReaderTest, WildFilesEndWithoutCrashOrHang) {
  const std::string wild[] = {
      std::string(Tags("A", "B", "1-0")) + "1. e4 {open comment\n(((\n",
      std::string(Tags("A", "B", nullptr)) + "1. e4 ))))) {x} 1-0\n",
      "[White \"" + std::string(10000, 'x') + "\"]\n[Black \"B\"]\n" +
          "[Result \"*\"]\n",
      std::string("[White \"A\0B\"]\n[Black \"\0\"]\n[Result \"1-0\"]\n", 42),
      "[White \"A\"]\n[Black \"B\"]\n[Result \"1-0\"]\n" +
          std::string(20000, '(') + std::string(20000, '{') + "\n",
      std::string(10000, '[') + "\n" + std::string(10000, ';') + "\n",
      "[" + std::string(10000, 'a') + " \"" + std::string(10000, '\\'),
  };
  for (const std::string& report : wild) {
    Parsed parsed = Parse(report);
    EXPECT_TRUE(parsed.error.failed() ||
                parsed.workspace.report_lines.size() % 3 == 0);
  }
  // Ten thousand games: the line list is full after 333 of them.
  std::string many;
  for (int g = 0; g < 10000; ++g) {
    many += Tags(std::to_string(g).c_str(), "B", "1-0") + "\n1. e4 {[} 1-0\n";
  }
  Parsed parsed = Parse(many);
  EXPECT_NE(std::string::npos,
            parsed.error.message.find("has more than 1000 report lines"));
}

}  // namespace
}  // namespace zrk
