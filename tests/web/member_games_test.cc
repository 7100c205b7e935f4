/*
 * Checks how ledger games are turned into one member's view of them. AddLedger files a period's
 * games in a GameRecord, using the MemberHistory to match IDs to members, so the history has to be
 * filled first. GamesOfMember then picks out one member's games as seen from that side, and
 * HeadToHeadOf adds them up by opponent.
 */
#include "web/member_games.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "web/game_record.h"
#include "web_fixture.h"

namespace zrk {
namespace {

using testing::MakeMember;
using testing::TableOf;

LedgerGame Game(const std::string& white, const std::string& black, int result,
                bool forfeit = false) {
  LedgerGame game;
  game.batch = 1;
  game.section = "C41";
  game.result = static_cast<uint8_t>(result);
  game.forfeit = forfeit;
  // The ratings are the same whatever the result, so a test can tell by the numbers whose side it
  // sees: 1500 to 1510 is White, 1600 to 1590 is Black.
  game.white = {white, "W " + white, 1500, 1510, 10, false};
  game.black = {black, "B " + black, 1600, 1590, 20, false};
  return game;
}

// Members A, B and C in the Masters of periods 1 and 2.
class MemberGamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MemberTable table = TableOf({MakeMember("  1,1", "A", 1500, 1),
                                 MakeMember("  2,2", "B", 1600, 2),
                                 MakeMember("  3,3", "C", 1700, 3)});
    history_.AddPeriod(1, table);
    history_.AddPeriod(2, table);
  }
  int Index(const std::string& id) const { return history_.IndexOf(id); }

  MemberHistory history_;
  GameRecord record_;
};

TEST_F(MemberGamesTest, EachGameIsSeenFromTheMembersSide) {
  std::vector<LedgerLineFault> faults;
  record_.AddLedger(
      1,
      {Game("  1,1", "  2,2", 1), Game("  2,2", "  1,1", 1),
       Game("  1,1", "  3,3", 2), Game("  3,3", "  1,1", 3, true)},
      {1, 2, 3, 4}, history_, &faults);
  EXPECT_TRUE(faults.empty());
  std::vector<GameOfMember> games = GamesOfMember(record_, Index("  1,1"));
  // Stops the test on a wrong count, since the loop below indexes kExpected by the games found.
  ASSERT_EQ(4u, games.size());
  // Scores are 1, 0 and -1 for a win, draw and loss of the member. In the second game result 1 is
  // a win for White, 2,2, so 1,1 gets -1; in the fourth, result 3 is a win for Black, 1,1, so the
  // score is 1.
  static const struct {
    bool white;
    int score;
    bool forfeit;
    int opponent_before, before, after;
  } kExpected[] = {{true, 1, false, 1600, 1500, 1510},
                   {false, -1, false, 1500, 1600, 1590},
                   {true, 0, false, 1600, 1500, 1510},
                   {false, 1, true, 1500, 1600, 1590}};
  for (size_t i = 0; i < games.size(); ++i) {
    EXPECT_EQ(1, games[i].period) << i;
    EXPECT_EQ(kExpected[i].white, games[i].white) << i;
    EXPECT_EQ(kExpected[i].score, games[i].score) << i;
    EXPECT_EQ(kExpected[i].forfeit, games[i].forfeit) << i;
    EXPECT_EQ(kExpected[i].opponent_before, games[i].opponent_before) << i;
    EXPECT_EQ(kExpected[i].before, games[i].before) << i;
    EXPECT_EQ(kExpected[i].after, games[i].after) << i;
  }
  EXPECT_EQ(Index("  3,3"), games[3].opponent);
  // The name is the one in the ledger line, "W " before the padded ID, not the C of the Master.
  EXPECT_EQ("W   3,3",
            record_.names()[static_cast<size_t>(games[3].opponent_name)]);
  EXPECT_EQ(2u, GamesOfMember(record_, Index("  2,2")).size());
}

TEST_F(MemberGamesTest, ResultsAgainstEachOpponentMostGamesFirst) {
  std::vector<LedgerLineFault> faults;
  record_.AddLedger(1, {Game("  1,1", "  3,3", 2), Game("  1,1", "  2,2", 3)},
                    {1, 2}, history_, &faults);
  record_.AddLedger(2, {Game("  2,2", "  1,1", 3), Game("  1,1", "  2,2", 2)},
                    {1, 2}, history_, &faults);
  std::vector<HeadToHead> table =
      HeadToHeadOf(GamesOfMember(record_, Index("  1,1")), history_);
  ASSERT_EQ(2u, table.size());
  // Against 2,2 the member lost as White, won as Black and then drew, over two periods. Three
  // games put 2,2 ahead of 3,3, whose single game was recorded first.
  EXPECT_EQ(Index("  2,2"), table[0].opponent);
  EXPECT_EQ(3, table[0].games);
  EXPECT_EQ(1, table[0].won);
  EXPECT_EQ(1, table[0].drawn);
  EXPECT_EQ(1, table[0].lost);
  EXPECT_EQ(Index("  3,3"), table[1].opponent);
  EXPECT_EQ(1, table[1].drawn);
  EXPECT_TRUE(record_.HasLedger(2));
  EXPECT_FALSE(record_.HasLedger(3));
}

TEST_F(MemberGamesTest, AGameOfAMemberOfNoMasterIsLeftOutAndNamed) {
  std::vector<LedgerLineFault> faults;
  record_.AddLedger(1, {Game("  1,1", "  9,9", 1), Game("  1,1", "  2,2", 1)},
                    {3, 7}, history_, &faults);
  ASSERT_EQ(1u, faults.size());
  EXPECT_EQ(3, faults[0].line);
  EXPECT_EQ("ID 9,9 is in no Master", faults[0].reason);
  EXPECT_EQ(1u, record_.games().size());
}

TEST(ShownGameRatingTest, AStoredZeroIsShownAsTheReportShowsIt) {
  EXPECT_EQ(1500, ShownGameRating(0));
  // Only a stored 0 is replaced; even a rating of 1 is shown as it is.
  EXPECT_EQ(1, ShownGameRating(1));
  EXPECT_EQ(1834, ShownGameRating(1834));
}

}  // namespace
}  // namespace zrk
