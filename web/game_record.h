// Every ledger of rated games in the working folder as one record of the
// games, each player known by the member's index in the history, so that
// each member page finds its own games and each opponent.
#ifndef ZRK_WEB_GAME_RECORD_H_
#define ZRK_WEB_GAME_RECORD_H_

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "master/ledger_file.h"
#include "web/member_history.h"

namespace zrk {

// One player of a recorded game.
struct RecordedSide {
  int member = 0;  // index in the history
  int name = 0;    // index in GameRecord::names()
  int16_t before = 0;
  int16_t after = 0;
  int16_t games = 0;
  bool provisional = false;
};

struct RecordedGame {
  int16_t period = 0;
  uint8_t batch = 0;
  uint8_t result = 0;  // 1 White won, 2 draw, 3 Black won
  bool forfeit = false;
  char section[3] = {' ', ' ', ' '};
  RecordedSide white;
  RecordedSide black;
};

class GameRecord {
 public:
  // Adds the games of the ledger of |period|, in their order; a game with
  // an ID that no Master of |history| holds is left out and named in
  // |faults| (line |lines[i]| for games[i]). REQUIRES: periods added in
  // ascending order, each once.
  void AddLedger(int period, const std::vector<LedgerGame>& games,
                 const std::vector<int>& lines, const MemberHistory& history,
                 std::vector<LedgerLineFault>* faults);

  bool HasLedger(int period) const;
  // The periods with a ledger, ascending.
  const std::vector<int>& periods() const { return periods_; }
  // Every game, periods ascending, each period in ledger order.
  const std::vector<RecordedGame>& games() const { return games_; }
  // The names as the ledgers hold them, each once.
  const std::vector<std::string>& names() const { return names_; }
  // The positions in games() of the games of the member with history index
  // |member|, in the order of games().
  const std::vector<int>& GamesOf(int member) const;

 private:
  int NameIndex(const std::string& name);
  void Index(int game);

  std::vector<int> periods_;
  std::vector<RecordedGame> games_;
  std::vector<std::string> names_;
  std::unordered_map<std::string, int> name_index_;
  std::vector<std::vector<int>> games_of_;
};

// The ledger file of each period in |folder| (any letter case), ascending.
std::vector<MasterOfPeriod> FindLedgerFiles(const std::string& folder);

// Reads every ledger of |files| into |record|. Each trouble gives one
// warning text in |warnings|: a ledger that cannot be read, or whose period
// has no Master in |history|, is left out ("ZRKR0384.txt left out of the
// games: ..."); its lines that do not read, or name a member of no Master,
// are left out and listed with their line numbers.
void LoadGameRecord(const std::vector<MasterOfPeriod>& files,
                    const MemberHistory& history, GameRecord& record,
                    std::vector<std::string>* warnings);

}  // namespace zrk

#endif  // ZRK_WEB_GAME_RECORD_H_
