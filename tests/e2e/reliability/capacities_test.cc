// The programs at and just past each capacity: a full table is used to its
// last place; one more stops the run with its message, before anything of
// the next period is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fault_scenario.h"
#include "support/program_runner.h"
#include "support/scratch_dir.h"

namespace zrk::testing {
namespace {

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The ID of member |k| (from 1): "  1000,1", "  1001,1", ...
std::string MemberId(int k) { return "  " + std::to_string(999 + k) + ",1"; }

std::vector<std::string> MasterOf(int count) {
  std::vector<std::string> lines;
  for (int k = 1; k <= count; ++k) {
    lines.push_back(MasterLine(MemberId(k), 1500 + k % 400, 30,
                               "MEMBER, NUMBER " + std::to_string(k)));
  }
  return lines;
}

// |count| games in progress among the first 100 members, every pair once
// per section.
std::vector<std::string> GamesOf(int count) {
  std::vector<std::string> lines;
  for (int g = 0; g < count; ++g) {
    int a = 1 + g % 100;
    int b = 1 + (g / 100 + a) % 100;
    if (b == a) b = a % 100 + 1;
    std::string first = MemberId(std::min(a, b));
    std::string second = MemberId(std::max(a, b));
    lines.push_back(
        GipLine(first, second, "W B S" + std::to_string(g / 1000) + "  0011"));
  }
  return lines;
}

void WriteControl(const ScratchDir& dir) {
  dir.WriteLines("ZRKCtrl.txt", ControlLines('T'));
}

// The run's console from the echoed settings on.
std::string Tail(const std::string& out) {
  size_t at = out.rfind(" >    ");
  return at == std::string::npos ? out : out.substr(at);
}

TEST(CapacitiesTest, AMasterOf5000MembersRunsAndOneMoreStops) {
  for (int count : {5000, 5001}) {
    for (const char* program : {"ZRKMain", "ZRKUtil"}) {
      ScratchDir dir;
      WriteControl(dir);
      dir.WriteLines("ZRKM0012.txt", MasterOf(count));
      std::string answers =
          std::string(program) == "ZRKMain" ? kFinalRun : "\n9\n\n";
      ProgramResult result = RunProgramIn(program, dir.path(), answers, 60);
      ASSERT_FALSE(result.timed_out);
      EXPECT_EQ(0, result.status);
      bool full = count > 5000;
      EXPECT_EQ(full, Has(result.out,
                          " Error: Master ZRKM0012.txt has more "
                          "than 5000 members\n Terminating run\n"))
          << program << " " << count << Tail(result.out);
      if (std::string(program) == "ZRKMain") {
        EXPECT_EQ(!full, dir.Exists("ZRKM0013.txt"));
        if (!full) {
          EXPECT_EQ(5000u, dir.ReadLines("ZRKM0013.txt").size());
        }
        EXPECT_EQ(!full, dir.Exists("RptRate.txt"));
      }
    }
  }
}

TEST(CapacitiesTest, AFinalRunPublishes5000GamesInProgressAndOneMoreStops) {
  for (int count : {5000, 5001}) {
    ScratchDir dir;
    WriteControl(dir);
    dir.WriteLines("ZRKM0012.txt", MasterOf(100));
    dir.WriteLines("ZRKG0012.txt", GamesOf(count));
    ProgramResult result = RunProgramIn("ZRKMain", dir.path(), kFinalRun, 60);
    ASSERT_FALSE(result.timed_out);
    EXPECT_EQ(0, result.status);
    if (count > 5000) {
      EXPECT_EQ(
          " >    01 F 0012\n\n Error: More than 5000 games in progress "
          "in ZRKG0012.txt\n Terminating run\n" +
              std::string(kDone),
          Tail(result.out));
      EXPECT_FALSE(dir.Exists("ZRKM0013.txt"));
      continue;
    }
    EXPECT_EQ(" >    01 F 0012\n" + std::string(kDone), Tail(result.out));
    EXPECT_EQ(5000u, dir.ReadLines("ZRKG0013.txt").size());
    // Report part 2 lists every game twice, once under each player, with
    // the number of games of each pairing in brackets.
    int listed = 0;
    for (const std::string& line : dir.ReadLines("RptRate.txt")) {
      size_t open = line.find(" (", 20);
      if (Has(line, " v  ") && open != std::string::npos) {
        listed += std::stoi(line.substr(open + 2));
      }
    }
    EXPECT_EQ(10000, listed);
  }
}

// A batch DEC01 of |games| over-the-board results between members 1 and 2.
std::vector<std::string> OverTheBoardGames(int games) {
  std::vector<std::string> lines;
  for (int g = 0; g < games; ++g) {
    lines.push_back(Tx("O1:", MemberId(1), "1/2"));
    lines.push_back(Tx("O2:", MemberId(2), "OPN"));
  }
  return lines;
}

TEST(CapacitiesTest, AThousandRatedGamesFitAndOneMoreStopsTheRun) {
  // The rated games are kept for the proof report and the published report:
  // the run stops rather than lose one, and writes nothing for the next
  // period.
  for (int games : {1000, 1001}) {
    ScratchDir dir;
    dir.WriteLines("ZRKM0012.txt", MasterOf(2));
    // A batch holds at most 999 transaction lines: the games fill three.
    std::vector<std::string> all = OverTheBoardGames(games);
    for (size_t from = 0, batch = 1; from < all.size(); from += 998, ++batch) {
      size_t to = std::min(all.size(), from + 998);
      dir.WriteLines("DEC0" + std::to_string(batch) + ".txt",
                     std::vector<std::string>(
                         all.begin() + static_cast<std::ptrdiff_t>(from),
                         all.begin() + static_cast<std::ptrdiff_t>(to)));
    }
    dir.WriteLines("ZRKCtrl.txt", ControlLines('T', 3));
    const Files before = dir.Snapshot();
    ProgramResult result = RunProgramIn("ZRKMain", dir.path(), "   F\n\n", 60);
    ASSERT_FALSE(result.timed_out);
    EXPECT_EQ(0, result.status);
    if (games == 1000) {
      EXPECT_EQ(" >    03 F 0012\n" + std::string(kDone), Tail(result.out));
      EXPECT_TRUE(dir.Exists("ZRKM0013.txt"));
      continue;
    }
    EXPECT_EQ(
        " >    03 F 0012\n\n Error: The transaction table is full (1000 "
        "rated games): the game   1000,1 -   1001,1 cannot be rated\n "
        "Terminating run\n" +
            std::string(kDone),
        Tail(result.out));
    Files after = dir.Snapshot();
    after.erase("ZRKCtrl.bak");
    EXPECT_EQ(before, after);
  }
}

TEST(CapacitiesTest, SetUpsFillTheMemberTableAndOneMoreStopsTheRun) {
  for (int set_ups : {1, 2}) {
    ScratchDir dir;
    WriteControl(dir);
    dir.WriteLines("ZRKM0012.txt", MasterOf(4999));
    std::vector<std::string> batch;
    for (int k = 1; k <= set_ups; ++k) {
      batch.push_back(Tx("N0:", "9" + std::to_string(k) + "00,1", "", "1400",
                         "NEW, MEMBER " + std::to_string(k)));
    }
    dir.WriteLines("DEC01.txt", batch);
    const Files before = dir.Snapshot();
    ProgramResult result = RunProgramIn("ZRKMain", dir.path(), kFinalRun, 60);
    ASSERT_FALSE(result.timed_out);
    EXPECT_EQ(0, result.status);
    if (set_ups == 1) {
      EXPECT_EQ(" >    01 F 0012\n" + std::string(kDone), Tail(result.out));
      EXPECT_EQ(5000u, dir.ReadLines("ZRKM0013.txt").size());
      continue;
    }
    EXPECT_EQ(
        " >    01 F 0012\n\n Error: The member table is full (5000 "
        "members):   9200,1 cannot be set up\n Terminating run\n" +
            std::string(kDone),
        Tail(result.out));
    Files after = dir.Snapshot();
    after.erase("ZRKCtrl.bak");
    EXPECT_EQ(before, after);
  }
}

TEST(CapacitiesTest, GameStartsFillTheGipTableAndOneMoreStopsTheRun) {
  for (int starts : {1, 2}) {
    ScratchDir dir;
    WriteControl(dir);
    dir.WriteLines("ZRKM0012.txt", MasterOf(100));
    dir.WriteLines("ZRKG0012.txt", GamesOf(4999));
    std::vector<std::string> batch;
    for (int k = 1; k <= starts; ++k) {
      batch.push_back(Tx("P1:", MemberId(k)));
      batch.push_back(Tx("P2:", MemberId(50 + k), "NEW"));
    }
    dir.WriteLines("DEC01.txt", batch);
    const Files before = dir.Snapshot();
    ProgramResult result = RunProgramIn("ZRKMain", dir.path(), kFinalRun, 60);
    ASSERT_FALSE(result.timed_out);
    EXPECT_EQ(0, result.status);
    if (starts == 1) {
      EXPECT_EQ(" >    01 F 0012\n" + std::string(kDone), Tail(result.out));
      EXPECT_EQ(5000u, dir.ReadLines("ZRKG0013.txt").size());
      continue;
    }
    EXPECT_EQ(
        " >    01 F 0012\n\n Error: The GIP table is full (5000 games in "
        "progress): no room for the game   1001,1 -   1051,1\n "
        "Terminating run\n" +
            std::string(kDone),
        Tail(result.out));
    Files after = dir.Snapshot();
    after.erase("ZRKCtrl.bak");
    EXPECT_EQ(before, after);
  }
}

TEST(CapacitiesTest, ABatchOf998LinesAndOneNoteFillsTheLineList) {
  // One more line stops the run (see the batch scenarios of ZRKMain); at
  // 999 lines and notes the batch takes its note.
  ScratchDir dir;
  WriteControl(dir);
  dir.WriteLines("ZRKM0012.txt", MasterOf(2));
  std::vector<std::string> batch(998, Tx("P0:", MemberId(1)));
  batch[0] = Tx("O0:", MemberId(1), "1-0");  // fails: a note is due
  dir.WriteLines("DEC01.txt", batch);
  ProgramResult result =
      RunProgramIn("ZRKMain", dir.path(), kTransactionRun, 60);
  ASSERT_FALSE(result.timed_out);
  EXPECT_FALSE(Has(result.out, " Error:")) << Tail(result.out);
  std::vector<std::string> after = dir.ReadLines("DEC01.txt");
  ASSERT_EQ(999u, after.size());
  EXPECT_EQ("***OTB (O) reports must include two lines", after[1]);
}

TEST(CapacitiesTest, LongLinesAreCutAt255Characters) {
  // A transaction line of 300 characters is read as its first 255: the
  // batch file rewritten with its notes carries that much of it.
  ScratchDir dir;
  WriteControl(dir);
  dir.WriteLines("ZRKM0012.txt", MasterOf(2));
  std::string longest = Tx("O0:", MemberId(1), "1-0", "", "SMITH, JOHN");
  longest.resize(300, 'x');
  dir.WriteLines("DEC01.txt", {longest, Tx("P0:", MemberId(2))});
  ProgramResult result =
      RunProgramIn("ZRKMain", dir.path(), kTransactionRun, 30);
  EXPECT_EQ(0, result.status);
  EXPECT_EQ((std::vector<std::string>{longest.substr(0, 255),
                                      "***OTB (O) reports must include two "
                                      "lines",
                                      Tx("P0:", MemberId(2))}),
            dir.ReadLines("DEC01.txt"));
}

// ZRKPrep with a Master of |members| lines and |games| games reported.
ProgramResult PrepWith(const ScratchDir& dir, int members, int games) {
  WritePrepPool(dir);
  std::vector<std::string> master;
  for (int k = 1; k <= members; ++k) {
    master.push_back(
        PrepMasterLine(MemberId(k), "MEMBER, NUMBER " + std::to_string(k)));
  }
  dir.WriteLines("ZRKM0013.txt", master);
  std::vector<std::string> reports;
  for (int g = 1; g <= games; ++g) {
    reports.push_back("Member, Number 1 - Member, Number 2");
    reports.push_back("OPEN");
    reports.push_back("1-0");
  }
  dir.WriteLines("games.txt", reports);
  dir.Remove("ZRKLearn.txt");
  return RunProgramIn("ZRKPrep", dir.path(), "n\n\n", 60);
}

TEST(CapacitiesTest, PreparationListsStopPastTheirSizes) {
  // 16000 members fit, and 333 games (999 stored report lines); one more
  // member, or a game that takes the stored lines past 1000, stops the run
  // before anything is written.
  const struct {
    int members;
    int games;
    const char* error;
  } kCases[] = {
      {16000, 1, nullptr},
      {16001, 1, "\n Error\n Master file ZRKM0013.txt has more than 16000"},
      {3, 333, nullptr},
      {3, 334, "\n Error\n Report file games.txt has more than 1000 report"},
  };
  for (const auto& c : kCases) {
    ScratchDir dir;
    ProgramResult result = PrepWith(dir, c.members, c.games);
    ASSERT_FALSE(result.timed_out);
    EXPECT_EQ(0, result.status);
    std::string context =
        std::to_string(c.members) + " members, " + std::to_string(c.games);
    if (c.error == nullptr) {
      EXPECT_TRUE(Has(result.out, " File DEC04.txt written\n")) << context;
      EXPECT_EQ(static_cast<size_t>(3 * c.games),
                dir.ReadLines("DEC04.txt").size());
      continue;
    }
    EXPECT_TRUE(Has(result.out, c.error)) << context << "\n"
                                          << Tail(result.out);
    EXPECT_FALSE(dir.Exists("DEC04.txt")) << context;
    EXPECT_FALSE(dir.Exists("ZRKLearn.txt")) << context;
    EXPECT_FALSE(dir.Exists("~QTWTEMP.TMP")) << context;
  }
}

}  // namespace
}  // namespace zrk::testing
