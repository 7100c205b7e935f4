/*
 * Brings the rated games into a fixed order and adds them up into points per pair of players for
 * report part 4. PrepareRatedGames has to run first: once the lower ID stands first in each game
 * and the table is sorted by IDs, the games of a pair are neighbours, and PairingTotals needs only
 * one pass. The totals hold views into the transaction table, which must stay unchanged until the
 * last line is built.
 */
#include "main/reports/pairings.h"

#include <algorithm>
#include <utility>

#include "common/characters.h"
#include "common/text_fields.h"
#include "main/reports/rating_report.h"
#include "main/reports/report_file.h"
#include "main/reports/report_lines.h"
#include "main/reports/report_pieces.h"
#include "master/member_record.h"

namespace zrk {

namespace {

constexpr int kNameWidth = 21;

// Counts appearances, not persons: a player with three games adds three.
void CountAppearance(BatchState& batch, const GamePlayer& player) {
  if (player.provisional) {
    ++batch.provisional_appearances;
  } else {
    ++batch.regular_appearances;
  }
}

// Keeps the result true when the two sides trade places: 1 and 3 change into each other, and other
// values stay.
uint8_t MirroredResult(uint8_t result) {
  if (result == 1) return 3;
  if (result == 3) return 1;
  return result;
}

// Points are counted in half-points to stay whole numbers: results 1 and 2 in two games give 3 to
// 1, that is 1.5 to 0.5.
void AddPoints(PairingTotal& total, uint8_t result) {
  if (result == 1) total.first_points += 2;
  if (result == 2) {
    total.first_points += 1;
    total.second_points += 1;
  }
  if (result == 3) total.second_points += 2;
}

bool SamePairing(const PairingTotal& total, const RatedGame& game) {
  return game.first.id == total.first_id && game.second.id == total.second_id &&
         game.forfeit == total.forfeit;
}

bool ByNames(const PairingTotal& a, const PairingTotal& b) {
  if (int c = CompareNames(a.first_name, b.first_name); c != 0) return c < 0;
  if (int c = CompareNames(a.second_name, b.second_name); c != 0) {
    return c < 0;
  }
  return !a.forfeit && b.forfeit;
}

}  // namespace

void PrepareRatedGames(BatchState& batch, TransactionTable& games) {
  int16_t sequence = 0;
  for (RatedGame& game : games) {
    // Numbered before the sort, which uses the table order recorded here to break ties.
    game.sequence = ++sequence;
    CountAppearance(batch, game.first);
    CountAppearance(batch, game.second);
    if (game.second.id < game.first.id) {
      std::swap(game.first, game.second);
      game.result = MirroredResult(game.result);
    }
  }
  // The games are ordered by reference and then moved once each.
  std::vector<const RatedGame*> order;
  order.reserve(games.size());
  for (const RatedGame& game : games) order.push_back(&game);
  std::sort(order.begin(), order.end(),
            [](const RatedGame* a, const RatedGame* b) {
              if (a->first.id != b->first.id) return a->first.id < b->first.id;
              if (a->second.id != b->second.id) {
                return a->second.id < b->second.id;
              }
              // The number is unique within the table, so games of one pair keep their original
              // order although std::sort is not stable.
              return a->sequence < b->sequence;
            });
  TransactionTable sorted;
  sorted.reserve(games.size());
  for (const RatedGame* game : order) {
    // The pointer's distance from the start of the table is the game's index, which gives access
    // to the non-const game to move from.
    sorted.push_back(
        std::move(games[static_cast<size_t>(game - games.data())]));
  }
  games = std::move(sorted);
}

std::vector<PairingTotal> PairingTotals(const TransactionTable& games) {
  std::vector<PairingTotal> totals;
  for (const RatedGame& game : games) {
    // Only the latest total is compared, which is enough because the games of a pair stand
    // together.
    if (totals.empty() || !SamePairing(totals.back(), game)) {
      PairingTotal total;
      total.first_id = game.first.id;
      total.second_id = game.second.id;
      total.first_name = game.first.name;
      total.second_name = game.second.name;
      total.forfeit = game.forfeit;
      totals.push_back(std::move(total));
    }
    AddPoints(totals.back(), game.result);
  }
  for (PairingTotal& total : totals) {
    // Sides are swapped only after all games are added, because SamePairing relies on ID order. On
    // equal points the lower ID stays first.
    if (total.second_points > total.first_points) {
      std::swap(total.first_id, total.second_id);
      std::swap(total.first_name, total.second_name);
      std::swap(total.first_points, total.second_points);
    }
  }
  // Sorted after the swap, so the names compared are those in printed order; totals that tie keep
  // their ID order.
  std::stable_sort(totals.begin(), totals.end(), ByNames);
  return totals;
}

std::string PairingLine(const PairingTotal& total) {
  std::string line;
  FillPairingLine(total, line);
  return line;
}

void FillPairingLine(const PairingTotal& total, std::string& line) {
  line.assign(kReportLineWidth, ' ');
  PutText(PointsText(total.first_points, 3), 30, 4, line);
  line[35] = 'v';
  PutText(PointsText(total.second_points, 3), 61, 4, line);
  if (total.forfeit) PutText("(forfeit)", 66, 9, line);
  // The names go in last: they are put by characters, the rest by bytes.
  PutDisplayText(ShortNameView(total.first_name, kNameWidth), 8, kNameWidth,
                 line);
  PutDisplayText(ShortNameView(total.second_name, kNameWidth), 40, kNameWidth,
                 line);
}

void WritePairings(RunState& run, const TransactionTable& games) {
  if (games.empty()) return;
  ReportText text;
  text.Add(PieceLines("Hdr4.txt"));
  std::string line;
  for (const PairingTotal& total : PairingTotals(games)) {
    FillPairingLine(total, line);
    text.Add(line);
  }
  if (!AppendToReport(text)) {
    run.error = std::string("Could not append part 4 ") + kRatingReportName;
  }
}

}  // namespace zrk
