/*
 * Checks that a member table is put in order and searched correctly. Several sort tests fill a
 * table in reverse or shuffled record order, sort it through SortWhole and compare the resulting
 * record numbers with a hand-written list or with std::sort driven by ComesBefore. Record numbers
 * stand for the members there, so they must differ within a table, or a lost, doubled or misplaced
 * member would go unnoticed. The search tests build their tables with TableOfIds, where a member's
 * record number equals its position. Positions count from 1, and the case tables write a miss as
 * 0.
 */
#include "master/member_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace zrk {
namespace {

// The number is narrowed to 16 bits, so tests must keep it within that range. The name carries the
// number as text, so from ten members on name order departs from record order: "MEMBER 10" sorts
// before "MEMBER 2".
Member MakeMember(int record_number, std::string id) {
  Member m;
  m.record_number = static_cast<int16_t>(record_number);
  m.id = std::move(id);
  m.name = "MEMBER " + std::to_string(record_number);
  return m;
}

std::vector<int> RecordNumbers(const MemberTable& table) {
  std::vector<int> out;
  for (const Member& m : table.members) out.push_back(m.record_number);
  return out;
}

// SortMembers takes no key of its own, so the key must be stored in the table before the call. An
// empty table yields the range 1 to 0, which has to pass as nothing to sort.
void SortWhole(MemberTable& table, SortKey key) {
  table.sort_key = key;
  SortMembers(1, table.Count(), table);
}

// Records 1, 3 and 5 share the rating 1500. They are added as 5, 3, 1, so a sort that merely left
// ties in place would fail; the expected 1, 3, 5 needs the record number as second key.
TEST(SortMembersTest, RatingHighestFirstTiesByRecordNumber) {
  MemberTable table;
  const int ratings[] = {1500, 1800, 1500, 900, 1500};
  for (int r = 5; r >= 1; --r) {  // in reverse record order
    table.members.push_back(MakeMember(r, "ID" + std::to_string(r)));
    table.members.back().rating = static_cast<int16_t>(ratings[r - 1]);
  }
  SortWhole(table, SortKey::kRating);
  EXPECT_EQ((std::vector<int>{2, 1, 3, 5, 4}), RecordNumbers(table));
}

// Records 2 and 4 have no bracket in their names and lead. The letter in front of the bracket
// plays no part: record 1 begins with "A" but comes last because of its "[Z9]".
TEST(SortMembersTest, SecondIdMembersWithoutOneFirst) {
  MemberTable table;
  const char* names[] = {"A [Z9]", "B", "C [A1] X", "D", "E [A1] X", "F [A1]"};
  for (int r = 6; r >= 1; --r) {
    table.members.push_back(MakeMember(r, "ID"));
    table.members.back().name = names[r - 1];
  }
  SortWhole(table, SortKey::kId2);
  // "[A1]" sorts before "[A1] X"; equal texts keep record order.
  EXPECT_EQ((std::vector<int>{2, 4, 6, 3, 5, 1}), RecordNumbers(table));
}

// False sorts before true, so records 2 and 4 lead. Adding the records backwards again makes the
// order within both groups depend on the record number.
TEST(SortMembersTest, InactiveMembersFirst) {
  MemberTable table;
  const bool active[] = {true, false, true, false};
  for (int r = 4; r >= 1; --r) {
    table.members.push_back(MakeMember(r, "ID"));
    table.members.back().active = active[r - 1];
  }
  SortWhole(table, SortKey::kActive);
  EXPECT_EQ((std::vector<int>{2, 4, 1, 3}), RecordNumbers(table));
}

// Whatever the key, the quicksort must give the one order that the
// comparison defines, and keep every member.
TEST(SortMembersTest, AgreesWithTheOrderingOnRandomTables) {
  // The fixed seed makes a failure repeat when the same build is run again.
  std::mt19937 random(7);
  for (int key = 1; key <= 8; ++key) {
    // Sizes 0 to 3 cover the ranges with nothing or almost nothing to split; 400 gives the
    // quicksort real depth.
    for (int size : {0, 1, 2, 3, 17, 400}) {
      MemberTable table;
      for (int r = 1; r <= size; ++r) {
        // Six leading characters and five digits give 30 possible IDs, so a table of 400 must hold
        // equal ones, and the tie rule is tested along with the key.
        Member m = MakeMember(r, std::string(1, "ABC,1 "[random() % 6]) +
                                     std::to_string(random() % 5));
        // Negative and extreme values too: a hand-edited Master may hold them.
        const int16_t extremes[] = {-32768, -1, 0, 32767};
        m.rating = random() % 5 == 0 ? extremes[random() % 4]
                                     : static_cast<int16_t>(random() % 4 * 100);
        m.games = static_cast<int16_t>(static_cast<int>(random() % 3) - 1);
        m.active = random() % 2 == 0;
        m.start_date = static_cast<int16_t>(random() % 3);
        m.last_date = static_cast<int16_t>(random() % 3);
        // About half the names get a bracketed part such as " [2]", so the second-ID key meets
        // members with and without one in the same table.
        m.name =
            std::string("XY").substr(random() % 2, 1) +
            (random() % 2 ? " [" + std::to_string(random() % 3) + "]" : "");
        table.members.push_back(m);
      }
      std::shuffle(table.members.begin(), table.members.end(), random);
      // The copy is taken after the shuffle and before SortWhole, so both sorts start from the
      // same members in the same order.
      std::vector<Member> expected = table.members;
      SortKey k = static_cast<SortKey>(key);
      // std::sort gives no promise about equal elements. The two results can be compared only
      // because ComesBefore is expected to rank any two members with different record numbers,
      // leaving no ties.
      std::sort(expected.begin(), expected.end(),
                [k](const Member& a, const Member& b) {
                  return ComesBefore(a, b, k);
                });
      SortWhole(table, k);
      std::vector<int> want;
      want.reserve(expected.size());
      for (const Member& m : expected) want.push_back(m.record_number);
      EXPECT_EQ(want, RecordNumbers(table))
          << "key " << key << " size " << size;
    }
  }
}

// The text keys are told apart by their first eight characters first; texts
// that agree there, differ only in their length, hold zero bytes or
// characters above 127 must still come out in character-code order.
TEST(SortMembersTest, TextsAlikeInTheirFirstCharactersSortInFull) {
  // The zero byte needs the count-and-character constructor: a "\0" literal would convert to an
  // empty string.
  const std::string pieces[] = {"",     " ", "1", "9", std::string(1, '\0'),
                                "\xFF", "[", "]"};
  std::mt19937 random(11);
  for (SortKey key : {SortKey::kId, SortKey::kName, SortKey::kId2}) {
    MemberTable table;
    for (int r = 1; r <= 300; ++r) {
      std::string text = "SMITH, J [1234,5";
      // Cut to 7, the text is "SMITH, ", one short of eight characters; cut to 15 it is "SMITH, J
      // [1234,", whose bracketed part has six. Up to three appended pieces therefore carry either
      // text across the eight-character border.
      text.resize(random() % 2 ? 7 : 15);
      for (int n = static_cast<int>(random() % 4); n > 0; --n) {
        text += pieces[random() % 8];
      }
      Member m = MakeMember(r, text);
      // ID and name get the same text, so one way of building it serves all three keys.
      m.name = text;
      table.members.push_back(m);
    }
    std::shuffle(table.members.begin(), table.members.end(), random);
    std::vector<Member> expected = table.members;
    std::sort(expected.begin(), expected.end(),
              [key](const Member& a, const Member& b) {
                return ComesBefore(a, b, key);
              });
    SortWhole(table, key);
    std::vector<int> want;
    want.reserve(expected.size());
    for (const Member& m : expected) want.push_back(m.record_number);
    EXPECT_EQ(want, RecordNumbers(table)) << static_cast<int>(key);
  }
}

// Going back to the key of the sort before last puts the members back as
// they stood; a member changed or added since must still take its place.
TEST(SortMembersTest, BackToTheEarlierKeyGivesTheFullSortsOrder) {
  std::mt19937 random(5);
  MemberTable table;
  for (int r = 1; r <= 200; ++r) {
    Member m = MakeMember(r, std::to_string(1000 + random() % 9000));
    // Two hundred members share 50 possible ratings, so equal ratings are certain and their order
    // by record number is tested too.
    m.rating = static_cast<int16_t>(1000 + random() % 50);
    table.members.push_back(m);
  }
  // Takes the table by value, so working out the expected order leaves the table under test, and
  // whatever it remembers of earlier sorts, untouched.
  auto full_sort = [](MemberTable t, SortKey key) {
    std::sort(t.members.begin(), t.members.end(),
              [key](const Member& a, const Member& b) {
                return ComesBefore(a, b, key);
              });
    return RecordNumbers(t);
  };
  static const struct {
    const char* change;
    int position;
    int rating;  // the new rating of the member at |position|, or 0
    bool add;    // a member appended
  } cases[] = {
      {"nothing", 0, 0, false},
      {"a rating", 17, 3000, false},
      {"a rating that keeps its place", 100, 0, false},
      {"a member set up", 0, 0, true},
  };
  // The table is carried from case to case, so the rating of 3000 set in the second case is still
  // there in the later ones.
  for (const auto& c : cases) {
    // These three sorts leave the table in ID order with the rating as the key of the sort before
    // last. The change must come after them, or it would already be part of the remembered order.
    SortWhole(table, SortKey::kId);
    SortWhole(table, SortKey::kRating);
    SortWhole(table, SortKey::kId);
    if (c.position > 0 && c.rating > 0) {
      // The other ratings lie between 1000 and 1049, so a member raised to 3000 has to move to the
      // very front.
      table.At(c.position).rating = static_cast<int16_t>(c.rating);
    }
    // The ID "0" sorts before the four-digit IDs, so the new member, standing last, must travel to
    // the front when the table returns to ID order.
    if (c.add) table.members.push_back(MakeMember(table.Count() + 1, "0"));
    std::vector<int> want = full_sort(table, SortKey::kRating);
    SortWhole(table, SortKey::kRating);
    EXPECT_EQ(want, RecordNumbers(table)) << c.change;
    want = full_sort(table, SortKey::kId);
    EnsureOrder(table, SortKey::kId);
    EXPECT_EQ(want, RecordNumbers(table)) << c.change;
  }
}

// Members set up during a run stand after a table in ID order; however
// many there are, the table comes out in the one order of the key.
TEST(SortMembersTest, MembersAppendedToAnOrderedTableTakeTheirPlace) {
  std::mt19937 random(9);
  for (int appended : {1, 2, 5, 25, 26, 120}) {
    MemberTable table;
    for (int r = 1; r <= 200; ++r) {
      // The IDs run from 100003 to 100600 in steps of 3, all six digits long, so their text order
      // is their numeric order and the table starts out sorted.
      table.members.push_back(MakeMember(r, std::to_string(100000 + 3 * r)));
    }
    for (int k = 0; k < appended; ++k) {
      // Appended IDs range from 100000 to 100699: they can fall before the first member, between
      // two, on an existing ID or past the last.
      table.members.push_back(MakeMember(
          table.Count() + 1, std::to_string(100000 + random() % 700)));
    }
    std::vector<Member> expected = table.members;
    std::sort(expected.begin(), expected.end(),
              [](const Member& a, const Member& b) {
                return ComesBefore(a, b, SortKey::kId);
              });
    // No key is set here, so the test relies on a new table sorting by ID. Record numbers already
    // equal positions, so renumbering does not change them and they can be compared with the list
    // taken before.
    RenumberMembers(table);
    std::vector<int> want;
    want.reserve(expected.size());
    for (const Member& m : expected) want.push_back(m.record_number);
    EXPECT_EQ(want, RecordNumbers(table)) << appended << " appended";
  }
}

// Both bounds are inclusive and count from 1. Only "C" and "B" change places; "D" and "A" stay at
// the ends although they are out of order.
TEST(SortMembersTest, SortsOnlyTheRangeGiven) {
  MemberTable table;
  for (const char* id : {"D", "C", "B", "A"}) {
    table.members.push_back(MakeMember(table.Count() + 1, id));
  }
  table.sort_key = SortKey::kId;
  SortMembers(2, 3, table);
  EXPECT_EQ((std::vector<int>{1, 3, 2, 4}), RecordNumbers(table));
}

// The records start as 9, 8, 7, 6. The expected result needs the numbers 1 to 4 given by present
// position before sorting: ties on the old numbers would put ID4 (6) ahead of ID2 (8).
TEST(RenumberMembersTest, EqualMembersKeepTheirPresentOrder) {
  MemberTable table;
  const char* names[] = {"B", "A", "B", "A"};
  for (int r = 1; r <= 4; ++r) {
    table.members.push_back(MakeMember(10 - r, "ID" + std::to_string(r)));
    table.members.back().name = names[r - 1];
  }
  table.sort_key = SortKey::kName;
  RenumberMembers(table);
  std::vector<std::string> ids;
  for (const Member& m : table.members) ids.push_back(m.id);
  EXPECT_EQ((std::vector<std::string>{"ID2", "ID4", "ID1", "ID3"}), ids);
  EXPECT_EQ((std::vector<int>{2, 4, 1, 3}), RecordNumbers(table));

  MemberTable empty;
  RenumberMembers(empty);
  EXPECT_EQ(0, empty.Count());
}

TEST(EnsureOrderTest, SortsWhenTheKeyDiffersOrTheTableIsInFileOrder) {
  MemberTable table;
  for (const char* id : {"C", "A", "B"}) {
    table.members.push_back(MakeMember(table.Count() + 1, id));
  }
  // The key already matches the one asked for, so the in_file_order flag alone must bring about
  // the sort.
  table.sort_key = SortKey::kId;
  table.in_file_order = true;  // as LoadMaster leaves it
  EnsureOrder(table, SortKey::kId);
  EXPECT_EQ((std::vector<int>{2, 3, 1}), RecordNumbers(table));
  EXPECT_FALSE(table.in_file_order);

  // In ID order already: a member appended since stays where it is.
  table.members.push_back(MakeMember(4, "0"));
  // "0" would sort before "A", so record 4 still standing last proves that no sort took place.
  EnsureOrder(table, SortKey::kId);
  EXPECT_EQ((std::vector<int>{2, 3, 1, 4}), RecordNumbers(table));

  EnsureOrder(table, SortKey::kName);
  EXPECT_EQ(SortKey::kName, table.sort_key);
  EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), RecordNumbers(table));
}

