// The preparation run of ZRKPrep: game reports in, one batch file out.
#ifndef ZRK_PREP_PREP_RUN_H_
#define ZRK_PREP_PREP_RUN_H_

#include "common/console.h"

namespace zrk {

void RunPrep(Console& console);

}  // namespace zrk

#endif  // ZRK_PREP_PREP_RUN_H_
