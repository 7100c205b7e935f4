// Settling who a reported player is: the learn file first, then the name
// match, and for a name that is not clear enough a short dialogue in which
// the officer picks a candidate, types an ID, or settles the player as
// unknown. Every answer is learned.
#ifndef ZRK_PREP_NAME_DIALOGUE_H_
#define ZRK_PREP_NAME_DIALOGUE_H_

#include <string>

#include "common/console.h"
#include "prep/learn_file.h"
#include "prep/name_matching.h"
#include "prep/prep_records.h"

namespace zrk {

// The ID written for a player settled as unknown.
inline constexpr const char* kUnknownId = "XXXXXXX";

struct Player {
  std::string name;  // as reported; the member's name once matched
  std::string id;
};

// Identifies |player| without asking: a learned name keeps its reported
// spelling; a match of class 9 or 10 takes the member's ID and name from the
// Master and is learned. False when the officer must be asked; |list| then
// holds the candidates to offer.
bool ResolvePlayer(NameMatcher& matcher, LearnTable& learn, Player& player,
                   CandidateList& list);

// Asks the officer about |player| with the candidates of |list|, sets the
// ID and the name to be written, and learns the answer.
void AskForPlayer(Console& console, LearnTable& learn,
                  const CandidateList& list, Player& player);

}  // namespace zrk

#endif  // ZRK_PREP_NAME_DIALOGUE_H_
