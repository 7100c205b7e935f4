/*
 * Keeps the games in progress in one table: a front part in GIP order and a tail of games appended
 * during the run. BuildGameKey turns a decoded pair into an entry with the lower ID first, the
 * form in which AddGipEntry stores a game and FindGipEntry looks for one. The search halves the
 * front and scans the tail, so run.sorted_gip_count must tell where the front ends. Entries
 * flagged as completed keep their place, and are passed over by the search, until TidyTables
 * removes them and makes the whole table the sorted part.
 */
#include "master/gip_table.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/text_fields.h"
#include "master/member_order.h"

namespace zrk {

namespace {

// Marks a completed entry so that it sorts behind every game in progress.
constexpr char kCompletedMark = '\xFF';

// Compares unsigned bytes, as std::string::compare does; with a signed char, bytes from 0x80 up
// would sort before the letters.
int CompareChar(char a, char b) {
  return static_cast<int>(static_cast<unsigned char>(a)) -
         static_cast<int>(static_cast<unsigned char>(b));
}

// A swapped pair counts as different, which works because BuildGameKey puts the lower ID first.
bool SameIds(const GipEntry& a, const GipEntry& b) {
  return a.first_id == b.first_id && a.second_id == b.second_id;
}

// Orders by the two IDs only, as the search for a game does.
int CompareIds(const GipEntry& a, const GipEntry& b) {
  if (int c = a.first_id.compare(b.first_id); c != 0) return c;
  return a.second_id.compare(b.second_id);
}

// The second colour is left out, since BuildGameKey makes it the opposite of the first.
int ScoreOf(const GipEntry& entry, const GipEntry& key) {
  bool colour = entry.first_colour == key.first_colour;
  bool section = TrimRightCopy(entry.section) == TrimRightCopy(key.section);
  if (colour && section) return 3;
  if (colour) return 2;
  return section ? 1 : 0;
}

// The best of positions first..last (1-based) whose IDs are the key's, or 0.
int ChooseAmong(const GipEntry& key, const GipTable& gips, int first,
                int last) {
  int best = 0;
  int best_score = 0;
  for (int p = first; p <= last; ++p) {
    const GipEntry& entry = gips[static_cast<size_t>(p - 1)];
    if (entry.completed || !SameIds(entry, key)) continue;
    int score = ScoreOf(entry, key);
    // Using >= lets the later of two equals win: scores 2, 3, 3 at positions 4, 5, 6 choose 6. An
    // entry differing in both colour and section scores 0 and is never chosen.
    if (score > 0 && score >= best_score) {
      best = p;
      best_score = score;
    }
  }
  return best;
}

}  // namespace

// Starts with the order of CompareIds, so that all games of a pair stand side by side; the halving
// in FindGipEntry depends on it.
bool GipComesBefore(const GipEntry& a, const GipEntry& b) {
  if (int c = CompareIds(a, b); c != 0) return c < 0;
  if (int c = CompareChar(a.first_colour, b.first_colour); c != 0) {
    return c < 0;
  }
  if (int c = CompareChar(a.second_colour, b.second_colour); c != 0) {
    return c < 0;
  }
  return a.section.compare(b.section) < 0;
}

namespace {

// The quicksort of the GIP order, run on a table of positions so that the
// entries themselves stay where they are until their order is known:
// order[p] is the position of the entry that belongs at position p.
void SortPositions(const GipTable& gips, std::vector<int>& order, int lo,
                   int hi) {
  auto entry = [&](int p) -> const GipEntry& {
    return gips[static_cast<size_t>(order[static_cast<size_t>(p)] - 1)];
  };
  // Refers to the entry itself, not to a slot of |order|, so the swaps below cannot change the
  // pivot.
  const GipEntry& pivot = entry((lo + hi) / 2);
  int i = lo;
  int j = hi;
  do {
    while (GipComesBefore(entry(i), pivot)) ++i;
    while (GipComesBefore(pivot, entry(j))) --j;
    // Equality must count here: with i == j both still step on, otherwise the loop would never
    // end.
    if (i <= j) {
      std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(j)]);
      ++i;
      --j;
    }
  } while (i <= j);
  if (lo < j) SortPositions(gips, order, lo, j);
  if (i < hi) SortPositions(gips, order, i, hi);
}

}  // namespace

