/*
 * Checks the member list and the list of new members, both built from a member table. Single lines
 * are compared column by column through LineWith, whose columns count from 1, and whole lists are
 * checked for order, selection and totals. The two lists differ on purpose in how they show IDs
 * and a rating of 0.
 */
#include "main/reports/member_list.h"

#include <gtest/gtest.h>

#include "main/reports/new_members.h"
#include "report_fixture.h"

namespace zrk {
namespace {

// Ratings are padded to four digits, so 850 prints as 0850, and bracketed text after the name is
// left out.
TEST(MemberListTest, MemberLineColumns) {
  Member m = MakeMember("  1234,5", "DOE, JOHN [club secretary]", 850, 1);
  m.peak = 'd';
  m.active = true;
  m.status = 'N';
  m.games = 23;
  EXPECT_EQ(LineWith({{3, "DOE, JOHN"},
                      {30, "  1234,5"},
                      {44, "0850"},
                      {49, "d"},
                      {54, "*"},
                      {62, "*"},
                      {70, "23"}}),
            MemberLine(m));

  Member quiet =
      MakeMember("ABC", "A NAME LONGER THAN TWENTY-SIX LETTERS", 0, 2);
  EXPECT_EQ(LineWith({{3, "A NAME LONGER THAN TWENTY-"},
                      {30, "ABC"},
                      {44, "1500"}}),  // rating 0 shows 1500; no games
            MemberLine(quiet));
  // Five digits do not fit the four rating columns, so asterisks fill them instead of pushing
  // later columns along.
  quiet.rating = 10000;
  EXPECT_EQ("****", MemberLine(quiet).substr(43, 4));
}

// In these cases a letter turns into a comma only as a capital in seventh place right after a
// digit. Blanks count towards the place, so "   123A45" qualifies and "123A4" does not.
TEST(MemberListTest, LetterSeparatorShowsAsComma) {
  static const struct {
    const char* id;
    const char* shown;
  } cases[] = {
      {"123456A789", "123456,789"}, {"12345AB789", "12345AB789"},
      {"123456a789", "123456a789"}, {"   123A45", "   123,45"},
      {"123A4", "123A4"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.shown, ListedId(c.id)) << c.id;
}

// PROV has the highest rating and still comes last, because the groups are separated before
// ratings are compared. The regular average is 3301 / 2 = 1650.5, rounded up to 1651.
TEST(MemberListTest, RegularBeforeProvisionalWithTotals) {
  Member p = MakeMember("      1,1", "PROV", 2500, 1);
  p.provisional = true;
  MemberTable table = TableOf({p, MakeMember("      2,1", "HIGH", 1701, 2),
                               MakeMember("      3,1", "LOW", 1600, 3)});
  std::vector<std::string> lines = MemberListLines(table);
  ASSERT_EQ(7u, lines.size());
  EXPECT_EQ("HIGH", lines[0].substr(2, 4));
  EXPECT_EQ("LOW ", lines[1].substr(2, 4));
  EXPECT_EQ("PROV", lines[2].substr(2, 4));
  EXPECT_EQ("", lines[3]);
  EXPECT_EQ("  Total members                    Average rating", lines[4]);
  EXPECT_EQ("    Regular:        2                      1651", lines[5]);
  EXPECT_EQ("    Provisional:    1                      2500", lines[6]);
}

// An empty group must give average 0 without dividing by its count. A rating of 0 enters the
// average as 1500, so 0 and 1700 give 1600, not 850.
TEST(MemberListTest, EmptyTableAndRatingZeroInTheAverage) {
  EXPECT_EQ((std::vector<std::string>{
                "", "  Total members                    Average rating",
                "    Regular:        0                         0",
                "    Provisional:    0                         0"}),
            MemberListLines(MemberTable{}));
  MemberTable table = TableOf({MakeMember("      1,1", "NEW", 0, 1),
                               MakeMember("      2,1", "OLD", 1700, 2)});
  EXPECT_EQ("    Regular:        2                      1600",
            MemberListLines(table)[4]);
}

// Status N or R selects a member, and R adds the returning note. The rating of 0 stays blank here.
TEST(NewMembersTest, OnlyMembersSetUpInTheRun) {
  Member back = MakeMember("123456A789", "BACK, AGAIN [X1]", 0, 2);
  back.status = 'R';
  back.peak = 'k';
  Member fresh = MakeMember("      2,1", "FRESH", 1550, 3);
  fresh.status = 'N';
  MemberTable table =
      TableOf({MakeMember("      1,1", "OLD", 1800, 1), back, fresh});
  EXPECT_EQ((std::vector<std::string>{
                LineWith({{3, "BACK, AGAIN"},
                          {30, "123456A789"},  // no comma rule here
                          {49, "k"},
                          {51, "<- Returning!"}}),
                LineWith({{3, "FRESH"}, {30, "      2,1"}, {44, "1550"}})}),
            NewMemberLines(table));
}

}  // namespace
}  // namespace zrk
