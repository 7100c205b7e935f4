// Option 6 of ZRKUtil: the period's batches 01 to b are saved to ".BAK"
// files, batches 02 to b are appended to batch 01, and batches 02 to b are
// erased, so that the period's transactions stand in batch 01 alone.
#ifndef ZRK_UTIL_CONSOLIDATION_H_
#define ZRK_UTIL_CONSOLIDATION_H_

#include <string>
#include <vector>

#include "common/console.h"

namespace zrk {

// Consolidates the batches of |period| from 01 to |last_batch| (the control
// file's batch number). Every check comes before any file is touched: a
// last batch of 01, a missing batch in the range or a batch just after it
// leave every file as it was. Every backup is complete before anything is
// appended, and batch 01 takes the others in one step, so a failure later
// on leaves every batch as it was, with its backup. A file that cannot be read
// or written while copying ends the program with the fatal error "File error
// 8321" (reading) or "File error 8322" (writing).
void RunConsolidation(Console& console, int period, int last_batch);

// Copies |source| to |backup|, created anew; the backup replaces an old
// one only when it was written in full. Lines longer than 255 characters
// keep their first 255; an empty source gives one empty line.
void BackUpBatch(const std::string& source, const std::string& backup);
// Appends the lines of every source, in order, to |destination|, which is
// replaced in one step: when anything fails it stays as it was.
void AppendBatches(const std::vector<std::string>& sources,
                   const std::string& destination);
// Appends the lines of |source| to |destination| the same way.
void AppendBatch(const std::string& source, const std::string& destination);

}  // namespace zrk

#endif  // ZRK_UTIL_CONSOLIDATION_H_
