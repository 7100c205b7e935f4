#include "util/consolidation.h"

#include <fcntl.h>
#include <unistd.h>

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

// What the file lacks of a final line end, so that a line appended to it
// would not run on from its last line: nothing when it is empty or ends in
// a line feed, the line feed alone when a carriage return already stands
// at its end, otherwise a whole line end.
std::string MissingLineEnd(const std::string& path) {
  int fd = ::open(ResolveName(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "";
  char last = '\n';
  off_t size = ::lseek(fd, 0, SEEK_END);
  if (size > 0 && ::pread(fd, &last, 1, size - 1) != 1) last = '\n';
  ::close(fd);
  if (last == '\n') return "";
  return last == '\r' ? "\n" : "\r\n";
}

// Adds |bytes| to the end of the file; false when they could not be written.
bool AppendBytes(const std::string& path, const std::string& bytes) {
  int fd = ::open(ResolveName(path).c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::write(fd, bytes.data(), bytes.size()) ==
            static_cast<ssize_t>(bytes.size());
  return ::close(fd) == 0 && ok;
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

void AppendBatch(const std::string& source, const std::string& destination) {
  std::vector<std::string> lines = BatchLines(source);
  std::string line_end = MissingLineEnd(destination);
  if (!line_end.empty() && !AppendBytes(destination, line_end)) {
    throw FatalError(kWriteError);
  }
  AppendFile out;
  if (!out.Open(destination)) throw FatalError(kWriteError);
  for (const std::string& line : lines) out.WriteLine(line);
  if (!out.Close()) throw FatalError(kWriteError);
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
    console.PrintLine(" " + name + ".TXT written to " + name + ".BAK");
  }
  for (int i = 2; i <= last_batch; ++i) {
    std::string name = BatchName(period, i) + ".TXT";
    AppendBatch(name, first);
    console.PrintLine(" " + name + " appended to " + first);
  }
  console.EndLine();
  console.WaitForEnter(" Files Consolidated. Press Enter... ");
  for (int i = 2; i <= last_batch; ++i) {
    DeleteFile(BatchName(period, i) + ".TXT");
  }
}

}  // namespace zrk
