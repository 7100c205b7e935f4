#include "main/transactions/batch_file.h"

// Placeholder bodies; the transactions subsystem fills them in.
namespace zrk {

void ReadPeriodBatches(Console&, RunState&, BatchState&, MemberTable&,
                       GipTable&, OptionalTransactionTable&) {}
bool WriteWorkCopy(BatchState& batch) {
  batch.batch_lines.clear();
  return true;
}
void ReplaceBatchFile(const BatchState&) {}

}  // namespace zrk