void SortGipTable(GipTable& gips, int lo, int hi) {
  if (lo >= hi) return;
  // Slots below |lo| stay unused so that a position can index the vector directly.
  std::vector<int> order(static_cast<size_t>(hi) + 1);
  for (int p = lo; p <= hi; ++p) order[static_cast<size_t>(p)] = p;
  SortPositions(gips, order, lo, hi);
  // The entries go through a second vector because moving them in place would overwrite some still
  // needed. With order 3, 1, 2 the entry at position 3 comes out first.
  std::vector<GipEntry> sorted;
  sorted.reserve(static_cast<size_t>(hi - lo) + 1);
  for (int p = lo; p <= hi; ++p) {
    sorted.push_back(std::move(
        gips[static_cast<size_t>(order[static_cast<size_t>(p)] - 1)]));
  }
  for (int p = lo; p <= hi; ++p) {
    gips[static_cast<size_t>(p - 1)] =
        std::move(sorted[static_cast<size_t>(p - lo)]);
  }
}

bool BuildGameKey(const RunState& run, BatchState& batch, GipEntry* key) {
  const std::string& white = batch.first_line.id;
  const std::string& black = batch.second_line.id;
  // Checked before any field is set, so a refused pair leaves |key| untouched.
  if (white == black) {
    batch.batch_error = "Game start has equal player IDs: " + white;
    return false;
  }
  // With White "B" and Black "A" the key holds "A" with colour 'B', then "B" with colour 'W'.
  bool white_lower = white < black;
  key->first_id = white_lower ? white : black;
  key->second_id = white_lower ? black : white;
  key->first_colour = white_lower ? 'W' : 'B';
  key->second_colour = white_lower ? 'B' : 'W';
  key->section = batch.section_code;
  key->start_period = run.input_period;
  key->completed = false;
  return true;
}

bool AddGipEntry(const GipEntry& key, GipTable& gips) {
  if (gips.size() >= static_cast<size_t>(kMaxGips)) return false;
  // Lands behind the sorted part, whose count stays as it is; the game is found by the tail scan
  // until the next TidyTables.
  gips.push_back(key);
  return true;
}

int FindGipEntry(const GipEntry& key, const GipTable& gips,
                 const RunState& run) {
  int count = static_cast<int>(gips.size());
  // Clamped so that neither the halving nor the tail scan can index outside the table.
  int sorted = std::clamp<int>(run.sorted_gip_count, 0, count);
  int low = 1;
  int high = sorted;
  while (low <= high) {
    int mid = (low + high) / 2;
    int c = CompareIds(key, gips[static_cast<size_t>(mid - 1)]);
    if (c == 0) {
      // The halving may hit any of several games of the pair, so the range is widened both ways.
      // Index first - 2 is the position before |first|, index |last| the one after |last|.
      int first = mid;
      int last = mid;
      while (first > 1 && SameIds(gips[static_cast<size_t>(first - 2)], key)) {
        --first;
      }
      while (last < sorted && SameIds(gips[static_cast<size_t>(last)], key)) {
        ++last;
      }
      if (int found = ChooseAmong(key, gips, first, last); found != 0) {
        return found;
      }
      // The pair's sorted games may all be completed or score 0, so the tail still has to be
      // searched.
      break;
    }
    if (c < 0) {
      high = mid - 1;
    } else {
      low = mid + 1;
    }
  }
  if (count > sorted) return ChooseAmong(key, gips, sorted + 1, count);
  return 0;
}

void TidyTables(RunState& run, MemberTable& members, GipTable& gips) {
  for (GipEntry& entry : gips) {
    if (!entry.completed) continue;
    // An empty ID has no first character to overwrite, so it gets the mark as its only one.
    if (entry.first_id.empty()) {
      entry.first_id.assign(1, kCompletedMark);
    } else {
      entry.first_id[0] = kCompletedMark;
    }
  }
  members.sort_key = SortKey::kId;
  RenumberMembers(members);
  run.sorted_member_count = static_cast<int16_t>(members.Count());
  if (!gips.empty()) {
    SortGipTable(gips, 1, static_cast<int>(gips.size()));
    // The completed games now stand at the end; taking out exactly the
    // completed ones keeps every game in progress whatever its ID holds.
    gips.erase(std::remove_if(gips.begin(), gips.end(),
                              [](const GipEntry& e) { return e.completed; }),
               gips.end());
  }
  // At most kMaxGips entries, which fits 16 bits; with no tail left, the next search is by halving
  // alone.
  run.sorted_gip_count = static_cast<int16_t>(gips.size());
}

}  // namespace zrk
