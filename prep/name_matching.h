// Matching a reported player name against the member names of the Master:
// an exact match of the normalised names, else a word-by-word score, else a
// character-by-character similarity. The best scores give at most five
// candidates and a match class from 0 to 10 that says how clearly the best
// one stands out; classes 9 and 10 are taken without asking the officer.
#ifndef ZRK_PREP_NAME_MATCHING_H_
#define ZRK_PREP_NAME_MATCHING_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "prep/prep_records.h"
#include "prep/similarity_walk.h"

namespace zrk {

// The form names are compared in: cut before a " [" (a second ID may
// follow a Master name), the first comma made a blank, upper case, only
// blanks, digits and capitals kept, standard form. 'Smith, John Q.' gives
// 'SMITH JOHN Q'.
std::string NormalName(std::string_view name);

// The first three words of a reported key; a missing word is empty.
struct KeyWords {
  std::string_view w1, w2, w3;
};
KeyWords WordsOf(std::string_view key);

// A member key split for the word scoring: its first three words and
// whether it has more than three.
struct MemberWords {
  std::string_view key, k1, k2, k3;
  bool more_than_three = false;
};
MemberWords MemberWordsOf(std::string_view key);

// The word score of one member. |first_word_match| is set when the member's
// first word equals the reported first word.
int WordScore(const KeyWords& reported, const MemberWords& member,
              bool* first_word_match);

// The similarity of a reported key and a member key, both normalised.
uint16_t Similarity(std::string_view reported, std::string_view member);

// The match class from the best score and the score of the second entry
// (0 when there is none): 9 to 1 as best / second reaches 4.0, 3.6, 3.2,
// 2.8, 2.4, 2.0, 1.6, 1.2, 1.01; 9 when the second is not above 0; else 0.
int16_t MatchClass(int best, int second);

// One entry of the score table: a member number (from 1) and its score.
struct ScoreEntry {
  int16_t member;
  int16_t score;
};

// Sorts |table| (entries 1..hi at positions 0..hi-1) by score, highest first,
// with the partition-exchange sort whose order among equal scores the
// candidate list relies on. Subranges that start after position |keep|
// cannot change positions 1..keep and are left unsorted; pass the table size
// for a full sort.
void SortScores(std::vector<ScoreEntry>& table, int keep);

// Positions 1..|keep| of the sorted score table without sorting, when equal
// scores cannot make them depend on the sort: the |keep| best scores of
// |scores| (member order) all differ and stand above every other. Writes
// them to the front of |table| and answers true; false otherwise, leaving
// |table| to be filled and sorted. REQUIRES: keep <= 20.
bool ForcedTop(const std::vector<int16_t>& scores, size_t keep,
               std::vector<ScoreEntry>& table);

// Where a member key's words begin, for the similarity's bonus on shared
// beginnings: its first character, the first blank, and the
// three-character pieces at the start and after that blank (-1 where there
// is none). Kept apart from the key so the loop over every member reads no
// key text.
struct KeyStarts {
  char first = 0;
  int blank = -1;
  int32_t front = -1;
  int32_t second = -1;
};

// The member keys of one run, prepared once, and the score table reused for
// every match.
class NameMatcher {
 public:
  // REQUIRES: |workspace| outlives the matcher and its lists do not change.
  explicit NameMatcher(const PrepWorkspace& workspace);
  NameMatcher(const NameMatcher&) = delete;
  NameMatcher& operator=(const NameMatcher&) = delete;

  // Fills |list| with the candidates for the normalised |key|, best first,
  // and their match class. Uses |list.most_shown| (at most 20).
  void Match(std::string_view key, CandidateList& list);

 private:
  void AddWordScores(const KeyWords& words, bool* any_first_word);
  void AddSimilarities(std::string_view key);
  // Ranks the members by their scores into |list|; the best score.
  int MakeCandidateList(CandidateList& list);

  const PrepWorkspace& workspace_;
  std::vector<MemberWords> words_;
  std::vector<KeyStarts> starts_;
  std::vector<uint64_t> presence_;  // per member: which characters occur
  KeyPlaces places_;
  std::vector<WalkResult> walk_;
  std::unordered_map<std::string_view, int> first_with_key_;
  std::vector<int16_t> scores_;
  std::vector<ScoreEntry> table_;
};

}  // namespace zrk

#endif  // ZRK_PREP_NAME_MATCHING_H_
