#include "prep/similarity_walk.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace zrk {

namespace {

// The row of a character that no key holds: never found.
constexpr int kEmptyRow = 37;
// Members are walked in blocks of eight: eight lanes of 32-bit masks, or
// twice four lanes of 64-bit masks when a key of the block is long.
constexpr size_t kBlock = 8;
constexpr size_t kShortKey = 30;
constexpr size_t kMaxReported = 255;

// The state of the walk is kept as |bit| = the bit of position |next|, so
// that "the character stands at next" is h & bit and "it stands at next or
// later" is h >= bit. Keys of at most 62 characters keep every mask below
// the sign bit, which the side-by-side walk compares signed.
static_assert(kMaxWalkedKey <= 62);

// The walk of one member: |rows|[i] points at the masks of the i-th
// reported character, |decay| is how far a missing character shortens the
// run.
WalkResult WalkOne(const uint64_t* const* places, const uint64_t* const* after,
                   size_t length, size_t m, int decay) {
  uint64_t bit = 1;
  int run = 0;
  WalkResult result;
  for (size_t i = 0; i < length; ++i) {
    const uint64_t h = places[i][m];
    const bool at_start = bit == 1;
    const bool here = (h & bit) != 0;
    const bool found = h >= bit;
    // The run goes on when the character stands at |next| itself, or
    // anywhere when the order had broken off.
    const bool goes_on = here || (at_start && found);
    bit = at_start ? after[i][m] : (here ? bit << 1 : 1);
    if (found) {
      run += goes_on ? 1 : 0;
      result.score += 4 + (goes_on ? 6 * run : 0);
      result.longest = std::max(result.longest, run);
    } else {
      run = std::max(0, run - decay);
    }
  }
  return result;
}

// Members side by side, one to a lane of a 32-byte vector: four with
// 64-bit masks, or eight with 32-bit masks when their keys are short. The
// same steps as WalkOne, with the choices made by lane masks (all ones or
// zero).
template <typename Lane>
struct SideBySide;
template <>
struct SideBySide<int64_t> {
  static constexpr size_t kCount = 4;
  using Lanes = int64_t __attribute__((vector_size(32)));
};
template <>
struct SideBySide<int32_t> {
  static constexpr size_t kCount = 8;
  using Lanes = int32_t __attribute__((vector_size(32)));
};

template <typename Lane, typename Mask>
__attribute__((target("avx2"))) void WalkLanes(const Mask* const* places,
                                               const Mask* const* after,
                                               size_t length, size_t m0,
                                               const Lane* decays,
                                               WalkResult* out) {
  using Lanes = typename SideBySide<Lane>::Lanes;
  Lanes decay;
  std::memcpy(&decay, decays, sizeof decay);
  const Lanes zero = decay - decay;
  const Lanes one = zero + 1;
  Lanes bit = one;
  Lanes run = zero;
  Lanes score = zero;
  Lanes longest = zero;
  for (size_t i = 0; i < length; ++i) {
    Lanes h, first;
    std::memcpy(&h, places[i] + m0, sizeof h);
    std::memcpy(&first, after[i] + m0, sizeof first);
    const Lanes at_start = bit == one;
    const Lanes here = (h & bit) != 0;
    const Lanes found = h >= bit;
    const Lanes goes_on = here | (at_start & found);
    bit = at_start ? first : (here ? bit + bit : one);
    // goes_on is -1 where the run grows.
    const Lanes kept = found ? run - goes_on : run - decay;
    run = kept > 0 ? kept : zero;
    score += (found & 4) + (goes_on & ((run << 2) + (run << 1)));
    longest = run > longest ? run : longest;
  }
  for (size_t lane = 0; lane < SideBySide<Lane>::kCount; ++lane) {
    out[lane].score = static_cast<int32_t>(score[lane]);
    out[lane].longest = static_cast<int32_t>(longest[lane]);
  }
}

bool HasSideBySide() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

}  // namespace

int KeyCharCode(char c) {
  if (c == ' ') return 0;
  if (c >= '0' && c <= '9') return 1 + (c - '0');
  if (c >= 'A' && c <= 'Z') return 11 + (c - 'A');
  return -1;
}

