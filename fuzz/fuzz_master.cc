// libs: zrk_master
// The Master loader, and the next period's Master written from what it
// loaded: every member must come back from that file as it went in.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "master/master_file.h"
#include "master/member.h"
#include "master/run_state.h"

namespace {

using zrk::fuzz::Require;

// The number in both input names, 12 as ZRKM0012.txt; one more gives ZRKM0013.txt, the file the
// reload reads.
constexpr int16_t kPeriod = 12;

zrk::RunState RunFor(int16_t period, const std::string& master) {
  zrk::RunState run;
  run.input_period = period;
  run.input_master_name = master;
  return run;
}

// Every field the Master file carries. A net score beyond -99..99 has no
// room in its three columns; only a hand-edited Master holds one.
void RequireSameMember(const zrk::Member& a, const zrk::Member& b) {
  Require(a.id == b.id, "ID changed across a write");
  Require(a.name == b.name, "name changed across a write");
  Require(a.rating == b.rating, "rating changed across a write");
  Require(a.games == b.games, "games count changed across a write");
  Require(a.peak == b.peak, "peak letter changed across a write");
  Require(a.active == b.active, "active flag changed across a write");
  Require(a.provisional == b.provisional, "provisional flag changed");
  Require(a.start_date == b.start_date, "start date changed across a write");
  Require(a.last_date == b.last_date, "last date changed across a write");
  // The rating sum and net score are compared for provisional members only. For the others a
  // difference in these two passes.
  if (!a.provisional) return;
  Require(a.provisional_sum == b.provisional_sum, "rating sum changed");
  // 99 and -99 are still compared; 100 is let through.
  if (std::abs(a.net_score) <= 99) {
    Require(a.net_score == b.net_score, "net score changed across a write");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zrk::fuzz::EnterWorkFolder();
  zrk::fuzz::ClearWorkFolder();
  zrk::fuzz::WriteInput("ZRKM0012.txt", zrk::fuzz::AsText(data, size));

  zrk::RunState run = RunFor(kPeriod, "ZRKM0012.txt");
  zrk::MemberTable table;
  bool loaded = zrk::LoadMaster(table, run);
  Require(table.Count() <= zrk::kMaxMembers, "more members than the table");
  Require(run.sorted_member_count == table.Count(), "counts differ");
  Require(loaded == run.error.empty(), "outcome and error text disagree");
  // A refused Master ends here, so only a table that loaded whole is written out.
  if (!loaded) return 0;
  for (const zrk::Member& m : table.members) {
    Require(!m.id.empty() && m.id.size() <= 11, "loaded ID out of form");
    Require(!m.name.empty() && m.name.size() <= 45, "loaded name out of form");
  }

  zrk::WriteMaster(table, run);
  // The error text was empty after the load, so any text found here comes from the write.
  Require(run.error.empty(), "the next Master could not be written");
  Require(!zrk::fuzz::TemporaryLeft(), "a temporary file was left");
  // A fresh run state and an empty table make sure that what is compared comes from the written
  // file alone.
  zrk::RunState next = RunFor(kPeriod + 1, "ZRKM0013.txt");
  zrk::MemberTable again;
  Require(zrk::LoadMaster(again, next), "the written Master does not load");
  Require(again.Count() == table.Count(), "members lost across a write");
  // Members count from 1. Matching them by position also requires their order to survive, and the
  // equal counts checked above keep At(i) within both tables.
  for (int i = 1; i <= table.Count(); ++i) {
    RequireSameMember(table.At(i), again.At(i));
    // The whole line is compared too, for non-provisional members as well. A net score of 120,
    // say, excuses a difference here, since its columns cannot hold it.
    Require(zrk::FormatMasterLine(table.At(i)) ==
                    zrk::FormatMasterLine(again.At(i)) ||
                std::abs(table.At(i).net_score) > 99,
            "a reloaded member is written differently");
  }
  return 0;
}