// Keeps the IDs in the order given and does not sort them; a caller that goes on to FindSorted
// must pass them in ascending order.
MemberTable TableOfIds(const std::vector<std::string>& ids) {
  MemberTable table;
  for (const std::string& id : ids) {
    table.members.push_back(MakeMember(table.Count() + 1, id));
  }
  return table;
}

TEST(FindSortedTest, SmallTables) {
  static const struct {
    int size;
    const char* id;
    int position;  // 0: not found
  } cases[] = {
      {1, "B", 1}, {1, "A", 0},  {1, "C", 0}, {2, "B", 1}, {2, "D", 2},
      {2, "A", 0}, {2, "C", 0},  {2, "E", 0}, {3, "B", 1}, {3, "D", 2},
      {3, "F", 3}, {3, "A", 0},  {3, "C", 0}, {3, "E", 0}, {3, "G", 0},
      {0, "B", 0}, {3, " B", 0}, {3, "b", 0},  // IDs compare exactly
  };
  for (const auto& c : cases) {
    std::vector<std::string> ids = {"B", "D", "F"};
    ids.resize(static_cast<size_t>(c.size));
    MemberTable table = TableOfIds(ids);
    int position = 0;
    bool found = FindSorted(table, c.size, c.id, &position);
    EXPECT_EQ(c.position, found ? position : 0) << c.size << " " << c.id;
  }
}

