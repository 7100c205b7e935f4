// What a power cut can leave, read from the system calls of the real
// programs under strace. Each program of the README month runs in the sample
// pool, and its trace is replayed against the rules that make every file it
// puts in place survive a power cut whole:
// - a file is synced after its last write and before it is renamed into a
//   real name (a name that starts with no dot);
// - after a rename into a real name, or the deletion of one, the folder is
//   synced before the program changes anything else, says anything, or ends;
// - a folder renamed into a real name (ZRKWeb's new Web/) has every file
//   and folder below it synced first;
// - every file written is synced before the program ends.
// Then the disk is made to fail a sync (strace injects the error), and the
// run must give the file's own message and keep the old file.
//
// The whole suite is skipped (status 77) where strace is missing or cannot
// trace.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_runner.h"
#include "support/scratch_dir.h"

namespace zrk::testing {
namespace {

namespace fs = std::filesystem;

// One run of a program: its answers, the real names it must put in place
// and the ones it must delete.
struct Step {
  const char* program;
  const char* answers;
  std::vector<std::string> put_in_place;
  std::vector<std::string> deleted;
};

constexpr char kPrepAnswers[] =
    "9\n2210,4      NEWMAN, OLIVIA\n1\n1\n1\n1\nn\n\n";

// The month of the README walkthrough, in order, in one working folder.
const std::vector<Step> kMonth = {
    {"ZRKPrep", kPrepAnswers, {"ZRKLearn.txt", "DEC02.txt"}, {}},
    {"ZRKMain", " 2\n\n", {"ZRKCtrl.bak", "RptDEC02.txt", "ZRKCtrl.txt"}, {}},
    {"ZRKMain",
     "   F\n\n",
     {"ZRKCtrl.bak", "ZRKM0385.txt", "ZRKG0385.txt", "ZRKCtrl.txt",
      "RptRate.txt"},
     {}},
    {"ZRKMain", "   A\n\n", {"ZRKCtrl.bak", "ZRKCtrl.txt"}, {}},
    {"ZRKUtil",
     "\n2\n\n5\n1\nXXXXXX\n\n9\n\n",
     {"MCpy0385.txt", "ZRKList.txt"},
     {}},
    {"ZRKWeb", "\n", {"Web"}, {}},
    {"ZRKWeb", "\n", {"Web"}, {}},  // over the pages of the first
};

const Step kPrep = {"ZRKPrep", kPrepAnswers, {}, {}};
const Step kProofSecondBatch = {"ZRKMain", " 2\n\n", {}, {}};

// ZRKPrep and the proof of its batch leave two December batches, which
// ZRKUtil then consolidates.
const std::vector<Step> kConsolidation = {
    kPrep,
    kProofSecondBatch,
    {"ZRKUtil",
     "\n6\ny\n\n9\n\n",
     {"DEC01.BAK", "DEC02.BAK", "DEC01.txt"},
     {"DEC02.txt"}},
};

// A sync the disk fails: the first |call| whose descriptor's path holds |on|
// (every |call| where |on| is empty) returns |error|.
struct Fault {
  std::vector<Step> before;  // run first, without a fault
  Step step;
  const char* call;
  const char* on;
  const char* error;
  const char* shown;                   // what the program must print
  std::vector<std::string> unchanged;  // as before the run (or still missing)
  std::vector<std::string> made;       // must exist after the run
};

const Step kFinalRun = {"ZRKMain", "   F\n\n", {}, {}};
const Step kWebRun = {"ZRKWeb", "\n", {}, {}};

const std::vector<Fault> kFaults = {
    {{},
     kFinalRun,
     "fdatasync",
     "/.ZRKM0385.txt.",
     "EIO",
     " Error: Could not create new master: ZRKM0385.txt\n Terminating run",
     {"ZRKM0385.txt", "ZRKG0385.txt", "ZRKCtrl.txt", "RptRate.txt"},
     {}},
    {{},
     kFinalRun,
     "fdatasync",
     "/.ZRKG0385.txt.",
     "EIO",
     " Error: Could not create new master: ZRKG0385.txt\n Terminating run",
     {"ZRKG0385.txt", "ZRKCtrl.txt", "RptRate.txt"},
     {"ZRKM0385.txt"}},
    {{},
     kFinalRun,
     "fdatasync",
     "/.RptRate.txt.",
     "EIO",
     " Error: Could not write RptRate.txt\n Terminating run",
     {"RptRate.txt"},
     {"ZRKM0385.txt", "ZRKG0385.txt"}},
    {{},
     kFinalRun,
     "fdatasync",
     "/RptRate.txt>",
     "EIO",
     " Error: Could not append part 2 RptRate.txt\n Terminating run",
     {},
     {"RptRate.txt"}},
    // A file system that cannot sync a folder: the run goes on as ever.
    {{},
     kFinalRun,
     "fsync",
     "",
     "EINVAL",
     " >    01 F 0384\n\n Done.",
     {},
     {"ZRKM0385.txt", "ZRKG0385.txt", "RptRate.txt"}},
    {{},
     {"ZRKUtil", "\n5\n1\nXXXXXX\n\n9\n\n", {}, {}},
     "fdatasync",
     "/.ZRKList.txt.",
     "EIO",
     " I/O Error attempting to write ZRKList.txt",
     {"ZRKList.txt"},
     {}},
    {{},
     kPrep,
     "fdatasync",
     "/.~QTWTEMP.TMP.",
     "EIO",
     " Error while writing. Disk full?",
     {"DEC02.txt", "ZRKLearn.txt"},
     {}},
    {{kPrep, kProofSecondBatch},
     {"ZRKUtil", "\n6\ny\n\n9\n\n", {}, {}},
     "fdatasync",
     "/.DEC01.txt.",
     "EIO",
     "Terminating Error: File error 8322",
     {"DEC01.txt", "DEC02.txt"},
     {}},
    {{kWebRun},
     kWebRun,
     "syncfs",
     "",
     "EIO",
     " Error: Could not put the new pages in place of Web/",
     {"Web/index.html", "Web/history.csv"},
     {}},
};

// --- Reading a trace --------------------------------------------------------

// One system call of the trace: "name(arguments) = result".
struct Call {
  std::string name;
  std::vector<std::string> arguments;
  std::string result;
  std::string line;
  bool ok() const {
    return !result.empty() && result[0] != '-' && result[0] != '?';
  }
};

// Splits the arguments at the commas outside strings, brackets and braces.
std::vector<std::string> SplitArguments(const std::string& text) {
  std::vector<std::string> parts;
  std::string part;
  int depth = 0;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      part += c;
      if (c == '\\' && i + 1 < text.size()) {
        part += text[++i];
      } else if (c == '"') {
        quoted = false;
      }
      continue;
    }
    if (c == '"') quoted = true;
    if (c == '[' || c == '{' || c == '(') ++depth;
    if (c == ']' || c == '}' || c == ')') --depth;
    if (c == ',' && depth == 0) {
      parts.push_back(part);
      part.clear();
      if (i + 1 < text.size() && text[i + 1] == ' ') ++i;
      continue;
    }
    part += c;
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

std::vector<Call> ReadTrace(const std::string& file) {
  std::vector<Call> calls;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    size_t start = line.find_first_not_of("0123456789 ");
    if (start == std::string::npos || line.compare(start, 3, "+++") == 0 ||
        line.compare(start, 3, "---") == 0) {
      continue;
    }
    size_t open = line.find('(', start);
    if (open == std::string::npos) continue;
    Call call;
    call.line = line;
    call.name = line.substr(start, open - start);
    // The result stands after " = ", which strace may pad with blanks.
    size_t equals = line.rfind(" = ");
    size_t close = line.find_last_not_of(' ', equals);
    if (equals == std::string::npos || close == std::string::npos ||
        line[close] != ')' || close < open) {
      continue;
    }
    call.result = line.substr(equals + 3);
    call.arguments = SplitArguments(line.substr(open + 1, close - open - 1));
    calls.push_back(call);
  }
  return calls;
}

// The path strace -y shows for a descriptor ("4</tmp/x/ZRKM0385.txt>").
std::string DescriptorPath(const std::string& text) {
  size_t open = text.find('<');
  size_t close = text.rfind('>');
  if (open == std::string::npos || close == std::string::npos) return "";
  return text.substr(open + 1, close - open - 1);
}

// A quoted name without its quotes and escapes.
std::string Unquoted(const std::string& text) {
  std::string name;
  size_t open = text.find('"');
  for (size_t i = open + 1; i < text.size() && text[i] != '"'; ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) ++i;
    name += text[i];
  }
  return name;
}

