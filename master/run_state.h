// The two records of a ZRKMain run (ZRKUtil uses them too): the run's
// settings, counts and error text, and the batch side with the transaction
// being worked.
#ifndef ZRK_MASTER_RUN_STATE_H_
#define ZRK_MASTER_RUN_STATE_H_

#include <cstdint>
#include <string>
#include <vector>

#include "master/member.h"

namespace zrk {

inline constexpr int kMaxBatchLines = 999;

struct RunState {
  int16_t input_period = 0;       // 1..9999
  std::string input_master_name;  // "ZRKM" + period + ".txt"
  std::string input_gip_name;     // "ZRKG" + period + ".txt"
  // Leading entries of the member table in ID order. The member count is the
  // table's size.
  int16_t sorted_member_count = 0;
  // Leading entries of the GIP table in GIP order. The GIP count is the
  // table's size.
  int16_t sorted_gip_count = 0;
  // The run-level error; a text beginning with "*" is a warning.
  std::string error;
  bool rerun = false;
  bool final_run = false;
};

// Transaction flags of the decoded transaction.
enum TransactionFlag : uint16_t {
  kHasSecondLine = 1,
  kFirstReturning = 2,
  kSecondReturning = 4,
  kFirstNew = 8,
  kSecondNew = 16,
  kOverTheBoard = 32,
};

struct BatchState {
  int16_t transaction_count = 0;
  uint8_t batch_number = 0;  // 1..99
  // The lines of the batch being worked with their error notes, kept for
  // the work copy.
  std::vector<std::string> batch_lines;
  std::string batch_name;   // current batch name without ".txt", e.g. MAR03
  std::string batch_error;  // the batch-level error; empty means no trouble
  // Set when a transaction of the batch being worked failed and a note was
  // added to the batch line list.
  bool batch_error_flag = false;
  int16_t regular_appearances = 0;
  int16_t provisional_appearances = 0;

  // The decoded transaction being worked.
  uint16_t flags = 0;
  uint8_t result_code = 0;  // 0 none, 1 first won, 2 draw, 3 second won
  LineRecord first_line;
  LineRecord second_line;
  std::string section_code;  // columns 17-19 of the second line, 3 chars
  bool forfeit = false;
};

}  // namespace zrk

#endif  // ZRK_MASTER_RUN_STATE_H_
