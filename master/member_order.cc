#include "master/member_order.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/characters.h"

namespace zrk {

namespace {

template <typename T>
int CompareValues(T a, T b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}

// -1, 0 or 1 as text |a| sorts before, with or after |b|: by character
// code, a text before every longer text it begins. IDs are short, and a
// plain loop compares them faster than a library call would.
int CompareIds(std::string_view a, std::string_view b) {
  // Aligned IDs have eight characters or more: their first eight, taken as
  // one number, decide most comparisons at once.
  if (a.size() >= 8 && b.size() >= 8) {
    const uint64_t x = TextPrefixKey(a);
    const uint64_t y = TextPrefixKey(b);
    if (x != y) return x < y ? -1 : 1;
    a.remove_prefix(8);
    b.remove_prefix(8);
  }
  const size_t n = std::min(a.size(), b.size());
  for (size_t k = 0; k < n; ++k) {
    if (a[k] != b[k]) {
      return static_cast<unsigned char>(a[k]) < static_cast<unsigned char>(b[k])
                 ? -1
                 : 1;
    }
  }
  return CompareValues(a.size(), b.size());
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
      return CompareNames(a.name, b.name);
    case SortKey::kId2:
      return CompareSecondIds(a.name, b.name);
  }
  return 0;
}

// What a sort compares of one member, taken once before the sort: the
// member's value under the key as a number (the number keys, and whether
// the name holds a second ID), then as a text (the ID, the name, the name
// from its "["), then the record number. The text's first characters are
// also held as a number, which decides most comparisons without reading
// the text itself. A name is compared as every list by name compares
// names, the other texts by character code.
struct OrderKey {
  int64_t number = 0;
  uint64_t text_prefix = 0;
  std::string_view text;
  bool name = false;
  int16_t record_number = 0;
  int position = 0;  // where the member stands before the sort
};

// The value of a number key with the record number folded in below it, so
// that this one number orders members as value and record number would.
int64_t WithRecordNumber(int value, int16_t record_number) {
  return static_cast<int64_t>(value) * 65536 + (record_number + 32768);
}

OrderKey OrderKeyOf(const Member& m, SortKey key, int position) {
  OrderKey k;
  k.record_number = m.record_number;
  k.position = position;
  switch (key) {
    case SortKey::kId:
      k.text = m.id;
      break;
    case SortKey::kRating:  // highest first
      k.number = WithRecordNumber(-m.rating, m.record_number);
      break;
    case SortKey::kGames:
      k.number = WithRecordNumber(m.games, m.record_number);
      break;
    case SortKey::kActive:  // inactive first
      k.number = WithRecordNumber(m.active ? 1 : 0, m.record_number);
      break;
    case SortKey::kStartDate:
      k.number = WithRecordNumber(m.start_date, m.record_number);
      break;
    case SortKey::kLastDate:
      k.number = WithRecordNumber(m.last_date, m.record_number);
      break;
    case SortKey::kName:
      k.text = m.name;
      k.name = true;
      k.text_prefix = NamePrefixKey(k.text);
      return k;
    case SortKey::kId2: {
      size_t at = m.name.find('[');
      if (at != std::string::npos) {
        k.number = 1;  // after every member without a second ID
        k.text = std::string_view(m.name).substr(at);
      }
      break;
    }
  }
  k.text_prefix = TextPrefixKey(k.text);
  return k;
}

bool KeyBefore(const OrderKey& a, const OrderKey& b) {
  if (a.number != b.number) return a.number < b.number;
  if (a.text_prefix != b.text_prefix) return a.text_prefix < b.text_prefix;
  int c = a.name ? CompareNames(a.text, b.text) : a.text.compare(b.text);
  if (c != 0) return c < 0;
  return a.record_number < b.record_number;
}

// The partition-exchange sort with the middle member as pivot, on the keys
// alone.
void QuickSort(std::vector<OrderKey>& keys, int first, int last) {
  const OrderKey pivot = keys[static_cast<size_t>((first + last) / 2)];
  int i = first;
  int j = last;
  do {
    while (KeyBefore(keys[static_cast<size_t>(i)], pivot)) ++i;
    while (KeyBefore(pivot, keys[static_cast<size_t>(j)])) --j;
    if (i <= j) {
      if (i != j) {
        std::swap(keys[static_cast<size_t>(i)], keys[static_cast<size_t>(j)]);
      }
      ++i;
      --j;
    }
  } while (j > i);
  if (first < j) QuickSort(keys, first, j);
  if (i < last) QuickSort(keys, i, last);
}

// How many keys from the first on are in order.
size_t OrderedFront(const std::vector<OrderKey>& keys) {
  for (size_t k = 1; k < keys.size(); ++k) {
    if (KeyBefore(keys[k], keys[k - 1])) return k;
  }
  return keys.size();
}

bool InOrder(const std::vector<OrderKey>& keys) {
  return OrderedFront(keys) == keys.size();
}

bool IsNumberKey(SortKey key) {
  return key != SortKey::kId && key != SortKey::kName && key != SortKey::kId2;
}

// Under a number key the keys differ in their number alone (the record
// number is folded into it): they are sorted as plain numbers, each with
// its place among the keys in its lowest 16 bits.
void SortByNumbers(std::vector<OrderKey>& keys) {
  constexpr int64_t kBias = int64_t{1} << 32;  // makes every number positive
  std::vector<uint64_t> packed(keys.size());
  for (size_t k = 0; k < keys.size(); ++k) {
    packed[k] = static_cast<uint64_t>(keys[k].number + kBias) << 16 | k;
  }
  std::sort(packed.begin(), packed.end());
  std::vector<OrderKey> sorted;
  sorted.reserve(keys.size());
  for (uint64_t p : packed) sorted.push_back(keys[p & 0xFFFF]);
  keys.swap(sorted);
}

// Sorts the keys by |key|; false when they were in order already. Members
// set up during a run stand after the members already in order: when they
// are few, they are sorted alone and merged in.
bool SortKeys(std::vector<OrderKey>& keys, SortKey key) {
  const size_t front = OrderedFront(keys);
  if (front == keys.size()) return false;
  if (IsNumberKey(key) && keys.size() <= 0x10000) {
    SortByNumbers(keys);
    return true;
  }
  const int last = static_cast<int>(keys.size()) - 1;
  if (keys.size() - front > keys.size() / 8) {
    QuickSort(keys, 0, last);
    return true;
  }
  QuickSort(keys, static_cast<int>(front), last);
  std::inplace_merge(keys.begin(),
                     keys.begin() + static_cast<std::ptrdiff_t>(front),
                     keys.end(), KeyBefore);
  return true;
}

// Moves the members to the order of |keys|, which hold the positions
// first.. of the table: position first + k takes the member at
// keys[k].position. The members move in place, one ring of positions after
// the other, each member once.
void ApplyOrder(const std::vector<OrderKey>& keys, int first,
                MemberTable& table) {
  std::vector<char> placed(keys.size(), 0);
  for (size_t start = 0; start < keys.size(); ++start) {
    if (placed[start]) continue;
    Member lifted = std::move(table.At(first + static_cast<int>(start)));
    size_t to = start;
    while (true) {
      placed[to] = 1;
      const size_t from = static_cast<size_t>(keys[to].position - first);
      if (from == start) break;
      table.At(first + static_cast<int>(to)) =
          std::move(table.At(first + static_cast<int>(from)));
      to = from;
    }
    table.At(first + static_cast<int>(to)) = std::move(lifted);
  }
}

std::vector<OrderKey> KeysOf(const MemberTable& table, int first, int last) {
  std::vector<OrderKey> keys;
  keys.reserve(static_cast<size_t>(last - first + 1));
  for (int p = first; p <= last; ++p) {
    keys.push_back(OrderKeyOf(table.At(p), table.sort_key, p));
  }
  return keys;
}

// Remembers how to go back from the order of the sorted |keys| (the whole
// table) to the order the members had before.
void RememberPreviousOrder(const std::vector<OrderKey>& keys,
                           MemberTable& table) {
  table.previous_order.assign(keys.size(), 0);
  for (size_t k = 0; k < keys.size(); ++k) {
    table.previous_order[static_cast<size_t>(keys[k].position - 1)] =
        static_cast<int>(k) + 1;
  }
  table.previous_key = table.last_whole_sort_key;
  table.last_whole_sort_key = table.sort_key;
}

// Puts the whole table back into the order it had before its last whole
// sort when that order was made by the key wanted now. The members are then
// checked: only a table in order under the key is taken, so that members
// changed or added since are sorted in full. True when the table is in
// order.
bool PutBackPreviousOrder(MemberTable& table) {
  if (table.previous_key != table.sort_key ||
      table.previous_order.size() != table.members.size()) {
    return false;
  }
  std::vector<OrderKey> back(table.members.size());
  for (size_t k = 0; k < back.size(); ++k) {
    back[k].position = table.previous_order[k];
  }
  for (size_t k = 0; k < back.size(); ++k) {
    table.previous_order[static_cast<size_t>(back[k].position - 1)] =
        static_cast<int>(k) + 1;
  }
  ApplyOrder(back, 1, table);
  std::swap(table.previous_key, table.last_whole_sort_key);
  return InOrder(KeysOf(table, 1, table.Count()));
}

}  // namespace

