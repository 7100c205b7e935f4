// The character walk of the name similarity, done for one reported key
// against every member key at once. Each member key is prepared once per
// run as bit masks: for every character, the positions where it stands.
// The walk then needs no text search, and runs four members side by side
// where the processor allows.
#ifndef ZRK_PREP_SIMILARITY_WALK_H_
#define ZRK_PREP_SIMILARITY_WALK_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zrk {

// Keys longer than this are not prepared; their walk is done on the text.
inline constexpr size_t kMaxWalkedKey = 62;

// The code of a character that may stand in a normalised key (a blank,
// 0-9, A-Z), 0 to 36, or -1 for any other.
int KeyCharCode(char c);

// The result of the walk for one member: the raw score and the longest run.
struct WalkResult {
  int32_t score = 0;
  int32_t longest = 0;
};

class KeyPlaces {
 public:
  // REQUIRES: |keys| outlive the object.
  explicit KeyPlaces(const std::vector<std::string>& keys);

  size_t size() const { return count_; }
  // Whether member |m| was prepared (its key has at most 62 characters).
  bool prepared(size_t m) const { return lengths_[m] >= 0; }

  // Walks |reported| (a normalised key) against every prepared member and
  // fills |results| (one per member; unprepared members are left as they
  // are).
  void WalkAll(std::string_view reported,
               std::vector<WalkResult>& results) const;

  // Whether members are walked side by side (on by default where the
  // processor has the vector instructions); off walks them one by one.
  void set_side_by_side(bool on) { side_by_side_ = on && side_by_side_; }

 private:
  static constexpr int kCodes = 38;  // 37 characters and an empty row

  size_t count_ = 0;
  size_t stride_ = 0;            // members rounded up to a whole block
  std::vector<int8_t> lengths_;  // -1 for a member not prepared
  // Per character code and member: the positions (bit p - 1 for position
  // p) where the character stands in the key; and the bit of the position
  // after its first place, or 1 when it does not occur. The short tables
  // hold the same for keys of at most 30 characters.
  std::vector<uint64_t> places_;
  std::vector<uint64_t> after_first_;
  std::vector<uint32_t> short_places_;
  std::vector<uint32_t> short_after_first_;
  std::vector<bool> short_block_;  // every key of the block is short
  bool side_by_side_;
};

}  // namespace zrk

#endif  // ZRK_PREP_SIMILARITY_WALK_H_
