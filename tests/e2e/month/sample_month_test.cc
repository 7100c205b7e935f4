// A whole month on the sample pool, as the walkthrough of the README tells
// it: ZRKPrep turns the typed game reports into batch DEC02, a transaction
// run proofs it, the final run publishes, run type A opens January,
// ZRKUtil copies the new Master and checks it for duplicate IDs, and
// ZRKPrep reads January's first games from a file of PGN games.
//
// The files the month must leave are kept in expected/. They were written
// once from a run whose ratings, report lines and games in progress were
// checked by hand; ZRK_UPDATE_EXPECTED=1 writes them anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "common/periods.h"
#include "support/program_runner.h"
#include "support/run_days.h"
#include "support/scratch_dir.h"

namespace zrk {
namespace {

namespace fs = std::filesystem;
using testing::ProgramResult;
using testing::RunDays;
using testing::RunProgramIn;
using testing::ScratchDir;

std::string ExpectedDir() {
  return std::string(ZRK_SOURCE_DIR) + "/tests/e2e/month/expected";
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text of columns |first| to |last| of a line, blanks at both ends gone.
std::string Cols(const std::string& line, size_t first, size_t last) {
  if (line.size() < first) return "";
  std::string text = line.substr(first - 1, last - first + 1);
  size_t begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return "";
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// One player of a ledger line, read by the columns the file layout names.
struct LedgerSide {
  std::string id, name;
  int before = 0, after = 0, games = 0;
  bool provisional = false;
};

struct LedgerEntry {
  int result = 0;
  bool forfeit = false;
  LedgerSide white, black;
};

LedgerSide ReadSide(const std::string& line, size_t block, size_t name) {
  return {Cols(line, block, block + 10),
          Cols(line, name, name + 44),
          std::stoi(Cols(line, block + 12, block + 17)),
          std::stoi(Cols(line, block + 19, block + 24)),
          std::stoi(Cols(line, block + 26, block + 31)),
          line[block + 32] == 'Y'};
}

std::vector<LedgerEntry> ReadLedger(const std::vector<std::string>& lines) {
  std::vector<LedgerEntry> entries;
  entries.reserve(lines.size());
  for (const std::string& line : lines) {
    entries.push_back({line[7] - '0', line[9] == 'Y', ReadSide(line, 12, 82),
                       ReadSide(line, 47, 128)});
  }
  return entries;
}

// The blank-separated words of a line.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::string Joined(const std::vector<std::string>& words, size_t from,
                   size_t to) {
  std::string text;
  for (size_t i = from; i < to; ++i) text += (i > from ? " " : "") + words[i];
  return text;
}

// The lines of RptRate.txt from the one holding |start| to the one holding
// |end|.
std::vector<std::string> Section(const std::string& report,
                                 const std::string& start,
                                 const std::string& end) {
  std::vector<std::string> lines;
  bool in = false;
  std::istringstream text(report);
  for (std::string line; std::getline(text, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find(start) != std::string::npos) in = true;
    if (in && line.find(end) != std::string::npos) break;
    if (in) lines.push_back(line);
  }
  return lines;
}

// The name as the report's short names show it: without its remark.
std::string ReportName(const std::string& name) {
  return name.substr(0, name.find(" ["));
}

std::string Points(int half_points) {
  return std::to_string(half_points / 2) + (half_points % 2 ? ".5" : ".0");
}

// The report's part 4 as the ledger gives it: each pair's points (the players'
// order decided by the points, else by name), and its forfeit mark.
using PairLine =
    std::tuple<std::string, std::string, std::string, std::string, bool>;

std::multiset<PairLine> PairsOfLedger(const std::vector<LedgerEntry>& games) {
  std::map<std::tuple<std::string, std::string, bool>, std::pair<int, int>>
      points;
  std::map<std::string, std::string> names;
  for (const LedgerEntry& g : games) {
    names[g.white.id] = ReportName(g.white.name);
    names[g.black.id] = ReportName(g.black.name);
    bool swap = g.black.id < g.white.id;
    const std::string& a = swap ? g.black.id : g.white.id;
    const std::string& b = swap ? g.white.id : g.black.id;
    int white = g.result == 1 ? 2 : g.result == 2 ? 1 : 0;
    auto& p = points[{a, b, g.forfeit}];
    p.first += swap ? 2 - white : white;
    p.second += swap ? white : 2 - white;
  }
  std::multiset<PairLine> lines;
  for (const auto& [key, p] : points) {
    std::string a = names[std::get<0>(key)], b = names[std::get<1>(key)];
    int pa = p.first, pb = p.second;
    if (pb > pa || (pa == pb && b < a)) {
      std::swap(a, b);
      std::swap(pa, pb);
    }
    lines.insert({a, Points(pa), b, Points(pb), std::get<2>(key)});
  }
  return lines;
}

std::multiset<PairLine> PairsOfReport(const std::string& report) {
  std::multiset<PairLine> lines;
  for (const std::string& line : Section(report, "PART 4", "PART 5")) {
    size_t v = line.find("   v   ");
    if (v == std::string::npos) continue;
    std::vector<std::string> left = Words(line.substr(0, v));
    std::vector<std::string> right = Words(line.substr(v + 7));
    bool forfeit = right.back() == "(forfeit)";
    if (forfeit) right.pop_back();
    std::string a = Joined(left, 0, left.size() - 1), pa = left.back();
    std::string b = Joined(right, 0, right.size() - 1), pb = right.back();
    if (pa == pb && b < a) {
      std::swap(a, b);
      std::swap(pa, pb);
    }
    lines.insert({a, pa, b, pb, forfeit});
  }
  return lines;
}

// The report's part 5 as the ledger gives it: each player's name, points for
// and against, rating before the first game (1500 for a stored 0) and after the
// last.
using ChangeLine = std::tuple<std::string, std::string, std::string, int, int>;

std::multiset<ChangeLine> ChangesOfLedger(
    const std::vector<LedgerEntry>& games) {
  struct Player {
    std::string name;
    int scored = 0, conceded = 0, first = 0, last = 0;
    bool seen = false;
  };
  std::map<std::string, Player> players;
  for (const LedgerEntry& g : games) {
    int white = g.result == 1 ? 2 : g.result == 2 ? 1 : 0;
    for (const auto& [side, scored] :
         {std::pair{&g.white, white}, std::pair{&g.black, 2 - white}}) {
      Player& p = players[side->id];
      if (!p.seen) p.first = side->before == 0 ? 1500 : side->before;
      p.seen = true;
      p.name = ReportName(side->name);
      p.scored += scored;
      p.conceded += 2 - scored;
      p.last = side->after;
    }
  }
  std::multiset<ChangeLine> lines;
  for (const auto& [id, p] : players) {
    lines.insert(
        {p.name, Points(p.scored), Points(p.conceded), p.first, p.last});
  }
  return lines;
}

std::multiset<ChangeLine> ChangesOfReport(const std::string& report) {
  std::multiset<ChangeLine> lines;
  for (const std::string& line : Section(report, "PART 5", "Questions about")) {
    std::vector<std::string> w = Words(line);
    if (w.size() < 7 || w[0] == "Player" || w[0] == "Totals:") continue;
    size_t n = w.size();
    lines.insert({Joined(w, 0, n - 6), w[n - 6], w[n - 5], std::stoi(w[n - 3]),
                  std::stoi(w[n - 2])});
  }
  return lines;
}

class SampleMonthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(std::string(ZRK_SOURCE_DIR) + "/examples/pool", pool_.path(),
             fs::copy_options::recursive);
  }

