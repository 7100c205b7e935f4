// Working folders for the three programs and the faults that make their
// writes fail: a folder where a file must go, a file that leads to a full
// device, and a cap on the size any file may grow to (the write beyond it
// fails, or the program is killed there). With them, the checks that
// nothing was lost: every file the run does not write is as it was, every
// file it writes is either as it was or complete, and no temporary file is
// left behind.
#ifndef ZRK_TESTS_E2E_RELIABILITY_FAULT_SCENARIO_H_
#define ZRK_TESTS_E2E_RELIABILITY_FAULT_SCENARIO_H_

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/text_fields.h"
#include "support/pool_lines.h"
#include "support/program_runner.h"
#include "support/scratch_dir.h"

namespace zrk::testing {

using Files = std::map<std::string, std::string>;

inline constexpr char kDone[] = "\n Done. Press Enter...";
inline constexpr char kFinalRun[] = "   F\n\n";  // underwrite F, then Enter
inline constexpr char kTransactionRun[] = "\n\n";

// A Master line in its columns; a provisional member carries its rating
// sum and net score.
inline std::string MasterLine(const std::string& id, int rating, int games,
                              const std::string& name, bool provisional = false,
                              int sum = 0, int net = 0) {
  std::string line = BlankLine(95);
  PutText(id, 1, 11, line);
  PutZeroNum(rating, 13, 4, line);
  line[17] = 'k';
  PutZeroNum(games, 20, 4, line);
  line[24] = '-';
  line[26] = 'Y';
  line[28] = provisional ? 'Y' : 'N';
  PutZeroNum(3, 31, 4, line);
  PutZeroNum(11, 36, 4, line);
  PutText(name, 41, 45, line);
  if (provisional) {
    PutZeroNum(sum, 87, 5, line);
    PutText(net < 0 ? "-" : "+", 93, 1, line);
    PutZeroNum(net < 0 ? -net : net, 94, 2, line);
  }
  TrimRight(line);
  return line;
}

// The control file as a ratings officer finds it after the month's first
// transaction run: run type |type|, period 12, batch |batch|.
inline std::vector<std::string> ControlLines(char type, int batch = 1) {
  return {"", "File: ZRKCtrl.txt",
          "", "* Run type",
          "", std::string(1, type),
          "", "* Input period (Dec-95)",
          "", "0012",
          "", "* Next batch",
          "", ZeroPad(batch, 2),
          "", "ACTIVITY THIS MONTH",
          "", "DEC01  14-Dec-95  0003  transactions",
          ""};
}

// The pool of period 12 for ZRKMain: four members (one provisional), two
// games in progress, and batch DEC01 that completes one of them, rates a
// game over the board and sets up a new member. |with_error| adds a
// transaction that fails, so that the batch file takes an error note.
inline void WriteMainPool(const ScratchDir& dir, bool with_error = false) {
  dir.WriteLines("ZRKCtrl.txt", ControlLines('T'));
  dir.WriteLines(
      "ZRKM0012.txt",
      {MasterLine("  1234,5", 1500, 23, "SMITH, JOHN"),
       MasterLine("  2001,1", 1720, 40, "JONES, MARY [77]"),
       MasterLine("  3100,7", 1380, 12, "BROWN, PAUL"),
       MasterLine("  4000,4", 1600, 5, "GREEN, ANN", true, 7500, 1)});
  dir.WriteLines("ZRKG0012.txt",
                 {GipLine("  1234,5", "  2001,1", "W B C41 0010"),
                  GipLine("  2001,1", "  3100,7", "B W C42 0011")});
  std::vector<std::string> batch = {
      "",
      Tx("P1:", "1234,5", "1-0", "", "SMITH, JOHN"),
      Tx("P2:", "2001,1", "C41", "", "JONES, MARY"),
      "",
      Tx("O1:", "3100,7", "1/2", "", "BROWN, PAUL"),
      Tx("O2:", "4000,4", "OPN", "", "GREEN, ANN"),
      "",
      Tx("N0:", "5000,5", "", "1450", "NEWMAN, OLIVIA")};
  if (with_error) {
    batch.push_back("");
    batch.push_back(Tx("O0:", "1234,5", "1-0", "", "SMITH, JOHN"));
  }
  dir.WriteLines("DEC01.txt", batch);
  dir.MakeFolder("Hdrs");
  dir.WriteLines("Hdrs/Hdr1.txt", {"Ratings as of %%2, published %%1"});
  for (const char* piece :
       {"Tlr1", "Hdr2", "Tlr2", "Hdr3", "Tlr3", "Hdr4", "Hdr5", "Tlr5"}) {
    dir.WriteLines(std::string("Hdrs/") + piece + ".txt",
                   {std::string("-- ") + piece + " --"});
  }
}

// A ZRKM0013.txt line for ZRKPrep, which reads IDs and names only.
inline std::string PrepMasterLine(const std::string& id,
                                  const std::string& name) {
  return MasterLine(id, 1500, 10, name);
}

// The pool for ZRKPrep: correspondence games, names matched against the
// output Master of period 12 (ZRKM0013.txt), batch DEC04.txt proposed, a
// game just begun and a result, with names that match exactly and one that
// the learn file knows.
inline void WritePrepPool(const ScratchDir& dir) {
  dir.WriteLines("ZRKParm.txt",
                 {"* Game type", "P", "* Source file", "games.txt",
                  "* Name matching", "O", "* Editor", QuietEditor()});
  dir.WriteLines("ZRKCtrl.txt", ControlLines('T', 3));
  dir.WriteLines("ZRKM0013.txt", {PrepMasterLine("  1234,5", "SMITH, JOHN"),
                                  PrepMasterLine("  2222,1", "JONES, KAREN"),
                                  PrepMasterLine("  3333,3", "BROWN, ALAN")});
  dir.WriteLines("games.txt", {"Al Brown - Smith, John", "C42", "",
                               "Smith, John - Jones, Karen", "C41", "1-0"});
  // Names learned in earlier months make the learn file longer than the
  // batch file, so that its saving can fail on its own.
  std::vector<std::string> learned = {"2 [AL BROWN] [3333,3]"};
  for (int k = 1; k <= 40; ++k) {
    learned.push_back("1 [EARLIER NAME " + std::to_string(k) + "] [" +
                      std::to_string(k) + ",1]");
  }
  dir.WriteLines("ZRKLearn.txt", learned);
}

// The pool for ZRKUtil: period 12 with batches DEC01 to DEC03, the last run
// being batch 03.
inline void WriteUtilPool(const ScratchDir& dir) {
  dir.WriteLines("ZRKCtrl.txt", ControlLines('T', 3));
  dir.WriteLines("ZRKM0012.txt",
                 {MasterLine("  1234,5", 1500, 23, "SMITH, JOHN"),
                  MasterLine("  2001,1", 1720, 40, "JONES, MARY [77]")});
  for (int b = 1; b <= 3; ++b) {
    dir.WriteLines("DEC0" + std::to_string(b) + ".txt",
                   {"", Tx("R0:", std::to_string(b) + "000,1", "", "1500",
                           "BATCH " + std::to_string(b))});
  }
}

// While it lives, every file a program started from this process writes may
// grow to |limit| bytes. A write beyond fails (EFBIG), or with |kill| the
// program is killed there, as by a crash.
class FileSizeLimit {
 public:
  FileSizeLimit(rlim_t limit, bool kill) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit capped = saved_;
    capped.rlim_cur = limit;
    old_handler_ = signal(SIGXFSZ, kill ? SIG_DFL : SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &capped);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, old_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_;
  sighandler_t old_handler_;
};

// A program run in |dir| under a file size limit.
inline ProgramResult RunLimited(const std::string& program,
                                const ScratchDir& dir,
                                const std::string& answers, rlim_t limit,
                                bool kill) {
  FileSizeLimit cap(limit, kill);
  return RunProgramIn(program, dir.path(), answers, 30);
}

// A folder where the program must put the file |name|.
inline void FolderAt(const ScratchDir& dir, const std::string& name) {
  dir.Remove(name);
  dir.MakeFolder(name);
}

// |name| leads to a device that is always full: the file opens, and every
// write to it fails.
inline void FullDiskAt(const ScratchDir& dir, const std::string& name) {
  dir.Remove(name);
  ASSERT_EQ(0, symlink("/dev/full", dir.PathOf(name).c_str())) << name;
}

// The files the file layer writes aside before it puts them in place.
inline std::vector<std::string> TemporaryFiles(const Files& files) {
  std::vector<std::string> found;
  for (const auto& [name, bytes] : files) {
    size_t slash = name.rfind('/');
    std::string base =
        slash == std::string::npos ? name : name.substr(slash + 1);
    if (!base.empty() && base[0] == '.') found.push_back(name);
  }
  return found;
}

inline Files WithoutTemporaryFiles(Files files) {
  for (const std::string& name : TemporaryFiles(files)) files.erase(name);
  return files;
}

// After a faulted run: a file the run does not write is as it was; each of
// |outputs| is as it was (or still missing) or exactly as a run without the
// fault writes it; |partial| files may also be a beginning of that.
inline void ExpectNothingLost(const Files& before, const Files& after,
                              const Files& reference,
                              const std::set<std::string>& outputs,
                              const std::set<std::string>& partial,
                              const std::string& context) {
  std::set<std::string> names;
  for (const auto& [name, bytes] : before) names.insert(name);
  for (const auto& [name, bytes] : after) names.insert(name);
  for (const std::string& name : names) {
    auto was = before.find(name);
    auto is = after.find(name);
    bool output = outputs.count(name) > 0 || partial.count(name) > 0;
    if (!output) {
      EXPECT_TRUE(was != before.end() && is != after.end() &&
                  was->second == is->second)
          << context << ": " << name << " changed";
      continue;
    }
    if (is == after.end()) {
      EXPECT_TRUE(was == before.end()) << context << ": " << name << " lost";
      continue;
    }
    if (was != before.end() && was->second == is->second) continue;
    auto complete = reference.find(name);
    ASSERT_TRUE(complete != reference.end())
        << context << ": " << name << " written, though a run without the "
        << "fault leaves it out";
    if (complete->second == is->second) continue;
    bool beginning = complete->second.rfind(is->second, 0) == 0;
    EXPECT_TRUE(partial.count(name) > 0 && beginning)
        << context << ": " << name << " is neither as it was nor complete ("
        << is->second.size() << " of " << complete->second.size() << " bytes)";
  }
}

}  // namespace zrk::testing

#endif  // ZRK_TESTS_E2E_RELIABILITY_FAULT_SCENARIO_H_
