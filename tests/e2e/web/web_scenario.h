// A working folder with several periods of Masters for ZRKWeb scenarios,
// and what a run of it must leave.
#ifndef ZRK_TESTS_E2E_WEB_WEB_SCENARIO_H_
#define ZRK_TESTS_E2E_WEB_WEB_SCENARIO_H_

#include <string>
#include <vector>

#include "common/text_fields.h"
#include "support/pool_lines.h"
#include "support/scratch_dir.h"

namespace zrk::testing {

struct WebMember {
  std::string id;
  int rating = 1500;
  int games = 30;
  bool active = true;
  bool provisional = false;
  int start = 1;
  int last = 1;
  std::string name;
};

// The member's line as the Master writer puts it.
inline std::string WebMasterLine(const WebMember& m) {
  std::string line = BlankLine(95);
  PutText(m.id, 1, 11, line);
  PutZeroNum(m.rating, 13, 4, line);
  line[17] = m.provisional ? ' ' : 'k';
  PutZeroNum(m.games, 20, 4, line);
  line[24] = '-';
  line[26] = m.active ? 'Y' : 'N';
  line[28] = m.provisional ? 'Y' : 'N';
  PutZeroNum(m.start, 31, 4, line);
  PutZeroNum(m.last, 36, 4, line);
  PutText(m.name, 41, 45, line);
  if (m.provisional) {
    PutZeroNum(m.rating * m.games, 87, 5, line);
    PutText("+00", 93, 3, line);
  }
  TrimRight(line);
  return line;
}

inline void WriteMaster(const ScratchDir& dir, int period,
                        const std::vector<WebMember>& members) {
  std::vector<std::string> lines;
  for (const WebMember& m : members) lines.push_back(WebMasterLine(m));
  dir.WriteLines("ZRKM" + ZeroPad(period, 4) + ".txt", lines);
}

// Periods 9 to 12 of a small pool. ADAMS plays on; LEAVE is in 9 and 10
// only; PROV is provisional until period 11 and established in 12 (its 20th
// game); IDLE plays last in period 9 and goes inactive in 12; JOIN is set up
// in period 10 and appears from 11; "O'NEIL & <SON>" joins in 11. Two games
// are in progress in period 12.
inline void WriteWebPool(const ScratchDir& dir) {
  WebMember adams{"  1000,1", 1500, 40, true, false, 2, 8, "ADAMS, ANN"};
  WebMember leave{"  5000,5", 1450, 25, true, false, 3, 8, "LEAVE, LARRY"};
  WebMember prov{"  2000,2", 1400, 17, true, true, 7, 8, "PROV, PETER"};
  WebMember idle{"  3000,3", 1620, 33, true, false, 4, 9, "IDLE, IRIS"};
  WriteMaster(dir, 9, {adams, prov, idle, leave});
  adams.rating = 1512; adams.games = 42; adams.last = 9;
  prov.rating = 1430; prov.games = 18; prov.last = 9;
  WriteMaster(dir, 10, {adams, prov, idle, leave});
  WebMember join{"  4000,4", 1350, 2, true, true, 10, 10, "M\xFCLLER, J\xDCRGEN"};
  adams.rating = 1508; adams.games = 43; adams.last = 10;
  prov.rating = 1466; prov.games = 19; prov.last = 10;
  WriteMaster(dir, 11, {adams, prov, idle, join});
  WebMember oneil{"  6000,6", 1700, 50, true, false, 10, 10, "O'NEIL & <SON> [61,1]"};
  adams.rating = 1530; adams.games = 45; adams.last = 11;
  prov.rating = 1471; prov.games = 20; prov.last = 11; prov.provisional = false;
  idle.active = false;
  join.rating = 1322; join.games = 4; join.last = 11;
  WriteMaster(dir, 12, {adams, prov, idle, join, oneil});
  dir.WriteLines("ZRKG0012.txt",
                 {GipLine("  1000,1", "  4000,4", "W B C41 0011"),
                  GipLine("  2000,2", "  6000,6", "B W T7  0010")});
}

}  // namespace zrk::testing

#endif  // ZRK_TESTS_E2E_WEB_WEB_SCENARIO_H_
