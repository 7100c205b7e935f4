#include "util/util_run.h"

namespace zrk {

void RunUtil(Console& console) {
  console.ShowBanner("ZRKUtil", "Chess Ratings Utility",
                     " Maintenance of the Master and batch files");
  console.EndLine();
  console.WaitForEnter(" Done. Press Enter...");
}

}  // namespace zrk
