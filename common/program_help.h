// The text each program shows after "--help": what it does, that it works
// in the current folder, and the files it reads and writes there.
#ifndef ZRK_COMMON_PROGRAM_HELP_H_
#define ZRK_COMMON_PROGRAM_HELP_H_

#include <string>
#include <string_view>

namespace zrk {

// The help text of |program| ("ZRKMain", "ZRKPrep", "ZRKUtil", "ZRKWeb"),
// every line ended by a line feed. A program not among them gets its usage
// line and the options alone.
std::string ProgramHelp(std::string_view program);

}  // namespace zrk

#endif  // ZRK_COMMON_PROGRAM_HELP_H_
