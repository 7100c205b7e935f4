/*
 * Checks how rated games become the pairing lines of the report. PrepareRatedGames changes the
 * table in place: it numbers the games, turns each so that the lower ID stands first, sorts them
 * and counts appearances. PairingTotals then sums neighbouring games of a pair, and PairingLine
 * prints one total, the pair's leader on the left. The helper Lines runs these steps in the order
 * they need, so most tests compare finished text.
 */
#include "main/reports/pairings.h"

#include <gtest/gtest.h>

#include "report_fixture.h"

namespace zrk {
namespace {

// By ID the order is Cole, Baker, Adams; by name it is exactly the reverse. A sort on the wrong
// key therefore shows up in the expected lines.
const Member kAdams = MakeMember("      3,1", "ADAMS, ANN", 1500, 3);
const Member kBaker = MakeMember("      2,1", "BAKER, BEN", 1500, 2);
const Member kCole = MakeMember("      1,1", "COLE, CARL", 1500, 1);

std::string Line(const std::string& first, const std::string& first_points,
                 const std::string& second, const std::string& second_points,
                 bool forfeit = false) {
  std::vector<std::pair<int, std::string>> fields = {{8, first},
                                                     {30, first_points},
                                                     {36, "v"},
                                                     {40, second},
                                                     {61, second_points}};
  if (forfeit) fields.push_back({66, "(forfeit)"});
  return LineWith(fields);
}

// Takes the games by value because PrepareRatedGames turns and reorders them in place. The copy
// outlives the loop, so the totals can be printed while their games still exist.
std::vector<std::string> Lines(TransactionTable games) {
  BatchState batch;
  PrepareRatedGames(batch, games);
  std::vector<std::string> lines;
  for (const PairingTotal& total : PairingTotals(games)) {
    lines.push_back(PairingLine(total));
  }
  return lines;
}

TEST(PrepareRatedGamesTest, NumbersMirrorsSortsAndCounts) {
  TransactionTable games = {
      MakeGame(Player(kAdams), Player(kBaker, true), 1),
      MakeGame(Player(kCole, true), Player(kBaker, true), 3),
      MakeGame(Player(kBaker), Player(kAdams), 2),
  };
  BatchState batch;
  PrepareRatedGames(batch, games);
  // Three games have six seats: Adams twice and Baker once as regular, Baker twice and Cole once
  // as provisional. A player is counted once per game and by the flag of that game.
  EXPECT_EQ(3, batch.regular_appearances);
  EXPECT_EQ(3, batch.provisional_appearances);
  // Cole-Baker first, then the two Baker-Adams games in their order.
  ASSERT_EQ(3u, games.size());
  // The sequence is the 1-based place in the input, given before the sort, so the second entry
  // still carries 2 at the front.
  EXPECT_EQ(2, games[0].sequence);
  EXPECT_EQ(kCole.id, games[0].first.id);
  EXPECT_EQ(3, games[0].result);
  EXPECT_EQ(1, games[1].sequence);
  EXPECT_EQ(kBaker.id, games[1].first.id);
  EXPECT_TRUE(games[1].first.provisional);  // flags travel with the player
  EXPECT_EQ("ADAMS, ANN", games[1].second.name);
  EXPECT_EQ(3, games[1].result);  // Adams won as the first player
  EXPECT_EQ(3, games[2].sequence);
  EXPECT_EQ(2, games[2].result);
}

// Result 1 is a win of the first player, 2 a draw and 3 a win of the second. A win gives 1.0 and a
// draw 0.5 to each side; on equal points the lower ID leads.
TEST(PairingsTest, TheWinnerOfAPairComesFirst) {
  // A single win of the second player of the entry.
  EXPECT_EQ((std::vector<std::string>{
                Line("ADAMS, ANN", "1.0", "COLE, CARL", "0.0")}),
            Lines({MakeGame(Player(kCole), Player(kAdams), 3)}));
  // Two draws: the players in the order of their IDs.
  EXPECT_EQ((std::vector<std::string>{
                Line("BAKER, BEN", "1.0", "ADAMS, ANN", "1.0")}),
            Lines({MakeGame(Player(kAdams), Player(kBaker), 2),
                   MakeGame(Player(kBaker), Player(kAdams), 2)}));
  // A win and a loss: 1.0 each, ID order.
  EXPECT_EQ((std::vector<std::string>{
                Line("BAKER, BEN", "1.0", "ADAMS, ANN", "1.0")}),
            Lines({MakeGame(Player(kAdams), Player(kBaker), 1),
                   MakeGame(Player(kAdams), Player(kBaker), 3)}));
  // A win and a draw put the winner first.
  EXPECT_EQ((std::vector<std::string>{
                Line("ADAMS, ANN", "1.5", "BAKER, BEN", "0.5")}),
            Lines({MakeGame(Player(kAdams), Player(kBaker), 1),
                   MakeGame(Player(kAdams), Player(kBaker), 2)}));
}

// The forfeited game is entered first, yet its line follows that of the played game.
TEST(PairingsTest, ForfeitsStandOnLinesOfTheirOwn) {
  EXPECT_EQ((std::vector<std::string>{
                Line("ADAMS, ANN", "1.0", "BAKER, BEN", "0.0"),
                Line("ADAMS, ANN", "1.0", "BAKER, BEN", "0.0", true)}),
            Lines({MakeGame(Player(kBaker), Player(kAdams), 3, true),
                   MakeGame(Player(kAdams), Player(kBaker), 1)}));
  // Forfeited and played games that alternate make a total each.
  EXPECT_EQ(3u, Lines({MakeGame(Player(kAdams), Player(kBaker), 1),
                       MakeGame(Player(kAdams), Player(kBaker), 1, true),
                       MakeGame(Player(kAdams), Player(kBaker), 1)})
                    .size());
}

// The lines are ordered by the player printed on the left. By ID the Cole-Baker game would lead;
// by name Adams, who beat Baker, comes before Cole.
TEST(PairingsTest, PairsAreListedByName) {
  std::vector<std::string> lines =
      Lines({MakeGame(Player(kCole), Player(kBaker), 1),
             MakeGame(Player(kBaker), Player(kAdams), 3)});
  ASSERT_EQ(2u, lines.size());
  EXPECT_EQ("ADAMS, ANN", lines[0].substr(7, 10));
  EXPECT_EQ("COLE, CARL", lines[1].substr(7, 10));
}

// The sum of 400 half-points does not fit in eight bits, so a counter of that width would wrap to
// 144.
TEST(PairingsTest, ManyGamesOfOnePairAreNotWrapped) {
  TransactionTable games(
      200, MakeGame(Player(kAdams), Player(kBaker), 1));  // 400 half-points
  std::string line = Lines(games)[0];
  EXPECT_EQ("200.", line.substr(29, 4));  // cut to its four columns
  EXPECT_EQ("0.0 ", line.substr(60, 4));
}

}  // namespace
}  // namespace zrk