// --- Replaying it against the rules ------------------------------------------

class Replay {
 public:
  explicit Replay(std::string folder) : folder_(std::move(folder)) {}

  void Run(const std::vector<Call>& calls) {
    for (const Call& call : calls) Apply(call);
  }

  const std::vector<std::string>& faults() const { return faults_; }
  const std::set<std::string>& put_in_place() const { return put_in_place_; }
  const std::set<std::string>& deleted() const { return deleted_; }

 private:
  void Apply(const Call& call) {
    const std::string& name = call.name;
    const auto& args = call.arguments;
    if (name == "exit_group") {
      Changing(call);
      for (const std::string& file : dirty_files_) {
        Fault(call, file + " was never synced");
      }
      return;
    }
    if (!call.ok()) return;
    if (name == "openat" && args.size() >= 3) {
      std::string path = Resolve(DescriptorPath(args[0]), Unquoted(args[1]));
      const std::string& flags = args[2];
      if (flags.find("O_DIRECTORY") != std::string::npos) {
        folders_.insert(DescriptorPath(call.result));
      }
      bool writes = flags.find("O_WRONLY") != std::string::npos ||
                    flags.find("O_RDWR") != std::string::npos;
      if (writes || flags.find("O_CREAT") != std::string::npos) {
        Changing(call);
        if (flags.find("O_CREAT") != std::string::npos) Touch(Parent(path));
        if (flags.find("O_TRUNC") != std::string::npos) Dirty(path);
      }
    } else if (name == "write" || name == "writev" || name == "pwrite64" ||
               name == "ftruncate") {
      Changing(call);
      Dirty(DescriptorPath(args[0]));
    } else if (name == "fsync" || name == "fdatasync") {
      std::string path = DescriptorPath(args[0]);
      if (folders_.count(path) != 0) {
        if (name == "fdatasync") Fault(call, "a folder takes fsync");
        dirty_folders_.erase(path);
      } else {
        dirty_files_.erase(path);
      }
      Settle();
    } else if (name == "syncfs") {
      dirty_files_.clear();
      dirty_folders_.clear();
      Settle();
    } else if (name == "rename" && args.size() == 2) {
      Rename(call, Resolve(folder_, Unquoted(args[0])),
             Resolve(folder_, Unquoted(args[1])));
    } else if ((name == "renameat" || name == "renameat2") &&
               args.size() >= 4) {
      Rename(call, Resolve(DescriptorPath(args[0]), Unquoted(args[1])),
             Resolve(DescriptorPath(args[2]), Unquoted(args[3])));
    } else if (name == "unlink" || name == "rmdir") {
      Remove(call, Resolve(folder_, Unquoted(args[0])));
    } else if (name == "unlinkat" && args.size() >= 2) {
      Remove(call, Resolve(DescriptorPath(args[0]), Unquoted(args[1])));
    } else if (name == "mkdir" || name == "mkdirat") {
      Changing(call);
      std::string path =
          name == "mkdir" ? Resolve(folder_, Unquoted(args[0]))
                          : Resolve(DescriptorPath(args[0]), Unquoted(args[1]));
      folders_.insert(path);
      Touch(Parent(path));
    }
  }

