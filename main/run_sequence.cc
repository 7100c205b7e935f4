#include "main/run_sequence.h"

namespace zrk {

void RunMain(Console& console) {
  console.ShowBanner("ZRKMain", "Main Ratings process",
                     " Monthly rating run of the pool");
  console.EndLine();
  console.WaitForEnter(" Done. Press Enter...");
}

}  // namespace zrk
