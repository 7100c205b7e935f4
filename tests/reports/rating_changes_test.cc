/*
 * Checks the part of the report that shows what each player scored and how the rating moved.
 * PlayerLines gathers the games of one group, regular or provisional, into one line per player,
 * sorted by rating change from the highest down. RatingChangeLine prints such a line and
 * RatingChangeTotals sums a group. The ratings come from the member table, while points and group
 * come from the games, which must have gone through PrepareRatedGames first.
 */
#include "main/reports/rating_changes.h"

#include <gtest/gtest.h>

#include "main/reports/pairings.h"
#include "report_fixture.h"

namespace zrk {
namespace {

// Members in ID order with their ratings at load and after the run.
class RatingChangesTest : public ::testing::Test {
 protected:
  // The position of a member equals the first digit of the ID, so P(1) is Cole, P(2) Baker, P(3)
  // Adams and P(4) Davis.
  RatingChangesTest() {
    members_ = TableOf({Rated("      1,1", "COLE, CARL", 1600, 1610),
                        Rated("      2,1", "BAKER, BEN", 1701, 1690),
                        Rated("      3,1", "ADAMS, ANN", 0, 1520),
                        Rated("      4,1", "DAVIS, DAN", 1500, 1510)});
  }

  static Member Rated(const char* id, const char* name, int old_rating,
                      int new_rating) {
    // MakeMember sets both ratings to the new value, so the rating at load has to be set again
    // afterwards.
    Member m = MakeMember(id, name, new_rating, 0);
    m.rating_at_load = static_cast<int16_t>(old_rating);
    return m;
  }
  // The flag belongs to the appearance in this game, not to the member, so one member can appear
  // under either group.
  GamePlayer P(int position, bool provisional = false) {
    return Player(members_.At(position), provisional);
  }
  // The lines refer to the games, which the fixture keeps until the next
  // call.
  std::vector<PlayerLine> Players(TransactionTable games, PlayerGroup group) {
    BatchState batch;
    // The games move into the fixture before the lines are built, because the lines point into
    // them. A second call replaces games_, so read the first result before calling again.
    games_ = std::move(games);
    PrepareRatedGames(batch, games_);
    return PlayerLines(run_, members_, games_, group);
  }

