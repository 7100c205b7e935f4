/*
 * Runs the report parts in the order they stand in the file and stops at the first that leaves an
 * error. PrepareRatedGames must precede both WriteRatingChanges calls, which read its appearance
 * counts from the batch. The regular group goes first because the provisional section continues
 * it.
 */
#include "main/reports/rating_report.h"

#include "main/reports/games_in_progress.h"
#include "main/reports/member_list.h"
#include "main/reports/new_members.h"
#include "main/reports/pairings.h"
#include "main/reports/rating_changes.h"

namespace zrk {

void PublishRatingReport(RunState& run, BatchState& batch, MemberTable& members,
                         const GipTable& gips, TransactionTable& games) {
  WriteMemberList(run, members);
  if (!run.error.empty()) return;
  WriteGamesInProgress(run, members, gips);
  if (!run.error.empty()) return;
  WriteNewMembers(run, members);
  if (!run.error.empty()) return;
  PrepareRatedGames(batch, games);
  WritePairings(run, games);
  if (!run.error.empty()) return;
  WriteRatingChanges(run, batch, members, games, PlayerGroup::kRegular);
  if (!run.error.empty()) return;
  WriteRatingChanges(run, batch, members, games, PlayerGroup::kProvisional);
}

}  // namespace zrk
