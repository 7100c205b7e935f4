// The rated-game entry and the transaction table: one entry per game rated
// while the table exists, read by the proof report and the published report.
#ifndef ZRK_MAIN_TRANSACTIONS_RATED_GAME_H_
#define ZRK_MAIN_TRANSACTIONS_RATED_GAME_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zrk {

inline constexpr int kMaxRatedGames = 1000;

// One player of a rated game, with the values after the game unless named
// otherwise.
struct GamePlayer {
  std::string id;
  std::string name;
  uint16_t rating_sum = 0;
  int16_t old_rating = 0;  // rating as stored before this game
  int16_t new_rating = 0;
  int16_t games = 0;
  int8_t net = 0;
  bool provisional = false;
};

struct RatedGame {
  GamePlayer first;      // the member of the transaction's first line, White
  GamePlayer second;     // Black
  int16_t sequence = 0;  // set by the preparation of the published report
  uint8_t batch = 0;     // the number of the batch file the game came in
  std::string section;
  uint8_t result = 0;  // 1 first won, 2 draw, 3 second won
  bool forfeit = false;
};

using TransactionTable = std::vector<RatedGame>;

// The table exists only from the batch that starts keeping rated games:
// the last batch of a transaction run, or batch 1 of a final run.
using OptionalTransactionTable = std::optional<TransactionTable>;

}  // namespace zrk

#endif  // ZRK_MAIN_TRANSACTIONS_RATED_GAME_H_
