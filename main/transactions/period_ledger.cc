/*
 * Turns the table of rated games into ledger lines, one for each entry and in table order, and
 * hands them to the ledger writer in a single call.
 */
#include "main/transactions/period_ledger.h"

#include <string>
#include <vector>

namespace zrk {

namespace {

LedgerPlayer LedgerPlayerOf(const GamePlayer& player) {
  // Values go in by position, so their order must follow the fields of LedgerPlayer.
  return {player.id,         player.name,  player.old_rating,
          player.new_rating, player.games, player.provisional};
}

}  // namespace

LedgerGame LedgerGameOf(const RatedGame& game) {
  return {game.batch,
          game.section,
          game.result,
          game.forfeit,
          LedgerPlayerOf(game.first),
          LedgerPlayerOf(game.second)};
}

void WritePeriodLedger(const TransactionTable& games, RunState& run) {
  std::vector<LedgerGame> lines;
  lines.reserve(games.size());
  for (const RatedGame& game : games) lines.push_back(LedgerGameOf(game));
  const std::string name = LedgerFileName(run.input_period);
  if (!WriteLedger(name, lines))
    run.error = "Could not create new ledger: " + name;
}

}  // namespace zrk
