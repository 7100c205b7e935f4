#include "prep/prep_run.h"

namespace zrk {

void RunPrep(Console& console) {
  console.ShowBanner("ZRKPrep", "Prepare Formatted Transactions",
                     " Game reports to a batch file for ZRKMain");
  console.EndLine();
  console.PrintLine(" This program depends on input specified in ZRKParm.txt");
  console.EndLine();
  console.WaitForEnter(" Done. Press enter... ");
}

}  // namespace zrk
