/*
 * Loops between drawing the menu, reading an answer and running the chosen option, until the
 * officer quits. One session serves every option, so what one leaves in it is what the next one
 * sees. The resort option reorders the session's table in place, and a Master copy or list made
 * afterwards follows that order.
 */
#include "util/menu.h"

#include <string>

#include "common/text_fields.h"
#include "util/consolidation.h"
#include "util/duplicate_check.h"
#include "util/resort_copy_lists.h"

namespace zrk {

namespace {

constexpr int kMenuAnswerLength = 31;

void DrawMenu(Console& console) {
  console.Clear();
  console.EndLine();
  console.EndLine();
  console.PrintLine(" Options Menu");
  console.EndLine();
  console.PrintLine("   1 - Resort Master");
  console.PrintLine("   2 - Create Master copy");
  console.PrintLine("   3 - Create Member ID/Name list");
  console.PrintLine("   4 - Create ID2/Name list");
  console.PrintLine("   5 - Check duplicate IDs");
  console.PrintLine("   6 - Consolidate Batch files");
  console.EndLine();
  console.PrintLine("   9 - Quit");
  console.Print(" > ");
}

// Runs the option of |choice|; false when there is none.
bool RunOption(Console& console, UtilSession& session, char choice) {
  switch (choice) {
    case '1':
      RunResortOption(console, session.table);
      return true;
    case '2':
      RunMasterCopyOption(console, session.table, session.run);
      return true;
    case '3':
      RunMemberListOption(console, session.table);
      return true;
    case '4':
      RunId2ListOption(console, session.table);
      return true;
    case '5':
      RunDuplicateCheck(console, session.table);
      return true;
    case '6':
      // The range runs from batch 01 to the session's batch number, so a number of 1 leaves
      // nothing to consolidate and is refused there.
      RunConsolidation(console, session.run.input_period,
                       session.batch.batch_number);
      return true;
    default:
      return false;
  }
}

}  // namespace

void RunMenu(Console& console, UtilSession& session) {
  while (true) {
    DrawMenu(console);
    std::string answer = console.ReadAnswer(kMenuAnswerLength);
    if (answer.empty() || answer == "9") return;
    // This test looks only at the form of the answer: "7" passes and is turned down by RunOption's
    // default case, while "12" and "x" go to the other message.
    if (answer.size() == 1 && IsDigit(answer[0])) {
      if (!RunOption(console, session, answer[0])) {
        console.EndLine();
        console.PrintLine(" invalid choice");
      }
    } else {
      console.EndLine();
      console.PrintLine(" choice must be a single digit");
    }
  }
}

}  // namespace zrk
