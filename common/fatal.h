// The ways a program ends other than through its normal final wait.
//
// Routines deep in a program never exit themselves: they throw one of these,
// and each program's main catches it, runs the fatal-error path on its
// console where one is due, and ends with the status it carries. Tests and
// fuzzers catch them the same way.
#ifndef ZRK_COMMON_FATAL_H_
#define ZRK_COMMON_FATAL_H_

#include <stdexcept>
#include <string>

namespace zrk {

// A broken internal rule or an impossible text: "Terminating Error: " and
// the message, then "Press Enter to Halt...".
class FatalError : public std::runtime_error {
 public:
  explicit FatalError(const std::string& message)
      : std::runtime_error(message) {}
};

// The user's input ended at a question that cannot take a default.
class EndOfInput : public std::runtime_error {
 public:
  EndOfInput() : std::runtime_error("end of input") {}
};

// An end that a program chose, with its exit status, after it has printed
// what it had to print (a failed earlier batch: 999; a cancelled batch file
// name: 0). The console window is left inactive.
class ProgramEnd : public std::runtime_error {
 public:
  explicit ProgramEnd(int status)
      : std::runtime_error("program end"), status_(status) {}
  int status() const { return status_; }

 private:
  int status_;
};

// An end after the program's own final wait with a status other than 0 (a
// working folder that another program holds, pages that were not
// published). The window closes as after every final wait.
class EndAfterFinalWait : public std::runtime_error {
 public:
  explicit EndAfterFinalWait(int status)
      : std::runtime_error("end after final wait"), status_(status) {}
  int status() const { return status_; }

 private:
  int status_;
};

// Exit statuses the programs use.
inline constexpr int kExitNormal = 0;
inline constexpr int kExitEndOfInput = 1;
inline constexpr int kExitFolderInUse = 1;
inline constexpr int kExitNothingPublished = 1;
inline constexpr int kExitMessageWindow = 999;

}  // namespace zrk

#endif  // ZRK_COMMON_FATAL_H_
