// Putting a sound transaction into effect: setting up new and returning
// members, starting correspondence games and completing and rating games.
#ifndef ZRK_MAIN_TRANSACTIONS_TRANSACTION_PROCESSING_H_
#define ZRK_MAIN_TRANSACTIONS_TRANSACTION_PROCESSING_H_

#include <string>

#include "main/transactions/rated_game.h"
#include "master/gip_table.h"
#include "master/member.h"
#include "master/run_state.h"

namespace zrk {

// The tables a transaction works on, with the run's two records.
struct RunTables {
  RunState& run;
  BatchState& batch;
  MemberTable& members;
  GipTable& gips;
  OptionalTransactionTable& games;
};

// Processes the transaction decoded into tables.batch. A failing
// transaction leaves its message in batch.batch_error. A pair whose lines
// name the same member, a set-up without ID or name and a game staying in
// progress with an ID the GIP file cannot carry are refused before anything
// takes effect; after a later failure what was done before stays done.
// False when a table is full: the run cannot go on, and |stop| holds the
// message.
bool ProcessTransaction(RunTables& tables, std::string* stop);

// Sets up a member from |record| with the status mark |status| at the end of
// the member table. False with batch.batch_error set when the ID is already
// a member; false with |stop| set when the member table is full.
bool SetUpMember(RunTables& tables, const LineRecord& record, char status,
                 std::string* stop);

}  // namespace zrk

#endif  // ZRK_MAIN_TRANSACTIONS_TRANSACTION_PROCESSING_H_
