// The monthly rating run of ZRKMain, from the banner to " Done. Press
// Enter...".
#ifndef ZRK_MAIN_RUN_SEQUENCE_H_
#define ZRK_MAIN_RUN_SEQUENCE_H_

#include "common/console.h"

namespace zrk {

// One whole run in the working directory. Early ends are thrown (see
// common/fatal.h) and turned into exit statuses by RunProgram.
void RunMain(Console& console);

}  // namespace zrk

#endif  // ZRK_MAIN_RUN_SEQUENCE_H_
