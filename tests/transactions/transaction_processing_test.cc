// Processing sound transactions: set-ups, game starts, completed games and
// their messages, and the full tables that stop a run.
#include "main/transactions/transaction_processing.h"

#include <gtest/gtest.h>

#include "tests/transactions/batch_fixture.h"

namespace zrk {
namespace {

using ProcessingTest = BatchTest;

// A fourth member, first in ID order, whose ID has a letter separator.
void AddLetterIdMember(BatchRun& r) {
  // The third blank sorts before a digit, so the front of the table is this ID's place in the
  // order, ahead of "  1234,5". It also puts the A in the seventh column, where the other IDs have
  // their comma.
  r.members.members.insert(r.members.members.begin(),
                           Established("   123A45", 1600, "LETTER, ID"));
  // The insert goes straight into the vector and leaves this count alone, so it is set by hand to
  // cover the three fixture members and the new one.
  r.run.sorted_member_count = 4;
}

// Codes ending in 1 and 2 form a pair, while one ending in 0 stands alone. The set-up repeated
// under N0 and R0 is therefore two transactions: the first succeeds, and the second finds the
// member it made.
TEST_F(ProcessingTest, FailingTransactionsAreNotedWithTheirMessages) {
  static const struct {
    const char* what;
    std::vector<std::string> lines;
    const char* note;
  } cases[] = {
      {"a result for a game never started",
       {Tx("P1:", "1234,5", "1-0"), Tx("P2:", "2001,1", "AB")},
       "***No report of game started for   1234,5 -   2001,1"},
      {"a member set up again",
       {Tx("N0:", "1234,5", "", "1500", "SMITH, J")},
       "***ID:   1234,5 has already been set up"},
      {"one new member set up twice",
       {Tx("N0:", "9000,1", "", "1500", "WHITE, EVE"),
        Tx("R0:", "9000,1", "", "1500", "WHITE, EVE")},
       "***ID:   9000,1 has already been set up"},
      {"a correspondence game against oneself",
       {Tx("P1:", "1234,5"), Tx("P2:", "1234,5", "AB")},
       "***Game start has equal player IDs:   1234,5"},
      {"an over-the-board game against oneself",
       {Tx("O1:", "1234,5", "1-0"), Tx("O2:", "1234,5", "AB")},
       "***Game start has equal player IDs:   1234,5"},
      {"a game start with a non-member",
       {Tx("P1:", "1234,5"), Tx("P2:", "9999,9", "AB")},
       "***New GIP ID(s) not on master"},
      {"an over-the-board result with a non-member",
       {Tx("O1:", "1234,5", "1-0"), Tx("O2:", "9999,9", "AB")},
       "***Player in completed game not on Master. ID:  9999,9"},
      {"a non-member first",
       {Tx("O1:", "8888,8", "1-0"), Tx("O2:", "1234,5", "AB")},
       "***Player in completed game not on Master. ID:  8888,8"},
      {"an over-the-board single line",
       {Tx("O0:", "1234,5", "1-0")},
       "***OTB (O) reports must include two lines"},
      {"a game in progress whose ID the GIP file cannot carry",
       {Tx("P1:", "123A45"), Tx("P2:", "2001,1", "AB")},
       "***Game start ID    123A45 lacks the comma the GIP file needs"},
  };
  for (const auto& c : cases) {
    // Each case gets a fresh run, since members and notes left by one case would change what the
    // next one finds.
    BatchRun r;
    AddLetterIdMember(r);
    r.Check(c.lines);
    // The whole list is compared, so a second note fails the case just as a missing one does.
    EXPECT_EQ(std::vector<std::string>{c.note}, r.Notes()) << c.what;
  }
}

// The refusals that come before anything takes effect: the same member on
// both lines, a set-up the next Master could not load (line 1, then line
// 2), a game in progress the next GIP file could not carry (line 1's ID
// named first). Nobody is set up and no game is started.
TEST_F(ProcessingTest, ARefusedTransactionLeavesNoTrace) {
  static const struct {
    const char* what;
    std::vector<std::string> lines;
    const char* note;
  } cases[] = {
      {"two set-up lines with the same new ID",
       {Tx("N1:", "9000,1", "", "1500", "WHITE, EVE"),
        Tx("N2:", "9000,1", "AB", "1500", "WHITE, EVE")},
       "***Game start has equal player IDs:   9000,1"},
      {"the same member on both lines comes before a set-up without name",
       {Tx("N1:", "9000,1", "", "1500"), Tx("P2:", "9000,1", "AB")},
       "***Game start has equal player IDs:   9000,1"},
      {"a set-up without ID",
       {Tx("N0:", "", "", "1500", "NEW, ONE")},
       "***No ID for player set-up"},
      {"a set-up without name",
       {Tx("N0:", "9000,1", "", "1500")},
       "***No name for player set-up"},
      {"line 1's set-up waits for line 2's",
       {Tx("N1:", "9000,1", "", "1500", "WHITE, EVE"),
        Tx("N2:", "9100,1", "AB", "1400")},
       "***No name for player set-up"},
      {"line 1 is refused before line 2",
       {Tx("N1:", "9000,1", "", "1500"), Tx("N2:", "", "AB", "1400", "X")},
       "***No name for player set-up"},
      {"a set-up on a game start whose ID lacks the comma",
       {Tx("N1:", "9000A1", "", "1500", "WHITE, EVE"),
        Tx("P2:", "2001,1", "AB")},
       "***Game start ID   9000A1 lacks the comma the GIP file needs"},
      {"line 1's ID is named first, also when it is the higher one",
       {Tx("N1:", "9000A1", "", "1500", "WHITE, EVE"),
        Tx("P2:", "123A45", "AB")},
       "***Game start ID   9000A1 lacks the comma the GIP file needs"},
  };
  for (const auto& c : cases) {
    BatchRun r;
    AddLetterIdMember(r);
    r.Check(c.lines);
    // Where both lines are faulty, only the first refusal is noted: N1 without a name beside N2
    // without an ID gives the missing name alone.
    EXPECT_EQ(std::vector<std::string>{c.note}, r.Notes()) << c.what;
    EXPECT_EQ(4, r.members.Count()) << c.what;
    EXPECT_TRUE(r.gips.empty()) << c.what;
  }
}

TEST_F(ProcessingTest, ANewMemberInAResultStartsAndCompletesTheGame) {
  Check({Tx("N1:", "9000,1", "1-0", "1500", "WHITE, EVE"),
         Tx("P2:", "2001,1", "AB")});
  EXPECT_TRUE(Notes().empty());
  const Member* eve = Find("  9000,1");
  ASSERT_NE(nullptr, eve);
  EXPECT_EQ('N', eve->status);
  EXPECT_EQ(1, eve->wins);
  ASSERT_EQ(1u, gips.size());
  EXPECT_TRUE(gips[0].completed);
  ASSERT_EQ(1u, games->size());
  EXPECT_EQ("  9000,1", games->front().first.id);
}

TEST_F(ProcessingTest, AGameStartEntersTheGipTable) {
  Check({Tx("P1:", "3100,7"), Tx("R2:", "7000,3", "XY", "1650", "GREEN, AL")});
  EXPECT_TRUE(Notes().empty());
  const Member* al = Find("  7000,3");
  ASSERT_NE(nullptr, al);
  EXPECT_EQ('R', al->status);
  ASSERT_EQ(1u, gips.size());
  const GipEntry& g = gips[0];
  EXPECT_EQ("  3100,7", g.first_id);
  EXPECT_EQ("  7000,3", g.second_id);
  EXPECT_EQ('W', g.first_colour);
  EXPECT_EQ('B', g.second_colour);
  EXPECT_EQ("XY ", g.section);
  EXPECT_EQ(12, g.start_period);
  EXPECT_FALSE(g.completed);
  EXPECT_EQ(12, Find("  3100,7")->last_date);
  EXPECT_TRUE(games->empty());
}

TEST_F(ProcessingTest, AGameStartedEarlierInTheRunIsCompleted) {
  Check({Tx("P1:", "2001,1"), Tx("P2:", "1234,5", "AB"),
         Tx("P1:", "2001,1", "0-1"), Tx("P2:", "1234,5", "AB")});
  EXPECT_TRUE(Notes().empty());
  ASSERT_EQ(1u, gips.size());
  // The higher ID had White.
  EXPECT_EQ('B', gips[0].first_colour);
  EXPECT_TRUE(gips[0].completed);
  ASSERT_EQ(1u, games->size());
  EXPECT_EQ(3, games->front().result);
  EXPECT_EQ(1, Find("  1234,5")->wins);
}

// An O pair needs no earlier start and leaves no GIP entry. The draw lifts the first member by 9
// points from 1500.
TEST_F(ProcessingTest, AnOverTheBoardGameIsRatedAtOnce) {
  Check({Tx("O1:", "1234,5", "1/2"), Tx("O2:", "2001,1", "ZZ")});
  EXPECT_TRUE(Notes().empty());
  EXPECT_TRUE(gips.empty());
  ASSERT_EQ(1u, games->size());
  EXPECT_EQ("ZZ ", games->front().section);
  EXPECT_EQ(1509, members.At(1).rating);
  EXPECT_EQ(1711, members.At(2).rating);
}

TEST_F(ProcessingTest, AFailedGameStartHasSetTheLowerMembersLastDate) {
  Check({Tx("P1:", "9999,9"), Tx("P2:", "1234,5", "AB")});
  EXPECT_EQ(12, Find("  1234,5")->last_date);
  EXPECT_TRUE(gips.empty());
}

TEST_F(ProcessingTest, SetUpsMakeEstablishedOrProvisionalMembers) {
  Check({Tx("N0:", "9000,1", "", "1850", "WHITE, EVE"),
         Tx("N0:", "9000,2", "", "0", "GREY, ANN"),
         Tx("R0:", "9000,3", "5", "1400", "BLACK, BO")});
  EXPECT_TRUE(Notes().empty());
  const Member* eve = Find("  9000,1");
  const Member* ann = Find("  9000,2");
  const Member* bo = Find("  9000,3");
  // The lookups come after all three set-ups, so no pointer has to outlast the growth of the
  // table.
  ASSERT_TRUE(eve && ann && bo);
  EXPECT_FALSE(eve->provisional);
  EXPECT_EQ(1850, eve->rating_at_load);
  EXPECT_EQ('n', eve->peak);
  // Numbering goes on from the three fixture members, so the first newcomer is 4.
  EXPECT_EQ(4, eve->record_number);
  EXPECT_TRUE(eve->active);
  EXPECT_EQ(12, eve->start_date);
  EXPECT_EQ(12, eve->last_date);
  EXPECT_EQ("WHITE, EVE", eve->name);

  EXPECT_TRUE(ann->provisional);
  EXPECT_EQ(' ', ann->peak);
  EXPECT_EQ(0, ann->rating_at_load);

  EXPECT_TRUE(bo->provisional);
  EXPECT_EQ('R', bo->status);
  EXPECT_EQ(5, bo->games);
  // On a set-up the result column carries a number of games: 5 games at 1400 give 5 * 1400 = 7000.
  // That count makes the member provisional despite the rating.
  EXPECT_EQ(7000, bo->provisional_sum);
  EXPECT_EQ(1400, bo->rating_at_load);
  EXPECT_EQ(6, members.Count());
}

TEST_F(ProcessingTest, FullTablesStopTheRunWithoutANote) {
  BatchRun full_members;
  // The table starts with three members, so the fillers run from X3 to X4999, distinct IDs that
  // match none in the batch.
  while (full_members.members.Count() < kMaxMembers) {
    full_members.members.members.push_back(Established(
        "X" + std::to_string(full_members.members.Count()), 1500, "FILLER, A"));
  }
  full_members.Check(
      {Tx("N0:", "9000,1", "", "1500", "WHITE, EVE"), Tx("P0:", "1234,5")});
  EXPECT_EQ(
      "The member table is full (5000 members):   9000,1 cannot be set up",
      full_members.batch.batch_error);
  // Only one of the two lines given has been taken: the run stops before the P0 line.
  EXPECT_EQ(1u, full_members.batch.batch_lines.size());

  BatchRun full_gips;
  full_gips.gips.resize(kMaxGips);
  // Both players are members, so the lack of room is the one thing that can stop this start.
  full_gips.Check({Tx("P1:", "1234,5"), Tx("P2:", "2001,1", "AB")});
  EXPECT_EQ(
      "The GIP table is full (5000 games in progress): no room for the game "
      "  1234,5 -   2001,1",
      full_gips.batch.batch_error);
  EXPECT_TRUE(full_gips.Notes().empty());

  BatchRun full_games;
  full_games.games->resize(kMaxRatedGames);
  // An over-the-board game takes no GIP entry, so it gets as far as the table of rated games.
  full_games.Check({Tx("O1:", "1234,5", "1-0"), Tx("O2:", "2001,1", "AB")});
  EXPECT_EQ(
      "The transaction table is full (1000 rated games): the game   1234,5 - "
      "  2001,1 cannot be rated",
      full_games.batch.batch_error);
  // Room is checked before the rating is changed, so the winner still has 1500.
  EXPECT_EQ(1500, full_games.members.At(1).rating);
  // The stop is reported through the text in batch_error alone; this flag stays down.
  EXPECT_FALSE(full_games.batch.batch_error_flag);
}

}  // namespace
}  // namespace zrk
