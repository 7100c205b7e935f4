// Web/games.csv: every game of the ledgers as data for other programs,
// UTF-8 without a byte-order mark, lines ended CR LF, like list.csv.
#ifndef ZRK_WEB_GAMES_CSV_H_
#define ZRK_WEB_GAMES_CSV_H_

#include <functional>
#include <string>
#include <string_view>

#include "web/game_record.h"
#include "web/member_history.h"

namespace zrk {

// "period,batch,section,white_id,white_name,black_id,black_name,result,
// forfeit,white_before,white_after,black_before,black_after" and one row per
// game, periods ascending, each period in ledger order: IDs without blanks
// at either end, names without their remark, the result 1-0, 1/2 or 0-1,
// the forfeit flag Y or N, the ratings as the ledger stores them. Handed to
// |write| in pieces of whole rows of about |piece_size| bytes.
void WriteGamesCsv(const GameRecord& record, const MemberHistory& history,
                   size_t piece_size,
                   const std::function<void(std::string_view)>& write);
// The same as one text.
std::string GamesCsv(const GameRecord& record, const MemberHistory& history);

}  // namespace zrk

#endif  // ZRK_WEB_GAMES_CSV_H_
