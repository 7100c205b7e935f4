/*
 * Checks the report part that lists games still being played. PairingEntries views each game from
 * both players' sides, merges repeated pairs into one counted entry and orders them by name, and
 * GamesInProgressLines turns the entries into text. Games refer to members by ID, so an ID without
 * a member leaves the part empty and puts a message in the run state, which the tests read after
 * the call.
 */
#include "main/reports/games_in_progress.h"

#include <gtest/gtest.h>

#include "report_fixture.h"

namespace zrk {
namespace {

// Adams, Baker and Cole; Cole's ID sorts first, so name order differs from
// ID order.
class GamesInProgressTest : public ::testing::Test {
 protected:
  // Period 40 decides which games get the star, and the file name is quoted in the error message.
  // Baker's bracketed text must not show up in the lines.
  GamesInProgressTest()
      : members_(TableOf({MakeMember("      1,1", "COLE, CARL", 1500, 1),
                          MakeMember("      2,1", "BAKER, BEN [B7]", 1500, 2),
                          MakeMember("      3,1", "ADAMS, ANN", 1500, 3)})) {
    run_.input_period = 40;
    run_.input_gip_name = "ZRKG0040.txt";
  }

  std::vector<std::string> Lines(const GipTable& gips) {
    return GamesInProgressLines(run_, members_, gips);
  }

  // These must stay equal to the IDs given in the constructor, leading blanks included, or the
  // games would point at nobody.
  static constexpr const char* kCole = "      1,1";
  static constexpr const char* kBaker = "      2,1";
  static constexpr const char* kAdams = "      3,1";
  RunState run_;
  MemberTable members_;
};

// Builds an expected line from 1-based columns. An empty player leaves the name column blank, as
// on the lines for a player's second and later opponents.
std::string Line(const std::string& player, const std::string& opponent,
                 const std::string& count, bool started_now) {
  std::vector<std::pair<int, std::string>> fields = {
      {24, "v"}, {27, opponent}, {48, "(" + count + ")"}};
  if (!player.empty()) fields.push_back({3, player});
  if (started_now) fields.push_back({57, "*"});
  return LineWith(fields);
}

TEST_F(GamesInProgressTest, OneGameGivesALineForEachPlayer) {
  EXPECT_EQ(
      (std::vector<std::string>{Line("ADAMS, ANN", "BAKER, BEN", "1", false),
                                Line("BAKER, BEN", "ADAMS, ANN", "1", false)}),
      Lines({MakeGip(kBaker, kAdams, 39)}));
  EXPECT_EQ("", run_.error);
}

// Three games of one pair become one entry with count 3, and the star depends on the start period
// of the game that stands first in the table. Sorting must therefore keep equal pairs in table
// order.
TEST_F(GamesInProgressTest, RepeatedGamesAreCountedAndTheFirstDecidesTheStar) {
  GipTable gips = {MakeGip(kBaker, kAdams, 40), MakeGip(kBaker, kAdams, 12),
                   MakeGip(kBaker, kAdams, 40)};
  EXPECT_EQ(
      (std::vector<std::string>{Line("ADAMS, ANN", "BAKER, BEN", "3", true),
                                Line("BAKER, BEN", "ADAMS, ANN", "3", true)}),
      Lines(gips));
  // Now the game from period 12 comes first, so the star goes although two games started in period
  // 40.
  std::swap(gips[0], gips[1]);
  EXPECT_EQ(Line("ADAMS, ANN", "BAKER, BEN", "3", false), Lines(gips)[0]);

  // The count has one column: nine is the last number shown and ten becomes an asterisk.
  GipTable ten(10, MakeGip(kBaker, kAdams, 39));
  EXPECT_EQ(Line("ADAMS, ANN", "BAKER, BEN", "*", false), Lines(ten)[0]);
  GipTable nine(9, MakeGip(kBaker, kAdams, 39));
  EXPECT_EQ(Line("ADAMS, ANN", "BAKER, BEN", "9", false), Lines(nine)[0]);
}

TEST_F(GamesInProgressTest, OpponentsFollowInNameOrderUnderThePlayer) {
  GipTable gips = {MakeGip(kCole, kAdams, 40), MakeGip(kBaker, kAdams, 30)};
  EXPECT_EQ(
      (std::vector<std::string>{Line("ADAMS, ANN", "BAKER, BEN", "1", false),
                                Line("", "COLE, CARL", "1", true),
                                Line("BAKER, BEN", "ADAMS, ANN", "1", false),
                                Line("COLE, CARL", "ADAMS, ANN", "1", true)}),
      Lines(gips));
}

TEST_F(GamesInProgressTest, EveryGameOfAFullTableIsListed) {
  // Two views of each of 5000 games: the list must hold 10000 entries.
  GipTable gips;
  for (int k = 0; k < 5000; ++k) {
    gips.push_back(MakeGip(k % 2 ? kCole : kBaker, kAdams, 39));
  }
  std::vector<PairingEntry> entries = PairingEntries(run_, members_, gips);
  // Adams has two opponents and each of them has Adams, which makes four entries. The games
  // alternate between Baker and Cole, so each entry counts 2500.
  ASSERT_EQ(4u, entries.size());
  EXPECT_EQ(2500, entries[0].games);
  EXPECT_EQ(2500, entries[3].games);
}

TEST_F(GamesInProgressTest, AnIdThatIsNotAMemberStopsThePart) {
  EXPECT_TRUE(Lines({MakeGip(kBaker, "      9,9", 39)}).empty());
  EXPECT_EQ("ID:       9,9 in ZRKG0040.txt is not on Master", run_.error);
}

// Of several IDs that are not members, the one named is met first when the
// pairs are taken in ID order of player and then opponent, whatever the
// order of the games in the table.
TEST_F(GamesInProgressTest, TheFirstMissingIdInPairOrderIsNamed) {
  // In the second row Cole, 1,1, is the lowest player, so the opponent 9,9 is met before 8,8 comes
  // up as a player. In the third row both members' pairs pass first, then 8,8 fails as a player
  // before its opponent is looked at.
  static const struct {
    const char* first_a;
    const char* second_a;
    const char* first_b;
    const char* second_b;
    const char* named;
  } cases[] = {
      {kBaker, "      9,9", "      0,5", kAdams, "      0,5"},
      {kBaker, "      8,8", kCole, "      9,9", "      9,9"},
      {"      8,8", "      9,9", kCole, kAdams, "      8,8"},
  };
  for (const auto& c : cases) {
    // The cases share run_, so the last message is cleared to keep it from being taken for this
    // one.
    run_.error.clear();
    EXPECT_TRUE(Lines({MakeGip(c.first_a, c.second_a, 39),
                       MakeGip(c.first_b, c.second_b, 39)})
                    .empty());
    EXPECT_EQ(
        std::string("ID: ") + c.named + " in ZRKG0040.txt is not on Master",
        run_.error);
  }
}

TEST_F(GamesInProgressTest, ShortNamesKeepTheirParenthesis) {
  // At counts from 1, so this renames Adams. The new name sorts after Baker, which makes it the
  // opponent on the first line.
  members_.At(3).name = "SMITHSON, JOHN (JACK ALBERT)";
  std::vector<std::string> lines = Lines({MakeGip(kBaker, kAdams, 39)});
  // The opponent field is 20 columns wide and the cut falls right after JACK, leaving the
  // parenthesis open.
  EXPECT_EQ("SMITHSON, JOHN (JACK", lines[0].substr(26, 20));
}

}  // namespace
}  // namespace zrk
