// Runs a real program binary of the build in a working directory, with
// scripted answers on standard input, and returns what it printed and its
// exit status. A program that does not end in time is killed and reported.
#ifndef ZRK_TESTS_SUPPORT_PROGRAM_RUNNER_H_
#define ZRK_TESTS_SUPPORT_PROGRAM_RUNNER_H_

#include <string>
#include <vector>

namespace zrk::testing {

struct ProgramResult {
  std::string out;   // standard output
  std::string err;   // standard error
  int status = -1;   // exit status as a shell sees it (999 shows as 231)
  bool timed_out = false;
};

// The path of build/<name> (ZRKMain, ZRKPrep or ZRKUtil).
std::string ProgramPath(const std::string& name);

// Runs |name| with |arguments| after its name on the command line, in |dir|
// with |input| as standard input.
ProgramResult RunProgramWithArguments(const std::string& name,
                                      const std::vector<std::string>& arguments,
                                      const std::string& dir,
                                      const std::string& input,
                                      int timeout_seconds = 30);

// Runs |name| in |dir| with |input| as standard input.
ProgramResult RunProgramIn(const std::string& name, const std::string& dir,
                           const std::string& input, int timeout_seconds = 30);

}  // namespace zrk::testing

#endif  // ZRK_TESTS_SUPPORT_PROGRAM_RUNNER_H_
