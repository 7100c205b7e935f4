// Games in progress: the GIP entry, the GIP table, the GIP file and the
// game key that starts and finds a correspondence game.
#ifndef ZRK_MASTER_GIP_TABLE_H_
#define ZRK_MASTER_GIP_TABLE_H_

#include <cstdint>
#include <string>
#include <vector>

#include "master/member.h"
#include "master/run_state.h"

namespace zrk {

inline constexpr int kMaxGips = 5000;

struct GipEntry {
  std::string first_id;   // the lower of the two IDs
  std::string second_id;  // the higher
  std::string section;    // at most 3 characters
  int16_t start_period = 0;
  char first_colour = 'W';  // colour of the member with the first ID
  char second_colour = 'B';
  bool completed = false;
};

// Position p (1-based) is entries[p - 1]; the GIP count is the size, the
// sorted part is RunState::sorted_gip_count.
using GipTable = std::vector<GipEntry>;

// Loads run.input_gip_name into the empty |gips|. A missing or empty file
// holds no games. False with run.error set on a bad line (an ID not on the
// Master, an ID without "," in position 7) or when the file holds more games
// than the table. Sets run.sorted_gip_count to the number loaded.
// REQUIRES: the member table is fully sorted by ID.
bool LoadGipFile(const MemberTable& members, GipTable& gips, RunState& run);

// Sorts positions lo..hi (1-based) into GIP order.
void SortGipTable(GipTable& gips, int lo, int hi);

// True when |a| comes before |b| in GIP order: first ID, second ID, first
// colour, second colour, section code, texts byte by byte.
bool GipComesBefore(const GipEntry& a, const GipEntry& b);

// The game key of the pair decoded into |batch|: the lower ID first, the
// colours following from which line had it, the section code of the batch
// and the input period. False with batch.batch_error set to "Game start has
// equal player IDs: " + ID when both lines name the same member.
bool BuildGameKey(const RunState& run, BatchState& batch, GipEntry* key);

// True for the IDs a GIP file can carry: at least 8 characters with "," in
// position 7. The loader refuses every other ID.
bool HasGipFileForm(const std::string& id);

// Appends a copy of |key|. False, adding nothing, when the table is full.
bool AddGipEntry(const GipEntry& key, GipTable& gips);

// The position (1-based) of the game in progress that |key| completes, or 0.
// Among the entries with both IDs that are not completed, an entry scores 3
// when its first colour and section code equal the key's, 2 for the colour
// alone, 1 for the section alone; trailing blanks of section codes do not
// count. The highest score wins, and among equals the last in table order.
// The sorted part is searched first, the entries appended since only when
// it gives none.
int FindGipEntry(const GipEntry& key, const GipTable& gips,
                 const RunState& run);

// Drops the completed entries and sorts what is left; renumbers the member
// table and sorts it by ID again. Both sorted counts become the full counts.
void TidyTables(RunState& run, MemberTable& members, GipTable& gips);

// Writes the next period's GIP file (final run, games left), the names of
// both members cut to 8 characters. On failure sets run.error and the file
// of that name stays as it was: "Could not create new master: " + name, or
// "One or more GIP IDs (...) not on master" when a member has left the
// Master.
void WriteNewGipFile(RunState& run, MemberTable& members, GipTable& gips);
// Deletes the next period's GIP file if there is one (final run, no games
// left).
void DeleteNewGipFile(const RunState& run);

}  // namespace zrk

#endif  // ZRK_MASTER_GIP_TABLE_H_
