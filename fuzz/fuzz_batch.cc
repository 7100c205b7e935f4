// libs: zrk_reports zrk_transactions zrk_master
// The batch reader with its checks and processing, over one or two batch
// files on a small Master with games in progress, then the rest of the run
// as a final or transaction run would go on. What the run writes for the
// next period must load next period, and the batch file rewritten with its
// error notes must hold the same transaction lines.
#include <cstdint>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/fatal.h"
#include "common/files.h"
#include "common/text_fields.h"
#include "fuzz/fuzz_support.h"
#include "main/reports/rating_report.h"
#include "main/transactions/batch_file.h"
#include "main/transactions/proof_report.h"
#include "main/transactions/transaction_line.h"
#include "master/gip_table.h"
#include "master/master_file.h"
#include "master/member_order.h"

namespace {

using zrk::fuzz::Require;

zrk::Member Pool(const char* id, const char* name, int rating, int games,
                 bool provisional, int sum, int net) {
  zrk::Member m;
  m.id = id;
  m.name = name;
  m.rating = static_cast<int16_t>(rating);
  m.games = static_cast<int16_t>(games);
  m.peak = 'm';
  m.status = '-';
  m.active = true;
  m.provisional = provisional;
  m.provisional_sum = static_cast<uint16_t>(sum);
  m.net_score = static_cast<int8_t>(net);
  m.start_date = 3;
  m.last_date = 11;
  return m;
}

// A GIP line: the two IDs in their columns, then the rest from column 25.
std::string GipLine(const std::string& first, const std::string& second,
                    const std::string& rest) {
  std::string line = zrk::BlankLine(24);
  zrk::PutText(first, 1, 11, line);
  zrk::PutText(second, 13, 11, line);
  return line + rest;
}

// Six members of period 13 (established, provisional, one without the
// comma a correspondence game needs) and two games in progress.
void LayDownPool() {
  const zrk::Member pool[] = {
      Pool("  1001,1", "SMITH, JOHN", 1800, 40, false, 0, 0),
      Pool("  1002,2", "JONES, MARY [77]", 2150, 60, false, 0, 0),
      Pool("  1003,3", "BROWN, ALAN", 1500, 5, true, 7500, 1),
      Pool("  1004,4", "GREEN, PAUL", 0, 0, true, 0, 0),
      Pool("  1005,5", "WHITE, ANN", 2450, 90, false, 0, 0),
      Pool("   12A45", "DOE, JANE", 1200, 30, false, 0, 0),
  };
  std::vector<std::string> lines;
  for (const zrk::Member& m : pool) lines.push_back(zrk::FormatMasterLine(m));
  zrk::fuzz::WriteInput("ZRKM0013.txt", zrk::fuzz::CrLfLines(lines));
  zrk::fuzz::WriteInput(
      "ZRKG0013.txt",
      zrk::fuzz::CrLfLines({GipLine("  1001,1", "  1002,2", "W B A   0011"),
                            GipLine("  1003,3", "  1005,5", "B W B1  0010")}));
}

std::vector<std::string> TransactionLinesOf(const std::string& file) {
  std::vector<std::string> found;
  zrk::LineReader reader;
  if (!reader.Open(file)) return found;
  while (!reader.AtEnd()) {
    std::string line = reader.ReadLine(zrk::kMaxBatchLineLength);
    if (zrk::IsTransactionLine(line)) found.push_back(line);
  }
  return found;
}

// True when |part| stands in |whole| in its order, maybe with lines between.
bool InOrderWithin(const std::vector<std::string>& part,
                   const std::vector<std::string>& whole) {
  size_t at = 0;
  for (const std::string& line : whole) {
    if (at < part.size() && part[at] == line) ++at;
  }
  return at == part.size();
}

// What a final run writes must be what the next month's run can load.
void RequireNextPeriodLoads(const zrk::MemberTable& members,
                            const zrk::GipTable& gips) {
  zrk::RunState next;
  next.input_period = 14;
  next.input_master_name = "ZRKM0014.txt";
  next.input_gip_name = "ZRKG0014.txt";
  zrk::MemberTable loaded;
  Require(zrk::LoadMaster(loaded, next), "the next Master does not load");
  Require(loaded.Count() == members.Count(), "members lost in the next Master");
  zrk::EnsureOrder(loaded, zrk::SortKey::kId);
  for (int i = 2; i <= loaded.Count(); ++i) {
    Require(loaded.At(i - 1).id != loaded.At(i).id,
            "the next Master holds a duplicate ID");
  }
  next.sorted_member_count = static_cast<int16_t>(loaded.Count());
  zrk::GipTable games;
  Require(zrk::LoadGipFile(loaded, games, next),
          "the next GIP file is refused");
  Require(games.size() == gips.size(), "games in progress lost");
}

}  // namespace

