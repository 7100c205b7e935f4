// The frame every program's main runs its body in: it turns the ways a run
// can end early into the console behaviour and exit status they call for.
#ifndef ZRK_COMMON_PROGRAM_H_
#define ZRK_COMMON_PROGRAM_H_

#include <functional>

#include "common/console.h"

namespace zrk {

// Sets up the console and runs |body|. Returns the exit status:
// 0 after a normal end; for a FatalError, the status of the fatal-error
// path (0 or 999); for EndOfInput, 1 after "<program>: end of input" on
// standard error; for ProgramEnd and EndAfterFinalWait, their status.
int RunProgram(Console& console, const std::function<void(Console&)>& body);

}  // namespace zrk

#endif  // ZRK_COMMON_PROGRAM_H_
