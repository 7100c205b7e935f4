/*
 * Builds the list that the pages are made from. MakeWebList fills one row per member in list
 * order, then adds what needs all rows at once: places, games, departed members and page names. A
 * row's index is its identity: |row_of| and the opponent of each game hold indexes into |rows|, so
 * the rows must not be reordered afterwards. Rows also point into the caller's member table.
 */
#include "web/web_list.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "common/periods.h"
#include "master/member_order.h"
#include "master/member_record.h"
#include "web/page_names.h"
#include "web/web_text.h"

namespace zrk {

namespace {

std::vector<const Member*> ListOrder(MemberTable& members) {
  // Sorting comes before any address is taken: moving the members later would leave the pointers
  // in |order| on other members. Two passes over the sorted table then keep the rating order
  // within each kind.
  EnsureOrder(members, SortKey::kRating);
  std::vector<const Member*> order;
  order.reserve(members.members.size());
  for (bool provisional : {false, true}) {
    for (const Member& member : members.members) {
      if (member.provisional == provisional) order.push_back(&member);
    }
  }
  return order;
}

std::string_view WithoutBlanksAround(std::string_view id) {
  size_t first = id.find_first_not_of(' ');
  // An ID of blanks only ends here; substr would throw on npos.
  if (first == std::string_view::npos) return {};
  return id.substr(first, id.find_last_not_of(' ') + 1 - first);
}

// The ID, name and history of a row, from the member's |id| and |name|.
void FillIdentity(const MemberHistory& history, const std::string& id,
                  std::string_view name, ListRow& row) {
  row.stored_id = id;
  row.id = DataId(id);
  row.shown_id = PageText(WithoutBlanksAround(ListedId(id)));
  row.name = PageText(NameWithoutId2View(name));
  row.history = history.IndexOf(id);
}

// The change and the way into the list, from the previous periods.
void FillArrival(const MemberHistory& history, int period, ListRow& row) {
  if (row.history < 0) return;
  const HistoryPoint* before = history.PointAt(row.history, period - 1);
  if (before == nullptr) {
    const HistoryPoint& first = history.PointsOf(row.history).front();
    // Not in the previous period: with period 50 published, a first point at 47 means returning, a
    // first point at 50 means new.
    row.arrival = first.period < period ? Arrival::kReturning : Arrival::kNew;
    return;
  }
  // A rating of 0 is shown as 1500 and tells no change.
  if (row.member->rating == 0 || before->rating == 0) return;
  // The change is taken from the stored ratings, not the shown ones.
  row.has_change = true;
  row.change = row.member->rating - before->rating;
}

// Places within each kind among the active members: one more than the
// number of active members of the kind with a higher shown rating.
void FillPlaces(WebList& list) {
  for (bool provisional : {false, true}) {
    std::vector<int> ratings;
    for (const ListRow& row : list.rows) {
      if (row.active && row.provisional == provisional)
        ratings.push_back(row.rating);
    }
    std::sort(ratings.begin(), ratings.end(), std::greater<int>());
    for (ListRow& row : list.rows) {
      if (!row.active || row.provisional != provisional) continue;
      // In descending order this finds the first rating that is not higher, so its index counts
      // the higher ones: 1800, 1700, 1700, 1600 get places 1, 2, 2, 4.
      auto higher = std::lower_bound(ratings.begin(), ratings.end(), row.rating,
                                     std::greater<int>());
      row.place = static_cast<int>(higher - ratings.begin()) + 1;
    }
  }
}

void AddGames(const GipTable& gips,
              const std::unordered_map<std::string, int>& row_of,
              WebList& list) {
  for (const GipEntry& entry : gips) {
    auto first = row_of.find(entry.first_id);
    auto second = row_of.find(entry.second_id);
    // A game is listed for both players or for neither, so an opponent's index always leads to a
    // row.
    if (first == row_of.end() || second == row_of.end()) continue;
    list.rows[static_cast<size_t>(first->second)].games.push_back(
        {second->second, entry.first_colour, entry.section,
         entry.start_period});
    list.rows[static_cast<size_t>(second->second)].games.push_back(
        {first->second, entry.second_colour, entry.section,
         entry.start_period});
  }
}

// Every member of the history who is not in the published period, by ID
// as the data files give it.
void AddDeparted(const MemberHistory& history, int period, WebList& list) {
  const std::vector<std::string>& ids = history.ids();
  for (size_t i = 0; i < ids.size(); ++i) {
    int index = static_cast<int>(i);
    if (history.PointAt(index, period) != nullptr) continue;
    ListRow row;
    FillIdentity(history, ids[i], history.NameOf(index), row);
    // A departed member is shown as of the newest period that has them; |member| stays nullptr and
    // |place| 0.
    const HistoryPoint& last = history.PointsOf(index).back();
    row.rating = ShownRating(last.rating);
    row.game_count = last.games;
    row.provisional = last.provisional;
    row.last_period = last.period;
    list.departed.push_back(std::move(row));
  }
  std::stable_sort(
      list.departed.begin(), list.departed.end(),
      [](const ListRow& a, const ListRow& b) { return a.id < b.id; });
}

void FillPageNames(WebList& list) {
  std::vector<std::string> ids;
  ids.reserve(list.rows.size() + list.departed.size());
  for (const ListRow& row : list.rows) ids.push_back(row.stored_id);
  for (const ListRow& row : list.departed) ids.push_back(row.stored_id);
  // The names are handed back by position, so both loops below must run in the order in which the
  // IDs were collected.
  std::vector<std::string> pages = MemberPageNames(ids);
  size_t at = 0;
  for (ListRow& row : list.rows) row.page = std::move(pages[at++]);
  for (ListRow& row : list.departed) row.page = std::move(pages[at++]);
}

}  // namespace

std::string DataId(std::string_view id) {
  return PageText(WithoutBlanksAround(id));
}

WebList MakeWebList(int period, MemberTable& members, const GipTable& gips,
                    const MemberHistory& history) {
  WebList list;
  list.period = period;
  list.has_previous = history.HasPeriod(period - 1);
  std::vector<const Member*> order = ListOrder(members);
  std::unordered_map<std::string, int> row_of;
  row_of.reserve(order.size());
  list.rows.resize(order.size());
  for (size_t i = 0; i < order.size(); ++i) {
    const Member& member = *order[i];
    ListRow& row = list.rows[i];
    row.member = &member;
    FillIdentity(history, member.id, member.name, row);
    row.rating = ShownRating(member.rating);
    row.game_count = member.games;
    row.provisional = member.provisional;
    row.active = member.active;
    row.last_period = period;
    // Without the previous period no member would have a point there, and those in the history
    // would all count as new or returning.
    if (list.has_previous) FillArrival(history, period, row);
    row_of.emplace(member.id, static_cast<int>(i));
  }
  FillPlaces(list);
  AddGames(gips, row_of, list);
  AddDeparted(history, period, list);
  FillPageNames(list);
  return list;
}

std::vector<int> LargestChanges(const WebList& list, bool gains, int count) {
  std::vector<int> rows;
  for (size_t i = 0; i < list.rows.size(); ++i) {
    const ListRow& row = list.rows[i];
    // A change of 0 is neither a gain nor a loss.
    if (row.has_change && (gains ? row.change > 0 : row.change < 0)) {
      rows.push_back(static_cast<int>(i));
    }
  }
  auto size = [&](int r) {
    // Losses are turned positive so that one descending sort serves both: -30 counts as 30 and
    // comes before -12.
    int change = list.rows[static_cast<size_t>(r)].change;
    return gains ? change : -change;
  };
  std::stable_sort(rows.begin(), rows.end(),
                   [&](int a, int b) { return size(a) > size(b); });
  // |count| must not be negative: the cast would make it huge and nothing would be cut.
  if (rows.size() > static_cast<size_t>(count))
    rows.resize(static_cast<size_t>(count));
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
