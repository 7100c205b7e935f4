// Writes that fail, with the real programs: every file a run creates is cut
// short at every size, or stands on a full device or behind a folder of its
// name. The run must say so where its file has a message, keep every other
// file as it was, leave no temporary file, and run normally once the fault
// is cleared.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "fault_scenario.h"
#include "support/program_runner.h"
#include "support/run_days.h"
#include "support/scratch_dir.h"

namespace zrk::testing {
namespace {

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The sizes a byte loop cuts files at: every size up to 40 bytes, then
// every 53rd, and each complete output and one byte short of it, until all
// of the largest output fits.
std::vector<rlim_t> CutPoints(const Files& reference,
                              const std::set<std::string>& outputs) {
  std::set<rlim_t> points;
  size_t largest = 0;
  for (const std::string& name : outputs) {
    auto it = reference.find(name);
    if (it == reference.end()) continue;
    largest = std::max(largest, it->second.size());
    points.insert(it->second.size());
    if (!it->second.empty()) points.insert(it->second.size() - 1);
  }
  for (rlim_t n = 0; n <= 40; ++n) points.insert(n);
  for (rlim_t n = 41; n <= largest; n += 53) points.insert(n);
  return std::vector<rlim_t>(points.begin(), points.end());
}

// One program run over a fresh copy of a pool: without a fault for the
// reference, then cut at every point of the loop, each time followed by a
// run without the fault in the same folder.
struct ByteLoop {
  const char* program;
  void (*pool)(const ScratchDir&);
  std::string answers;
  std::string rerun_answers;
  std::set<std::string> outputs;  // old or complete
  std::set<std::string> partial;  // may also be a beginning
  // Called after every faulted run that ran to its end: the program must
  // name the files it could not write. It takes out of |before| and |after|
  // what it has vetted itself.
  void (*check)(const ProgramResult&, bool killed, Files& before, Files& after,
                const Files& reference, const std::string& context);
  // Names whose new bytes are compared after the run without the fault.
  std::vector<std::string> compared;
};

// The files of |dir|, today's date in them as it was when the loop began:
// the control file's history has the date of the run, and a loop may run
// across midnight.
Files DatedSnapshot(const ScratchDir& dir, const RunDays& days) {
  Files files = dir.Snapshot();
  for (auto& [name, bytes] : files) bytes = days.AsBefore(bytes);
  return files;
}

void RunByteLoop(const ByteLoop& loop) {
  RunDays days;
  ScratchDir model;
  loop.pool(model);
  ProgramResult clean = RunProgramIn(loop.program, model.path(), loop.answers);
  ASSERT_EQ(0, clean.status) << clean.out;
  const Files reference = DatedSnapshot(model, days);
  for (const std::string& name : loop.compared) {
    ASSERT_TRUE(reference.count(name)) << name << " not written:\n"
                                       << clean.out;
  }
  std::set<std::string> written = loop.outputs;
  written.insert(loop.partial.begin(), loop.partial.end());

  for (rlim_t limit : CutPoints(reference, written)) {
    for (bool kill : {false, true}) {
      std::string context = std::string(loop.program) + " cut at " +
                            std::to_string(limit) +
                            (kill ? " bytes, killed" : " bytes");
      ScratchDir dir;
      loop.pool(dir);
      Files before = dir.Snapshot();
      ProgramResult result =
          RunLimited(loop.program, dir, loop.answers, limit, kill);
      ASSERT_FALSE(result.timed_out) << context;
      Files after = DatedSnapshot(dir, days);
      if (!kill) {
        EXPECT_EQ(0, result.status) << context;
        EXPECT_EQ(std::vector<std::string>(), TemporaryFiles(after)) << context;
      }
      after = WithoutTemporaryFiles(after);
      loop.check(result, kill, before, after, reference, context);
      ExpectNothingLost(before, after, reference, loop.outputs, loop.partial,
                        context);

      // Once the fault is cleared, a run writes what was left unwritten.
      bool done = std::all_of(loop.compared.begin(), loop.compared.end(),
                              [&](const std::string& name) {
                                return after.count(name) &&
                                       after[name] == reference.at(name);
                              });
      if (done) continue;
      ProgramResult again =
          RunProgramIn(loop.program, dir.path(), loop.rerun_answers);
      EXPECT_EQ(0, again.status) << context << ", then without the fault";
      Files cleared = DatedSnapshot(dir, days);
      for (const std::string& name : loop.compared) {
        EXPECT_EQ(reference.at(name), cleared[name])
            << context << ", then without the fault: " << name;
      }
    }
  }
}

bool Complete(const Files& after, const Files& reference,
              const std::string& name) {
  auto it = after.find(name);
  return it != after.end() && it->second == reference.at(name);
}

void CheckFinalRun(const ProgramResult& result, bool killed, Files&,
                   Files& after, const Files& reference,
                   const std::string& context) {
  if (killed) return;
  EXPECT_TRUE(result.out.size() >= sizeof(kDone) - 1 &&
              result.out.rfind(kDone) ==
                  result.out.size() - (sizeof(kDone) - 1))
      << context << ": the run did not reach its final wait";
  if (!Complete(after, reference, "ZRKM0013.txt")) {
    EXPECT_TRUE(
        Has(result.out, " Error: Could not create new master: ZRKM0013.txt\n"))
        << context;
  } else if (!Complete(after, reference, "ZRKG0013.txt")) {
    EXPECT_TRUE(
        Has(result.out, " Error: Could not create new master: ZRKG0013.txt\n"))
        << context;
  } else if (!Complete(after, reference, "ZRKR0012.txt")) {
    EXPECT_TRUE(
        Has(result.out, " Error: Could not create new ledger: ZRKR0012.txt\n"))
        << context;
  } else if (!Complete(after, reference, "RptRate.txt")) {
    EXPECT_TRUE(Has(result.out, "RptRate.txt\n Terminating run\n")) << context;
  }
}

// The pool of a final run done once already: the ledger of its rated games
// stands from that run, and the rerun replaces it.
void RerunPool(const ScratchDir& dir) {
  WriteMainPool(dir);
  dir.WriteLines("ZRKR0012.txt",
                 {"01 C41 3 N   1234,5      1500   1484     24 N   2001,1  "
                  "    1720   1736     41 N SMITH, JOHN                      "
                  "             JONES, MARY [77]"});
}

TEST(FailedWritesTest, AFinalRunCutShortAtAnySizeLosesNothing) {
  // The ledger is the old one or the complete new one, whatever the size
  // the run is cut at.
  RunByteLoop(
      {"ZRKMain",
       RerunPool,
       kFinalRun,
       kFinalRun,
       {"ZRKM0013.txt", "ZRKG0013.txt", "ZRKR0012.txt", "ZRKCtrl.txt",
        "ZRKCtrl.bak"},
       {"RptRate.txt"},
       CheckFinalRun,
       {"ZRKM0013.txt", "ZRKG0013.txt", "ZRKR0012.txt", "RptRate.txt"}});
}

void CheckTransactionRun(const ProgramResult& result, bool killed, Files&,
                         Files& after, const Files& reference,
                         const std::string& context) {
  bool proofed = Complete(after, reference, "RptDEC01.txt");
  // The work copy is written before the proof report; a run that stops at
  // the report leaves it beside the batch file it was to replace, complete.
  auto work = after.find("ZRKWork1.txt");
  if (work != after.end()) {
    EXPECT_FALSE(proofed) << context << ": the work copy stayed";
    EXPECT_EQ(reference.at("DEC01.txt"), work->second) << context;
    after.erase(work);
  }
  if (killed) return;
  EXPECT_EQ(
      !proofed,
      Has(result.out, " Error: Could not write to report file RptDEC01.txt\n"))
      << context;
}

TEST(FailedWritesTest, ATransactionRunWithErrorNotesCutShortLosesNothing) {
  // The batch file is replaced by its annotated work copy only when that
  // was written whole; the control file and its backup stay as they were
  // when they cannot be written in full.
  RunByteLoop({"ZRKMain",
               [](const ScratchDir& dir) { WriteMainPool(dir, true); },
               kTransactionRun,
               kTransactionRun,
               {"DEC01.txt", "RptDEC01.txt", "ZRKCtrl.txt", "ZRKCtrl.bak"},
               {},
               CheckTransactionRun,
               {"DEC01.txt", "RptDEC01.txt"}});
}

void CheckPrepRun(const ProgramResult& result, bool killed, Files&,
                  Files& after, const Files& reference,
                  const std::string& context) {
  if (killed) {
    // Killed while the learn file was saved, the run leaves its work file
    // complete, not yet under the batch file's name.
    auto work = after.find("~QTWTEMP.TMP");
    if (work != after.end()) {
      EXPECT_EQ(reference.at("DEC04.txt"), work->second) << context;
      after.erase(work);
    }
    return;
  }
  EXPECT_EQ(!Complete(after, reference, "DEC04.txt"),
            Has(result.out, "\n Error\n Error while writing. Disk full?\n"))
      << context;
  EXPECT_FALSE(after.count("~QTWTEMP.TMP")) << context;
}

TEST(FailedWritesTest, APreparationRunCutShortLosesNothing) {
  // The work file and the learn file are each written whole or not at all;
  // a learn file that cannot be saved stays as it was, without a message.
  RunByteLoop({"ZRKPrep",
               WritePrepPool,
               "n\n\n",
               "n\n\n",
               {"DEC04.txt", "ZRKLearn.txt"},
               {},
               CheckPrepRun,
               {"DEC04.txt", "ZRKLearn.txt"}});
}

// Option 6 with its question answered yes, the menu quit, the final wait.
constexpr char kConsolidate[] = "\n6\ny\n\n9\n\n";

void CheckConsolidation(const ProgramResult& result, bool killed, Files& before,
                        Files& after, const Files& reference,
                        const std::string& context) {
  bool merged = Complete(after, reference, "DEC01.txt");
  // Batches 02 and 03 go only once batch 01 holds them.
  EXPECT_EQ(!merged, after.count("DEC02.txt") == 1) << context;
  EXPECT_EQ(!merged, after.count("DEC03.txt") == 1) << context;
  if (merged) {
    before.erase("DEC02.txt");
    before.erase("DEC03.txt");
  }
  if (killed) return;
  EXPECT_EQ(!merged, Has(result.out, "Terminating Error: File error 8322\n"))
      << context;
}

TEST(FailedWritesTest, AConsolidationCutShortLeavesEveryBatchWhole) {
  // Every batch keeps its lines, in its own file or in batch 01, and every
  // backup is complete before batch 01 changes.
  RunByteLoop({"ZRKUtil",
               WriteUtilPool,
               kConsolidate,
               kConsolidate,
               {"DEC01.txt", "DEC01.BAK", "DEC02.BAK", "DEC03.BAK", "DEC02.txt",
                "DEC03.txt"},
               {},
               CheckConsolidation,
               {"DEC01.txt"}});
}

// A fault that stands where one file must go, and what the run then shows.
struct NamedFault {
  const char* file;
  bool folder;  // else a full device
  void (*pool)(const ScratchDir&);
  const char* program;
  const char* answers;
  const char* shown;  // a line the run must print, or empty when silent
};

void FinalPool(const ScratchDir& dir) { WriteMainPool(dir); }
void ErrorPool(const ScratchDir& dir) { WriteMainPool(dir, true); }

TEST(FailedWritesTest, AFileThatCannotBeWrittenIsNamedAndTheRestStays) {
  const NamedFault kFaults[] = {
      {"ZRKM0013.txt", true, FinalPool, "ZRKMain", kFinalRun,
       " Error: Could not create new master: ZRKM0013.txt\n Terminating run"},
      {"ZRKM0013.txt", false, FinalPool, "ZRKMain", kFinalRun,
       " Error: Could not create new master: ZRKM0013.txt\n Terminating run"},
      {"ZRKG0013.txt", true, FinalPool, "ZRKMain", kFinalRun,
       " Error: Could not create new master: ZRKG0013.txt\n Terminating run"},
      {"ZRKG0013.txt", false, FinalPool, "ZRKMain", kFinalRun,
       " Error: Could not create new master: ZRKG0013.txt\n Terminating run"},
      {"ZRKR0012.txt", true, FinalPool, "ZRKMain", kFinalRun,
       " Error: Could not create new ledger: ZRKR0012.txt\n Terminating run"},
      {"ZRKR0012.txt", false, FinalPool, "ZRKMain", kFinalRun,
       " Error: Could not create new ledger: ZRKR0012.txt\n Terminating run"},
      {"RptRate.txt", false, FinalPool, "ZRKMain", kFinalRun,
       " Error: Could not write RptRate.txt\n Terminating run"},
      {"RptDEC01.txt", true, FinalPool, "ZRKMain", kTransactionRun,
       " Error: Could not write to report file RptDEC01.txt\n Terminating run"},
      {"RptDEC01.txt", false, FinalPool, "ZRKMain", kTransactionRun,
       " Error: Could not write to report file RptDEC01.txt\n Terminating run"},
      // The work copy and the backup fail without a message: the batch
      // file keeps its old lines, the run goes on.
      {"ZRKWork1.txt", true, ErrorPool, "ZRKMain", kTransactionRun, ""},
      {"ZRKCtrl.bak", true, FinalPool, "ZRKMain", kTransactionRun, ""},
      {"ZRKCtrl.bak", false, FinalPool, "ZRKMain", kTransactionRun, ""},
      {"ZRKList.txt", false, WriteUtilPool, "ZRKUtil", "\n3\nn\n\n9\n\n",
       " I/O Error attempting to write ZRKList.txt"},
      {"MCpy0012.txt", false, WriteUtilPool, "ZRKUtil", "\n2\n\n9\n\n",
       " Error: Could not create new master: MCpy0012.txt"},
      {"DEC01.BAK", false, WriteUtilPool, "ZRKUtil", kConsolidate,
       "Terminating Error: File error 8322"},
      {"DEC03.BAK", true, WriteUtilPool, "ZRKUtil", kConsolidate,
       "Terminating Error: File error 8322"},
  };
  for (const NamedFault& fault : kFaults) {
    std::string context = std::string(fault.program) + " with " + fault.file +
                          (fault.folder ? " a folder" : " on a full device");
    RunDays days;
    ScratchDir model;
    fault.pool(model);
    ASSERT_EQ(0,
              RunProgramIn(fault.program, model.path(), fault.answers).status);
    const Files reference = DatedSnapshot(model, days);

    ScratchDir dir;
    fault.pool(dir);
    if (fault.folder) {
      FolderAt(dir, fault.file);
    } else {
      FullDiskAt(dir, fault.file);
    }
    const Files before = dir.Snapshot();
    ProgramResult result =
        RunProgramIn(fault.program, dir.path(), fault.answers);
    ASSERT_FALSE(result.timed_out) << context;
    EXPECT_EQ(0, result.status) << context;
    if (*fault.shown != '\0') {
      EXPECT_TRUE(Has(result.out, fault.shown)) << context << "\n"
                                                << result.out;
    } else {
      EXPECT_FALSE(Has(result.out, "Error")) << context << "\n" << result.out;
    }
    EXPECT_TRUE(dir.Exists(fault.file)) << context << ": the fault went";
    Files after = DatedSnapshot(dir, days);
    EXPECT_EQ(std::vector<std::string>(), TemporaryFiles(after)) << context;
    std::set<std::string> outputs;
    for (const auto& [name, bytes] : reference) {
      if (!before.count(name) || before.at(name) != bytes) outputs.insert(name);
    }
    outputs.insert("ZRKCtrl.bak");
    ExpectNothingLost(before, after, reference, outputs, {}, context);
    if (std::string(fault.file) == "ZRKWork1.txt") {
      EXPECT_EQ(before.at("DEC01.txt"), after.at("DEC01.txt")) << context;
    }

    dir.Remove(fault.file);
    ProgramResult cleared =
        RunProgramIn(fault.program, dir.path(), fault.answers);
    EXPECT_EQ(0, cleared.status) << context << ", then without the fault";
    Files normal = DatedSnapshot(dir, days);
    for (const auto& [name, bytes] : reference) {
      if (name.rfind("ZRKCtrl", 0) == 0 || name == "ZRKLearn.txt") continue;
      EXPECT_EQ(bytes, normal[name])
          << context << ", then without the fault: " << name;
    }
  }
}

TEST(FailedWritesTest, ABatchNameTakenByAFolderIsRefusedAndTheWorkFileKept) {
  // The work file cannot take the batch file's name: the officer cancels,
  // and the checked lines wait in the work file; once the folder is gone
  // the next run writes the batch file.
  ScratchDir model;
  WritePrepPool(model);
  ASSERT_EQ(0, RunProgramIn("ZRKPrep", model.path(), "n\n\n").status);
  ScratchDir dir;
  WritePrepPool(dir);
  FolderAt(dir, "DEC04.txt");
  ProgramResult result = RunProgramIn("ZRKPrep", dir.path(), "c\n");
  EXPECT_EQ(0, result.status);
  EXPECT_TRUE(Has(result.out,
                  "\n File name DEC04.txt is invalid\n\n Enter C "
                  "to Cancel (or press Enter to continue) > "));
  EXPECT_EQ(model.Read("DEC04.txt"), dir.Read("~QTWTEMP.TMP"));
  EXPECT_EQ(std::vector<std::string>(), TemporaryFiles(dir.Snapshot()));

  dir.Remove("DEC04.txt");
  WritePrepPool(dir);  // the learn file as it was before the first run
  EXPECT_EQ(0, RunProgramIn("ZRKPrep", dir.path(), "n\n\n").status);
  EXPECT_EQ(model.Read("DEC04.txt"), dir.Read("DEC04.txt"));
  EXPECT_FALSE(dir.Exists("~QTWTEMP.TMP"));
}

TEST(FailedWritesTest, AParameterFileThatCannotBeReplacedIsStillReported) {
  // A folder stands where ZRKParm.txt must be: it cannot be read, and the
  // default file cannot be written over it. The run shows the message,
  // writes nothing else and ends at its final wait.
  ScratchDir dir;
  WritePrepPool(dir);
  FolderAt(dir, "ZRKParm.txt");
  const Files before = dir.Snapshot();
  ProgramResult result = RunProgramIn("ZRKPrep", dir.path(), "\n");
  EXPECT_EQ(0, result.status);
  EXPECT_TRUE(Has(result.out,
                  "\n Parameter file ZRKParm.txt is missing or corrupted. A "
                  "new one\n is being created. Please edit for changes after "
                  "program Halt.\n\n Done. Press enter... "))
      << result.out;
  EXPECT_EQ(before, dir.Snapshot());
}

}  // namespace
}  // namespace zrk::testing