  RunState run_;
  MemberTable members_;
  TransactionTable games_;
};

std::string Line(const std::string& name, const std::string& scored,
                 const std::string& conceded, const std::string& net,
                 const std::string& old_rating, const std::string& new_rating,
                 const std::string& change) {
  // The change is right-aligned to end in column 69: "10" starts in column 68 and "-21500" in
  // column 64.
  return LineWith({{3, name},
                   {24, scored},
                   {31, conceded},
                   {38, net},
                   {48, old_rating},
                   {58, new_rating},
                   {70 - static_cast<int>(change.size()), change}});
}

// Cole wins once from each side and draws once: 1 + 1 + 0.5 = 2.5 against 0.5. Seat and order of
// the games must not split a player into two lines.
TEST_F(RatingChangesTest, PointsAreMergedPerPlayer) {
  std::vector<PlayerLine> players =
      Players({MakeGame(P(1), P(2), 1), MakeGame(P(2), P(1), 3),
               MakeGame(P(1), P(2), 2)},
              PlayerGroup::kRegular);
  ASSERT_EQ(2u, players.size());
  EXPECT_EQ(Line("COLE, CARL", " 2.5", " 0.5", " 2.0", "1600", "1610", "10"),
            RatingChangeLine(players[0]));
  EXPECT_EQ(Line("BAKER, BEN", " 0.5", " 2.5", "-2.0", "1701", "1690", "-11"),
            RatingChangeLine(players[1]));
  // The changes add up to 10 - 11 = -1. The old average is (1600 + 1701) / 2 = 1650.5, rounded up
  // to 1651; the new one is (1610 + 1690) / 2 = 1650.
  EXPECT_EQ(
      (std::vector<std::string>{
          "",
          "  Totals:               3.0    3.0                            "
          "     -1",
          "  Averages:                                    1651      1650"}),
      RatingChangeTotals(players));
}

// Adams was loaded with 0, so the line shows 1500 and a change of 1520 - 1500 = 20. That beats the
// +10 of Davis and puts Adams first despite three losses.
TEST_F(RatingChangesTest, OldRatingZeroCountsAs1500AndLossesShowNegative) {
  std::vector<PlayerLine> players =
      Players({MakeGame(P(3), P(4), 3), MakeGame(P(4), P(3), 1),
               MakeGame(P(3), P(4), 3)},
              PlayerGroup::kRegular);
  ASSERT_EQ(2u, players.size());
  EXPECT_EQ(Line("ADAMS, ANN", " 0.0", " 3.0", "-3.0", "1500", "1520", "20"),
            RatingChangeLine(players[0]));
}

// With three changes of +10 the name decides; by ID Cole would come before Baker. Baker plays in
// both games but still gets one line.
TEST_F(RatingChangesTest, EqualChangesAreListedByName) {
  members_.At(2).rating = 1711;  // Baker +10, like Cole and Davis
  std::vector<PlayerLine> players =
      Players({MakeGame(P(1), P(2), 2), MakeGame(P(4), P(2), 2)},
              PlayerGroup::kRegular);
  ASSERT_EQ(3u, players.size());
  EXPECT_EQ("BAKER, BEN", players[0].name);
  EXPECT_EQ("COLE, CARL", players[1].name);
  EXPECT_EQ("DAVIS, DAN", players[2].name);
}

TEST_F(RatingChangesTest, NoChangeShowsAZero) {
  members_.At(2).rating = 1701;  // Baker keeps his rating
  std::vector<PlayerLine> players =
      Players({MakeGame(P(1), P(2), 2)}, PlayerGroup::kRegular);
  ASSERT_EQ(2u, players.size());
  EXPECT_EQ("    0", RatingChangeLine(players[1]).substr(64, 5));
}

// The difference is reduced to 16 bits: -32700 - 32700 = -65400, and adding 65536 gives 136.
// Likewise 1500 + 32000 = 33500 becomes -32036.
TEST_F(RatingChangesTest, TheChangeIsTheSigned16BitValueShownWhole) {
  static const struct {
    int old_rating, new_rating;
    const char* shown;  // columns 64-69
  } cases[] = {
      {1500, -20000, "-21500"},   // six characters, none lost
      {32700, -32700, "   136"},  // the rating ran past its range
      {-32000, 1500, "-32036"},
      {1600, 1610, "    10"},
  };
  for (const auto& c : cases) {
    members_.At(1).rating_at_load = static_cast<int16_t>(c.old_rating);
    members_.At(1).rating = static_cast<int16_t>(c.new_rating);
    std::vector<PlayerLine> players =
        Players({MakeGame(P(1), P(2), 1)}, PlayerGroup::kRegular);
    ASSERT_EQ(2u, players.size());
    // Cole's place depends on the change under test: -21500 sorts below Baker's -11, while 136
    // sorts above it. So the line is looked up by name.
    const PlayerLine& cole =
        players[0].name == "COLE, CARL" ? players[0] : players[1];
    EXPECT_EQ(c.shown, RatingChangeLine(cole).substr(63, 6)) << c.old_rating;
  }
}

// Cole is the one regular appearance. Baker, Adams and Davis are provisional in their games,
// although the member table does not mark them so.
TEST_F(RatingChangesTest, GroupsFollowTheFlagsOfTheGame) {
  TransactionTable games = {MakeGame(P(1), P(2, true), 1),
                            MakeGame(P(3, true), P(4, true), 2)};
  std::vector<PlayerLine> regular = Players(games, PlayerGroup::kRegular);
  ASSERT_EQ(1u, regular.size());
  EXPECT_EQ("COLE, CARL", regular[0].name);
  EXPECT_EQ(3u, Players(games, PlayerGroup::kProvisional).size());
}

// One unknown ID empties the whole group, Cole's line included, and leaves the reason in
// run_.error.
TEST_F(RatingChangesTest, APlayerWhoIsNotAMemberStopsTheGroup) {
  GamePlayer stranger;
  stranger.id = "      9,9";
  stranger.name = "STRANGER";
  EXPECT_TRUE(
      Players({MakeGame(P(1), stranger, 1)}, PlayerGroup::kRegular).empty());
  EXPECT_EQ("ID:       9,9 from Report 5 is not on Master", run_.error);
}

TEST_F(RatingChangesTest, NoPlayerOfTheGroupWritesNothing) {
  // The appearance counts guard the group: with them, the consistency check
  // "LOGIC 4781" never fires, and without a player nothing is written.
  TransactionTable games = {MakeGame(P(1), P(2), 1)};
  BatchState batch;
  PrepareRatedGames(batch, games);
  WriteRatingChanges(run_, batch, members_, games, PlayerGroup::kProvisional);
  EXPECT_EQ("", run_.error);
  // The batch still counts two regular appearances from the game above, but the table is empty.
  // This mismatch must not raise an error either.
  WriteRatingChanges(run_, batch, members_, TransactionTable{},
                     PlayerGroup::kRegular);
  EXPECT_EQ("", run_.error);
}

}  // namespace
}  // namespace zrk
