/*
 * Ranks the members of the Master against one reported name in up to three stages. An equal key
 * ends the match at once; otherwise words are scored, and when that does not decide, a character
 * similarity is added to the same scores. The best scores then give the candidates, and the ratio
 * of the two highest gives the class. The matcher holds views into the workspace's keys and reuses
 * its score tables from one match to the next.
 */
#include "prep/name_matching.h"

#include <algorithm>
#include <array>
#include <bit>

#include "common/characters.h"
#include "common/text_fields.h"

namespace zrk {

namespace {

// Second words that are particles of a surname (van der, de la, ...) count
// for less when they agree.
constexpr std::string_view kParticles = "DE DI DEN DER VEN VAN";

constexpr int kExactClass = 10;
constexpr int kWordScoreDecides = 400;

bool IsParticle(std::string_view word) {
  return kParticles.find(word) != std::string_view::npos;
}

// The bonus for |pattern| by where it first occurs in |text|: |at_start|
// points a character at the very start, 3 when it starts a later word,
// else nothing.
int PlaceBonus(std::string_view text, std::string_view pattern, int at_start,
               int longest) {
  // The keys are short: a plain search beats a library call here.
  const size_t n = pattern.size();
  // The first occurrence settles the bonus: a pattern first found inside a word earns nothing,
  // even if it also starts a later word. With |longest| 4 and |at_start| 6 the answer is 24 at the
  // very start and 12 after a blank.
  for (size_t at = 0; at + n <= text.size(); ++at) {
    if (text[at] != pattern[0] || text.compare(at, n, pattern) != 0) continue;
    if (at == 0) return at_start * longest;
    return text[at - 1] == ' ' ? 3 * longest : 0;
  }
  return 0;
}

// Which three-character pieces a reported key holds, so that a member's
// beginnings that cannot occur in it are passed over without a search.
class Trigrams {
 public:
  // The index of the first three characters of |text|, or -1 when it is
  // shorter or holds a character no key may hold.
  static int32_t IndexOf(std::string_view text) {
    if (text.size() < 3) return -1;
    int a = KeyCharCode(text[0]), b = KeyCharCode(text[1]),
        c = KeyCharCode(text[2]);
    if (a < 0 || b < 0 || c < 0) return -1;
    return (a * 37 + b) * 37 + c;
  }

  void Fill(std::string_view text) {
    bits_.assign((37 * 37 * 37 + 63) / 64, 0);
    for (size_t i = 0; i + 3 <= text.size(); ++i) {
      int32_t index = IndexOf(text.substr(i));
      if (index >= 0)
        bits_[static_cast<size_t>(index) / 64] |= uint64_t{1} << (index % 64);
    }
  }
  // False only when a text of |length| characters beginning with the piece
  // |index| cannot occur in the reported key.
  bool MayHold(size_t length, int32_t index) const {
    return length < 3 || index < 0 ||
           (bits_[static_cast<size_t>(index) / 64] >> (index % 64) & 1) != 0;
  }

