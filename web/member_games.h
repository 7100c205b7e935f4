// The rated games on a member page: for each period, newest first, every
// game with the opponent, the colour, the result from the member's side and
// what it did to the rating, with the period's total; then the results
// against each opponent. Periods whose games the folder has no ledger of
// say so.
#ifndef ZRK_WEB_MEMBER_GAMES_H_
#define ZRK_WEB_MEMBER_GAMES_H_

#include <string>
#include <vector>

#include "web/game_record.h"
#include "web/member_history.h"
#include "web/web_list.h"

namespace zrk {

// One game seen from one of its players.
struct GameOfMember {
  int period = 0;
  int opponent = 0;       // the opponent's index in the history
  int opponent_name = 0;  // the opponent's name in the record
  bool white = true;
  int score = 0;  // 1 won, 0 drawn, -1 lost
  bool forfeit = false;
  int opponent_before = 0;
  int before = 0;
  int after = 0;
};

// The results against one opponent.
struct HeadToHead {
  int opponent = 0;  // index in the history
  int name = 0;      // the opponent's name in the last game, in the record
  int games = 0, won = 0, drawn = 0, lost = 0;
};

// The games of the member with history index |member|, in the order of the
// record.
std::vector<GameOfMember> GamesOfMember(const GameRecord& record, int member);

// The results against each opponent of |games|: most games first, then by
// the opponent's ID.
std::vector<HeadToHead> HeadToHeadOf(const std::vector<GameOfMember>& games,
                                     const MemberHistory& history);

// A rating as the published report shows it: 1500 for a member who has no
// rating yet (a stored 0).
int ShownGameRating(int rating);

class MemberGames {
 public:
  // REQUIRES: |record| and |history| outlive this.
  MemberGames(const GameRecord& record, const WebList& list,
              const MemberHistory& history);

  // Appends the section of rated games of the member in |row|.
  void Append(std::string& out, const ListRow& row) const;

 private:
  void AppendOpponent(std::string& out, int opponent, int name) const;
  void AppendGame(std::string& out, const GameOfMember& game) const;
  void AppendPeriod(std::string& out, const std::vector<GameOfMember>& games,
                    size_t first, size_t end) const;
  void AppendHeadToHead(std::string& out,
                        const std::vector<GameOfMember>& games) const;

  const GameRecord& record_;
  const MemberHistory& history_;
  // By history index: the opponent cell linked to the member's page, or
  // empty for a member without a page.
  std::vector<std::string> linked_cells_;
};

}  // namespace zrk

#endif  // ZRK_WEB_MEMBER_GAMES_H_
