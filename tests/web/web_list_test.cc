/*
 * Checks how MakeWebList turns a member table, a history and the games in progress into ordered
 * rows, and how LargestChanges and PeriodTitle present the result. Most tests go through ListOf,
 * which fixes the period at 12, so the table of period 11 decides whether changes exist. Rows are
 * addressed by their place in the finished list, not by their place in the table; opponents and
 * the results of LargestChanges are such row numbers too.
 */
#include "web/web_list.h"

#include <gtest/gtest.h>

#include "web/member_history.h"
#include "web_fixture.h"

namespace zrk {
namespace {

using testing::MakeMember;
using testing::TableOf;

std::vector<std::string> IdsOf(const WebList& list) {
  std::vector<std::string> ids;
  for (const ListRow& row : list.rows) ids.push_back(row.id);
  return ids;
}

// The history must be filled before this call, because the changes are worked out from it.
WebList ListOf(MemberTable& table, const MemberHistory& history,
               const GipTable& gips = {}) {
  return MakeWebList(12, table, gips, history);
}

// Three members share 1500 and follow their record numbers 1, 4 and 6. By ID, "   900,9" would
// come before them. B's 1900 does not lift a provisional member above the regular ones.
TEST(WebListTest, RegularMembersFirstEachFromTheHighestRatingTiesByRecord) {
  MemberTable table = TableOf({
      MakeMember("  1000,1", "A", 1500, 1),
      MakeMember("  2000,2", "B", 1900, 2, /*provisional=*/true),
      MakeMember("  3000,3", "C", 1700, 3),
      MakeMember("  4000,4", "D", 1500, 4),
      MakeMember("  5000,5", "E", 1200, 5, true),
      MakeMember("   900,9", "F", 1500, 6),
  });
  MemberHistory history;
  history.AddPeriod(12, table);
  WebList list = ListOf(table, history);
  EXPECT_EQ((std::vector<std::string>{"3000,3", "1000,1", "4000,4", "900,9",
                                      "2000,2", "5000,5"}),
            IdsOf(list));
}

// A's change is 1500 - 1480 = 20; measured from period 10 it would be 100.
TEST(WebListTest, ChangeIsAgainstThePreviousPeriodsMasterOnly) {
  MemberTable older = TableOf({MakeMember("  1000,1", "A", 1400, 1),
                               MakeMember("  2000,2", "B", 1400, 2)});
  MemberTable previous = TableOf({MakeMember("  1000,1", "A", 1480, 1)});
  MemberTable now = TableOf({MakeMember("  1000,1", "A", 1500, 1),
                             MakeMember("  2000,2", "B", 1450, 2)});
  MemberHistory history;
  history.AddPeriod(10, older);
  history.AddPeriod(11, previous);
  history.AddPeriod(12, now);
  WebList list = ListOf(now, history);
  ASSERT_TRUE(list.has_previous);
  EXPECT_TRUE(list.rows[0].has_change);
  EXPECT_EQ(20, list.rows[0].change);
  // B was away in period 11: no change, though period 10 knew B.
  EXPECT_FALSE(list.rows[1].has_change);
}

// A gap in the periods is not bridged: period 10 does not stand in for period 11.
TEST(WebListTest, NoChangeForAnyoneWithoutThePreviousPeriodsMaster) {
  MemberTable older = TableOf({MakeMember("  1000,1", "A", 1400, 1)});
  MemberTable now = TableOf({MakeMember("  1000,1", "A", 1500, 1)});
  MemberHistory history;
  history.AddPeriod(10, older);
  history.AddPeriod(12, now);
  WebList list = ListOf(now, history);
  EXPECT_FALSE(list.has_previous);
  EXPECT_FALSE(list.rows[0].has_change);
}

// The two letters in the game are the colours of its first and second player. B is second and so
// has 'W', but comes first in the list with 1600; its opponent, A, is row 1.
TEST(WebListTest, GamesInProgressAreSeenFromBothPlayers) {
  MemberTable table = TableOf({MakeMember("  1000,1", "A", 1500, 1),
                               MakeMember("  2000,2", "B", 1600, 2)});
  MemberHistory history;
  history.AddPeriod(12, table);
  GipTable gips = {{"  1000,1", "  2000,2", "C41", 9, 'B', 'W', false}};
  WebList list = ListOf(table, history, gips);
  ASSERT_EQ(1u, list.rows[0].games.size());  // B, rated higher
  EXPECT_EQ(1, list.rows[0].games[0].opponent);
  EXPECT_EQ('W', list.rows[0].games[0].colour);
  EXPECT_EQ('B', list.rows[1].games[0].colour);
  EXPECT_EQ("C41", list.rows[1].games[0].section);
}

// Rows 0 and 3 tie at 5, so a limit of 2 keeps row 0 and a limit of 10 adds row 3. Rises and falls
// are asked for separately, and a short list is not filled up with the other kind.
TEST(WebListTest, LargestChangesLargestFirstTiesInListOrder) {
  WebList list;
  std::vector<Member> members(5);
  int changes[] = {5, -3, 12, 5, -9};
  for (int i = 0; i < 5; ++i) {
    ListRow row;
    // The vector has its full size before addresses are taken; growing it later would leave these
    // pointers dangling.
    row.member = &members[static_cast<size_t>(i)];
    row.has_change = true;
    row.change = changes[i];
    list.rows.push_back(row);
  }
  // The -3 must now be ignored, which leaves row 4 as the single fall.
  list.rows[1].has_change = false;
  EXPECT_EQ((std::vector<int>{2, 0}), LargestChanges(list, true, 2));
  EXPECT_EQ((std::vector<int>{2, 0, 3}), LargestChanges(list, true, 10));
  EXPECT_EQ((std::vector<int>{4}), LargestChanges(list, false, 10));
}

// Months count from January 1995 as 1, so one is taken off before dividing: 384 / 12 = 32 years
// gives 2027, remainder 0 gives January. Without that step, period 12 would land in 1996.
TEST(PeriodTitleTest, MonthAndYear) {
  EXPECT_EQ("January 2027", PeriodTitle(385));
  EXPECT_EQ("December 1995", PeriodTitle(12));
}

}  // namespace
}  // namespace zrk
