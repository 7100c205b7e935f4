// The rating calculation: every worked example and edge case as one table
// of games, then the pieces whose faults the table could hide.
#include "main/transactions/rating.h"

#include <gtest/gtest.h>

#include "common/fatal.h"

namespace zrk {
namespace {

// One layout serves for a player before and after a game. Provisional players mostly start with
// rating 0 here, because their strength comes from sum, net and games: a sum of 7500 over 5 games
// with net 0 stands for 1500.
struct Values {
  int rating;
  int games;
  bool provisional;
  int sum;
  int net;
};

Member MemberOf(const char* id, const Values& v) {
  Member m;
  m.id = id;
  m.name = std::string("PLAYER ") + id;
  m.rating = static_cast<int16_t>(v.rating);
  m.rating_at_load = m.rating;
  m.games = static_cast<int16_t>(v.games);
  m.provisional = v.provisional;
  m.provisional_sum = static_cast<uint16_t>(v.sum);
  m.net_score = static_cast<int8_t>(v.net);
  m.peak = v.provisional ? ' ' : '-';
  return m;
}

void ExpectValues(const Values& want, const Member& m, const char* what) {
  EXPECT_EQ(want.rating, m.rating) << what;
  EXPECT_EQ(want.games, m.games) << what;
  EXPECT_EQ(want.provisional, m.provisional) << what;
  EXPECT_EQ(want.sum, m.provisional_sum) << what;
  EXPECT_EQ(want.net, m.net_score) << what;
}

// Rates one game between two members of a fresh table: White first.
struct Game {
  RunState run;
  BatchState batch;
  MemberTable members;
  // Optional, so that a test can take the table away; it starts out present and empty.
  OptionalTransactionTable games = TransactionTable();

