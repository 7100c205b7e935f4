/*
 * Turns the lines of a batch into transactions, tests their form and hands those that pass to
 * ProcessTransaction. CheckBatch drives the loop: ReadTransaction takes one or two lines, decodes
 * them into the shared BatchState and returns the message of a failed check, and processing then
 * works from that same state. Because the state is reused, CheckFirstLine resets its records and
 * flags before a second line adds to them. A failure becomes a note in the batch line list or ends
 * the program, while a batch_error still set on return stops the run.
 */
#include "main/transactions/transaction_checks.h"

#include <cstdint>
#include <initializer_list>
#include <limits>

#include "common/fatal.h"
#include "common/text_fields.h"
#include "main/transactions/transaction_line.h"

namespace zrk {

namespace {

constexpr const char* kResultMustBe =
    "Result (line 1) must be 1-0, 0-1, or 1/2";
constexpr const char* kUnknownResult = "Line 1 result field has unknown value";
constexpr const char* kForfeitMark =
    "Forfeits should only be indicated (line 1) with \"F\"";
constexpr const char* kNoRatingReturned = "No rating for returned player";
constexpr const char* kNoRatingNew = "No rating for new player";
constexpr const char* kOtbNeedsResult =
    "All OTB (O) coded games must have a result";
constexpr const char* kEndInPair = "End of file in mid-result/setup pair";
constexpr const char* kExpectedSecond =
    "Expected \"2\" record following \"1\" record";
constexpr const char* kResultOnSecond =
    "Result found in tournament field (line 2)";
constexpr const char* kNoRatingReturned2 =
    "No rating for returned player (line 2)";
constexpr const char* kNoRatingNew2 = "No rating for new player (line 2)";

constexpr const char* kEarlierBatchNotes[] = {
    " Note: Errors have occurred in earlier \"proofed\" batches. A rerun",
    " will be required. Reset Control file and correct error batch until",
    " such errors are cleared. This program is terminating...",
};

void CountTransaction(const DecodedLine& line, bool count, BatchState& batch) {
  // A pair counts once, through its first line.
  if (!count || (line.line_number != '0' && line.line_number != '1')) return;
  // The count stays at 32767, the top of int16_t, instead of overflowing.
  if (batch.transaction_count < std::numeric_limits<int16_t>::max()) {
    ++batch.transaction_count;
  }
}

// The result field of a first or one-line line: a result, no result, or
// beside a rating the number of earlier games.
int CheckResultField(const DecodedLine& line, std::string& message) {
  if (line.result == "   " || IsResult(line.result)) return 0;
  // Without a rating beside it a number cannot mean earlier games, so only a result would have
  // been valid.
  if (line.rating_field == "    ") {
    message = kResultMustBe;
    return 0;
  }
  int games = IntOf(StdCopy(line.result));
  // A field of 12 beside a rating returns 12, while 20 is over the limit of 19 and is refused.
  if (games < 1 || games > kMaxEarlierGames) {
    message = kUnknownResult;
    return 0;
  }
  return games;
}

// What the line codes "R", "N" and "O" mean on the first or the second line
// of a transaction: the flag each sets and the message for a set-up
// without a rating.
struct LineCodeRules {
  uint16_t returning_flag;
  uint16_t new_flag;
  const char* no_rating_returned;
  const char* no_rating_new;
};

constexpr LineCodeRules kFirstLineCodes{kFirstReturning, kFirstNew,
                                        kNoRatingReturned, kNoRatingNew};
constexpr LineCodeRules kSecondLineCodes{kSecondReturning, kSecondNew,
                                         kNoRatingReturned2, kNoRatingNew2};

// Flags are ORed in, so those of the first line survive the second. A rating of 0 counts as a
// rating, since only a negative one means an empty field. Codes other than R, N and O pass without
// a flag or message.
void CheckLineCode(char line_code, const LineRecord& record,
                   const LineCodeRules& rules, BatchState& batch,
                   std::string& message) {
  bool no_rating = record.rating < 0;
  switch (line_code) {
    case 'R':
      batch.flags |= rules.returning_flag;
      if (no_rating) message = rules.no_rating_returned;
      break;
    case 'N':
      batch.flags |= rules.new_flag;
      if (no_rating) message = rules.no_rating_new;
      break;
    case 'O':
      batch.flags |= kOverTheBoard;
      if (batch.result_code == 0) message = kOtbNeedsResult;
      break;
    default:
      break;
  }
}

void CheckFirstLine(const DecodedLine& line, BatchState& batch,
                    std::string& message) {
  int earlier_games = CheckResultField(line, message);
  char mark = line.forfeit_mark;
  // A later check overwrites the message of an earlier one: a line with a bad result and a bad
  // mark reports the mark.
  if (mark != ' ' && mark != 'F' && mark != 'f') message = kForfeitMark;
  batch.first_line = BuildLineRecord(line, earlier_games);
  // Keeps the second player of the previous transaction out of a one-line transaction or a broken
  // pair.
  batch.second_line = LineRecord();
  // Must come before CheckLineCode, whose O case reads the result code. The previous code is kept
  // only for a field that CheckResultField has already refused, so it does not reach
  // ProcessTransaction.
  batch.result_code = ResultCodeOf(line, earlier_games, batch.result_code);
  batch.forfeit = mark != ' ';
  batch.flags = 0;
  CheckLineCode(line.line_code, batch.first_line, kFirstLineCodes, batch,
                message);
}

void CheckSecondLine(const DecodedLine& line, bool count, BatchState& batch,
                     std::string& message) {
  CountTransaction(line, count, batch);
  // On a second line these columns hold the section code, so a result here stands on the wrong
  // line.
  if (IsResult(line.result)) message = kResultOnSecond;
  batch.second_line = BuildLineRecord(line, 0);
  batch.section_code = line.result;
  CheckLineCode(line.line_code, batch.second_line, kSecondLineCodes, batch,
                message);
}

[[noreturn]] void EndOnEarlierBatch(Console& console, const TransactionLines& t,
                                    const std::string& message) {
  console.EndLine();
  console.PrintLine(t.line1);
  if (t.has_line2 && !t.line2.empty()) console.PrintLine(t.line2);
  console.PrintLine(message);
  console.EndLine();
  for (const char* note : kEarlierBatchNotes) console.PrintLine(note);
  throw ProgramEnd(kExitMessageWindow);
}

// Keeps lines of the batch being worked for the work copy. False, keeping
// nothing, when the list has no room for them.
bool Keep(BatchState& batch, std::initializer_list<const std::string*> kept,
          const std::string& file_name) {
  // All or nothing: with one place left, a pair is refused whole rather than split.
  if (batch.batch_lines.size() + kept.size() >
      static_cast<size_t>(kMaxBatchLines)) {
    batch.batch_error = "More than " + std::to_string(kMaxBatchLines) +
                        " transaction lines and error notes in " + file_name +
                        ": split the batch";
    return false;
  }
  for (const std::string* line : kept) batch.batch_lines.push_back(*line);
  return true;
}

}  // namespace

TransactionLines ReadTransaction(const std::vector<std::string>& lines,
                                 size_t* next, bool count, BatchState& batch) {
  TransactionLines t;
  t.line1 = lines[*next];
  ++*next;
  DecodedLine first = DecodeLine(t.line1);
  // Counted before the checks, so a transaction that fails them is counted too.
  CountTransaction(first, count, batch);
  CheckFirstLine(first, batch, t.message);
  if (first.line_number == '1') {
    if (*next >= lines.size()) {
      t.message = kEndInPair;
    } else {
      t.line2 = lines[*next];
      ++*next;
      t.has_line2 = true;
      // The size test guards the index, and an empty second line fails here as well.
      if (t.line2.size() < 2 || t.line2[1] != '2') t.message = kExpectedSecond;
    }
  }
  // The second line is decoded only when the first passed, so its checks cannot replace a
  // first-line message.
  if (t.has_line2 && !t.line2.empty() && t.message.empty()) {
    CheckSecondLine(DecodeLine(t.line2), count, batch, t.message);
  }
  return t;
}

void CheckBatch(Console& console, RunTables& tables,
                const std::vector<std::string>& lines,
                const std::string& file_name, bool worked) {
  BatchState& batch = tables.batch;
  size_t next = 0;
  int read = 0;
  while (true) {
    while (next < lines.size() && !IsTransactionLine(lines[next])) ++next;
    if (next >= lines.size()) {
      // Stray lines after the last transaction are no error, because read is then above 0.
      if (read == 0 && batch.batch_number != 1) {
        batch.batch_error = "No valid data in " + file_name;
      }
      return;
    }
    ++read;
    TransactionLines t =
        ReadTransaction(lines, &next, tables.games.has_value(), batch);
    // The lines are kept before processing, so that an error note lands below them and a
    // transaction without room in the list has no effect on the tables.
    if (worked) {
      bool kept = t.line2.empty()
                      ? Keep(batch, {&t.line1}, file_name)
                      : Keep(batch, {&t.line1, &t.line2}, file_name);
      if (!kept) return;
    }
    std::string failure = t.message;
    if (failure.empty()) {
      // Set only now because CheckFirstLine clears the flags; ProcessTransaction tells a pair from
      // a single line by it.
      if (t.has_line2) batch.flags |= kHasSecondLine;
      std::string stop;
      // False means a full table, which ends the batch; a transaction that is merely refused
      // returns true with its message in batch_error.
      if (!ProcessTransaction(tables, &stop)) {
        batch.batch_error = stop;
        return;
      }
      // Moves the message out and clears batch_error, which would otherwise report a single
      // refused transaction as a reason to stop the run.
      failure = batch.batch_error;
      batch.batch_error.clear();
    }
    if (!failure.empty()) {
      batch.batch_error_flag = true;
      // Throws, so the note below is written only for the batch being worked.
      if (!worked) EndOnEarlierBatch(console, t, failure);
      std::string note = "***" + failure;
      if (!Keep(batch, {&note}, file_name)) return;
    }
    if (next >= lines.size()) return;
  }
}

}  // namespace zrk
