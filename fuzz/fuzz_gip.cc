// libs: zrk_master
// The GIP file loader over a Master, and the next period's GIP file written
// from what it loaded: every game in progress must come back as it went in.
#include <cstdint>
#include <string>

#include "common/text_fields.h"
#include "fuzz/fuzz_support.h"
#include "master/gip_table.h"
#include "master/master_file.h"
#include "master/member_order.h"

namespace {

using zrk::fuzz::Require;

// Section codes compare without their trailing blanks, as a result's
// search for its game compares them.
bool SameGame(const zrk::GipEntry& a, const zrk::GipEntry& b) {
  return a.first_id == b.first_id && a.second_id == b.second_id &&
         zrk::TrimRightCopy(a.section) == zrk::TrimRightCopy(b.section) &&
         a.start_period == b.start_period && a.first_colour == b.first_colour &&
         a.second_colour == b.second_colour;
}

}  // namespace

// The input is a Master file, a NUL byte and a GIP file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zrk::fuzz::EnterWorkFolder();
  zrk::fuzz::ClearWorkFolder();
  auto [master, gip] = zrk::fuzz::SplitAtNul(zrk::fuzz::AsText(data, size));
  zrk::fuzz::WriteInput("ZRKM0012.txt", master);
  zrk::fuzz::WriteInput("ZRKG0012.txt", gip);

  zrk::RunState run;
  run.input_period = 12;
  run.input_master_name = "ZRKM0012.txt";
  run.input_gip_name = "ZRKG0012.txt";
  zrk::MemberTable members;
  zrk::LoadMaster(members, run);
  run.error.clear();
  zrk::EnsureOrder(members, zrk::SortKey::kId);
  run.sorted_member_count = static_cast<int16_t>(members.Count());

  zrk::GipTable gips;
  bool loaded = zrk::LoadGipFile(members, gips, run);
  Require(loaded == run.error.empty(), "outcome and error text disagree");
  Require(gips.size() <= static_cast<size_t>(zrk::kMaxGips), "table overrun");
  if (!loaded) return 0;
  Require(run.sorted_gip_count == static_cast<int>(gips.size()), "counts");
  int position = 0;
  for (const zrk::GipEntry& g : gips) {
    Require(zrk::HasGipFileForm(g.first_id) && zrk::HasGipFileForm(g.second_id),
            "a loaded ID lacks the GIP form");
    Require(
        zrk::FindSorted(members, members.Count(), g.first_id, &position) &&
            zrk::FindSorted(members, members.Count(), g.second_id, &position),
        "a loaded game names a non-member");
    Require(g.section.size() <= 3, "section code too long");
  }
  if (gips.empty()) return 0;

  zrk::SortGipTable(gips, 1, static_cast<int>(gips.size()));
  for (size_t i = 1; i < gips.size(); ++i) {
    Require(!zrk::GipComesBefore(gips[i], gips[i - 1]), "GIP order broken");
  }
  zrk::WriteNewGipFile(run, members, gips);
  Require(run.error.empty(), "the next GIP file could not be written");
  Require(!zrk::fuzz::TemporaryLeft(), "a temporary file was left");
  zrk::RunState next = run;
  next.input_period = 13;
  next.input_gip_name = "ZRKG0013.txt";
  zrk::GipTable again;
  Require(zrk::LoadGipFile(members, again, next), "written GIP file refused");
  Require(again.size() == gips.size(), "games lost across a write");
  for (size_t i = 0; i < gips.size(); ++i) {
    Require(SameGame(gips[i], again[i]), "a game changed across a write");
  }
  return 0;
}
