// Helpers for the end-to-end batch scenarios of ZRKMain: the files of a
// working folder in their columns, and the pool of period 12 they start
// from.
#ifndef ZRK_TESTS_E2E_MAIN_BATCH_SCENARIO_H_
#define ZRK_TESTS_E2E_MAIN_BATCH_SCENARIO_H_

#include <string>
#include <vector>

#include "common/text_fields.h"
#include "support/pool_lines.h"
#include "support/scratch_dir.h"

namespace zrk {

using testing::GipLine;
using testing::Tx;

inline constexpr char kDone[] = "\n Done. Press Enter...";

// A Master line: the fields in their columns, trailing blanks gone. A
// provisional member carries its rating sum and net score.
struct MasterRecord {
  std::string id;
  int rating;
  char peak;
  int games;
  char status;
  bool active;
  int start;
  int last;
  std::string name;
  bool provisional = false;
  int sum = 0;
  int net = 0;
};

inline std::string MasterLine(const MasterRecord& m) {
  std::string line = BlankLine(95);
  PutText(m.id, 1, 11, line);
  PutZeroNum(m.rating, 13, 4, line);
  line[17] = m.peak;
  PutZeroNum(m.games, 20, 4, line);
  line[24] = m.status;
  line[26] = m.active ? 'Y' : 'N';
  line[28] = m.provisional ? 'Y' : 'N';
  PutZeroNum(m.start, 31, 4, line);
  PutZeroNum(m.last, 36, 4, line);
  PutText(m.name, 41, 45, line);
  if (m.provisional) {
    PutZeroNum(m.sum, 87, 5, line);
    PutText(m.net < 0 ? "-" : "+", 93, 1, line);
    PutZeroNum(m.net < 0 ? -m.net : m.net, 94, 2, line);
  }
  TrimRight(line);
  return line;
}

// A control file for period 12 with run type |type| and batch |batch|.
inline std::string ControlFile(char type, int batch) {
  return testing::CrLf({"", "* Run type", "", std::string(1, type), "",
                        "* Input period", "", "0012", "", "* Next batch", "",
                        ZeroPad(batch, 2), "", "ACTIVITY THIS MONTH", "",
                        "DEC01  28-Dec-95  0004  transactions", ""});
}

// The members of period 12: three established and one provisional.
inline const MasterRecord kSmith{"  1234,5", 1500, 'k', 23,           '-',
                                 true,       3,    12,  "SMITH, JOHN"};
inline const MasterRecord kJones{"  2001,1", 1720, 'm', 40,           '-',
                                 true,       1,    10,  "JONES, MARY"};
inline const MasterRecord kBrown{"  3100,7", 1380, 'j', 12,           '-',
                                 true,       5,    9,   "BROWN, PAUL"};
inline const MasterRecord kGreen{"  4500,2",   1450, 'i',  4, '-', true, 8, 11,
                                 "GREEN, ANN", true, 5800, 0};

inline std::vector<std::string> MasterOf(
    const std::vector<MasterRecord>& members) {
  std::vector<std::string> lines;
  lines.reserve(members.size());
  for (const MasterRecord& m : members) lines.push_back(MasterLine(m));
  return lines;
}

// The output from |from| (its last occurrence) to the end.
inline std::string Tail(const std::string& out, const std::string& from) {
  size_t at = out.rfind(from);
  return at == std::string::npos ? "(missing: " + from + ")" : out.substr(at);
}

}  // namespace zrk

#endif  // ZRK_TESTS_E2E_MAIN_BATCH_SCENARIO_H_
