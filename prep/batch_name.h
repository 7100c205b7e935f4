// The name of the batch file a preparation run proposes, taken from the
// control file that ZRKMain keeps: the batch after the last one run, in the
// month of the current period.
#ifndef ZRK_PREP_BATCH_NAME_H_
#define ZRK_PREP_BATCH_NAME_H_

#include <cstdint>
#include <string>

namespace zrk {

struct ControlProposal {
  int16_t period = 0;      // 0 when the file gave none
  std::string batch_file;  // empty when the file gave no batch number
};

// Reads the control file: its "*" lines open the sections run type,
// period and next batch, and every other non-empty line of a section must
// have that section's form. Reading stops at the batch number, at the first
// line of the wrong form and at the end of the file. Period 15 with batch 4
// proposes MAR05.txt.
ControlProposal ReadControlProposal(const std::string& control_file);

}  // namespace zrk

#endif  // ZRK_PREP_BATCH_NAME_H_
