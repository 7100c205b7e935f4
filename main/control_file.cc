/*
 * Supplies a run with its default settings from the control file and later writes that file anew
 * for the next run. ReadRunDefaults also copies the lines it read to the backup, which the closing
 * line of the new file refers to, so it belongs before WriteControlFile. The history lives only in
 * the control file itself: each rewrite picks the old entries out by their shape, adds one and
 * puts them back. HistoryLine and IsHistoryLine must therefore agree on the columns of the date.
 */
#include "main/control_file.h"

#include <limits>

#include "common/files.h"
#include "common/text_fields.h"

namespace zrk {

namespace {

constexpr int kHistoryMinLength = 17;
constexpr size_t kHistoryHyphen1 = 10;  // 1-based columns of the date's
constexpr size_t kHistoryHyphen2 = 14;  // two hyphens in a history line

// Puts every line into |name| anew; false when it could not be written in
// full (the old file then stays).
bool WriteAllLines(const std::string& name,
                   const std::vector<std::string>& lines) {
  // The outcome rests on Create and Commit alone; single line writes are not checked here.
  NewFile file;
  if (!file.Create(name)) return false;
  for (const std::string& line : lines) file.WriteLine(line);
  return file.Commit();
}

bool IsHistoryLine(const std::string& line) {
  // The length test comes first because it makes the two column lookups valid; column 10 is index
  // 9.
  return line.size() >= kHistoryMinLength && line[kHistoryHyphen1 - 1] == '-' &&
         line[kHistoryHyphen2 - 1] == '-';
}

std::string Digits4(int value) { return ZeroPad(value, 4); }

}  // namespace

ControlValues ReadRunDefaults(RunState& run, const DateTime& today) {
  ControlValues values = ReadControlValues(kControlFileName, today);
  // Without the test for an opened file, a control file that could not be read would replace the
  // last good backup.
  if (values.defaulted) run.error = ControlDefaultsWarning();
  // A failed backup is not reported; the previous backup stays as it was.
  if (values.opened) WriteAllLines(kControlBackupName, values.lines);
  return values;
}

// Collects the dated lines after the first line that starts with "ACTIVITY", in file order. The
// heading, blank lines and the closing note about the backup fail IsHistoryLine, so they don't
// pile up from one rewrite to the next. A file that cannot be opened gives an empty history.
std::vector<std::string> ReadHistory(const std::string& file_name) {
  std::vector<std::string> history;
  LineReader reader;
  if (!reader.Open(file_name)) return history;
  bool in_activity = false;
  while (!reader.AtEnd()) {
    // No length limit, so a long entry is carried over uncut.
    std::string line = reader.ReadLine(std::numeric_limits<size_t>::max());
    if (!in_activity && line.rfind("ACTIVITY", 0) == 0) in_activity = true;
    if (in_activity && IsHistoryLine(line)) history.push_back(line);
  }
  return history;
}

std::string HistoryLine(const RunState& run, const BatchState& batch,
                        int batch_number, int period, char run_type,
                        const DateTime& today) {
  std::string date = DateText(today);
  // The seven blanks fill the place of the batch name and its two spaces. The date then starts in
  // column 8 and its hyphens fall in columns 10 and 14, where IsHistoryLine looks for them.
  if (run_type == 'A') return std::string(7, ' ') + date + "  Period advanced";
  std::string kind;
  // A final run is tested first, so a final that is also a rerun is listed as FINAL.
  if (run_type == 'F') {
    kind = " FINAL";
  } else if (run.rerun) {
    kind = " transaction rerun";
  } else {
    kind = " transactions";
  }
  return BatchName(period, batch_number) + "  " + date + "  " +
         Digits4(batch.transaction_count) + " " + kind;
}

// Builds the whole file in memory: the settings for the next run, then file names for reference,
// then the history. An advance is stored as run type T, so the next run is not offered another
// advance.
std::vector<std::string> ControlFileLines(
    const std::vector<std::string>& history, const RunState& run,
    const BatchState& batch, int batch_number, int period, char run_type,
    const DateTime& today) {
  const std::string control = kControlFileName;
  // Input files carry the period and output files the one after it: period 12 reads ZRKM0012.txt
  // and publishes ZRKM0013.txt.
  const int next = period + 1;
  std::vector<std::string> lines = {
      "",
      "File: " + control,
      "",
      "PROGRAM ZRKMAIN CONTROL FILE - default setting for next run",
      // One line of the file, cut in two to fit.
      // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
      " (data following asterisk lines may be changed and effects the next "
      "run)",
      "",
      "* Run type (T=Transaction; F=Final; A=Advance Period)",
      "",
      std::string(1, run_type == 'A' ? 'T' : run_type),
      "",
      "* Input period (" + MonthText(period) + ")",
      "",
      Digits4(period),
      "",
      "* Next batch (" + BatchName(period, batch_number) + ")",
      "",
      ZeroPad(batch_number, 2),
      "",
      "RUN INFORMATION AND HISTORY",
      "",
      " (contents of the following lines do not effect a run)",
      "",
  };
  // Batch 1 has no predecessor to name; with batch 3 as the next one, batch 2 is shown as the
  // last.
  if (batch_number > 1) {
    lines.push_back(BatchName(period, batch_number - 1) +
                    ".txt       = name of last batch file");
  }
  const std::vector<std::string> middle = {
      BatchName(period, batch_number) + ".txt       = name of next batch file",
      "",
      Digits4(period) + "            = input (current) period        (" +
          MonthText(period) + ")",
      Digits4(next) + "            = output (publish) period       (" +
          MonthText(next) + ")",
      "",
      "ZRKM" + Digits4(period) + ".txt    = input master",
      "ZRKM" + Digits4(next) + ".txt    = output master",
      "",
      "ZRKG" + Digits4(period) + ".txt    = input GIP (Games in Progress)",
      "ZRKG" + Digits4(next) + ".txt    = output GIP",
      "",
      "ACTIVITY THIS MONTH",
      "",
  };
  lines.insert(lines.end(), middle.begin(), middle.end());
  // The advance opens a new month: its history starts with the advance line.
  if (run_type != 'A')
    lines.insert(lines.end(), history.begin(), history.end());
  // The new entry goes after the old ones, which keeps the history in the order it was written.
  lines.push_back(
      HistoryLine(run, batch, batch_number, period, run_type, today));
  lines.push_back("");
  lines.push_back("(the previous file has been saved to " +
                  std::string(kControlBackupName) + ")");
  return lines;
}

void WriteControlFile(const RunState& run, const BatchState& batch,
                      int batch_number, int period, char run_type,
                      const DateTime& today) {
  std::vector<std::string> history;
  // The history has to be read before the rewrite below replaces the file that holds it. If it
  // cannot be read, the new file starts over with this run's entry alone.
  if (run_type != 'A') history = ReadHistory(kControlFileName);
  // A control file that cannot be replaced is not reported: the previous
  // file stays and the next run offers its values again.
  WriteAllLines(kControlFileName,
                ControlFileLines(history, run, batch, batch_number, period,
                                 run_type, today));
}

}  // namespace zrk
