/*
 * Finds the numbered files of a folder and gathers their member tables into a history by member.
 * The vectors of IDs, names and points share one index per member, which index_ finds from the ID.
 * Periods must be added in ascending order, as FindPeriodFiles returns them, because HasPeriod and
 * PointAt use binary searches.
 */
#include "web/member_history.h"

#include <algorithm>
#include <map>

#include "common/files.h"
#include "common/periods.h"
#include "common/platform.h"
#include "common/text_fields.h"

namespace zrk {

namespace {

// The period of a file name |prefix| + 4 digits + ".txt", or 0 for any
// other name.
int PeriodOf(std::string_view name, std::string_view prefix) {
  // Twelve characters are 4 of prefix, 4 digits and 4 of ".txt", so "ZRKM0012.txt" gives 12. The
  // length is tested first, which keeps the cuts within the name.
  if (name.size() != 12 || !SameIgnoringCase(name.substr(0, 4), prefix) ||
      !SameIgnoringCase(name.substr(8), ".txt") ||
      !AllDigits(name.substr(4, 4))) {
    return 0;
  }
  return IntOf(name.substr(4, 4));
}

// True for a regular file, or a link to one: a folder of a Master's name
// is no Master.
bool IsFile(const std::string& path) {
  return platform::TargetAt(path) == platform::EntryKind::kFile;
}

// The exact spelling wins, otherwise the name that sorts first, so the choice does not depend on
// the order in which the folder lists its entries.
bool Preferred(const std::string& candidate, const std::string& held,
               const std::string& exact) {
  if (held == exact) return false;
  return candidate == exact || candidate < held;
}

}  // namespace

std::vector<MasterOfPeriod> FindMasterFiles(const std::string& folder) {
  return FindPeriodFiles(folder, "ZRKM");
}

std::vector<MasterOfPeriod> FindPeriodFiles(const std::string& folder,
                                            const std::string& prefix) {
  std::map<int, std::string> by_period;
  for (const std::string& name : platform::FolderEntries(folder)) {
    int period = PeriodOf(name, prefix);
    // Number 0000 is dropped along with foreign names, before the file itself is looked at.
    if (period <= 0 || !IsFile(platform::PathIn(folder, name))) continue;
    auto [it, added] = by_period.emplace(period, name);
    if (!added &&
        Preferred(name, it->second, prefix + ZeroPad(period, 4) + ".txt")) {
      it->second = name;
    }
  }
  std::vector<MasterOfPeriod> files;
  files.reserve(by_period.size());
  for (auto& [period, name] : by_period) files.push_back({period, name});
  return files;
}

void MemberHistory::AddPeriod(int period, const MemberTable& table) {
  periods_.push_back(period);
  index_.reserve(index_.size() + table.members.size());
  for (const Member& member : table.members) {
    // A new ID gets the next free index, so the three vectors must grow together just below.
    auto [it, added] =
        index_.try_emplace(member.id, static_cast<int>(ids_.size()));
    if (added) {
      ids_.push_back(member.id);
      names_.emplace_back();
      points_.emplace_back();
    }
    std::vector<HistoryPoint>& points =
        points_[static_cast<size_t>(it->second)];
    // If an ID occurs twice in one table, the first entry counts and the second changes neither
    // name nor points.
    if (!points.empty() && points.back().period == period) continue;
    // Overwritten with each period, so the name kept is the latest one.
    names_[static_cast<size_t>(it->second)] = member.name;
    points.push_back({static_cast<int16_t>(period), member.rating, member.games,
                      member.provisional});
  }
}

int MemberHistory::IndexOf(const std::string& id) const {
  auto it = index_.find(id);
  return it == index_.end() ? -1 : it->second;
}

bool MemberHistory::HasPeriod(int period) const {
  return std::binary_search(periods_.begin(), periods_.end(), period);
}

const HistoryPoint* MemberHistory::PointAt(int index, int period) const {
  const std::vector<HistoryPoint>& points = PointsOf(index);
  auto it = std::lower_bound(
      points.begin(), points.end(), period,
      [](const HistoryPoint& p, int value) { return p.period < value; });
  // The search stops at the first point not before the period, which may be a later one: with
  // points at 3 and 5, asking for 4 lands on 5 and gives null.
  return it != points.end() && it->period == period ? &*it : nullptr;
}

}  // namespace zrk
