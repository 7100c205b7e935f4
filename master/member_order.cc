#include "master/member_order.h"

#include <algorithm>
#include <string>
#include <utility>

namespace zrk {

namespace {

// -1, 0 or 1 as |a| sorts before, with or after |b| under |key| alone.
int CompareIds(std::string_view a, std::string_view b) {
  int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

template <typename T>
int CompareValues(T a, T b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}

// Members without a second ID come first; the others by the text from
// their first "[" to the end of the name.
int CompareSecondIds(const std::string& a, const std::string& b) {
  size_t at_a = a.find('[');
  size_t at_b = b.find('[');
  if (at_a == std::string::npos || at_b == std::string::npos) {
    return CompareValues(at_a != std::string::npos, at_b != std::string::npos);
  }
  return CompareIds(std::string_view(a).substr(at_a),
                    std::string_view(b).substr(at_b));
}

int CompareByKey(const Member& a, const Member& b, SortKey key) {
  switch (key) {
    case SortKey::kId:
      return CompareIds(a.id, b.id);
    case SortKey::kRating:
      return CompareValues(b.rating, a.rating);  // highest first
    case SortKey::kGames:
      return CompareValues(a.games, b.games);
    case SortKey::kActive:
      return CompareValues(a.active, b.active);  // inactive first
    case SortKey::kStartDate:
      return CompareValues(a.start_date, b.start_date);
    case SortKey::kLastDate:
      return CompareValues(a.last_date, b.last_date);
    case SortKey::kName:
      return CompareIds(a.name, b.name);
    case SortKey::kId2:
      return CompareSecondIds(a.name, b.name);
  }
  return 0;
}

void QuickSort(int first, int last, MemberTable& table) {
  const SortKey key = table.sort_key;
  const Member pivot = table.At((first + last) / 2);
  int i = first;
  int j = last;
  do {
    while (ComesBefore(table.At(i), pivot, key)) ++i;
    while (ComesBefore(pivot, table.At(j), key)) --j;
    if (i <= j) {
      if (i != j) std::swap(table.At(i), table.At(j));
      ++i;
      --j;
    }
  } while (j > i);
  if (first < j) QuickSort(first, j, table);
  if (i < last) QuickSort(i, last, table);
}

}  // namespace

bool ComesBefore(const Member& a, const Member& b, SortKey key) {
  int c = CompareByKey(a, b, key);
  if (c != 0) return c < 0;
  return a.record_number < b.record_number;
}

void SortMembers(int first, int last, MemberTable& table) {
  if (first < 1) first = 1;
  if (last > table.Count()) last = table.Count();
  if (first == 1 && last == table.Count()) table.in_file_order = false;
  if (first >= last) return;
  QuickSort(first, last, table);
}

void RenumberMembers(MemberTable& table) {
  if (table.Count() == 0) return;
  for (int p = 1; p <= table.Count(); ++p) {
    table.At(p).record_number = static_cast<int16_t>(p);
  }
  SortMembers(1, table.Count(), table);
}

void EnsureOrder(MemberTable& table, SortKey key) {
  if (table.sort_key == key && !table.in_file_order) return;
  table.sort_key = key;
  SortMembers(1, table.Count(), table);
}

bool FindSorted(const MemberTable& table, int sorted_count,
                std::string_view id, int* position) {
  const int n = std::min(sorted_count, table.Count());
  if (n <= 0) return false;
  int low = 1;
  int high = n;
  int last = 0;
  while (true) {
    int mid = (low + high) / 2;
    if (mid == last) return false;
    last = mid;
    int c = CompareIds(id, table.At(mid).id);
    if (c == 0) {
      *position = mid;
      return true;
    }
    if (c < 0) {
      high = std::max(mid - 1, 1);
    } else {
      low = std::min(mid + 1, n);
    }
  }
}

bool FindLinear(const MemberTable& table, int first, int last,
                std::string_view id, int* position) {
  if (first < 1 || last < 1 || first > last) return false;
  last = std::min(last, table.Count());
  for (int p = first; p <= last; ++p) {
    if (table.At(p).id == id) {
      *position = p;
      return true;
    }
  }
  return false;
}

bool FindMember(const MemberTable& table, const RunState& run,
                std::string_view id, int* position) {
  const int sorted = run.sorted_member_count;
  if (FindSorted(table, sorted, id, position)) return true;
  return table.Count() > sorted &&
         FindLinear(table, sorted + 1, table.Count(), id, position);
}

}  // namespace zrk