  Game(const Values& white, const Values& black, uint8_t result) {
    run.input_period = 12;
    batch.result_code = result;
    batch.section_code = "AB ";
    members.members = {MemberOf("  1000,1", white),
                       MemberOf("  2000,2", black)};
  }
  bool Rate() { return RateGame(1, 2, run, batch, members, games); }
};

constexpr bool P = true;   // provisional
constexpr bool E = false;  // established

// Between established players a draw moves 0.04 times the difference in the 1800 and 1700 case:
// 0.04 x 100 = 4 points, down for the higher rated. A win is worth 16 points more than a draw
// there, so 1800 gains -4 + 16 = 12. Higher ratings use the smaller factors named in the cases.
TEST(RatingTest, GamesRateAsTheRulesSay) {
  static const struct {
    const char* what;
    Values white, black;
    uint8_t result;
    // A provisional rating is (sum + 400 x net) / games, after the opponent's rating is added to
    // the sum. The 1500 that beats 1950 gets 7500 + 1950 = 9450, then (9450 + 400) / 6 = 1642.
    // Under the 400-point rule each rating moves by one point instead, net stays, and the sum is
    // rewritten to fit: 6 x 1499 = 8994. In the wrapping case 65000 + 1500 - 65536 = 964, and (964
    // - 400) / 20 gives 28.
    Values white_after, black_after;
  } cases[] = {
      {"1800 beats 1700",
       {1800, 30, E, 0, 0},
       {1700, 30, E, 0, 0},
       1,
       {1812, 31, E, 0, 0},
       {1688, 31, E, 0, 0}},
      {"1800 and 1700 draw",
       {1800, 30, E, 0, 0},
       {1700, 30, E, 0, 0},
       2,
       {1796, 31, E, 0, 0},
       {1704, 31, E, 0, 0}},
      {"2450 beats 2000, difference capped at 350",
       {2450, 9, E, 0, 0},
       {2000, 9, E, 0, 0},
       1,
       {2451, 10, E, 0, 0},
       {1998, 10, E, 0, 0}},
      {"1600 beats 2100: the loser's class is that of 2100",
       {1600, 9, E, 0, 0},
       {2100, 9, E, 0, 0},
       1,
       {1630, 10, E, 0, 0},
       {2078, 10, E, 0, 0}},
      {"2400 and 2425 draw: round(0.5) is 0",
       {2400, 9, E, 0, 0},
       {2425, 9, E, 0, 0},
       2,
       {2400, 10, E, 0, 0},
       {2425, 10, E, 0, 0}},
      {"0.02 x 125 = 2.5 rounds to 2",
       {2500, 9, E, 0, 0},
       {2625, 9, E, 0, 0},
       2,
       {2502, 10, E, 0, 0},
       {2623, 10, E, 0, 0}},
      {"0.03 x 50 = 1.5 rounds to 2",
       {2100, 9, E, 0, 0},
       {2150, 9, E, 0, 0},
       2,
       {2102, 10, E, 0, 0},
       {2148, 10, E, 0, 0}},
      {"the second player wins",
       {1700, 9, E, 0, 0},
       {1800, 9, E, 0, 0},
       3,
       {1688, 10, E, 0, 0},
       {1812, 10, E, 0, 0}},
      {"a newcomer rated 1500 for the game beats 1600",
       {0, 0, P, 0, 0},
       {1600, 30, E, 0, 0},
       1,
       {2000, 1, P, 1600, 1},
       {1598, 31, E, 0, 0}},
      {"provisional 1500 and 1950, the 1950 wins: 400-point rule",
       {0, 5, P, 7500, 0},
       {0, 5, P, 9750, 0},
       3,
       {1499, 6, P, 8994, 0},
       {1951, 6, P, 11706, 0}},
      {"the same pair, the 1500 wins: no rule",
       {0, 5, P, 7500, 0},
       {0, 5, P, 9750, 0},
       1,
       {1642, 6, P, 9450, 1},
       {1808, 6, P, 11250, -1}},
      {"20 games make a provisional player established",
       {0, 19, P, 28500, 0},
       {1500, 30, E, 0, 0},
       1,
       {1520, 20, E, 30000, 1},
       {1485, 31, E, 0, 0}},
      {"the blend of 4.5 rounds to 4",
       {1600, 30, E, 0, 0},
       {0, 10, P, 15000, 0},
       1,
       {1604, 31, E, 0, 0},
       {1473, 11, P, 16600, -1}},
      {"400-point rule against an established player",
       {0, 5, P, 5000, 0},
       {1500, 30, E, 0, 0},
       3,
       {999, 6, P, 5994, 0},
       {1501, 31, E, 0, 0}},
      {"sums wrap at 65536; 2660.5 rounds to 2660",
       {0, 19, P, 65000, 0},
       {0, 1, P, 1500, 0},
       3,
       {28, 20, E, 964, -1},
       {2660, 2, P, 4921, 1}},
  };
  for (const auto& c : cases) {
    Game game(c.white, c.black, c.result);
    ASSERT_TRUE(game.Rate()) << c.what;
    ExpectValues(c.white_after, game.members.At(1), c.what);
    ExpectValues(c.black_after, game.members.At(2), c.what);
  }
}

TEST(RatingTest, TheEntryRecordsBothPlayersBeforeAndAfter) {
  Game game({0, 0, P, 0, 0}, {1600, 30, E, 0, 0}, 1);
  // A forfeit is only marked in the entry; the game is rated as usual, with the newcomer at 1600 +
  // 400 = 2000.
  game.batch.forfeit = true;
  ASSERT_TRUE(game.Rate());
  ASSERT_EQ(1u, game.games->size());
  const RatedGame& g = game.games->front();
  EXPECT_EQ(1, g.result);
  EXPECT_EQ("AB ", g.section);
  EXPECT_TRUE(g.forfeit);
  EXPECT_EQ("  1000,1", g.first.id);
  EXPECT_EQ("PLAYER   2000,2", g.second.name);
  // The stored rating, not the 1500 the newcomer was rated at.
  EXPECT_EQ(0, g.first.old_rating);
  EXPECT_EQ(2000, g.first.new_rating);
  EXPECT_EQ(1, g.first.games);
  EXPECT_EQ(1, g.first.net);
  EXPECT_EQ(1600, g.first.rating_sum);
  EXPECT_TRUE(g.first.provisional);
  EXPECT_EQ(1600, g.second.old_rating);
  EXPECT_EQ(1598, g.second.new_rating);
  EXPECT_FALSE(g.second.provisional);
}

TEST(RatingTest, PlayersAreMarkedAsHavingPlayed) {
  Game game({1800, 30, E, 0, 0}, {0, 3, P, 4500, 0}, 2);
  game.members.At(1).peak = 'k';
  game.members.At(1).last_date = 3;
  ASSERT_TRUE(game.Rate());
  const Member& white = game.members.At(1);
  const Member& black = game.members.At(2);
  EXPECT_EQ(1, white.draws);
  EXPECT_EQ(1, black.draws);
  EXPECT_EQ(0, white.wins + white.losses + black.wins + black.losses);
  EXPECT_TRUE(white.played && black.played);
  EXPECT_EQ(12, white.last_date);
  EXPECT_EQ(12, black.last_date);
  // Only an established player's peak letter follows the rating.
  EXPECT_EQ('n', white.peak);
  EXPECT_EQ(' ', black.peak);
}

TEST(RatingTest, WithoutATransactionTableTheGameIsRatedButNotRecorded) {
  Game game({1800, 30, E, 0, 0}, {1700, 30, E, 0, 0}, 1);
  game.games.reset();
  ASSERT_TRUE(game.Rate());
  EXPECT_EQ(1812, game.members.At(1).rating);
  EXPECT_FALSE(game.games.has_value());
}

// The check for room has to come before the first change to a member. Otherwise a refused game
// would leave ratings and counts altered with no entry to show for it.
TEST(RatingTest, AFullTransactionTableChangesNothing) {
  Game game({1800, 30, E, 0, 0}, {1700, 30, E, 0, 0}, 1);
  game.games->resize(kMaxRatedGames);
  EXPECT_FALSE(game.Rate());
  EXPECT_EQ(1800, game.members.At(1).rating);
  EXPECT_EQ(30, game.members.At(2).games);
  EXPECT_EQ(0, game.members.At(1).wins);
  EXPECT_EQ(static_cast<size_t>(kMaxRatedGames), game.games->size());
}

// Exact halves go to the even neighbour on both sides of zero, and anything past the half goes to
// the nearest integer: 1800/400 = 4.5 gives 4, but 1801/400 gives 5. The fraction form and the
// long double form must agree on this.
TEST(RatingTest, RoundingTakesExactHalvesToTheEvenInteger) {
  static const struct {
    int64_t num, den, want;
  } fractions[] = {{5, 2, 2},  {7, 2, 4},   {-5, 2, -2},    {-7, 2, -4},
                   {-1, 3, 0}, {-2, 3, -1}, {1800, 400, 4}, {1801, 400, 5}};
  for (const auto& f : fractions) {
    EXPECT_EQ(f.want, RoundHalfEven(f.num, f.den)) << f.num << "/" << f.den;
  }
  EXPECT_EQ(2, RoundHalfEven(2.5L));
  EXPECT_EQ(4, RoundHalfEven(3.5L));
  EXPECT_EQ(-2, RoundHalfEven(-2.5L));
  EXPECT_EQ(-3, RoundHalfEven(-2.5000001L));
}

// The arguments are the player's own rating, the opponent's rating, the score as 1, 0 or -1, and
// the opponent's games. The more games the opponent has, the more the normal change counts against
// the flat 2 points.
TEST(RatingTest, TheBlendWeighsTheOpponentsGames) {
  // One game: a flat 2 points either way, nothing for a draw.
  EXPECT_EQ(1602, Blend(1600, 1500, 1, 1));
  EXPECT_EQ(1598, Blend(1600, 1500, -1, 1));
  EXPECT_EQ(1600, Blend(1600, 1500, 0, 1));
  // Twenty games: (2 x 1.95 + 12 x 18.05) / 20 = 11.025.
  EXPECT_EQ(1611, Blend(1600, 1500, 1, 20));
}

TEST(RatingTest, ImpossibleInputsStopWithTheirTags) {
  try {
    // An opponent without games would mean a division by zero, so the call must throw. FAIL is
    // reached only if it returns.
    Blend(1600, 1500, 1, 0);
    FAIL() << "no fatal error";
  } catch (const FatalError& e) {
    EXPECT_STREQ("LOGIC 3279", e.what());
  }
  try {
    SumCorrection(7500, 1500, 5, 0);
    FAIL() << "no fatal error";
  } catch (const FatalError& e) {
    EXPECT_STREQ("LOGIC 8421", e.what());
  }
}

// The rule starts at a difference of exactly 400: 1950 against 1550 applies, 1949 does not. The
// last two arguments are the players' scores, and either side may be the higher rated. A draw does
// not apply, even at 450 points.
TEST(RatingTest, TheFourHundredPointRuleNeedsTheHigherRatedWinner) {
  EXPECT_TRUE(FourHundredRuleApplies(1950, 1550, 1, -1));
  EXPECT_TRUE(FourHundredRuleApplies(1550, 1950, -1, 1));
  EXPECT_FALSE(FourHundredRuleApplies(1550, 1950, 1, -1));
  EXPECT_FALSE(FourHundredRuleApplies(1949, 1550, 1, -1));
  EXPECT_FALSE(FourHundredRuleApplies(1950, 1500, 0, 0));
}

}  // namespace
}  // namespace zrk
