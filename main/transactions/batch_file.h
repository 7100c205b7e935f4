// Reading the period's batch files: every transaction checked, every sound
// one processed; the work copy with the error notes and the replacement of
// the batch file by it.
#ifndef ZRK_MAIN_TRANSACTIONS_BATCH_FILE_H_
#define ZRK_MAIN_TRANSACTIONS_BATCH_FILE_H_

#include <string>

#include "common/console.h"
#include "main/transactions/rated_game.h"
#include "master/gip_table.h"
#include "master/member.h"
#include "master/run_state.h"

namespace zrk {

inline constexpr const char* kWorkCopyName = "ZRKWork1.txt";

// Reads batches 1 .. batch.batch_number of the input period in turn. Sets
// batch.batch_error when a batch cannot be read. A failure in an earlier,
// proofed batch prints its lines and notes on |console| and throws
// ProgramEnd(999).
void ReadPeriodBatches(Console& console, RunState& run, BatchState& batch,
                       MemberTable& members, GipTable& gips,
                       OptionalTransactionTable& transactions);

// Writes the batch line list to "ZRKWork1.txt" and discards the list. False
// when the work copy could not be written in full.
bool WriteWorkCopy(BatchState& batch);

// Replaces batch.batch_name + ".txt" by the work copy in one step. Nothing
// is reported; the batch file stays when the work copy is missing.
void ReplaceBatchFile(const BatchState& batch);

}  // namespace zrk

#endif  // ZRK_MAIN_TRANSACTIONS_BATCH_FILE_H_
