// The member record and the member table.
#ifndef ZRK_MASTER_MEMBER_H_
#define ZRK_MASTER_MEMBER_H_

#include <cstdint>
#include <string>
#include <vector>

namespace zrk {

inline constexpr int kMaxMembers = 5000;
inline constexpr int kMaxIdLength = 11;

// One member of the pool, as read from a Master line or set up by a
// transaction. A line record of a transaction (decoded batch line) has the
// same layout.
struct Member {
  std::string id;    // canonical form (AlignId), at most 11 characters
  std::string name;  // standard form; may carry " [" + second ID + "]" ...
  int16_t rating_at_load = 0;
  int16_t rating = 0;
  int16_t games = 0;
  uint16_t provisional_sum = 0;  // 0..65000 in the Master file
  int16_t record_number = 0;     // the final tie-break of every sort
  int16_t start_date = 0;        // period of set-up
  int16_t last_date = 0;         // last period played or started a game
  int8_t net_score = 0;          // provisional wins minus losses
  uint8_t wins = 0;              // this run's results
  uint8_t losses = 0;
  uint8_t draws = 0;
  char peak = ' ';    // "-" below 500 ever, else "a".."z"
  char status = '-';  // "-" loaded, "N" new or "R" returning set-up
  bool active = false;
  bool provisional = false;
  bool played = false;  // played a rated game in this run
};

// A transaction line decoded into the member layout.
using LineRecord = Member;

// The orders the member table can be in; the numbers are those of the
// ZRKUtil resort menu.
enum class SortKey {
  kId = 1,
  kRating = 2,
  kGames = 3,
  kActive = 4,
  kStartDate = 5,
  kLastDate = 6,
  kName = 7,
  kId2 = 8,
};

// The member table: position p (1-based) is members[p - 1]. The member
// count is members.size(); how many leading positions are in ID order is
// RunState::sorted_member_count. |sort_key| records the order the table
// was last sorted in. |in_file_order| is set by LoadMaster: the table then
// holds the Master's lines as they stand, whatever |sort_key| reads, until
// the whole table is sorted.
struct MemberTable {
  std::vector<Member> members;
  SortKey sort_key = SortKey::kId;
  bool in_file_order = false;
  // Kept by SortMembers so that a table sorted back to the key it had
  // before its last whole sort is put back rather than sorted again (the
  // published report goes from ID to rating order and back): the positions
  // the members of that earlier order now stand at, and its key.
  std::vector<int> previous_order;
  SortKey previous_key = SortKey::kId;
  SortKey last_whole_sort_key = SortKey::kId;

  int Count() const { return static_cast<int>(members.size()); }
  Member& At(int position) {
    return members[static_cast<size_t>(position - 1)];
  }
  const Member& At(int position) const {
    return members[static_cast<size_t>(position - 1)];
  }
};

}  // namespace zrk

#endif  // ZRK_MASTER_MEMBER_H_
