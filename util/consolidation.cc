#include "util/consolidation.h"

#include <vector>

#include "common/fatal.h"
#include "common/files.h"
#include "common/periods.h"
#include "common/text_fields.h"

namespace zrk {

namespace {

constexpr const char* kExitPrompt = " Press Enter to Exit... ";
constexpr const char* kReadError = "File error 8321";
constexpr const char* kWriteError = "File error 8322";

// The lines of a batch file as the copy takes them; an empty file gives one
// empty line.
std::vector<std::string> BatchLines(const std::string& source) {
  LineReader reader;
  if (!reader.Open(source)) throw FatalError(kReadError);
  std::vector<std::string> lines;
  do {
    lines.push_back(reader.ReadLine(kMaxShortText));
  } while (!reader.AtEnd());
  return lines;
}

// What |bytes| lack of a final line end, so that a line appended to them
// would not run on from their last line: nothing when they are empty or end
// in a line feed, the line feed alone when a carriage return already stands
// at their end, otherwise a whole line end.
std::string MissingLineEnd(const std::string& bytes) {
  if (bytes.empty() || bytes.back() == '\n') return "";
  return bytes.back() == '\r' ? "\n" : "\r\n";
}

// A refusal: nothing has been touched.
void Refuse(Console& console, const std::string& message) {
  console.Bell();
  console.EndLine();
  console.PrintLine(message);
  console.EndLine();
  console.WaitForEnter(kExitPrompt);
}

// The checks before any file is touched; false after a refusal.
bool RangeIsSound(Console& console, int period, int last_batch) {
  for (int i = 1; i <= last_batch; ++i) {
    std::string name = BatchName(period, i);
    if (!FileExists(name + ".txt")) {
      Refuse(console, " Error: Batch " + name + " does not exist.");
      return false;
    }
  }
  std::string after = BatchName(period, last_batch + 1);
  if (FileExists(after + ".txt")) {
    Refuse(console,
           " Error: There is a batch " + after + ". Check Control file.");
    return false;
  }
  return true;
}

}  // namespace

void BackUpBatch(const std::string& source, const std::string& backup) {
  std::vector<std::string> lines = BatchLines(source);
  NewFile out;
  if (!out.Create(backup)) throw FatalError(kWriteError);
  for (const std::string& line : lines) out.WriteLine(line);
  if (!out.Commit()) throw FatalError(kWriteError);
}

void AppendBatches(const std::vector<std::string>& sources,
                   const std::string& destination) {
  std::string merged;
  // The destination is opened to be written; its trouble is a write error.
  if (!ReadFileBytes(destination, &merged)) throw FatalError(kWriteError);
  merged += MissingLineEnd(merged);
  NewFile out;
  if (!out.Create(destination)) throw FatalError(kWriteError);
  out.Write(merged);
  for (const std::string& source : sources) {
    for (const std::string& line : BatchLines(source)) out.WriteLine(line);
  }
  if (!out.Commit()) throw FatalError(kWriteError);
}

void AppendBatch(const std::string& source, const std::string& destination) {
  AppendBatches({source}, destination);
}

void RunConsolidation(Console& console, int period, int last_batch) {
  console.EndLine();
  console.PrintLine(
      " This option backs up (to .BAK) all individual batches, then appends "
      "the");
  console.PrintLine(
      " higher-numbered batches to the first. Existing batches numbered 02 or");
  console.PrintLine(
      " above are erased. The current Control file determines the range.");
  if (last_batch <= 1) {
    Refuse(console,
           " Warning: The last batch is set at 01; no consolidation is "
           "possible.");
    return;
  }
  console.EndLine();
  console.Print(" Consolidate batches " + BatchName(period, 1) + " to " +
                BatchName(period, last_batch) + "? y/n > ");
  if (!console.AskYesNo()) return;
  if (!RangeIsSound(console, period, last_batch)) return;
  console.EndLine();

  std::string first = BatchName(period, 1) + ".TXT";
  for (int i = 1; i <= last_batch; ++i) {
    std::string name = BatchName(period, i);
    BackUpBatch(name + ".TXT", name + ".BAK");
    console.PrintLine(Concat(" ", name, ".TXT written to ", name, ".BAK"));
  }
  // The first batch takes all the others in one step, so that a failure
  // leaves it as it was and the option can simply be run again.
  std::vector<std::string> others;
  for (int i = 2; i <= last_batch; ++i) {
    others.push_back(BatchName(period, i) + ".TXT");
  }
  AppendBatches(others, first);
  for (const std::string& name : others) {
    console.PrintLine(Concat(" ", name, " appended to ", first));
  }
  console.EndLine();
  console.WaitForEnter(" Files Consolidated. Press Enter... ");
  for (int i = 2; i <= last_batch; ++i) {
    DeleteFile(BatchName(period, i) + ".TXT");
  }
}

}  // namespace zrk
