/*
 * Runs programs as child processes joined to the test by pipes, in two ways. The one-shot runners
 * build a word list and end in RunCommandIn, which feeds the input, collects both output streams
 * and reaps the child. HeldProgram keeps its child alive between calls: its wait methods gather
 * output in out_, Type sends lines, and Finish or Kill ends the child through Reap. Both ways
 * leave SIGPIPE ignored in the whole test process.
 */
#include "support/program_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace zrk::testing {

namespace {

// The monotonic clock does not jump when the system time is set, so deadlines made from it hold.
long long NowMs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000LL + ts.tv_nsec / 1000000;
}

// A Windows program killed under Wine: the system drops its lock file a
// moment after the process has gone (Windows does so before), so the test
// waits for that moment, up to five seconds, before it goes on in |dir|.
void AwaitLockDropped(const std::string& dir) {
  if (!WindowsPrograms()) return;
  const std::string lock = dir + "/.ZRKLock";
  // 500 rounds of 10 ms make the five seconds; a lock still there after them is not reported.
  for (int i = 0; i < 500 && access(lock.c_str(), F_OK) == 0; ++i) {
    usleep(10000);
  }
}

bool EndsWith(const std::string& text, const std::string& tail) {
  // The size test comes first because the unsigned subtraction would wrap for a text shorter than
  // the tail.
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::string ProgramPath(const std::string& name) {
  const char* dir = std::getenv("ZRK_BUILD_DIR");
  const char* suffix = std::getenv("ZRK_PROGRAM_SUFFIX");
  std::string build = dir != nullptr ? dir : ZRK_BUILD_DIR;
  return build + "/" + name + (suffix != nullptr ? suffix : "");
}

bool WindowsPrograms() {
  const char* suffix = std::getenv("ZRK_PROGRAM_SUFFIX");
  return suffix != nullptr && std::string(suffix) == ".exe";
}

std::string QuietEditor() { return WindowsPrograms() ? "cmd /c rem" : "true"; }

std::vector<std::string> ProgramCommand(const std::string& name) {
  std::vector<std::string> command;
  const char* emulator = std::getenv("ZRK_PROGRAM_EMULATOR");
  // A variable set to nothing counts as no emulator. The whole value becomes one word, so it
  // cannot carry arguments.
  if (emulator != nullptr && *emulator != '\0') command.push_back(emulator);
  command.push_back(ProgramPath(name));
  return command;
}

ProgramResult RunProgramIn(const std::string& name, const std::string& dir,
                           const std::string& input, int timeout_seconds) {
  return RunProgramWithArguments(name, {}, dir, input, timeout_seconds);
}

ProgramResult RunProgramWithArguments(const std::string& name,
                                      const std::vector<std::string>& arguments,
                                      const std::string& dir,
                                      const std::string& input,
                                      int timeout_seconds) {
  std::vector<std::string> command = ProgramCommand(name);
  command.insert(command.end(), arguments.begin(), arguments.end());
  return RunCommandIn(command, dir, input, timeout_seconds);
}

bool FakeClockAvailable() {
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
  // For "/usr/bin:/bin" the entries start at 0 and 9; the last one sets at to 14, past the size of
  // 13, which ends the loop.
  for (size_t at = 0; at <= dirs.size();) {
    size_t end = dirs.find(':', at);
    if (end == std::string::npos) end = dirs.size();
    std::string candidate = dirs.substr(at, end - at) + "/faketime";
    if (access(candidate.c_str(), X_OK) == 0) return true;
    at = end + 1;
  }
  return false;
}

ProgramResult RunProgramAtClock(const std::string& clock,
                                const std::string& name, const std::string& dir,
                                const std::string& input, int timeout_seconds) {
  // A clock faked for the whole test run is left behind first, or the
  // program would keep it.
  std::vector<std::string> command = {
      "env", "-u",         "FAKETIME", "-u", "FAKETIME_SHARED",
      "-u",  "LD_PRELOAD", "faketime", clock};
  // Where an emulator is named it comes first here, so faketime starts the emulator and that
  // starts the program.
  for (std::string& word : ProgramCommand(name)) command.push_back(word);
  return RunCommandIn(command, dir, input, timeout_seconds);
}

// One poll loop serves all three pipes, so neither side can block for good on a full pipe while
// the other waits. A status of 127 can mean that the folder or the command could not be used.
ProgramResult RunCommandIn(const std::vector<std::string>& command,
                           const std::string& dir, const std::string& input,
                           int timeout_seconds) {
  int in_pipe[2], out_pipe[2], err_pipe[2];
  if (pipe(in_pipe) != 0 || pipe(out_pipe) != 0 || pipe(err_pipe) != 0) {
    throw std::runtime_error("pipe failed");
  }
  std::vector<char*> argv;
  // The pointers borrow the text of |command|, which must stay unchanged until the exec; the null
  // pointer added last marks the end of the list.
  argv.reserve(command.size() + 1);
  for (const std::string& word : command) {
    argv.push_back(const_cast<char*>(word.c_str()));
  }
  argv.push_back(nullptr);
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // The child leads its own process group, so that the kill at the deadline also reaches the
    // processes it started.
    setpgid(0, 0);
    dup2(in_pipe[0], STDIN_FILENO);
    dup2(out_pipe[1], STDOUT_FILENO);
    dup2(err_pipe[1], STDERR_FILENO);
    // The standard streams are copies by now. A child that kept the write end of its own input
    // would never see that input end.
    for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1],
                   err_pipe[0], err_pipe[1]}) {
      close(fd);
    }
    if (chdir(dir.c_str()) != 0) _exit(127);
    // A sanitizer build run with a preloaded library (the fake clock) would
    // otherwise refuse to start.
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::string options = asan != nullptr ? std::string(asan) + ":" : "";
    setenv("ASAN_OPTIONS", (options + "verify_asan_link_order=0").c_str(), 1);
    // This comes after chdir, so a relative path with a slash in it is taken from |dir|; only a
    // word without a slash is looked up on PATH.
    execvp(argv[0], argv.data());
    _exit(127);
  }
  // While the parent held these write ends open, its reads would never come to the end of the
  // output.
  close(in_pipe[0]);
  close(out_pipe[1]);
  close(err_pipe[1]);
  // Writing to a child that has already ended must fail with an error, not kill the test process.
  signal(SIGPIPE, SIG_IGN);
  // A long input could otherwise block the write while the child waits for its own output to be
  // read.
  fcntl(in_pipe[1], F_SETFL, O_NONBLOCK);

  ProgramResult result;
  size_t written = 0;
  int in_fd = in_pipe[1];
  if (input.empty()) {
    close(in_fd);
    in_fd = -1;
  }
  bool out_open = true, err_open = true;
  long long deadline = NowMs() + timeout_seconds * 1000LL;
  // The loop ends when both outputs are closed, not when the child exits: a process it left behind
  // with an open output keeps the loop going until the deadline.
  while (out_open || err_open) {
    pollfd fds[3];
    int n = 0;
    if (out_open) fds[n++] = {out_pipe[0], POLLIN, 0};
    if (err_open) fds[n++] = {err_pipe[0], POLLIN, 0};
    if (in_fd >= 0) fds[n++] = {in_fd, POLLOUT, 0};
    long long left = deadline - NowMs();
    if (left <= 0) {
      result.timed_out = true;
      kill(-pid, SIGKILL);
      break;
    }
    // After an interrupted poll the revents are still zero, so the pass below does nothing and the
    // next round works out the time left afresh.
    if (poll(fds, static_cast<nfds_t>(n), static_cast<int>(left)) < 0 &&
        errno != EINTR) {
      break;
    }
    for (int i = 0; i < n; ++i) {
      if (fds[i].revents == 0) continue;
      if (fds[i].fd == in_fd) {
        ssize_t k =
            write(in_fd, input.data() + written, input.size() - written);
        if (k > 0) written += static_cast<size_t>(k);
        // EAGAIN leaves the rest for a later round. Another error, such as a child that closed its
        // input, counts as all written, so that the output is still collected.
        if (k < 0 && errno != EAGAIN) written = input.size();
        if (written >= input.size()) {
          close(in_fd);
          in_fd = -1;
        }
        continue;
      }
      char buffer[4096];
      ssize_t k = read(fds[i].fd, buffer, sizeof(buffer));
      if (k <= 0) {
        if (fds[i].fd == out_pipe[0]) out_open = false;
        if (fds[i].fd == err_pipe[0]) err_open = false;
        continue;
      }
      (fds[i].fd == out_pipe[0] ? result.out : result.err)
          .append(buffer, static_cast<size_t>(k));
    }
  }
  if (in_fd >= 0) close(in_fd);
  close(out_pipe[0]);
  close(err_pipe[0]);
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  // A child ended by a signal, the one at the deadline included, keeps the default status of -1.
  if (WIFEXITED(wstatus)) result.status = WEXITSTATUS(wstatus);
  if (WIFSIGNALED(wstatus)) AwaitLockDropped(dir);
  return result;
}

