/*
 * Checks the list the web pages are made from: its order, rating changes, places, games in
 * progress, arrivals and departures. The tests build small member tables, add them to a
 * MemberHistory under their periods and hand both to MakeWebList through ListOf. The results are
 * then read from the rows by index, so the sort order matters to nearly every expectation.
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

// The current period is fixed at 12 here, so a test that wants a previous Master must add it to
// the history as period 11.
WebList ListOf(MemberTable& table, const MemberHistory& history,
               const GipTable& gips = {}) {
  return MakeWebList(12, table, gips, history);
}

// C leads with 1700; A, D and F tie at 1500 and follow by record number 1, 4, 6, not by ID, since
// 900,9 comes last of them. B has the highest rating, 1900, but is provisional and so stands below
// all regular members.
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
  // 1500 less the 1480 of period 11; the 1400 of period 10 would have given 100.
  EXPECT_EQ(20, list.rows[0].change);
  // B was away in period 11: no change, though period 10 knew B.
  EXPECT_FALSE(list.rows[1].has_change);
}

// Period 11 is absent from the history. The list does not fall back on period 10, which would show
// a change over two months as if it were one.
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

TEST(WebListTest, GamesInProgressAreSeenFromBothPlayers) {
  MemberTable table = TableOf({MakeMember("  1000,1", "A", 1500, 1),
                               MakeMember("  2000,2", "B", 1600, 2)});
  MemberHistory history;
  history.AddPeriod(12, table);
  GipTable gips = {{"  1000,1", "  2000,2", "C41", 9, 'B', 'W', false}};
  WebList list = ListOf(table, history, gips);
  ASSERT_EQ(1u, list.rows[0].games.size());  // B, rated higher
  // The opponent is an index into list.rows, not an ID or a record number: B is row 0 by its 1600,
  // so its opponent A is row 1. The first colour letter of the entry belongs to the first ID,
  // which gives A 'B' and B 'W'.
  EXPECT_EQ(1, list.rows[0].games[0].opponent);
  EXPECT_EQ('W', list.rows[0].games[0].colour);
  EXPECT_EQ('B', list.rows[1].games[0].colour);
  EXPECT_EQ("C41", list.rows[1].games[0].section);
}

// The rows are made by hand, and the result holds row indexes. The flag chooses rises (true) or
// falls (false), and the last argument limits the count. Rows 0 and 3 both rose by 5, so they keep
// list order behind row 2 with 12, and a limit of 2 cuts off row 3.
TEST(WebListTest, LargestChangesLargestFirstTiesInListOrder) {
  WebList list;
  std::vector<Member> members(5);
  int changes[] = {5, -3, 12, 5, -9};
  for (int i = 0; i < 5; ++i) {
    ListRow row;
    row.member = &members[static_cast<size_t>(i)];
    row.has_change = true;
    row.change = changes[i];
    list.rows.push_back(row);
  }
  // The value -3 stays in the row, but without the flag it does not count, so row 4 is the only
  // fall.
  list.rows[1].has_change = false;
  EXPECT_EQ((std::vector<int>{2, 0}), LargestChanges(list, true, 2));
  EXPECT_EQ((std::vector<int>{2, 0, 3}), LargestChanges(list, true, 10));
  EXPECT_EQ((std::vector<int>{4}), LargestChanges(list, false, 10));
}

// Places count the active members of each kind; equal shown ratings share
// one (1, 2, 2, 4); an inactive member has none and takes none.
TEST(WebListTest, PlacesAmongTheActiveMembersOfEachKindTiesSharing) {
  MemberTable table = TableOf({
      MakeMember("  1000,1", "A", 1900, 1),
      MakeMember("  2000,2", "B", 1800, 2, false, /*active=*/false),
      MakeMember("  3000,3", "C", 1700, 3),
      MakeMember("  4000,4", "D", 1700, 4),
      MakeMember("  5000,5", "E", 1600, 5),
      MakeMember("  6000,6", "F", 2000, 6, /*provisional=*/true),
      MakeMember("  7000,7", "G", 1500, 7, true),
      MakeMember("  8000,8", "H", 0, 8),  // shown as 1500
      MakeMember("  9000,9", "I", 1500, 9),
  });
  MemberHistory history;
  history.AddPeriod(12, table);
  WebList list = ListOf(table, history);
  // 0 means no place. C and D share 2, so E gets 4. F and G are provisional and are counted from 1
  // again, whatever the regular ratings are.
  std::vector<int> places;
  for (const ListRow& row : list.rows) places.push_back(row.place);
  // A, B, C, D, E, I, H (stored 0 sorts last, shown 1500), F, G.
  EXPECT_EQ((std::vector<int>{1, 0, 2, 2, 4, 5, 5, 1, 2}), places);
}

