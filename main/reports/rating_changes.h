// Report 5, the rating changes: for every player of a group (regular or
// provisional) who played rated games in the period, the points scored and
// conceded, the balance, the ratings before and after the run and the
// change, biggest gain first, with totals and averages.
#ifndef ZRK_MAIN_REPORTS_RATING_CHANGES_H_
#define ZRK_MAIN_REPORTS_RATING_CHANGES_H_

#include <string>
#include <string_view>
#include <vector>

#include "main/transactions/rated_game.h"
#include "master/member.h"
#include "master/run_state.h"

namespace zrk {

enum class PlayerGroup { kRegular, kProvisional };

// The ID and name are those of the rated-game table the line was made from,
// valid while it stays unchanged.
struct PlayerLine {
  std::string_view id;
  std::string_view name;  // as carried in the player's first rated game
  int scored = 0;         // half-points
  int conceded = 0;
  int old_rating = 0;  // rating at the start of the run; 0 shows as 1500
  int new_rating = 0;
  int change = 0;    // new minus old rating, as a signed 16-bit number
  int sequence = 0;  // appearance number in the order of the rated games
};

// One line per player of |group|, merged over his games, with his ratings
// from the member table, ordered by change (largest first), name and first
// appearance. A player who is not a member sets run.error to "ID: " + ID +
// " from Report 5 is not on Master" and gives no lines.
// REQUIRES: the member table is sorted by ID; the games are prepared.
std::vector<PlayerLine> PlayerLines(RunState& run, const MemberTable& members,
                                    const TransactionTable& games,
                                    PlayerGroup group);

// The 77-character line of a player.
std::string RatingChangeLine(const PlayerLine& player);
// The same built in |line|, whose room is kept from line to line.
void FillRatingChangeLine(const PlayerLine& player, std::string& line);
// The empty line, the totals line and the averages line under the players.
// REQUIRES: |players| is not empty.
std::vector<std::string> RatingChangeTotals(
    const std::vector<PlayerLine>& players);

// Appends the section of |group| to "RptRate.txt": "Hdr5.txt" before the
// first section written (or the "Provisional:" heading before the
// provisional section that follows the regular one), and "Tlr5.txt" after
// the last. Writes nothing when no player of the group played. Sorts the
// member table by ID when it is in another order. On failure sets
// run.error ("Could not append Report 5 RptRate.txt", "LOGIC 4781", or the
// message of a missing member).
// REQUIRES: PrepareRatedGames has run on |games| and filled |batch|'s
// appearance counts.
void WriteRatingChanges(RunState& run, const BatchState& batch,
                        MemberTable& members, const TransactionTable& games,
                        PlayerGroup group);

}  // namespace zrk

#endif  // ZRK_MAIN_REPORTS_RATING_CHANGES_H_
