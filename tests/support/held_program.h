// A real program of the build started in a working folder and held at one
// of its questions, its standard input kept open, while a test does
// something else in that folder: then answered to its end, or killed.
#ifndef ZRK_TESTS_SUPPORT_HELD_PROGRAM_H_
#define ZRK_TESTS_SUPPORT_HELD_PROGRAM_H_

#include <sys/types.h>

#include <string>

#include "support/program_runner.h"

namespace zrk::testing {

class HeldProgram {
 public:
  // Starts build/<name> in |dir|.
  HeldProgram(const std::string& name, const std::string& dir);
  // Kills the program if it still runs.
  ~HeldProgram();
  HeldProgram(const HeldProgram&) = delete;
  HeldProgram& operator=(const HeldProgram&) = delete;

  // Reads what the program prints until its output ends with |prompt|:
  // it waits there for an answer. False when that has not come within
  // |timeout_seconds|, or the program ended first.
  bool WaitAt(const std::string& prompt, int timeout_seconds = 10);
  // Gives |input|, closes standard input and waits for the end.
  ProgramResult Finish(const std::string& input, int timeout_seconds = 10);
  // Kills the program (SIGKILL), as a crash would, and waits for it.
  void Kill();

  const std::string& out() const { return out_; }

 private:
  // Reads what is there within |timeout_ms|; false when the output ended.
  bool ReadSome(int timeout_ms);
  int Reap();

  pid_t pid_ = -1;
  int in_fd_ = -1;
  int out_fd_ = -1;
  std::string out_;
};

}  // namespace zrk::testing

#endif  // ZRK_TESTS_SUPPORT_HELD_PROGRAM_H_