TEST(WebListTest, NewAndReturningAreToldApartAndARatingOf0TellsNoChange) {
  MemberTable older = TableOf({MakeMember("  2000,2", "B", 1400, 1),
                               MakeMember("  4000,4", "D", 1300, 2)});
  MemberTable previous = TableOf({MakeMember("  1000,1", "A", 1480, 1),
                                  MakeMember("  4000,4", "D", 0, 2)});
  MemberTable now = TableOf({MakeMember("  1000,1", "A", 0, 1),
                             MakeMember("  2000,2", "B", 1450, 2),
                             MakeMember("  3000,3", "C", 1450, 3),
                             MakeMember("  4000,4", "D", 1350, 4)});
  MemberHistory history;
  history.AddPeriod(10, older);
  history.AddPeriod(11, previous);
  history.AddPeriod(12, now);
  WebList list = ListOf(now, history);
  // B and C tie at 1450 and stand by record number. A comes last because the sort uses the stored
  // 0, although the row shows 1500.
  ASSERT_EQ((std::vector<std::string>{"2000,2", "3000,3", "4000,4", "1000,1"}),
            IdsOf(list));
  // B was in period 10 but not in 11, so it is returning; C is in no earlier table, so it is new;
  // D was in period 11, so it is known, even with a rating of 0 there.
  EXPECT_EQ(Arrival::kReturning, list.rows[0].arrival);
  EXPECT_EQ(Arrival::kNew, list.rows[1].arrival);
  EXPECT_EQ(Arrival::kKnown, list.rows[2].arrival);
  EXPECT_FALSE(list.rows[2].has_change);  // from a rating of 0
  EXPECT_EQ(1500, list.rows[3].rating);
  EXPECT_FALSE(list.rows[3].has_change);  // to a rating of 0
}

// The data files' ID is the canonical one without the blanks around it,
// in UTF-8; the pages show the comma of the published list; IDs that differ
// inside stay apart.
TEST(WebListTest, IdsInTheirDataAndShownForms) {
  MemberTable table = TableOf(
      {MakeMember("  1006A2", "A", 1500, 1), MakeMember("A 1", "B", 1500, 2),
       MakeMember("A1", "C", 1500, 3), MakeMember("X\xE9", "D", 1500, 4)});
  MemberHistory history;
  history.AddPeriod(12, table);
  WebList list = ListOf(table, history);
  EXPECT_EQ((std::vector<std::string>{"1006A2", "A 1", "A1", "X\xC3\xA9"}),
            IdsOf(list));
  // The "A" between the digits is shown as a comma, while the blank inside "A 1" stays as it is.
  EXPECT_EQ("1006,2", list.rows[0].shown_id);
  EXPECT_EQ("A 1", list.rows[1].shown_id);
  // "A 1" and "A1" differ only in the inner blank; a page name that dropped it would give two
  // members the same page.
  EXPECT_NE(list.rows[1].page, list.rows[2].page);
}

TEST(WebListTest, MembersOfEarlierMastersWhoLeftAreListedApartById) {
  MemberTable older =
      TableOf({MakeMember("  3000,3", "GONE, EARLY", 1400, 1),
               MakeMember("  2000,2", "GONE, LATE [9]", 1300, 2, true)});
  MemberTable previous =
      TableOf({MakeMember("  2000,2", "GONE, LATER", 0, 1, true)});
  MemberTable now = TableOf({MakeMember("  1000,1", "A", 1500, 1)});
  MemberHistory history;
  history.AddPeriod(10, older);
  history.AddPeriod(11, previous);
  history.AddPeriod(12, now);
  WebList list = ListOf(now, history);
  ASSERT_EQ(2u, list.departed.size());
  const ListRow& late = list.departed[0];
  EXPECT_EQ("2000,2", late.id);
  EXPECT_EQ("GONE, LATER", late.name);  // the name of the last list
  EXPECT_EQ(11, late.last_period);
  // The stored rating of period 11 is 0 and is shown as 1500; the 1300 of period 10 is not taken
  // instead.
  EXPECT_EQ(1500, late.rating);
  EXPECT_TRUE(late.provisional);
  // The current table has no Member for someone who left, so code that handles departed rows must
  // not follow this pointer.
  EXPECT_EQ(nullptr, late.member);
  EXPECT_EQ(10, list.departed[1].last_period);
  EXPECT_EQ("2000-2", late.page);
}

// Period 1 is January 1995. For 385, the 384 months after it are exactly 32 years, which gives
// January 2027.
TEST(PeriodTitleTest, MonthAndYear) {
  EXPECT_EQ("January 2027", PeriodTitle(385));
  EXPECT_EQ("December 1995", PeriodTitle(12));
}

}  // namespace
}  // namespace zrk
