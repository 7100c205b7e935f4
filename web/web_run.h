// The run of ZRKWeb: publishes the newest period's Master of the working
// directory, with every other Master as history and the period's games in
// progress, as the folder Web/. It asks no question.
#ifndef ZRK_WEB_WEB_RUN_H_
#define ZRK_WEB_WEB_RUN_H_

#include "common/console.h"

namespace zrk {

void RunWeb(Console& console);

}  // namespace zrk

#endif  // ZRK_WEB_WEB_RUN_H_