// The search ends on every table size, finds every member and nothing in
// the gaps or at either end.
TEST(FindSortedTest, FindsEveryMemberOfLargerTables) {
  // The IDs are the even numbers from 102 to 100 + 2n, at most 240, so three digits keep text
  // order numeric. Odd k asks for a gap or an end: with n = 3, 106 is found at position 3, while
  // 101 and 107 are missed.
  for (int n = 1; n <= 70; ++n) {
    std::vector<std::string> ids;
    for (int k = 1; k <= n; ++k) ids.push_back(std::to_string(100 + 2 * k));
    MemberTable table = TableOfIds(ids);
    for (int k = 1; k <= 2 * n + 1; ++k) {
      int position = 0;
      bool found = FindSorted(table, n, std::to_string(100 + k), &position);
      ASSERT_EQ(k % 2 == 0 ? k / 2 : 0, found ? position : 0)
          << "n " << n << " id " << 100 + k;
    }
  }
}

// Aligned IDs are told apart by their first eight characters first; IDs
// that agree there, or where one is the other's front, must still be found
// or missed exactly.
TEST(FindSortedTest, LongIdsAlikeInTheirFirstEightCharacters) {
  // The last literal is cut where the \xFF escape ends.
  // NOLINTBEGIN(bugprone-suspicious-missing-comma)
  const std::vector<std::string> ids = {"  1234,5",
                                        "  1234,6",
                                        " 12345,6",
                                        " 12345,67",
                                        " 12345,68",
                                        " 12345,689",
                                        "123456,7",
                                        "123456,7A",
                                        "\xFF"
                                        "2345,67"};
  // NOLINTEND(bugprone-suspicious-missing-comma)
  MemberTable table = TableOfIds(ids);
  // The ID starting with \xFF stands last, which is its place only if bytes compare as unsigned
  // values.
  for (size_t k = 0; k < ids.size(); ++k) {
    int position = 0;
    EXPECT_TRUE(FindSorted(table, table.Count(), ids[k], &position)) << ids[k];
    EXPECT_EQ(static_cast<int>(k) + 1, position) << ids[k];
  }
  // " 12345,66" and " 12345,69" share their first eight characters with stored IDs, so the rest
  // must decide; "123456," is merely the front of a stored one.
  for (const char* missing : {"  1234,4", " 12345,", " 12345,66", " 12345,69",
                              " 12345,6891", "123456,", "1234567,8"}) {
    int position = 0;
    EXPECT_FALSE(FindSorted(table, table.Count(), missing, &position))
        << missing;
  }
}