// The input: a mode byte (bit 0: final run; bit 1: work batch 2), then
// batch 1, a NUL byte and batch 2.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  zrk::fuzz::EnterWorkFolder();
  zrk::fuzz::ClearWorkFolder();
  LayDownPool();
  const bool final_run = (data[0] & 1) != 0;
  const int worked = (data[0] & 2) != 0 ? 2 : 1;
  auto [first, second] =
      zrk::fuzz::SplitAtNul(zrk::fuzz::AsText(data + 1, size - 1));
  zrk::fuzz::WriteInput("JAN01.txt", first);
  if (worked == 2) zrk::fuzz::WriteInput("JAN02.txt", second);
  const std::string worked_file = worked == 2 ? "JAN02.txt" : "JAN01.txt";
  const std::vector<std::string> worked_lines = TransactionLinesOf(worked_file);

  zrk::RunState run;
  run.input_period = 13;  // January: batches JAN01 and JAN02
  run.input_master_name = "ZRKM0013.txt";
  run.input_gip_name = "ZRKG0013.txt";
  run.final_run = final_run;
  zrk::BatchState batch;
  batch.batch_number = static_cast<uint8_t>(worked);
  zrk::MemberTable members;
  Require(zrk::LoadMaster(members, run), "the pool does not load");
  zrk::EnsureOrder(members, zrk::SortKey::kId);
  run.sorted_member_count = static_cast<int16_t>(members.Count());
  zrk::GipTable gips;
  Require(zrk::LoadGipFile(members, gips, run), "the pool's games do not load");
  zrk::SortGipTable(gips, 1, static_cast<int>(gips.size()));

  zrk::ScriptedConsole console("ZRKMain");
  zrk::OptionalTransactionTable games;
  try {
    zrk::ReadPeriodBatches(console, run, batch, members, gips, games);
  } catch (const zrk::ProgramEnd& end) {
    Require(end.status() == zrk::kExitMessageWindow, "early end status");
    Require(batch.batch_error_flag, "an early end without a failure");
    return 0;
  }
  Require(members.Count() <= zrk::kMaxMembers, "member table overrun");
  Require(gips.size() <= static_cast<size_t>(zrk::kMaxGips), "GIP overrun");
  Require(batch.batch_lines.size() <= static_cast<size_t>(zrk::kMaxBatchLines),
          "batch line list overrun");
  if (games) {
    Require(games->size() <= static_cast<size_t>(zrk::kMaxRatedGames),
            "transaction table overrun");
  }
  if (!batch.batch_error.empty()) return 0;
  Require(InOrderWithin(worked_lines, batch.batch_lines),
          "a transaction line is missing from the batch line list");

  if (batch.batch_error_flag) {
    Require(zrk::WriteWorkCopy(batch), "the work copy could not be written");
  }
  if (!final_run && games) {
    zrk::WriteProofReport(batch, *games);
    Require(batch.batch_error.empty(), "the proof report could not be written");
  }
  zrk::TidyTables(run, members, gips);
  if (final_run) {
    zrk::WriteMaster(members, run);
    Require(run.error.empty(), "the next Master could not be written");
    if (!gips.empty()) {
      zrk::WriteNewGipFile(run, members, gips);
      Require(run.error.empty(), "the next GIP file could not be written");
    } else {
      zrk::DeleteNewGipFile(run);
    }
    RequireNextPeriodLoads(members, gips);
  }
  if (batch.batch_error_flag) {
    zrk::ReplaceBatchFile(batch);
    Require(TransactionLinesOf(worked_file) == worked_lines,
            "the batch file with its notes holds other transaction lines");
  } else if (final_run && games) {
    zrk::PublishRatingReport(run, batch, members, gips, *games);
    Require(run.error.empty(), "the rating report could not be written");
  }
  Require(!zrk::fuzz::TemporaryLeft(), "a temporary file was left");
  return 0;
}
