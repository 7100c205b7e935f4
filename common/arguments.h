// The command line of every program. A program works on the files of the
// current folder and takes no arguments for its run; "--help" and
// "--version" answer at once and end without reading or writing a file of
// the folder, and any other argument is refused.
#ifndef ZRK_COMMON_ARGUMENTS_H_
#define ZRK_COMMON_ARGUMENTS_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zrk {

// Exit status after an argument that is refused.
inline constexpr int kExitBadArgument = 2;

// What the command line asks for, before anything else of the run happens.
struct ArgumentAnswer {
  int status = 0;
  std::string out;  // for standard output
  std::string err;  // for standard error
};

// Decides on the arguments of |program| ("ZRKMain", ...), without the
// program's own name. Nothing when there are none: the run goes on.
// "--help" gives the program's help text and "--version" the line
// "ZRKMain 1.0", both with status 0. Any other argument, and any argument
// after the first, gives "<program>: unknown argument X (try --help)" and
// status 2.
std::optional<ArgumentAnswer> AnswerArguments(
    std::string_view program, const std::vector<std::string>& arguments);

// What each program's main calls first: answers its command line on
// standard output and standard error and returns the exit status, or
// returns nothing when the program was started without arguments.
std::optional<int> TakeArguments(std::string_view program, int argc,
                                 char** argv);

}  // namespace zrk

#endif  // ZRK_COMMON_ARGUMENTS_H_
