/*
 * Walks the control file with a count of the "*" lines seen so far, which chooses the check for
 * each other line, and on a failed check stops but keeps what the earlier sections gave, so the
 * result can hold a period without a batch file.
 */
#include "prep/batch_name.h"

#include "common/files.h"
#include "common/periods.h"
#include "common/text_fields.h"

namespace zrk {

namespace {

constexpr size_t kMaxLine = 255;

bool IsRunType(const std::string& line) {
  return line[0] == 'A' || line[0] == 'F' || line[0] == 'T';
}

// A number of exactly |width| digits above 0.
bool CountOf(const std::string& line, size_t width, int32_t* value) {
  if (line.size() != width || !AllDigits(line)) return false;
  *value = IntOf(line);
  return *value > 0;
}

}  // namespace

ControlProposal ReadControlProposal(const std::string& control_file) {
  ControlProposal proposal;
  LineReader reader;
  if (!reader.Open(control_file)) return proposal;
  int section = 0;
  while (!reader.AtEnd()) {
    std::string line = StdCopy(reader.ReadLine(kMaxLine));
    if (line.empty()) continue;
    if (line[0] == '*') {
      ++section;
      continue;
    }
    // Text ahead of the first "*" line falls under section 0, which has no branch below, and is
    // passed over unchecked.
    int32_t value = 0;
    if (section == 1) {
      if (!IsRunType(line)) break;
    } else if (section == 2) {
      if (!CountOf(line, 4, &value)) break;
      proposal.period = static_cast<int16_t>(value);
    } else if (section == 3) {
      if (CountOf(line, 2, &value)) {
        proposal.batch_file =
            UpperMonthCode(proposal.period) + ZeroPad(value + 1, 2) + ".txt";
      }
      break;
    }
  }
  return proposal;
}

}  // namespace zrk
