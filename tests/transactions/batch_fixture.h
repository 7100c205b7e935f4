// Helpers for the transaction tests: batch lines in their columns, members
// in ID order, and the run's records and tables around one batch.
#ifndef ZRK_TESTS_TRANSACTIONS_BATCH_FIXTURE_H_
#define ZRK_TESTS_TRANSACTIONS_BATCH_FIXTURE_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/console.h"
#include "common/text_fields.h"
#include "main/transactions/transaction_checks.h"
#include "main/transactions/transaction_processing.h"
#include "master/member.h"
#include "master/run_state.h"

namespace zrk {

// A batch line: |head| such as "P1:", the ID at column 5, the result or
// section at 17, the forfeit mark at 20, the rating right-aligned in 21-24,
// the name from 26.
inline std::string Tx(const std::string& head, const std::string& id,
                      const std::string& result = "",
                      const std::string& rating = "",
                      const std::string& name = "", char forfeit = ' ') {
  std::string line = BlankLine(71);
  PutText(head, 1, 3, line);
  PutText(id, 5, 11, line);
  PutText(result, 17, 3, line);
  line[19] = forfeit;
  std::string field = rating;
  if (field.size() < 4) field.insert(0, 4 - field.size(), ' ');
  PutText(field, 21, 4, line);
  PutText(name, 26, 46, line);
  TrimRight(line);
  return line;
}

inline Member Established(const std::string& id, int rating,
                          const std::string& name) {
  Member m;
  m.id = id;
  m.name = name;
  m.rating = static_cast<int16_t>(rating);
  m.rating_at_load = m.rating;
  m.games = 30;
  m.peak = 'k';
  m.active = true;
  m.start_date = 1;
  m.last_date = 5;
  return m;
}

// The run of period 12 with three members in ID order, around one batch.
struct BatchRun {
  BatchRun() {
    run.input_period = 12;
    batch.batch_number = 1;
    batch.batch_name = "DEC01";
    members.members = {Established("  1234,5", 1500, "SMITH, JOHN"),
                       Established("  2001,1", 1720, "JONES, MARY"),
                       Established("  3100,7", 1380, "BROWN, PAUL")};
    for (int p = 1; p <= members.Count(); ++p) {
      members.At(p).record_number = static_cast<int16_t>(p);
    }
    run.sorted_member_count = static_cast<int16_t>(members.Count());
    games.emplace();
  }

  // Checks and processes |lines| as the batch being worked, or as an
  // earlier batch.
  void Check(const std::vector<std::string>& lines, bool worked = true) {
    CheckBatch(console, tables, lines, batch.batch_name + ".txt", worked);
  }

  // The error notes of the batch line list.
  std::vector<std::string> Notes() const {
    std::vector<std::string> notes;
    for (const std::string& line : batch.batch_lines) {
      if (line.rfind("***", 0) == 0) notes.push_back(line);
    }
    return notes;
  }

  const Member* Find(const std::string& id) const {
    for (const Member& m : members.members) {
      if (m.id == id) return &m;
    }
    return nullptr;
  }

  ScriptedConsole console;
  RunState run;
  BatchState batch;
  MemberTable members;
  GipTable gips;
  OptionalTransactionTable games;
  RunTables tables{run, batch, members, gips, games};
};

class BatchTest : public ::testing::Test, public BatchRun {};

}  // namespace zrk

#endif  // ZRK_TESTS_TRANSACTIONS_BATCH_FIXTURE_H_
