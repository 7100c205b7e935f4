// The proof report of a transaction run: a "Confirm Result/Rating" block for
// every game of the batch being worked.
#ifndef ZRK_MAIN_TRANSACTIONS_PROOF_REPORT_H_
#define ZRK_MAIN_TRANSACTIONS_PROOF_REPORT_H_

#include "main/transactions/rated_game.h"
#include "master/run_state.h"

namespace zrk {

// Writes "Rpt" + batch name + ".txt" and empties |games|. On failure sets
// batch.batch_error to "Could not write to report file " + name.
void WriteProofReport(BatchState& batch, TransactionTable& games);

}  // namespace zrk

#endif  // ZRK_MAIN_TRANSACTIONS_PROOF_REPORT_H_
