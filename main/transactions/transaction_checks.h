// Checking the transactions of a batch: grouping its lines into
// transactions, the checks of each one in their order, the batch line list
// with its error notes, and the end of the program on a failure in an
// earlier, proofed batch.
#ifndef ZRK_MAIN_TRANSACTIONS_TRANSACTION_CHECKS_H_
#define ZRK_MAIN_TRANSACTIONS_TRANSACTION_CHECKS_H_

#include <string>
#include <vector>

#include "common/console.h"
#include "main/transactions/transaction_processing.h"
#include "master/run_state.h"

namespace zrk {

// One transaction as read from the batch.
struct TransactionLines {
  std::string line1;
  std::string line2;
  bool has_line2 = false;  // a line was read as line 2 (it may be empty)
  std::string message;     // the last failing check's message; empty: sound
};

// Reads the transaction whose first line is lines[*next] (a transaction
// line) and runs its checks, decoding it into |batch| (flags, result code,
// line records, section code, forfeit flag). A first line takes the very
// next line as its second line, whatever it holds. Counts the transaction
// when |count| is set (the transaction table exists). Advances *next past
// the lines taken.
TransactionLines ReadTransaction(const std::vector<std::string>& lines,
                                 size_t* next, bool count, BatchState& batch);

// Checks every transaction of one batch (|lines| as read from |file_name|)
// and processes every sound one. In the batch being worked (|worked|) a
// failure becomes an error note below its transaction in the batch line
// list and the batch-error flag is set; in an earlier batch it prints the
// transaction, the message and the notes on |console| and throws
// ProgramEnd(999). Sets batch.batch_error when the batch holds no
// transaction ("No valid data in ", unless the batch number is 1) or when
// a table is full; the run cannot go on then.
void CheckBatch(Console& console, RunTables& tables,
                const std::vector<std::string>& lines,
                const std::string& file_name, bool worked);

}  // namespace zrk

#endif  // ZRK_MAIN_TRANSACTIONS_TRANSACTION_CHECKS_H_
