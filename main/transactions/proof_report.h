// The proof report of a transaction run: a "Confirm Result/Rating" block for
// every game of the batch being worked.
#ifndef ZRK_MAIN_TRANSACTIONS_PROOF_REPORT_H_
#define ZRK_MAIN_TRANSACTIONS_PROOF_REPORT_H_

#include <string>

#include "main/transactions/rated_game.h"
#include "master/run_state.h"

namespace zrk {

// The forms of a player's name in a block: the proof name, given names
// first, 30 characters; the short name, "Surname,Given" cut to 12 so that a
// long given name shrinks to its initial.
std::string ProofName(const std::string& name);
std::string ProofShortName(const std::string& name);

// "Rpt" + batch name + ".txt", such as RptMAR03.txt.
std::string ProofReportName(const std::string& batch_name);

// Writes "Rpt" + batch name + ".txt" and empties |games|. On failure sets
// batch.batch_error to "Could not write to report file " + name.
void WriteProofReport(BatchState& batch, TransactionTable& games);

}  // namespace zrk

#endif  // ZRK_MAIN_TRANSACTIONS_PROOF_REPORT_H_