KeyPlaces::KeyPlaces(const std::vector<std::string>& keys)
    : count_(keys.size()),
      stride_((keys.size() + kBlock - 1) / kBlock * kBlock),
      lengths_(stride_, -1),
      places_(static_cast<size_t>(kCodes) * stride_, 0),
      after_first_(static_cast<size_t>(kCodes) * stride_, 1),
      short_places_(static_cast<size_t>(kCodes) * stride_, 0),
      short_after_first_(static_cast<size_t>(kCodes) * stride_, 1),
      short_block_(stride_ / kBlock, true),
      side_by_side_(HasSideBySide()) {
  for (size_t m = 0; m < count_; ++m) {
    const std::string& key = keys[m];
    if (key.size() > kShortKey) short_block_[m / kBlock] = false;
    if (key.size() > kMaxWalkedKey) continue;
    lengths_[m] = static_cast<int8_t>(key.size());
    for (size_t p = key.size(); p-- > 0;) {
      const int code = KeyCharCode(key[p]);
      if (code < 0) continue;  // no reported character can match it
      const size_t at = static_cast<size_t>(code) * stride_ + m;
      const uint64_t bit = uint64_t{1} << p;
      places_[at] |= bit;
      after_first_[at] = bit << 1;
      short_places_[at] = static_cast<uint32_t>(places_[at]);
      short_after_first_[at] = static_cast<uint32_t>(after_first_[at]);
    }
  }
}

void KeyPlaces::WalkAll(std::string_view reported,
                        std::vector<WalkResult>& results) const {
  const size_t length = std::min<size_t>(reported.size(), kMaxReported);
  std::array<const uint64_t*, kMaxReported> places;
  std::array<const uint64_t*, kMaxReported> after;
  std::array<const uint32_t*, kMaxReported> short_places;
  std::array<const uint32_t*, kMaxReported> short_after;
  for (size_t i = 0; i < length; ++i) {
    int code = KeyCharCode(reported[i]);
    if (code < 0) code = kEmptyRow;
    const size_t row = static_cast<size_t>(code) * stride_;
    places[i] = places_.data() + row;
    after[i] = after_first_.data() + row;
    short_places[i] = short_places_.data() + row;
    short_after[i] = short_after_first_.data() + row;
  }
  // How far a missing character shortens the run, by member key length.
  std::array<int32_t, kMaxWalkedKey + 1> decay_by_length;
  for (size_t k = 0; k <= kMaxWalkedKey; ++k) {
    decay_by_length[k] =
        std::max<int32_t>(1, static_cast<int32_t>(k / (reported.size() + 1)));
  }
  auto decay_of = [&](size_t m) {
    return lengths_[m] >= 0 ? decay_by_length[static_cast<uint8_t>(lengths_[m])]
                            : 1;
  };
  std::array<WalkResult, kBlock> block;
  for (size_t m0 = 0; m0 < stride_; m0 += kBlock) {
    if (!side_by_side_) {
      for (size_t m = m0; m < m0 + kBlock; ++m) {
        if (lengths_[m] >= 0) {
          block[m - m0] =
              WalkOne(places.data(), after.data(), length, m, decay_of(m));
        }
      }
    } else if (short_block_[m0 / kBlock]) {
      std::array<int32_t, kBlock> decays;
      for (size_t k = 0; k < kBlock; ++k) decays[k] = decay_of(m0 + k);
      WalkLanes<int32_t>(short_places.data(), short_after.data(), length, m0,
                         decays.data(), block.data());
    } else {
      for (size_t half = 0; half < kBlock; half += kBlock / 2) {
        std::array<int64_t, kBlock / 2> decays;
        for (size_t k = 0; k < kBlock / 2; ++k) {
          decays[k] = decay_of(m0 + half + k);
        }
        WalkLanes<int64_t>(places.data(), after.data(), length, m0 + half,
                           decays.data(), block.data() + half);
      }
    }
    for (size_t m = m0; m < m0 + kBlock && m < count_; ++m) {
      if (lengths_[m] >= 0) results[m] = block[m - m0];
    }
  }
}

}  // namespace zrk
