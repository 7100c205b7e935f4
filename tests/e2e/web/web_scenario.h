// A working folder with several periods of Masters for ZRKWeb scenarios,
// and what a run of it must leave.
#ifndef ZRK_TESTS_E2E_WEB_WEB_SCENARIO_H_
#define ZRK_TESTS_E2E_WEB_WEB_SCENARIO_H_

#include <string>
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
  return {id, rating, provisional ? ' ' : 'k', games, '-', true, start, last,
          name, provisional, provisional ? rating * games : 0, 0};
}

inline void WriteMaster(const ScratchDir& dir, int period,
                        const std::vector<MasterRecord>& members) {
  std::vector<std::string> lines;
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
  MasterRecord leave = Member("  5000,5", 1450, 25, false, 3, 8, "LEAVE, LARRY");
  MasterRecord prov = Member("  2000,2", 1400, 17, true, 7, 8, "PROV, PETER");
  MasterRecord idle = Member("  3000,3", 1620, 33, false, 4, 9, "IDLE, IRIS");
  WriteMaster(dir, 9, {adams, prov, idle, leave});
  adams.rating = 1512; adams.games = 42; adams.last = 9;
  prov.rating = 1430; prov.games = 18; prov.last = 9; prov.sum = 1430 * 18;
  WriteMaster(dir, 10, {adams, prov, idle, leave});
  MasterRecord join = Member("  4000,4", 1350, 2, true, 10, 10, "M\xFCLLER, J\xDCRGEN");
  adams.rating = 1508; adams.games = 43; adams.last = 10;
  prov.rating = 1466; prov.games = 19; prov.last = 10; prov.sum = 1466 * 19;
  WriteMaster(dir, 11, {adams, prov, idle, join});
  MasterRecord oneil = Member("  6000,6", 1700, 50, false, 10, 10, "O'NEIL & <SON> [61,1]");
  adams.rating = 1530; adams.games = 45; adams.last = 11;
  prov.rating = 1471; prov.games = 20; prov.last = 11; prov.provisional = false;
  prov.peak = 'k';
  idle.active = false;
  join.rating = 1322; join.games = 4; join.last = 11; join.sum = 1322 * 4;
  WriteMaster(dir, 12, {adams, prov, idle, join, oneil});
  dir.WriteLines("ZRKG0012.txt",
                 {GipLine("  1000,1", "  4000,4", "W B C41 0011"),
                  GipLine("  2000,2", "  6000,6", "B W T7  0010")});
}

}  // namespace zrk::testing

#endif  // ZRK_TESTS_E2E_WEB_WEB_SCENARIO_H_
