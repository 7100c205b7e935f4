// The rated games of the period put in report order, and report part 4,
// the pairings: for each pair of players the points each scored against the
// other, the winner of the pair first, forfeits on lines of their own.
#ifndef ZRK_MAIN_REPORTS_PAIRINGS_H_
#define ZRK_MAIN_REPORTS_PAIRINGS_H_

#include <string>
#include <string_view>
#include <vector>

#include "main/transactions/rated_game.h"
#include "master/run_state.h"

namespace zrk {

// Numbers the rated games 1, 2, ... in table order, counts the appearances
// of regular and provisional players into |batch|, puts the lower ID first
// in every game (the result mirrored with it) and sorts the table by first
// ID, second ID and number. Report 5 relies on this order and the counts.
void PrepareRatedGames(BatchState& batch, TransactionTable& games);

// The IDs and names are those of the transaction table the totals were
// made from, valid while it stays unchanged.
struct PairingTotal {
  std::string_view first_id;
  std::string_view second_id;
  std::string_view first_name;
  std::string_view second_name;
  int first_points = 0;  // half-points
  int second_points = 0;
  bool forfeit = false;
};

// The pairing totals of the prepared table: consecutive games of one pair
// with the same forfeit flag make one total; the side with more points
// first; ordered by first name, second name, played games before forfeits.
std::vector<PairingTotal> PairingTotals(const TransactionTable& games);

// The 77-character line of a total.
std::string PairingLine(const PairingTotal& total);
// The same built in |line|, whose room is kept from line to line.
void FillPairingLine(const PairingTotal& total, std::string& line);

// Appends part 4, "Hdr4.txt" and the pairings (there is no trailer), to
// "RptRate.txt"; writes nothing when no game was rated. On failure sets
// run.error to "Could not append part 4 RptRate.txt".
// REQUIRES: PrepareRatedGames has run on |games|.
void WritePairings(RunState& run, const TransactionTable& games);

}  // namespace zrk

#endif  // ZRK_MAIN_REPORTS_PAIRINGS_H_