  void Rename(const Call& call, const std::string& from,
              const std::string& to) {
    Changing(call);
    if (IsRealName(to)) {
      for (const std::string& file : dirty_files_) {
        if (Below(file, from)) Fault(call, file + " not synced before");
      }
      for (const std::string& folder : dirty_folders_) {
        if (Below(folder, from)) Fault(call, folder + "/ not synced before");
      }
    }
    MoveBelow(dirty_files_, from, to);
    MoveBelow(dirty_folders_, from, to);
    Touch(Parent(from));
    Touch(Parent(to));
    if (IsRealName(to)) {
      put_in_place_.insert(Relative(to));
      pending_[Parent(to)] = call.line;
    }
  }

  void Remove(const Call& call, const std::string& path) {
    Changing(call);
    for (auto it = dirty_files_.begin(); it != dirty_files_.end();) {
      it = Below(*it, path) ? dirty_files_.erase(it) : std::next(it);
    }
    Touch(Parent(path));
    if (IsRealName(path)) {
      deleted_.insert(Relative(path));
      pending_[Parent(path)] = call.line;
    }
  }

  // Anything that changes a file or folder, says something or ends the
  // program: every folder that took a real name must be on the disk first.
  void Changing(const Call& call) {
    for (const auto& [folder, change] : pending_) {
      std::string what = "came before " + folder;
      what += "/ was synced after: ";
      what += change;
      Fault(call, what);
    }
    pending_.clear();
  }

