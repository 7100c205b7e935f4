/*
 * Runs the preparation from settings to finished batch file as a chain of steps that share one
 * error record. A step that sets it keeps the later ones from running, and the work file is
 * written before the batch file is put in place. The final wait follows on success and on error
 * alike.
 */
#include "prep/prep_run.h"

#include "common/folder_lock.h"
#include "prep/batch_writer.h"
#include "prep/learn_file.h"
#include "prep/member_lists.h"
#include "prep/prep_records.h"
#include "prep/prep_settings.h"
#include "prep/report_parser.h"

namespace zrk {

namespace {

constexpr std::string_view kFinalWait = " Done. Press enter... ";

void ShowStepError(Console& console, const PrepError& error) {
  console.EndLine();
  console.PrintLine(" Error");
  console.PrintLine(" " + error.message);
  if (!error.data.empty()) console.PrintLine(" Data: " + error.data);
}

// Everything between the banner and the final wait. A step that fails
// shows its error and ends the run before anything is written.
void PrepareBatch(Console& console) {
  PrepSettings settings;
  PrepError error;
  PrepWorkspace workspace;
  LearnTable learn(kLearnFileName);

  SettleSettings(console, error, settings, workspace);
  if (error.failed()) {
    console.EndLine();
    // Message and data are two halves of one text here, so they are printed without the heading
    // and label of ShowStepError.
    console.PrintLine(" " + error.message);
    console.PrintLine(" " + error.data);
    return;
  }
  LoadMemberLists(error, settings, workspace);
  if (!error.failed()) ReadReportFile(error, settings, workspace);
  if (!error.failed()) {
    WriteWorkFile(console, error, settings, workspace, learn);
  }
  if (error.failed()) {
    ShowStepError(console, error);
    return;
  }
  // Learned answers are saved once the work file is written; a failed step returns above and does
  // not reach this call.
  learn.Save();
  workspace = PrepWorkspace();
  PutBatchFileInPlace(console, settings);
}

}  // namespace

void RunPrep(Console& console) {
  console.ShowBanner("ZRKPrep", "Prepare Formatted Transactions",
                     " Game reports to a batch file for ZRKMain");
  console.EndLine();
  console.PrintLine(" This program depends on input specified in ZRKParm.txt");
  // Named so that the lock object lives until RunPrep returns; an unnamed result would be gone at
  // the end of this statement.
  FolderLock folder = LockWorkingFolder(console, kFinalWait);
  PrepareBatch(console);
  console.EndLine();
  console.WaitForEnter(kFinalWait);
}

}  // namespace zrk