  ProgramResult Run(const std::string& program, const std::string& answers) {
    ProgramResult result = RunProgramIn(program, pool_.path(), answers);
    EXPECT_FALSE(result.timed_out) << program;
    EXPECT_EQ(0, result.status) << program << "\n" << result.out;
    return result;
  }

  // Compares a file of the month with its expected bytes.
  void ExpectFile(const std::string& name) {
    std::string actual = pool_.Read(name);
    std::string expected_path = ExpectedDir() + "/" + name;
    if (std::getenv("ZRK_UPDATE_EXPECTED") != nullptr) {
      std::ofstream(expected_path, std::ios::binary) << actual;
    }
    EXPECT_EQ(ReadFile(expected_path), actual) << name;
  }

  // The ledger's games make the report's parts 4 and 5, and each member's
  // ratings after the last game are those of the new Master.
  void ExpectLedgerAgreesWithReportAndMaster() {
    std::vector<LedgerEntry> games =
        ReadLedger(pool_.ReadLines("ZRKR0384.txt"));
    ASSERT_EQ(10u, games.size());
    for (const LedgerEntry& g : games) {
      // Names the report shows whole once their remark is cut, so that
      // they can be compared.
      for (const LedgerSide* side : {&g.white, &g.black}) {
        ASSERT_GE(21u, ReportName(side->name).size()) << side->name;
      }
    }
    const std::string report = pool_.Read("RptRate.txt");
    EXPECT_EQ(10u, PairsOfReport(report).size());
    EXPECT_EQ(PairsOfLedger(games), PairsOfReport(report));
    EXPECT_EQ(20u, ChangesOfReport(report).size());
    EXPECT_EQ(ChangesOfLedger(games), ChangesOfReport(report));

    std::map<std::string, const LedgerSide*> last;
    for (const LedgerEntry& g : games) {
      last[g.white.id] = &g.white;
      last[g.black.id] = &g.black;
    }
    size_t found = 0;
    for (const std::string& line : pool_.ReadLines("ZRKM0385.txt")) {
      auto it = last.find(Cols(line, 1, 11));
      if (it == last.end()) continue;
      ++found;
      EXPECT_EQ(std::stoi(Cols(line, 13, 16)), it->second->after) << line;
      EXPECT_EQ(std::stoi(Cols(line, 20, 23)), it->second->games) << line;
      EXPECT_EQ(line[28] == 'Y', it->second->provisional) << line;
    }
    EXPECT_EQ(last.size(), found);
  }