// The position found counts from the start of the table, not of the range: searching 3 to 4 for
// "Y" gives 4. A range starting at 0 or ending before it starts finds nothing.
TEST(FindLinearTest, FirstMatchWithinTheRange) {
  MemberTable table = TableOfIds({"X", "Y", "X", "Y"});
  int position = 0;
  EXPECT_TRUE(FindLinear(table, 1, 4, "Y", &position));
  EXPECT_EQ(2, position);
  EXPECT_TRUE(FindLinear(table, 3, 4, "Y", &position));
  EXPECT_EQ(4, position);
  EXPECT_FALSE(FindLinear(table, 0, 4, "Y", &position));
  EXPECT_FALSE(FindLinear(table, 1, 0, "Y", &position));
  EXPECT_FALSE(FindLinear(table, 3, 2, "Y", &position));
  EXPECT_FALSE(FindLinear(table, 1, 4, "Z", &position));
}

// The first three IDs are in order and the last two are not, so "A" and "E" can be found only by
// looking beyond sorted_member_count.
TEST(FindMemberTest, ReachesMembersAppendedAfterTheSortedPart) {
  MemberTable table = TableOfIds({"B", "D", "F", "A", "E"});
  RunState run;
  run.sorted_member_count = 3;
  static const struct {
    const char* id;
    int position;
  } cases[] = {{"B", 1}, {"F", 3}, {"A", 4}, {"E", 5}, {"C", 0}, {"G", 0}};
  for (const auto& c : cases) {
    int position = 0;
    bool found = FindMember(table, run, c.id, &position);
    EXPECT_EQ(c.position, found ? position : 0) << c.id;
  }
  // A null Master: every member was set up during the run.
  run.sorted_member_count = 0;
  int position = 0;
  EXPECT_TRUE(FindMember(table, run, "B", &position));
  EXPECT_EQ(1, position);
}

}  // namespace
}  // namespace zrk
