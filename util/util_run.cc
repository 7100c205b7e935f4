/*
 * Carries a run from the banner to the final wait. PrepareSession fills the session in two steps,
 * the defaults and then the members, and only a complete session reaches the menu. A failure
 * travels as text in the session's run state, which RunUtil prints before both paths meet at the
 * same wait.
 */
#include "util/util_run.h"

#include "common/control_values.h"
#include "common/folder_lock.h"
#include "common/periods.h"
#include "master/master_file.h"
#include "master/member_order.h"
#include "util/menu.h"
#include "util/run_defaults.h"

namespace zrk {

namespace {

constexpr std::string_view kFinalWait = " Done. Press Enter...";

// Unlike ZRKMain, the utility does not go on with an empty member table:
// every option works on the members of the period's Master.
bool LoadMembers(UtilSession& session) {
  RunState& run = session.run;
  if (!LoadMaster(session.table, run)) return false;
  session.table.sort_key = SortKey::kId;
  // The key must be set before this call, which names only the positions, 1 to the count, and not
  // the order.
  SortMembers(1, session.table.Count(), session.table);
  run.sorted_member_count = static_cast<int16_t>(session.table.Count());
  return true;
}

void EndWithError(Console& console, const std::string& error) {
  console.Bell();
  console.EndLine();
  console.PrintLine(" Error: " + error);
  console.PrintLine(" Terminating run");
}

}  // namespace

bool PrepareSession(Console& console, UtilSession& session) {
  RunDefaults(console, kControlFileName, Today(), session.run, session.batch);
  // RunDefaults returns nothing, so the error text is the only sign that no period was settled for
  // LoadMembers.
  if (!session.run.error.empty()) return false;
  return LoadMembers(session);
}

void RunUtil(Console& console) {
  console.ShowBanner("ZRKUtil", "Chess Ratings Utility",
                     " Maintenance of the Master and batch files");
  // Kept in a local so that the lock object lives through the menu and the final wait.
  FolderLock folder = LockWorkingFolder(console, kFinalWait);
  UtilSession session;
  if (PrepareSession(console, session)) {
    RunMenu(console, session);
  } else {
    EndWithError(console, session.run.error);
  }
  console.EndLine();
  console.WaitForEnter(kFinalWait);
}

}  // namespace zrk
