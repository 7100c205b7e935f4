#include "main/transactions/batch_file.h"

#include <vector>

#include "common/files.h"
#include "common/periods.h"
#include "main/transactions/transaction_checks.h"
#include "main/transactions/transaction_line.h"
#include "main/transactions/transaction_processing.h"

namespace zrk {

namespace {

// The lines of a batch file, each cut to 255 characters. False when the
// file cannot be opened.
bool ReadBatchLines(const std::string& file_name,
                    std::vector<std::string>* lines) {
  LineReader reader;
  if (!reader.Open(file_name)) return false;
  while (!reader.AtEnd())
    lines->push_back(reader.ReadLine(kMaxBatchLineLength));
  return true;
}

}  // namespace

void ReadPeriodBatches(Console& console, RunState& run, BatchState& batch,
                       MemberTable& members, GipTable& gips,
                       OptionalTransactionTable& transactions) {
  RunTables tables{run, batch, members, gips, transactions};
  for (int i = 1;; ++i) {
    batch.batch_name = BatchName(run.input_period, i);
    bool last = i >= batch.batch_number;
    // A transaction run keeps the rated games of the batch being worked, a
    // final run those of the whole period.
    if (run.final_run ? i == 1 : last) transactions.emplace();
    const std::string file_name = batch.batch_name + ".txt";
    std::vector<std::string> lines;
    if (!ReadBatchLines(file_name, &lines)) {
      if (batch.batch_number != 1)
        batch.batch_error = "Could not open " + file_name;
      return;
    }
    const size_t rated_before = transactions ? transactions->size() : 0;
    CheckBatch(console, tables, lines, file_name, last);
    if (transactions) {
      for (size_t k = rated_before; k < transactions->size(); ++k)
        (*transactions)[k].batch = static_cast<uint8_t>(i);
    }
    if (!batch.batch_error.empty() || last) return;
  }
}

bool WriteWorkCopy(BatchState& batch) {
  NewFile file;
  bool ok = file.Create(kWorkCopyName);
  if (ok) {
    for (const std::string& line : batch.batch_lines) file.WriteLine(line);
    ok = file.Commit();
  }
  batch.batch_lines.clear();
  // A work copy left by an earlier run must never replace the batch file.
  if (!ok) DeleteFile(kWorkCopyName);
  return ok;
}

void ReplaceBatchFile(const BatchState& batch) {
  RenameFile(kWorkCopyName, batch.batch_name + ".txt");
}

}  // namespace zrk