  void Settle() {
    for (auto it = pending_.begin(); it != pending_.end();) {
      it = dirty_folders_.count(it->first) == 0 ? pending_.erase(it)
                                                : std::next(it);
    }
  }

  void Dirty(const std::string& path) {
    if (Below(path, folder_)) dirty_files_.insert(path);
  }
  void Touch(const std::string& folder) {
    if (Below(folder, folder_)) dirty_folders_.insert(folder);
  }

  // A name the officer sees: inside the working folder, with no part
  // (the hidden temporary files and folders) that starts with a dot.
  bool IsRealName(const std::string& path) const {
    if (!Below(path, folder_) || path == folder_) return false;
    for (const auto& part : fs::path(Relative(path))) {
      if (part.string()[0] == '.') return false;
    }
    return true;
  }

  std::string Relative(const std::string& path) const {
    return path.size() > folder_.size() ? path.substr(folder_.size() + 1) : "";
  }

  static bool Below(const std::string& path, const std::string& folder) {
    return path == folder || (path.size() > folder.size() &&
                              path.compare(0, folder.size(), folder) == 0 &&
                              path[folder.size()] == '/');
  }

  static void MoveBelow(std::set<std::string>& paths, const std::string& from,
                        const std::string& to) {
    std::set<std::string> moved;
    for (auto it = paths.begin(); it != paths.end();) {
      if (Below(*it, from)) {
        moved.insert(to + it->substr(from.size()));
        it = paths.erase(it);
      } else {
        ++it;
      }
    }
    paths.insert(moved.begin(), moved.end());
  }

  static std::string Parent(const std::string& path) {
    return fs::path(path).parent_path().string();
  }

  static std::string Resolve(const std::string& base, const std::string& name) {
    fs::path path = name[0] == '/' ? fs::path(name) : fs::path(base) / name;
    std::string text = path.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
  }

  void Fault(const Call& call, const std::string& what) {
    faults_.push_back(what + "\n    at: " + call.line);
  }

  std::string folder_;
  std::set<std::string> folders_;
  std::set<std::string> dirty_files_;
  std::set<std::string> dirty_folders_;
  std::map<std::string, std::string> pending_;  // folder -> the change
  std::set<std::string> put_in_place_;
  std::set<std::string> deleted_;
  std::vector<std::string> faults_;
};

// --- Running the programs under strace ---------------------------------------

// A copy of the sample pool in a folder of its own.
std::unique_ptr<ScratchDir> SamplePool() {
  auto pool = std::make_unique<ScratchDir>();
  fs::copy(std::string(ZRK_SOURCE_DIR) + "/examples/pool", pool->path(),
           fs::copy_options::recursive);
  return pool;
}

// The names of |dir| that start with a dot (temporary files and folders).
std::set<std::string> Hidden(const ScratchDir& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    std::string name = entry.path().filename().string();
    if (name[0] == '.') names.insert(name);
  }
  return names;
}

std::string Contents(const ScratchDir& dir, const std::string& name) {
  return dir.Exists(name) ? dir.Read(name) : std::string("(missing)");
}

class PowerCutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    trace_ = fs::temp_directory_path() /
             ("zrk-trace-" + std::to_string(getpid()) + ".txt");
  }
  void TearDown() override { fs::remove(trace_); }

  // Runs |step| in |dir| under strace, |extra| among its options; the trace
  // goes to the trace file.
  ProgramResult Trace(const ScratchDir& dir, const Step& step,
                      const std::vector<std::string>& extra = {}) {
    std::vector<std::string> command = {
        "strace", "-f", "-qq", "-y", "-s", "256", "-e", "signal=none", "-o",
        trace_.string(), "-E", "ASAN_OPTIONS=detect_leaks=0", "-e",
        // One argument, the calls traced, cut to fit.
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
        "trace=openat,write,writev,pwrite64,ftruncate,fsync,fdatasync,syncfs,"
        "rename,renameat,renameat2,unlink,unlinkat,rmdir,mkdir,mkdirat,"
        "exit_group"};
    command.insert(command.end(), extra.begin(), extra.end());
    command.push_back(ProgramPath(step.program));
    return RunCommandIn(command, dir.path(), step.answers);
  }

  // Runs the steps in turn in one copy of the pool and checks each trace.
  void CheckSteps(const std::vector<Step>& steps) {
    std::unique_ptr<ScratchDir> pool = SamplePool();
    for (const Step& step : steps) {
      SCOPED_TRACE(std::string(step.program) + " with " + step.answers);
      ProgramResult result = Trace(*pool, step);
      ASSERT_EQ(0, result.status) << result.out << result.err;
      Replay replay(fs::canonical(pool->path()).string());
      replay.Run(ReadTrace(trace_.string()));
      // The first few faults show what is wrong; a page per member would
      // repeat it hundreds of times.
      const std::vector<std::string>& faults = replay.faults();
      for (size_t i = 0; i < faults.size() && i < 8; ++i) {
        ADD_FAILURE() << faults[i];
      }
      EXPECT_EQ(0u, faults.size()) << "faults in the trace";
      for (const std::string& name : step.put_in_place) {
        EXPECT_EQ(1u, replay.put_in_place().count(name))
            << name << " was not put in place; trace:\n"
            << TraceText();
      }
      for (const std::string& name : step.deleted) {
        EXPECT_EQ(1u, replay.deleted().count(name)) << name << " not deleted";
      }
    }
  }

  // The number of the first |call| of the trace whose descriptor's path
  // holds |on|, 0 when there is none.
  int CallNumber(const std::string& call, const std::string& on) {
    int number = 0;
    for (const Call& c : ReadTrace(trace_.string())) {
      if (c.name != call) continue;
      ++number;
      if (!c.arguments.empty() && c.arguments[0].find(on) != std::string::npos)
        return number;
    }
    return 0;
  }

  // The strace option that fails the call of |fault|: found by the same run
  // in a copy of |pool| when it is one call.
  std::string Injection(const ScratchDir& pool, const Fault& fault) {
    std::string option =
        std::string("inject=") + fault.call + ":error=" + fault.error;
    if (*fault.on == '\0') return option;
    ScratchDir copy;
    fs::copy(pool.path(), copy.path(), fs::copy_options::recursive);
    Trace(copy, fault.step);
    int number = CallNumber(fault.call, fault.on);
    if (number == 0) return "";
    return option + ":when=" + std::to_string(number);
  }

  std::string TraceText() const {
    std::ifstream in(trace_);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path trace_;
};

TEST_F(PowerCutTest, TheReadmeMonthPutsEveryFileInPlaceDurably) {
  CheckSteps(kMonth);
}

TEST_F(PowerCutTest, ConsolidationDeletesOnlyOnceTheMergedBatchIsOnDisk) {
  CheckSteps(kConsolidation);
}

TEST_F(PowerCutTest, AFailedSyncIsAFailedWriteAndKeepsTheOldFile) {
  for (const Fault& fault : kFaults) {
    SCOPED_TRACE(std::string(fault.call) + " " + fault.error + " on " +
                 fault.on + " in " + fault.step.program);
    std::unique_ptr<ScratchDir> pool = SamplePool();
    for (const Step& step : fault.before) {
      ASSERT_EQ(0,
                RunProgramIn(step.program, pool->path(), step.answers).status);
    }
    std::string injection = Injection(*pool, fault);
    ASSERT_FALSE(injection.empty())
        << "no " << fault.call << " on " << fault.on;
    std::map<std::string, std::string> before;
    for (const std::string& name : fault.unchanged) {
      before[name] = Contents(*pool, name);
    }
    std::set<std::string> hidden = Hidden(*pool);

    ProgramResult result = Trace(*pool, fault.step, {"-e", injection});
    EXPECT_NE(std::string::npos, result.out.find(fault.shown)) << result.out;
    for (const std::string& name : fault.unchanged) {
      EXPECT_EQ(before[name], Contents(*pool, name)) << name;
    }
    for (const std::string& name : fault.made) {
      EXPECT_TRUE(pool->Exists(name)) << name;
    }
    EXPECT_EQ(hidden, Hidden(*pool)) << "a temporary file was left";
  }
}

}  // namespace
}  // namespace zrk::testing

// Skips the suite (ctest's code 77) where strace cannot trace a program.
int main(int argc, char** argv) {
  if (zrk::testing::RunCommandIn({"strace", "-qq", "-o", "/dev/null", "true"},
                                 ".", "")
          .status != 0) {
    std::printf("strace cannot trace here: skipped\n");
    return 77;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