uint64_t TextPrefixKey(std::string_view text) {
  unsigned char first[8] = {};
  std::copy_n(text.data(), std::min<size_t>(text.size(), 8), first);
  uint64_t value = 0;
  for (unsigned char c : first) value = value << 8 | c;
  return value;
}

bool ComesBefore(const Member& a, const Member& b, SortKey key) {
  int c = CompareByKey(a, b, key);
  if (c != 0) return c < 0;
  return a.record_number < b.record_number;
}

void SortMembers(int first, int last, MemberTable& table) {
  if (first < 1) first = 1;
  if (last > table.Count()) last = table.Count();
  const bool whole = first == 1 && last == table.Count();
  // The file order of a Master just loaded is no order to go back to.
  const bool from_sorted_order = whole && !table.in_file_order;
  if (whole) table.in_file_order = false;
  if (first >= last) return;
  if (from_sorted_order && PutBackPreviousOrder(table)) return;
  std::vector<OrderKey> keys = KeysOf(table, first, last);
  // Record numbers are unique, so a range already in order is left as the
  // sort would leave it, and any correct sort gives the one order.
  if (!SortKeys(keys, table.sort_key)) return;
  ApplyOrder(keys, first, table);
  if (from_sorted_order) {
    RememberPreviousOrder(keys, table);
  } else {
    table.previous_order.clear();
  }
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

bool FindSorted(const MemberTable& table, int sorted_count, std::string_view id,
                int* position) {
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

std::string SharedId(const MemberTable& table, int sorted_count) {
  const int sorted = std::min(sorted_count, table.Count());
  for (int i = 2; i <= sorted; ++i) {
    if (table.At(i - 1).id == table.At(i).id) return table.At(i).id;
  }
  return std::string();
}

bool FindMember(const MemberTable& table, const RunState& run,
                std::string_view id, int* position) {
  const int sorted = run.sorted_member_count;
  if (FindSorted(table, sorted, id, position)) return true;
  return table.Count() > sorted &&
         FindLinear(table, sorted + 1, table.Count(), id, position);
}

}  // namespace zrk
