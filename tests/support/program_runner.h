// Runs a real program binary of the build in a working directory, with
// scripted answers on standard input, and returns what it printed and its
// exit status. A program that does not end in time is killed and reported.
// A held program waits at a question while the test goes on.
#ifndef ZRK_TESTS_SUPPORT_PROGRAM_RUNNER_H_
#define ZRK_TESTS_SUPPORT_PROGRAM_RUNNER_H_

#include <sys/types.h>

#include <string>
#include <vector>

namespace zrk::testing {

struct ProgramResult {
  std::string out;  // standard output
  std::string err;  // standard error
  int status = -1;  // exit status as a shell sees it (999 shows as 231)
  bool timed_out = false;
};

// The path of build/<name> (ZRKMain, ZRKPrep or ZRKUtil). The environment
// may name another build folder (ZRK_BUILD_DIR) and an ending of the
// program files (ZRK_PROGRAM_SUFFIX, ".exe" for the Windows build).
std::string ProgramPath(const std::string& name);
// The command that starts the program: its path, after the program that
// runs it (ZRK_PROGRAM_EMULATOR, Wine for the Windows build) where one is
// named.
std::vector<std::string> ProgramCommand(const std::string& name);

// True when the programs under test are the Windows build (run under Wine).
bool WindowsPrograms();
// An editor command for the parameter file that starts a program which ends
// at once and changes nothing: "true", or on Windows "cmd /c rem".
std::string QuietEditor();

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

// Runs |command| (its first word looked up on PATH) in |dir| with |input| as
// standard input.
ProgramResult RunCommandIn(const std::vector<std::string>& command,
                           const std::string& dir, const std::string& input,
                           int timeout_seconds = 30);

// True when libfaketime's `faketime` is on PATH.
bool FakeClockAvailable();
// Runs |name| in |dir| as RunProgramIn does, with its clock started at
// |clock| ("1990-05-01 10:00:00") by `faketime`.
ProgramResult RunProgramAtClock(const std::string& clock,
                                const std::string& name, const std::string& dir,
                                const std::string& input,
                                int timeout_seconds = 30);

// A real program started in a working folder and held at one of its
// questions, its standard input kept open, while a test does something else
// in that folder: then answered to its end, or killed.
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
  // Reads what the program prints until it waits for a line of input, that
  // is, until it is blocked reading its standard input (as Linux shows in
  // /proc). False when it ended first or did not come to wait within
  // |timeout_seconds|.
  bool WaitForInput(int timeout_seconds = 10);
  // Gives one line and its Enter; the output shows them as a terminal
  // echoes them.
  void Type(const std::string& line);
  // Gives |input|, closes standard input and waits for the end.
  ProgramResult Finish(const std::string& input, int timeout_seconds = 10);
  // Kills the program (SIGKILL), as a crash would, and waits for it.
  void Kill();

  const std::string& out() const { return out_; }

 private:
  // Reads what is there within |timeout_ms|; false when the output ended.
  bool ReadSome(int timeout_ms);
  // Reads everything the program has printed so far.
  void Drain();
  bool IsReadingInput() const;
  int Reap();

  pid_t pid_ = -1;
  std::string dir_;
  int in_fd_ = -1;
  int out_fd_ = -1;
  std::string out_;
};

}  // namespace zrk::testing

#endif  // ZRK_TESTS_SUPPORT_PROGRAM_RUNNER_H_
