/*
 * Settles one run's settings in steps that build on each other: the parameter file gives the
 * report file, editor and matching choice, the control file gives the batch name and period, and
 * the Master's name is built from the period and the matching choice.
 */
#include "prep/prep_settings.h"

#include "common/periods.h"
#include "common/text_fields.h"
#include "prep/batch_name.h"
#include "prep/parameter_file.h"
#include "prep/prep_records.h"

namespace zrk {

namespace {

constexpr int kMaxAnswer = 255;

std::string AskBatchName(Console& console) {
  console.EndLine();
  console.Print(" Enter name of batch file > ");
  std::string name = StdCopy(console.ReadAnswer(kMaxAnswer));
  if (name.empty()) name = "**ERROR**";
  return SettingText(name);
}

}  // namespace

void SettleSettings(Console& console, PrepError& error, PrepSettings& settings,
                    PrepWorkspace& workspace) {
  settings.parameter_file = kParameterFileName;
  ParameterItems items;
  // |items| may be partly filled on failure, so nothing is copied from it before this test passes.
  if (!ReadParameterFile(settings.parameter_file, &items)) {
    console.Bell();
    error.message = "Parameter file " + settings.parameter_file +
                    " is missing or corrupted. A new one";
    // Continues the sentence begun in the message.
    error.data =
        "is being created. Please edit for changes after program Halt.";
    WriteDefaultParameterFile(settings.parameter_file);
    return;
  }
  settings.report_file = items.report_file;
  settings.editor_command = items.editor_command;

  settings.control_file = kPrepControlFileName;
  ControlProposal proposal = ReadControlProposal(settings.control_file);
  settings.batch_file =
      proposal.batch_file.empty() ? AskBatchName(console) : proposal.batch_file;
  int period = proposal.period;
  if (items.matching == 'O') ++period;
  settings.master_file = "ZRKM" + ZeroPad(period, 4) + ".txt";
  workspace.over_the_board = items.game_type == 'O';
}

}  // namespace zrk
