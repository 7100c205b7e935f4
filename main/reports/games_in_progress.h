// Report part 2, the games in progress after the run, seen from each
// player: the opponents with whom the player has unfinished games, how
// many, and whether one of them began this period.
#ifndef ZRK_MAIN_REPORTS_GAMES_IN_PROGRESS_H_
#define ZRK_MAIN_REPORTS_GAMES_IN_PROGRESS_H_

#include <string>
#include <string_view>
#include <vector>

#include "main/reports/report_file.h"
#include "master/gip_table.h"
#include "master/member.h"
#include "master/run_state.h"

namespace zrk {

// One player's view of his games in progress against one opponent. The
// IDs are those of the GIP table and the names those of the member table
// the entries were made from: they are valid while both stay unchanged.
struct PairingEntry {
  std::string_view player_id;
  std::string_view opponent_id;
  std::string_view player_name;
  std::string_view opponent_name;
  int start_period = 0;  // of the earliest game between the two
  int games = 0;         // games in progress between the two
  int sequence = 0;      // 2k - 1 and 2k for the two views of game k
};

// Two entries per game in progress, one for each player, counted and named
// per (player, opponent) pair, ordered by player name, opponent name and
// sequence; of a pair with several games only the view of the earliest
// stays. An ID that is not a member sets run.error to "ID: " + ID + " in " +
// run.input_gip_name + " is not on Master" and gives no entries; of several
// such IDs the one reported is the first in ID order of the pairs, the
// player's before the opponent's.
// REQUIRES: the member table is sorted by ID.
std::vector<PairingEntry> PairingEntries(RunState& run,
                                         const MemberTable& members,
                                         const GipTable& gips);

// The 77-character line of an entry; the player's name is shown only when
// |show_player|.
std::string GameInProgressLine(const PairingEntry& entry, bool show_player,
                               int period);
// The same built in |line|, whose room is kept from line to line.
void FillGameInProgressLine(const PairingEntry& entry, bool show_player,
                            int period, std::string& line);
// The lines of |entries|, the player's name shown only on the first line
// of each player.
void AddGameInProgressLines(const std::vector<PairingEntry>& entries,
                            int period, ReportText& text);

// The lines of part 2 between its header and trailer; empty with run.error
// set when an ID is not a member.
// REQUIRES: the member table is sorted by ID.
std::vector<std::string> GamesInProgressLines(RunState& run,
                                              const MemberTable& members,
                                              const GipTable& gips);

// Appends part 2, framed by "Hdr2.txt" and "Tlr2.txt", to "RptRate.txt";
// writes nothing when no game is in progress. Sorts the member table by ID
// when it is in another order. On failure sets run.error ("Could not append
// part 2 RptRate.txt", or the message of a missing member).
void WriteGamesInProgress(RunState& run, MemberTable& members,
                          const GipTable& gips);

}  // namespace zrk

#endif  // ZRK_MAIN_REPORTS_GAMES_IN_PROGRESS_H_