HeldProgram::HeldProgram(const std::string& name, const std::string& dir) {
  int in_pipe[2], out_pipe[2];
  // With O_CLOEXEC, programs started while this one is held do not inherit its pipes; a copy of
  // the input's write end there would keep the input from ending. The dup2 copies below lack the
  // flag and survive the exec.
  if (pipe2(in_pipe, O_CLOEXEC) != 0 || pipe2(out_pipe, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  std::vector<std::string> command = ProgramCommand(name);
  std::vector<char*> argv;
  argv.reserve(command.size() + 1);
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    // Standard error joins standard output: the test reads one stream.
    dup2(in_pipe[0], STDIN_FILENO);
    dup2(out_pipe[1], STDOUT_FILENO);
    dup2(out_pipe[1], STDERR_FILENO);
    if (chdir(dir.c_str()) != 0) _exit(127);
    // Unlike execvp this does not search PATH, so the first word, emulator or program, must be a
    // path.
    execv(argv[0], argv.data());
    _exit(127);
  }
  dir_ = dir;
  close(in_pipe[0]);
  close(out_pipe[1]);
  in_fd_ = in_pipe[1];
  out_fd_ = out_pipe[0];
  signal(SIGPIPE, SIG_IGN);
}

HeldProgram::~HeldProgram() {
  if (pid_ > 0) Kill();
  if (in_fd_ >= 0) close(in_fd_);
  if (out_fd_ >= 0) close(out_fd_);
}

bool HeldProgram::ReadSome(int timeout_ms) {
  pollfd fd = {out_fd_, POLLIN, 0};
  // A quiet spell also returns true, so callers must watch their own deadline.
  if (poll(&fd, 1, timeout_ms) <= 0) return true;
  char buffer[4096];
  ssize_t k = read(out_fd_, buffer, sizeof(buffer));
  if (k <= 0) return false;
  out_.append(buffer, static_cast<size_t>(k));
  return true;
}

bool HeldProgram::WaitAt(const std::string& prompt, int timeout_seconds) {
  long long deadline = NowMs() + timeout_seconds * 1000LL;
  // Output read earlier is tested first. The prompt must be the very last text: "Name: " is not
  // found once "Name: x" has come.
  while (!EndsWith(out_, prompt)) {
    long long left = deadline - NowMs();
    if (left <= 0 || !ReadSome(static_cast<int>(left))) return false;
  }
  return true;
}

void HeldProgram::Drain() {
  pollfd fd = {out_fd_, POLLIN, 0};
  char buffer[4096];
  while (poll(&fd, 1, 0) > 0) {
    ssize_t k = read(out_fd_, buffer, sizeof(buffer));
    if (k <= 0) return;
    out_.append(buffer, static_cast<size_t>(k));
  }
}

bool HeldProgram::IsReadingInput() const {
  // Whatever was typed has been taken: a program blocked in the read that
  // it was typed for is not waiting for more.
  int unread = 0;
  if (ioctl(in_fd_, FIONREAD, &unread) != 0 || unread > 0) return false;
  // The first two fields are the system call and its first argument: read
  // (0) of file 0, standard input, or of another descriptor of the same
  // pipe (Wine reads through one of its own).
  const std::string proc = "/proc/" + std::to_string(pid_);
  std::ifstream in(proc + "/syscall");
  std::string call, file;
  // For a process that is not blocked the file holds the single word "running", so the second
  // field is missing and the answer is false.
  if (!(in >> call >> file) || call != "0") return false;
  if (file == "0x0") return true;
  std::error_code error;
  const std::filesystem::path input =
      std::filesystem::read_symlink(proc + "/fd/0", error);
  // Links to the same pipe read the same. The argument is hexadecimal and the folder's names are
  // decimal: 0x1f is looked up as fd/31.
  return !error &&
         std::filesystem::read_symlink(
             proc + "/fd/" + std::to_string(std::stoul(file, nullptr, 16)),
             error) == input &&
         !error;
}

bool HeldProgram::WaitForInput(int timeout_seconds) {
  long long deadline = NowMs() + timeout_seconds * 1000LL;
  while (NowMs() < deadline) {
    // The 5 ms wait collects output and also paces the checks of /proc.
    if (!ReadSome(5)) return false;
    if (IsReadingInput()) {
      // Text printed between that read and the check is still in the pipe; the blocked program has
      // nothing to add to it.
      Drain();
      return true;
    }
  }
  return false;
}

void HeldProgram::Type(const std::string& line) {
  std::string keys = line + "\n";
  if (write(in_fd_, keys.data(), keys.size()) !=
      static_cast<ssize_t>(keys.size())) {
    throw std::runtime_error("could not type into the held program");
  }
  // The echo also moves the end of out_ past the last prompt, so WaitAt for the same prompt waits
  // for a new one.
  out_ += keys;
}

ProgramResult HeldProgram::Finish(const std::string& input,
                                  int timeout_seconds) {
  ProgramResult result;
  if (!input.empty() && write(in_fd_, input.data(), input.size()) !=
                            static_cast<ssize_t>(input.size())) {
    throw std::runtime_error("could not answer the held program");
  }
  close(in_fd_);
  in_fd_ = -1;
  long long deadline = NowMs() + timeout_seconds * 1000LL;
  while (true) {
    long long left = deadline - NowMs();
    if (left <= 0) {
      result.timed_out = true;
      if (pid_ > 0) kill(pid_, SIGKILL);
      break;
    }
    if (!ReadSome(static_cast<int>(left))) break;
  }
  // This is the whole transcript since the start, with the typed lines but not |input|; err stays
  // empty, as both streams are joined.
  result.out = out_;
  result.status = Reap();
  return result;
}

void HeldProgram::Kill() {
  // Without this test a pid_ of -1 would send the signal to every process the user may signal.
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  Reap();
  AwaitLockDropped(dir_);
}

int HeldProgram::Reap() {
  int wstatus = 0;
  waitpid(pid_, &wstatus, 0);
  // The system may give the reaped id to another process, so it must not be signalled again.
  pid_ = -1;
  return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
}

}  // namespace zrk::testing