 private:
  std::vector<uint64_t> bits_;
};

KeyStarts StartsOf(std::string_view key) {
  KeyStarts starts;
  if (!key.empty()) starts.first = key[0];
  size_t blank = key.find(' ');
  starts.front = Trigrams::IndexOf(key);
  if (blank != std::string_view::npos) {
    starts.blank = static_cast<int>(blank);
    starts.second = Trigrams::IndexOf(key.substr(blank + 1));
  }
  return starts;
}

// The end of the similarity: for a long run, shared beginnings of the two
// keys and of the member's second word; then the cap and the penalty for
// long member keys. |pieces| may rule out a beginning that cannot occur.
template <typename Pieces>
uint16_t FinishSimilarity(std::string_view r, std::string_view k,
                          const KeyStarts& starts, int score, int longest,
                          const Pieces& pieces) {
  if (longest > 2) {
    if (r[0] == starts.first) score += 40;
    std::string_view front = k.substr(0, static_cast<size_t>(longest));
    if (pieces.MayHold(front.size(), starts.front)) {
      score += PlaceBonus(r, front, 6, longest);
    }
    if (starts.blank >= 0) {
      std::string_view second = k.substr(static_cast<size_t>(starts.blank) + 1,
                                         static_cast<size_t>(longest));
      if (pieces.MayHold(second.size(), starts.second)) {
        score += PlaceBonus(r, second, 2, longest);
      }
    }
  }
  // The cap comes before the penalty and keeps the sum in range: 30000 plus a word score of at
  // most 1525 still fits the int16_t score table.
  if (score > 30000) score = 10000;
  if (k.size() > 20) {
    score -= 150;
  } else if (k.size() > 18) {
    score -= 80;
  }
  return static_cast<uint16_t>(std::max(score, 0));
}

struct AnyPiece {
  bool MayHold(size_t, int32_t) const { return true; }
};

// The partition-exchange sort on entries lo..hi, highest first. Entries
// are numbered from 1: entry i is t[i - 1].
void SortRange(ScoreEntry* t, int lo, int hi, int keep) {
  auto score = [t](int i) { return t[i - 1].score; };
  const int16_t x = score((lo + hi) / 2);
  int i = lo, j = hi;
  // The middle score, and after it the swapped entries, stop both scans, so they need no bounds
  // test. When i and j meet, the entry there goes into both halves. The pivot, the strict
  // comparisons and this loop end together fix the order of equal scores.
  do {
    while (score(i) > x) ++i;
    while (score(j) < x) --j;
    if (i <= j) {
      std::swap(t[i - 1], t[j - 1]);
      ++i;
      --j;
    }
  } while (j > i);
  if (lo < j && lo <= keep) SortRange(t, lo, j, keep);
  if (i < hi && i <= keep) SortRange(t, i, hi, keep);
}

}  // namespace

// The steps depend on their order. Letters are folded and capitalised before the filter, which
// would otherwise drop them; the comma becomes a blank first, so that 'SMITH,JOHN' stays two
// words; the standard form comes last because dropped characters can leave extra blanks.
std::string NormalName(std::string_view name) {
  std::string text(name.substr(0, name.find(" [")));
  // Accented letters count as their base letters; the rest beyond ASCII
  // goes, as every character outside the key's set does.
  if (!IsAscii(text)) text = FoldedLetters(text);
  size_t comma = text.find(',');
  if (comma != std::string::npos) text[comma] = ' ';
  UpCaseText(text);
  std::erase_if(text, [](char c) { return KeyCharCode(c) < 0; });
  StdText(text);
  return text;
}

KeyWords WordsOf(std::string_view key) {
  std::string_view words[3];
  size_t begin = 0;
  for (int w = 0; w < 3 && begin < key.size(); ++w) {
    size_t end = std::min(key.find(' ', begin), key.size());
    words[w] = key.substr(begin, end - begin);
    begin = end + 1;
  }
  return KeyWords{words[0], words[1], words[2]};
}

MemberWords MemberWordsOf(std::string_view key) {
  KeyWords words = WordsOf(key);
  MemberWords member{key, words.w1, words.w2, words.w3, false};
  size_t end_of_third =
      static_cast<size_t>(words.w3.data() - key.data()) + words.w3.size();
  member.more_than_three = !words.w3.empty() && end_of_third < key.size();
  return member;
}

// Agreement is graded from the first word on: 0 when the reported first word occurs nowhere in the
// member key, 25 when it merely occurs, more when the first words are equal. Reported 'SMITH JOHN
// Q' against 'SMITH JOHN' gives 25 + 700 = 725, enough to settle the match without the similarity.
int WordScore(const KeyWords& reported, const MemberWords& member,
              bool* first_word_match) {
  *first_word_match = false;
  if (member.more_than_three ||
      member.key.find(reported.w1) == std::string_view::npos) {
    return 0;
  }
  int score = 25;
  if (member.k1 != reported.w1) return score;
  *first_word_match = true;
  const std::string_view w2 = reported.w2, k2 = member.k2;
  if (k2 == w2) {
    if (member.k3 == reported.w3) {
      score += 1500;
    } else if (w2.empty()) {
      score += 175;
    } else if (w2.size() == 1) {
      score += 300;
    } else {
      score += IsParticle(w2) ? 100 : 700;
    }
    return score;
  }
  score += IsParticle(reported.w1) ? 100 : 175;
  // Second words are compared letter by letter in place, allowing one or two misses. 'JOHN'
  // against 'JON' agrees in J and O, 2 of 4, and earns 400; an initial 'J' against 'JOHN' earns
  // 500.
  int same = 0;
  const int n = static_cast<int>(w2.size());
  for (size_t k = 0; k < w2.size() && k < k2.size(); ++k) {
    if (w2[k] == k2[k]) ++same;
  }
  if (same > 0 && same >= n - 1) {
    score += 500;
  } else if (same > 1 && same >= n - 2) {
    score += 400;
  }
  if (!reported.w3.empty() && !member.k3.empty()) {
    if (reported.w3 == member.k3) {
      score += 140;
    } else if (reported.w3[0] == member.k3[0]) {
      score += 80;
    }
  }
  return score;
}

// |next| is the 1-based place where the run would go on; 1 means search from the start. A letter
// that extends the run earns 6 times the new run length plus 4, so long runs grow quickly. 'ABC'
// against 'ABC' gives 10 + 16 + 22 = 48, then FinishSimilarity adds 40 for the first letter and 18
// for the shared beginning: 106.
uint16_t Similarity(std::string_view reported, std::string_view member) {
  // A missing letter shortens the run more against a long member key: 20 characters against 6
  // reported give 20 / 7 = 2. The + 1 avoids a division by zero.
  const int decay = std::max(1, static_cast<int>(member.size()) /
                                    static_cast<int>(reported.size() + 1));
  int score = 0, run = 0, next = 1, longest = 0;
  for (char c : reported) {
    size_t found = member.find(c, static_cast<size_t>(next - 1));
    if (found == std::string_view::npos) {
      run = std::max(0, run - decay);
      next = 1;
      continue;
    }
    int p = static_cast<int>(found) + 1;
    if (next == 1 || p == next) {
      ++run;
      score += 6 * run;
      longest = std::max(longest, run);
      next = p + 1;
    } else {
      // Found, but further on than expected: the run keeps its length and the next letter is
      // searched from the start again.
      next = 1;
    }
    score += 4;
  }
  return FinishSimilarity(reported, member, StartsOf(member), score, longest,
                          AnyPiece());
}

// Whole-number products keep the limits exact. Best 725 against second 200 misses 4.0, since 72500
// is below 80000, but reaches 3.6 (72000), which gives class 8.
int16_t MatchClass(int best, int second) {
  if (second <= 0) return 9;
  static constexpr int kHundredths[] = {400, 360, 320, 280, 240,
                                        200, 160, 120, 101};
  for (int k = 0; k < 9; ++k) {
    if (static_cast<int64_t>(best) * 100 >=
        static_cast<int64_t>(kHundredths[k]) * second) {
      return static_cast<int16_t>(9 - k);
    }
  }
  return 0;
}

void SortScores(std::vector<ScoreEntry>& table, int keep) {
  if (table.size() < 2) return;
  SortRange(table.data(), 1, static_cast<int>(table.size()), keep);
}

bool ForcedTop(const std::vector<int16_t>& scores, size_t keep,
               std::vector<ScoreEntry>& table) {
  const size_t n = scores.size();
  // One score more than asked is held, so that a tie across the edge is seen. With |keep| 2,
  // scores 700, 200, 25 are settled here, while 700, 200, 200 go to the sort.
  const size_t want = std::min(keep + 1, n);
  if (want == 0 || table.size() < n) return false;
  // The |want| best scores as they come, best first.
  std::array<ScoreEntry, kCandidateRoom + 2> best;
  size_t held = 0;
  for (size_t m = 0; m < n; ++m) {
    const int16_t score = scores[m];
    if (held == want && score <= best[held - 1].score) continue;
    size_t at = held == want ? held - 1 : held++;
    while (at > 0 && best[at - 1].score < score) {
      best[at] = best[at - 1];
      --at;
    }
    best[at] = ScoreEntry{static_cast<int16_t>(m + 1), score};
  }
  for (size_t k = 1; k < held; ++k) {
    if (best[k].score == best[k - 1].score) return false;
  }
  std::copy_n(best.begin(), std::min(keep, held), table.begin());
  return true;
}

NameMatcher::NameMatcher(const PrepWorkspace& workspace)
    : workspace_(workspace), places_(workspace.keys) {
  const size_t n = workspace.keys.size();
  words_.reserve(n);
  starts_.reserve(n);
  presence_.assign(n, 0);
  first_with_key_.reserve(n);
  for (size_t m = 0; m < n; ++m) {
    const std::string& key = workspace.keys[m];
    words_.push_back(MemberWordsOf(key));
    starts_.push_back(StartsOf(key));
    // emplace leaves an existing entry alone, so among members with equal keys the first one
    // answers an exact match.
    first_with_key_.emplace(key, static_cast<int>(m));
    for (char c : key) {
      int code = KeyCharCode(c);
      if (code >= 0) presence_[m] |= uint64_t{1} << code;
    }
  }
  scores_.assign(n, 0);
  walk_.resize(n);
  table_.resize(n);
}

void NameMatcher::Match(std::string_view key, CandidateList& list) {
  list.Clear();
  std::fill(scores_.begin(), scores_.end(), 0);
  auto exact = first_with_key_.find(key);
  if (exact != first_with_key_.end()) {
    list.match_class = kExactClass;
    list.found = 1;
    list.candidates.push_back(
        workspace_.display[static_cast<size_t>(exact->second)]);
    return;
  }
  KeyWords words = WordsOf(key);
  if (words.w1.empty()) return;
  bool any_first_word = false;
  AddWordScores(words, &any_first_word);
  // A best word score of 400 or less does not settle it: an equal first word alone gives at most
  // 200. The similarity is then added on top of the word scores, so these still weigh in the final
  // order.
  if (any_first_word && MakeCandidateList(list) > kWordScoreDecides) return;
  list.Clear();
  AddSimilarities(key);
  MakeCandidateList(list);
  // A single word is thin evidence, so class 9 drops to 8 and the officer is asked.
  if (key.find(' ') == std::string_view::npos && list.match_class == 9) {
    list.match_class = 8;
  }
}

void NameMatcher::AddWordScores(const KeyWords& words, bool* any_first_word) {
  uint64_t needed = 0;
  for (char c : words.w1) {
    int code = KeyCharCode(c);
    if (code >= 0) needed |= uint64_t{1} << code;
  }
  for (size_t m = 0; m < words_.size(); ++m) {
    if ((presence_[m] & needed) != needed) continue;  // W1 cannot occur
    bool first = false;
    scores_[m] =
        static_cast<int16_t>(scores_[m] + WordScore(words, words_[m], &first));
    *any_first_word = *any_first_word || first;
  }
}

void NameMatcher::AddSimilarities(std::string_view key) {
  places_.WalkAll(key, walk_);
  Trigrams pieces;
  pieces.Fill(key);
  for (size_t m = 0; m < words_.size(); ++m) {
    std::string_view member = words_[m].key;
    uint16_t similarity =
        places_.prepared(m)
            ? FinishSimilarity(key, member, starts_[m], walk_[m].score,
                               walk_[m].longest, pieces)
            : Similarity(key, member);
    scores_[m] = static_cast<int16_t>(scores_[m] + similarity);
  }
}

int NameMatcher::MakeCandidateList(CandidateList& list) {
  const size_t n = scores_.size();
  if (std::none_of(scores_.begin(), scores_.end(),
                   [](int16_t s) { return s > 0; })) {
    return 0;
  }
  const int shown = std::clamp<int>(list.most_shown, 0, kCandidateRoom);
  // At least two places are settled even when fewer are shown, because the class needs the second
  // score.
  const size_t keep =
      std::min<size_t>(static_cast<size_t>(std::max(shown, 2)), n);
  if (!ForcedTop(scores_, keep, table_)) {
    // The table may still hold the last match's order, and the sort places equal scores by where
    // they started, so it is refilled in member order.
    for (size_t k = 0; k < n; ++k) {
      table_[k] = ScoreEntry{static_cast<int16_t>(k + 1), scores_[k]};
    }
    SortScores(table_, static_cast<int>(keep));
  }
  list.match_class = MatchClass(table_[0].score, n >= 2 ? table_[1].score : 0);
  for (size_t k = 0;
       k < static_cast<size_t>(shown) && k < n && table_[k].score > 0; ++k) {
    list.candidates.push_back(
        workspace_.display[static_cast<size_t>(table_[k].member - 1)]);
    list.found = static_cast<int16_t>(k + 1);
  }
  return table_[0].score;
}

}  // namespace zrk
