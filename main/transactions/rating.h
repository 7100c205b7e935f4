// The rating calculation: established steps, provisional performance
// ratings, the blend between an established and a provisional player and
// the 400-point rule, and the rating of one completed game.
#ifndef ZRK_MAIN_TRANSACTIONS_RATING_H_
#define ZRK_MAIN_TRANSACTIONS_RATING_H_

#include <cstdint>

#include "main/transactions/rated_game.h"
#include "master/member.h"
#include "master/run_state.h"

namespace zrk {

// num / den rounded to the nearest integer, an exact half to the even one.
// REQUIRES: den > 0.
int64_t RoundHalfEven(int64_t num, int64_t den);
int64_t RoundHalfEven(long double value);

// The performance rating of a provisional player: 1500 without games,
// otherwise round((net / games) * 400 + sum / games) in extended precision.
int ProvisionalRating(int net, int games, uint16_t sum);

// The established step between the winner's rating |a| and the loser's
// |b| (either order for a draw), both changed in place.
void EstablishedStep(int& a, int& b, bool draw);

// The established player's new rating against a provisional opponent:
// |rating| the player's, |opponent| the opponent's, |score| 1, 0 or -1,
// |opponent_games| the opponent's games count after this game. Throws
// FatalError "LOGIC 3279" when the opponent has no games.
int Blend(int rating, int opponent, int score, int opponent_games);

// The provisional rating sum after a decided game under the 400-point rule
// (sum, rating and games before the game, score 1 or -1). Throws FatalError
// "LOGIC 8421" for any other score.
uint16_t SumCorrection(uint16_t sum, int rating, int games, int score);

// A decided game whose higher-rated player, by 400 points or more, won.
bool FourHundredRuleApplies(int rating1, int rating2, int score1, int score2);

// Rates the completed game between the members at positions |first| (White)
// and |second| with the result code of |batch| (1, 2 or 3), and records it
// in |games| when the table exists. False, changing nothing, when the table
// exists and is full.
bool RateGame(int first, int second, const RunState& run,
              const BatchState& batch, MemberTable& members,
              OptionalTransactionTable& games);

}  // namespace zrk

#endif  // ZRK_MAIN_TRANSACTIONS_RATING_H_
