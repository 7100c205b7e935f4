/*
 * Joins the published members, their history and the games in progress into one row per member.
 * Rows refer to each other by index and to members by pointer, so neither the row order nor the
 * member table may change while the list is in use. Games and history are matched by the ID as the
 * Master holds it, not by the row's ID without blanks.
 */
#include "web/web_list.h"

#include <algorithm>
#include <unordered_map>

#include "common/periods.h"
#include "master/member_order.h"
#include "master/member_record.h"
#include "web/page_names.h"
#include "web/web_text.h"

namespace zrk {

namespace {

std::vector<const Member*> ListOrder(MemberTable& members) {
  EnsureOrder(members, SortKey::kRating);
  std::vector<const Member*> order;
  order.reserve(members.members.size());
  // Two passes over the sorted table keep the rating order within each group: a provisional member
  // at 1900 still comes after a regular one at 1200.
  for (bool provisional : {false, true}) {
    for (const Member& member : members.members) {
      if (member.provisional == provisional) order.push_back(&member);
    }
  }
  return order;
}

void FillChange(const MemberHistory& history, int previous, ListRow& row) {
  // Needs the row's member and history index already set. Each early return leaves has_change
  // false, which tells a missing earlier rating from a change of 0.
  if (row.history < 0) return;
  const HistoryPoint* before = history.PointAt(row.history, previous);
  if (before == nullptr) return;
  row.has_change = true;
  row.change = row.member->rating - before->rating;
}

void AddGames(const GipTable& gips,
              const std::unordered_map<std::string, int>& row_of,
              WebList& list) {
  for (const GipEntry& entry : gips) {
    auto first = row_of.find(entry.first_id);
    auto second = row_of.find(entry.second_id);
    // A game is dropped unless both players are listed, since each side stores the other's row
    // index.
    if (first == row_of.end() || second == row_of.end()) continue;
    list.rows[static_cast<size_t>(first->second)].games.push_back(
        {second->second, entry.first_colour, entry.section, entry.start_period});
    list.rows[static_cast<size_t>(second->second)].games.push_back(
        {first->second, entry.second_colour, entry.section, entry.start_period});
  }
}

}  // namespace

WebList MakeWebList(int period, MemberTable& members, const GipTable& gips,
                    const MemberHistory& history) {
  WebList list;
  list.period = period;
  list.has_previous = history.HasPeriod(period - 1);
  std::vector<const Member*> order = ListOrder(members);
  std::vector<std::string> ids;
  ids.reserve(order.size());
  for (const Member* member : order) ids.push_back(member->id);
  std::vector<std::string> pages = MemberPageNames(ids);
  std::unordered_map<std::string, int> row_of;
  row_of.reserve(order.size());
  list.rows.resize(order.size());
  for (size_t i = 0; i < order.size(); ++i) {
    ListRow& row = list.rows[i];
    row.member = order[i];
    row.id = IdWithoutBlanks(order[i]->id);
    row.name = PageText(order[i]->name);
    row.shown_name = PageText(NameWithoutId2View(order[i]->name));
    row.page = std::move(pages[i]);
    row.history = history.IndexOf(order[i]->id);
    if (list.has_previous) FillChange(history, period - 1, row);
    row_of.emplace(order[i]->id, static_cast<int>(i));
  }
  // Has to wait until |row_of| holds every member; inside the loop, a game against someone further
  // down would be skipped.
  AddGames(gips, row_of, list);
  return list;
}

std::vector<int> LargestChanges(const WebList& list, bool gains, int count) {
  std::vector<int> rows;
  for (size_t i = 0; i < list.rows.size(); ++i) {
    const ListRow& row = list.rows[i];
    if (row.has_change && (gains ? row.change > 0 : row.change < 0)) {
      rows.push_back(static_cast<int>(i));
    }
  }
  // Losses are negated so that one descending sort serves both cases. For changes -30, 12, -5 and
  // 0 with |gains| false, rows 0 and 2 remain, with sizes 30 and 5.
  auto size = [&](int r) {
    int change = list.rows[static_cast<size_t>(r)].change;
    return gains ? change : -change;
  };
  std::stable_sort(rows.begin(), rows.end(),
                   [&](int a, int b) { return size(a) > size(b); });
  if (rows.size() > static_cast<size_t>(count)) rows.resize(static_cast<size_t>(count));
  return rows;
}

std::string PeriodTitle(int period) {
  std::string title;
  AppendPeriodTitle(title, period);
  return title;
}

void AppendPeriodTitle(std::string& out, int period) {
  if (period < 1) return;
  YearMonth ym = YearMonthOf(period);
  out += MonthName(ym.month);
  out += ' ';
  AppendNumber(out, ym.year);
}

}  // namespace zrk
