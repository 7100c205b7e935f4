// A working folder with several periods of Masters for ZRKWeb scenarios,
// and what a run of it must leave.
#ifndef ZRK_TESTS_E2E_WEB_WEB_SCENARIO_H_
#define ZRK_TESTS_E2E_WEB_WEB_SCENARIO_H_

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/text_fields.h"
#include "e2e/main/batch_scenario.h"
#include "support/pool_lines.h"
#include "support/scratch_dir.h"

namespace zrk::testing {

// A member as the Master writer puts it; a provisional one carries a rating
// sum that gives its rating.
inline MasterRecord Member(const std::string& id, int rating, int games,
                           bool provisional, int start, int last,
                           const std::string& name) {
  return {id,
          rating,
          provisional ? ' ' : 'k',
          games,
          '-',
          true,
          start,
          last,
          name,
          provisional,
          provisional ? rating * games : 0,
          0};
}

inline void WriteMaster(const ScratchDir& dir, int period,
                        const std::vector<MasterRecord>& members) {
  std::vector<std::string> lines;
  lines.reserve(members.size());
  for (const MasterRecord& m : members) lines.push_back(MasterLine(m));
  dir.WriteLines("ZRKM" + ZeroPad(period, 4) + ".txt", lines);
}

// Periods 9 to 12 of a small pool. ADAMS plays on; LEAVE is in 9 and 10
// only; PROV is provisional until period 11 and established in 12 (its 20th
// game); IDLE plays last in period 9 and goes inactive in 12; JOIN is set up
// in period 10 and appears from 11; "O'NEIL & <SON>" joins in 11. Two games
// are in progress in period 12.
inline void WriteWebPool(const ScratchDir& dir) {
  MasterRecord adams = Member("  1000,1", 1500, 40, false, 2, 8, "ADAMS, ANN");
  MasterRecord leave =
      Member("  5000,5", 1450, 25, false, 3, 8, "LEAVE, LARRY");
  MasterRecord prov = Member("  2000,2", 1400, 17, true, 7, 8, "PROV, PETER");
  MasterRecord idle = Member("  3000,3", 1620, 33, false, 4, 9, "IDLE, IRIS");
  WriteMaster(dir, 9, {adams, prov, idle, leave});
  adams.rating = 1512;
  adams.games = 42;
  adams.last = 9;
  prov.rating = 1430;
  prov.games = 18;
  prov.last = 9;
  prov.sum = 1430 * 18;
  WriteMaster(dir, 10, {adams, prov, idle, leave});
  MasterRecord join =
      Member("  4000,4", 1350, 2, true, 10, 10, "M\xFCLLER, J\xDCRGEN");
  adams.rating = 1508;
  adams.games = 43;
  adams.last = 10;
  prov.rating = 1466;
  prov.games = 19;
  prov.last = 10;
  prov.sum = 1466 * 19;
  WriteMaster(dir, 11, {adams, prov, idle, join});
  MasterRecord oneil =
      Member("  6000,6", 1700, 50, false, 10, 10, "O'NEIL & <SON> [61,1]");
  adams.rating = 1530;
  adams.games = 45;
  adams.last = 11;
  prov.rating = 1471;
  prov.games = 20;
  prov.last = 11;
  prov.provisional = false;
  prov.peak = 'k';
  idle.active = false;
  join.rating = 1322;
  join.games = 4;
  join.last = 11;
  join.sum = 1322 * 4;
  WriteMaster(dir, 12, {adams, prov, idle, join, oneil});
  dir.WriteLines("ZRKG0012.txt",
                 {GipLine("  1000,1", "  4000,4", "W B C41 0011"),
                  GipLine("  2000,2", "  6000,6", "B W T7  0010")});
}

// One player of a ledger line: ID, rating before and after, games count and
// provisional flag after the game, name.
struct LedgerSide {
  std::string id;
  int before, after, games;
  bool provisional;
  std::string name;
};

// A ledger line in its columns.
inline std::string LedgerLine(int batch, const std::string& section, int result,
                              bool forfeit, const LedgerSide& white,
                              const LedgerSide& black) {
  std::string line = BlankLine(172);
  PutZeroNum(batch, 1, 2, line);
  PutText(section, 4, 3, line);
  line[7] = static_cast<char>('0' + result);
  line[9] = forfeit ? 'Y' : 'N';
  for (auto [side, block, name] :
       {std::tuple{&white, 12, 82}, std::tuple{&black, 47, 128}}) {
    PutText(side->id, block, 11, line);
    for (auto [value, column] : {std::pair{side->before, block + 12},
                                 std::pair{side->after, block + 19},
                                 std::pair{side->games, block + 26}}) {
      std::string text = std::to_string(value);
      PutText(text, column + 6 - static_cast<int>(text.size()),
              static_cast<int>(text.size()), line);
    }
    line[static_cast<size_t>(block) + 32] = side->provisional ? 'Y' : 'N';
    PutText(side->name, name, 45, line);
  }
  TrimRight(line);
  return line;
}

// The ledgers of periods 10 and 11 of the pool of WriteWebPool (none of
// period 9, in which ADAMS and PROV played too). Period 10: PROV beats
// ADAMS; JOIN, new, beats LEAVE and then loses to him by forfeit. Period
// 11: ADAMS beats JOIN twice, PROV and O'NEIL draw.
inline void WriteWebLedgers(const ScratchDir& dir) {
  dir.WriteLines(
      "ZRKR0010.txt",
      {LedgerLine(1, "C41", 3, false,
                  {"  1000,1", 1512, 1508, 43, false, "ADAMS, ANN"},
                  {"  2000,2", 1430, 1466, 19, true, "PROV, PETER"}),
       LedgerLine(2, "OPN", 3, false,
                  {"  5000,5", 1450, 1440, 26, false, "LEAVE, LARRY"},
                  {"  4000,4", 0, 1360, 1, true, "M\xFCLLER, J\xDCRGEN"}),
       LedgerLine(2, "OPN", 3, true,
                  {"  4000,4", 1360, 1350, 2, true, "M\xFCLLER, J\xDCRGEN"},
                  {"  5000,5", 1440, 1450, 27, false, "LEAVE, LARRY"})});
  dir.WriteLines(
      "ZRKR0011.txt",
      {LedgerLine(1, "C41", 1, false,
                  {"  1000,1", 1508, 1520, 44, false, "ADAMS, ANN"},
                  {"  4000,4", 1350, 1336, 3, true, "M\xFCLLER, J\xDCRGEN"}),
       LedgerLine(1, "C41", 3, false,
                  {"  4000,4", 1336, 1322, 4, true, "M\xFCLLER, J\xDCRGEN"},
                  {"  1000,1", 1520, 1530, 45, false, "ADAMS, ANN"}),
       LedgerLine(
           3, "T7", 2, false,
           {"  2000,2", 1466, 1471, 20, false, "PROV, PETER"},
           {"  6000,6", 1700, 1700, 50, false, "O'NEIL & <SON> [61,1]"})});
}

}  // namespace zrk::testing

#endif  // ZRK_TESTS_E2E_WEB_WEB_SCENARIO_H_
