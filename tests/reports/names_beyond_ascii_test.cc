// Report lines with names beyond ASCII: every column after a name stands
// where it stands after an ASCII name, whatever bytes the name holds.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "common/characters.h"
#include "main/reports/games_in_progress.h"
#include "main/reports/member_list.h"
#include "main/reports/new_members.h"
#include "main/reports/pairings.h"
#include "main/reports/rating_changes.h"
#include "master/member_order.h"
#include "master/member_record.h"
#include "report_fixture.h"

namespace zrk {
namespace {

// The character shown in each column of |line|, without the combining
// accents on it (a name that begins with one puts it on the blank before).
std::vector<std::string> ColumnsOf(std::string_view line) {
  std::vector<std::string> columns;
  size_t at = 0;
  while (at < line.size()) {
    const size_t end = CutToColumns(line, columns.size() + 1).size();
    columns.emplace_back(line.substr(at, CharacterAt(line, at).size));
    at = end;
  }
  return columns;
}

struct NamedLine {
  const char* part;
  // The line built with |name| in every name field.
  std::function<std::string(const std::string& name)> build;
  // The 1-based first columns of the name fields; every field is 21 or 26
  // columns wide.
  std::vector<int> name_columns;
  int name_width;
};

std::vector<NamedLine> LinesWithNames() {
  return {
      {"member list",
       [](const std::string& name) {
         Member m = MakeMember("  1234,5", name, 1650, 1);
         m.peak = 'm';
         m.active = true;
         m.status = 'N';
         m.games = 23;
         return MemberLine(m);
       },
       {3},
       26},
      {"new members",
       [](const std::string& name) {
         Member m = MakeMember("  1234,5", name, 1650, 1);
         m.status = 'R';
         m.peak = 'm';
         return NewMemberLine(m);
       },
       {3},
       26},
      {"games in progress",
       [](const std::string& name) {
         PairingEntry e;
         e.player_name = name;
         e.opponent_name = name;
         e.games = 2;
         e.start_period = 384;
         return GameInProgressLine(e, true, 384);
       },
       {3, 27},
       20},
      {"pairings",
       [](const std::string& name) {
         PairingTotal t;
         t.first_name = name;
         t.second_name = name;
         t.first_points = 2;
         t.forfeit = true;
         return PairingLine(t);
       },
       {8, 40},
       21},
      {"rating changes",
       [](const std::string& name) {
         PlayerLine p;
         p.name = name;
         p.scored = 3;
         p.conceded = 1;
         p.old_rating = 1684;
         p.new_rating = 1702;
         p.change = 18;
         return RatingChangeLine(p);
       },
       {3},
       21},
  };
}

bool InNameField(const NamedLine& l, size_t column) {
  for (int first : l.name_columns) {
    if (column + 1 >= static_cast<size_t>(first) &&
        column + 1 <
            static_cast<size_t>(first) + static_cast<size_t>(l.name_width)) {
      return true;
    }
  }
  return false;
}

TEST(NamesBeyondAsciiTest, AnAccentedNameShowsAsItsAsciiTwin) {
  // Precomposed UTF-8 and Windows-1252 fold to the ASCII line exactly.
  const std::string ascii = "MULLER, JURGEN";
  const std::vector<std::string> spellings = {"M\xC3\x9CLLER, J\xC3\x9CRGEN",
                                              "M\xDCLLER, J\xDCRGEN"};
  for (const NamedLine& l : LinesWithNames()) {
    for (const std::string& name : spellings) {
      EXPECT_EQ(l.build(ascii), FoldedLetters(l.build(name)))
          << l.part << ": " << name;
    }
    // A long name is cut at the same column as its ASCII twin.
    const std::string long_name =
        "\xC5\x81UKASZEWICZ-\xC3\x98RSTED, S\xC3\x98REN \xC3\x85GE";
    EXPECT_EQ(l.build("LUKASZEWICZ-ORSTED, SOREN AGE"),
              FoldedLetters(l.build(long_name)))
        << l.part;
  }
}

TEST(NamesBeyondAsciiTest, EveryColumnOutsideTheNamesStandsStill) {
  const std::vector<std::string> pieces = {"A",
                                           "B",
                                           " ",
                                           ",",
                                           "\xC3\x9C",
                                           "\xC3",
                                           "\xBC",
                                           "\xE1\xBA\xA0",
                                           "\xE1\xBA",
                                           "\xED\xA0\x80",
                                           "\xC0\xAF",
                                           "\x81",
                                           "\xDC",
                                           "\xCC\x88",
                                           std::string(1, '\0'),
                                           "\x1B",
                                           "(",
                                           ")",
                                           " [",
                                           "]"};
  std::mt19937 random(2026);
  for (const NamedLine& l : LinesWithNames()) {
    const std::vector<std::string> reference = ColumnsOf(l.build("X"));
    ASSERT_EQ(77u, reference.size()) << l.part;
    for (int n = 0; n < 300; ++n) {
      std::string name;
      const int length = static_cast<int>(random() % 40);
      for (int k = 0; k < length; ++k) name += pieces[random() % pieces.size()];
      const std::vector<std::string> columns = ColumnsOf(l.build(name));
      const std::string shown = ::testing::PrintToString(name);
      ASSERT_EQ(77u, columns.size()) << l.part << ": " << shown;
      for (size_t c = 0; c < columns.size(); ++c) {
        if (InNameField(l, c)) continue;
        ASSERT_EQ(reference[c], columns[c])
            << l.part << " column " << c + 1 << ": " << shown;
      }
    }
  }
}

// Every list by name, in the order a reader looks for the names: the
// accented letters among their base letters, not after Z as their bytes
// would put them.
TEST(NamesBeyondAsciiTest, EveryListByNameReadsAccentsAsTheirBaseLetters) {
  const std::vector<std::string> in_order = {
      "MORGAN, PAMELA",       "M\xC3\x9CLLER, J\xC3\x9CRGEN",
      "O BRIAIN, SEAN",       "\xC3\x93 BRIAIN, SE\xC3\x81N",
      "\xD3 BRIAIN, SE\xC1N", "OWEN, JOHN",
      "ZIMMER, ZOE"};
  // Members numbered and listed by ID in the reverse of name order, all
  // rated 1500 before and after, so that report 5 lists them by name.
  std::vector<Member> members;
  for (size_t k = 0; k < in_order.size(); ++k) {
    const size_t from_end = in_order.size() - k;
    members.push_back(MakeMember("      " + std::to_string(k + 1) + ",1",
                                 in_order[from_end - 1], 1500,
                                 static_cast<int>(k + 1)));
  }
  MemberTable table = TableOf(members);
  // A game between each member and the next in ID order, won by the first.
  GipTable gips;
  TransactionTable games;
  for (size_t k = 0; k + 1 < members.size(); ++k) {
    gips.push_back(MakeGip(members[k].id, members[k + 1].id, 40));
    games.push_back(MakeGame(Player(members[k]), Player(members[k + 1]), 1));
  }

  RunState run;
  std::vector<std::string> part2;
  for (const PairingEntry& e : PairingEntries(run, table, gips)) {
    if (part2.empty() || part2.back() != e.player_name) {
      part2.emplace_back(e.player_name);
    }
  }
  EXPECT_EQ(in_order, part2);

  // The winners of part 4 are every member but the last in ID order.
  std::vector<std::string> part4;
  BatchState batch;
  TransactionTable prepared = games;
  PrepareRatedGames(batch, prepared);
  for (const PairingTotal& t : PairingTotals(prepared)) {
    part4.emplace_back(t.first_name);
  }
  EXPECT_EQ(std::vector<std::string>(in_order.begin() + 1, in_order.end()),
            part4);

  std::vector<std::string> part5;
  for (const PlayerLine& p :
       PlayerLines(run, table, prepared, PlayerGroup::kRegular)) {
    part5.emplace_back(p.name);
  }
  EXPECT_EQ(in_order, part5);
  EXPECT_EQ("", run.error);

  table.sort_key = SortKey::kName;
  SortMembers(1, table.Count(), table);
  std::vector<std::string> by_name;
  for (const Member& m : table.members) by_name.push_back(m.name);
  EXPECT_EQ(in_order, by_name);
}

TEST(ShortNameTest, CutsAccentedNamesWhereItCutsTheirAsciiTwins) {
  static const struct {
    const char* name;
    int width;
  } cases[] = {
      {"\xC3\x93 BRIAIN, SE\xC3\x81N", 21},
      {"M\xC3\x9CLLER, J\xC3\x9CRGEN (club secretary)", 21},
      {"M\xC3\x9CLLER, J\xC3\x9CRGEN [123,4]", 21},
      {"\xC8\x98TEF\xC4\x82NESCU-M\xC3\x9CLLER, \xC3\x89MILE", 21},
      {"\xC8\x98TEF\xC4\x82NESCU-M\xC3\x9CLLER, \xC3\x89MILE", 20},
      {"\xC8\x98TEF\xC4\x82NESCU-M\xC3\x9CLLER, \xC3\xA9mile", 21},
      {"\xC3\x89MILE (\xC3\xA9l\xC3\xA8ve de M\xC3\x9CLLER)", 12},
      // Fits its column by characters though not by bytes: kept whole, its
      // open parenthesis included.
      {"M\xC3\x9CLLER, J\xC3\x9CRGEN (CLUB", 21},
  };
  for (const auto& c : cases) {
    const std::string twin = FoldedLetters(c.name);
    EXPECT_EQ(ShortName(twin, c.width),
              FoldedLetters(ShortName(c.name, c.width)))
        << c.name << " w" << c.width;
  }
  // The accented capital counts as a capital: the name ends on it.
  EXPECT_EQ(
      "\xC8\x98TEF\xC4\x82NESCU-M\xC3\x9CLLER, \xC3\x89",
      ShortName("\xC8\x98TEF\xC4\x82NESCU-M\xC3\x9CLLER, \xC3\x89MILE", 20));
}

}  // namespace
}  // namespace zrk
