// The final run's record of the period's rated games: the transaction
// table written as the ledger of the input period, beside the next
// period's Master.
#ifndef ZRK_MAIN_TRANSACTIONS_PERIOD_LEDGER_H_
#define ZRK_MAIN_TRANSACTIONS_PERIOD_LEDGER_H_

#include "main/transactions/rated_game.h"
#include "master/ledger_file.h"
#include "master/run_state.h"

namespace zrk {

// The ledger line of one rated-game entry.
LedgerGame LedgerGameOf(const RatedGame& game);

// Writes every entry of |games|, in table order, as the ledger of
// run.input_period ("ZRKR" + period + ".txt"), aside and put in place
// whole. On any failure run.error is "Could not create new ledger: " + name
// and a ledger of that name that was there before stays as it was.
// REQUIRES: the table is still in the order the games were rated.
void WritePeriodLedger(const TransactionTable& games, RunState& run);

}  // namespace zrk

#endif  // ZRK_MAIN_TRANSACTIONS_PERIOD_LEDGER_H_
