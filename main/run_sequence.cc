#include "main/run_sequence.h"

#include <algorithm>

#include "common/folder_lock.h"
#include "common/periods.h"
#include "main/control_file.h"
#include "main/reports/rating_report.h"
#include "main/run_reporters.h"
#include "main/run_settings.h"
#include "main/transactions/batch_file.h"
#include "main/transactions/period_ledger.h"
#include "main/transactions/proof_report.h"
#include "main/transactions/rated_game.h"
#include "master/gip_table.h"
#include "master/master_file.h"
#include "master/member_order.h"

namespace zrk {

namespace {

constexpr std::string_view kFinalWait = " Done. Press Enter...";

// Everything the run owns from the run settings to the final wait; every
// step works on it by reference.
struct Run {
  Console& console;
  DateTime today;
  RunState state;
  BatchState batch;
  MemberTable members;
  GipTable gips;
  OptionalTransactionTable transactions;
  bool work_copy_written = false;
  bool work_copy_complete = false;
};

// Sorts the freshly loaded Master by ID and refuses two members with the
// same ID: searching by ID could not tell them apart. False after the error
// has been reported.
bool SortAndCheckIds(Run& run) {
  MemberTable& members = run.members;
  if (members.Count() <= 0) return true;
  members.sort_key = SortKey::kId;
  SortMembers(1, members.Count(), members);
  const std::string shared = SharedId(members, run.state.sorted_member_count);
  if (shared.empty()) return true;
  run.state.error =
      "Duplicate ID " + shared + " on " + run.state.input_master_name;
  ReportRunError(run.console, run.state);
  return false;
}

// The work copy carries the batch lines with their error notes; the batch
// file is replaced by it only when it was written in full.
void WriteWorkCopyOnce(Run& run) {
  if (run.work_copy_written) return;
  run.work_copy_written = true;
  run.work_copy_complete = WriteWorkCopy(run.batch);
}

// Loads the Master and the games in progress. False when the run stops.
bool LoadTables(Run& run) {
  bool loaded = LoadMaster(run.members, run.state);
  // A missing Master is a warning: the run goes on with no members.
  if ((!loaded || !run.state.error.empty()) &&
      !ReportRunError(run.console, run.state)) {
    return false;
  }
  if (!SortAndCheckIds(run)) return false;

  run.gips.clear();
  bool gips_loaded = LoadGipFile(run.members, run.gips, run.state);
  if (!gips_loaded || !run.state.error.empty()) {
    ReportRunError(run.console, run.state);
    return false;
  }
  if (!run.gips.empty()) {
    SortGipTable(run.gips, 1, static_cast<int>(run.gips.size()));
  }
  return true;
}

// Reads the batches up to the one being worked and, on a transaction run,
// proofs it. False when the run stops.
bool WorkBatches(Run& run) {
  run.transactions.reset();
  ReadPeriodBatches(run.console, run.state, run.batch, run.members, run.gips,
                    run.transactions);
  if (!run.batch.batch_error.empty()) {
    ReportBatchError(run.console, run.batch);
    return false;
  }
  if (run.batch.batch_error_flag) {
    run.console.EndLine();
    run.console.PrintLine(" One or more errors noted in file " +
                          run.batch.batch_name + ".txt");
  } else {
    run.batch.batch_lines.clear();
  }
  if (run.batch.transaction_count <= 0) {
    if (run.members.Count() > 0) return true;
    run.batch.batch_error =
        "A null Master requires at least one valid transaction";
    ReportBatchError(run.console, run.batch);
    return false;
  }
  if (run.batch.batch_error_flag) WriteWorkCopyOnce(run);
  if (!run.state.final_run) {
    if (!run.transactions) run.transactions.emplace();
    WriteProofReport(run.batch, *run.transactions);
    run.transactions.reset();
    if (!run.batch.batch_error.empty()) {
      ReportBatchError(run.console, run.batch);
      return false;
    }
  }
  return true;
}

// A final run writes the next period's Master and games in progress, and
// the ledger of the period's rated games. False when the run stops.
bool WriteNextPeriod(Run& run) {
  WriteMaster(run.members, run.state);
  if (!run.state.error.empty()) {
    ReportRunError(run.console, run.state);
    return false;
  }
  if (!run.gips.empty()) {
    WriteNewGipFile(run.state, run.members, run.gips);
    if (!run.state.error.empty()) {
      ReportRunError(run.console, run.state);
      return false;
    }
  } else {
    // No game left in progress: no stale file may stay for the next period.
    DeleteNewGipFile(run.state);
  }
  // The period's rated games are kept before the control file records the
  // final run, so that a recorded final run always has its ledger.
  WritePeriodLedger(run.transactions ? *run.transactions : TransactionTable(),
                    run.state);
  if (!run.state.error.empty()) {
    ReportRunError(run.console, run.state);
    return false;
  }
  return true;
}

// The steps after the run settings, up to the point where the run finishes.
void RunSteps(Run& run) {
  if (!LoadTables(run)) return;
  if (!WorkBatches(run)) return;

  TidyTables(run.state, run.members, run.gips);
  if (run.state.final_run && !WriteNextPeriod(run)) return;

  // The batch file takes its error notes whenever some were made, also
  // when no transaction of the batch was counted.
  if (run.batch.batch_error_flag) {
    WriteWorkCopyOnce(run);
    if (run.work_copy_complete) ReplaceBatchFile(run.batch);
  }

  WriteControlFile(run.state, run.batch, run.batch.batch_number,
                   run.state.input_period, run.state.final_run ? 'F' : 'T',
                   run.today);
  if (run.batch.batch_error_flag || !run.state.final_run) return;

  if (!run.transactions) run.transactions.emplace();
  PublishRatingReport(run.state, run.batch, run.members, run.gips,
                      *run.transactions);
  if (!run.state.error.empty()) ReportRunError(run.console, run.state);
}

}  // namespace

void RunMain(Console& console) {
  console.ShowBanner("ZRKMain", "Main Ratings process",
                     " Monthly rating run of the pool");
  FolderLock folder = LockWorkingFolder(console, kFinalWait);
  Run run{console, Today(), {}, {}, {}, {}, {}, false, false};
  if (RunSettings(console, run.state, run.batch, run.today) ==
      SettingsOutcome::kAdvanced) {
    return;
  }
  if (run.state.error.empty()) {
    RunSteps(run);
  } else {
    ReportRunError(console, run.state);
  }
  console.EndLine();
  console.WaitForEnter(kFinalWait);
}

}  // namespace zrk