  ScratchDir pool_;
};

TEST_F(SampleMonthTest, PrepareProofPublishAdvanceAndCheck) {
  // ZRKPrep: Olivia Newman joined in batch DEC01 and is not on the Master
  // yet, so her ID is typed by hand (9); the misspelt and shortened names
  // are settled by choosing candidate 1; no editor.
  ProgramResult prep =
      Run("ZRKPrep", "9\n2210,4      NEWMAN, OLIVIA\n1\n1\n1\n1\nn\n\n");
  EXPECT_NE(std::string::npos, prep.out.find(" File DEC02.txt written"));
  EXPECT_NE(std::string::npos, prep.out.find(" Done. Press enter... "));
  ExpectFile("DEC02.txt");
  ExpectFile("ZRKLearn.txt");

  // Transaction run of batch 02: batch 01 is read as proofed, 02 is worked.
  ProgramResult proof = Run("ZRKMain", " 2\n\n");
  EXPECT_EQ(std::string::npos, proof.out.find("Error"));
  EXPECT_EQ(std::string::npos, proof.out.find("errors noted"));
  ExpectFile("RptDEC02.txt");
  EXPECT_FALSE(pool_.Exists("ZRKM0385.txt"));
  EXPECT_FALSE(pool_.Exists("ZRKR0384.txt"));

  // Final run with the same batch, then the advance.
  ProgramResult final_run = Run("ZRKMain", "   F\n\n");
  EXPECT_NE(std::string::npos, final_run.out.find(" >    02 F 0384\n"));
  ExpectFile("ZRKM0385.txt");
  ExpectFile("ZRKG0385.txt");
  ExpectFile("RptRate.txt");
  ExpectFile("ZRKR0384.txt");
  ExpectLedgerAgreesWithReportAndMaster();

  RunDays today;
  ProgramResult advance = Run("ZRKMain", "   A\n\n");
  EXPECT_NE(std::string::npos,
            advance.out.find(" Period advanced in ZRKCtrl.txt\n\n Done."));
  std::string control = ReadFile(ExpectedDir() + "/ZRKCtrl.txt");
  ASSERT_NE(std::string::npos, control.find("@TODAY@"));
  std::string written = pool_.Read("ZRKCtrl.txt");
  EXPECT_EQ(today.WithDate(control, "@TODAY@", written), written);

  // ZRKUtil on January: the Master copy is the Master ZRKMain wrote, except
  // that a member read from a Master carries no new or returning mark; the
  // duplicate check over the digits before the separator.
  ProgramResult util = Run("ZRKUtil", "\n2\n\n5\n1\nXXXXXX\n\n9\n\n");
  EXPECT_NE(std::string::npos,
            util.out.find(" Master file copy (with any sorts applied) written"
                          " to MCpy0385.txt"));
  std::string master = pool_.Read("ZRKM0385.txt");
  for (size_t line = 0; line < master.size();
       line = master.find('\n', line) + 1) {
    master[line + 24] = '-';  // status mark column
  }
  EXPECT_EQ(master, pool_.Read("MCpy0385.txt"));
  ExpectFile("ZRKList.txt");

  // ZRKWeb publishes January with December's games from the ledger: on
  // Karen Thompson's page her win against Donna Webb, Webb's page linked;
  // games.csv holds the ten games.
  Run("ZRKWeb", "");
  std::string page = pool_.Read("Web/members/2354-6.html");
  size_t december = page.find(">December 2026</th></tr>");
  ASSERT_NE(std::string::npos, december);
  EXPECT_NE(
      std::string::npos,
      page.find("<a href=\"1018-6.html\"><bdi>WEBB, DONNA C</bdi></a></td>"
                "<td>White</td><td>won</td><td class=\"num\">1821</td>"
                "<td class=\"num\">1705</td><td class=\"num\">1726</td>",
                december));
  std::string games = pool_.Read("Web/games.csv");
  EXPECT_EQ(11u,
            static_cast<size_t>(std::count(games.begin(), games.end(), '\n')));
  EXPECT_NE(std::string::npos,
            games.find("\n384,2,C42,\"6250,3\",\"BOOTH, KEVIN L\",\"1936,3\","
                       "\"CROSS, KENNETH L\",1-0,N,1609,1624,1582,1567\r\n"));

  // ZRKPrep on January's games in PGN: the officer names games.pgn in the
  // parameter file; the two usernames are settled in the dialogue.
  std::string parameters = pool_.Read("ZRKParm.txt");
  size_t source = parameters.find("\nreports.txt");
  ASSERT_NE(std::string::npos, source);
  parameters.replace(source + 1, 11, "games.pgn");
  pool_.Write("ZRKParm.txt", parameters);
  ProgramResult pgn = Run("ZRKPrep", "1\n4\nn\n\n");
  EXPECT_NE(std::string::npos, pgn.out.find(" File JAN02.txt written"));
  ExpectFile("JAN02.txt");
  std::string learned = pool_.Read("ZRKLearn.txt");
  EXPECT_NE(std::string::npos, learned.find("1 [SARAHSMITH86] [7086,8]\r\n"
                                            "1 [KCROSS1936] [1936,3]\r\n"));
}

}  // namespace
}  // namespace zrk
