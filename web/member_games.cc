/*
 * Builds the section of rated games on a member's page. The constructor prepares a linked name
 * cell for each member with a page; Append then serves one member at a time. It takes the games
 * from the member's side, finds the months known only from the games counts, and merges the two
 * from the newest month down. HeadToHeadOf condenses the same games into the second table. Append
 * and its helpers only read the shared record, history and cells, so members may be handled in any
 * order.
 */
#include "web/member_games.h"

#include <algorithm>
#include <map>

#include "master/member_record.h"
#include "web/html_page.h"
#include "web/web_text.h"

namespace zrk {

namespace {

constexpr int kUnrated = 1500;

const char* ResultText(int score) {
  return score > 0 ? "won" : score < 0 ? "lost" : "drawn";
}

// The periods in which the member's games count rose from one Master to
// the next while the folder holds no ledger of the period, with how many
// games each.
std::map<int, int> UnrecordedPeriods(const std::vector<HistoryPoint>& points,
                                     const GameRecord& record) {
  std::map<int, int> periods;
  // Compares neighbouring points, so a member with fewer than two has no such period.
  for (size_t i = 1; i < points.size(); ++i) {
    const HistoryPoint& was = points[i - 1];
    const HistoryPoint& is = points[i];
    // Games of a period show in the count of the next Master. With 40 games in period 7, 43 in
    // period 8 and no ledger of 7, periods[7] becomes 3. Across a gap between Masters the rise
    // could not be pinned to one month, so it is passed over.
    if (is.period == was.period + 1 && is.games > was.games &&
        !record.HasLedger(was.period)) {
      periods[was.period] = is.games - was.games;
    }
  }
  return periods;
}

constexpr char kGamesTableStart[] =
    "<div class=\"table-wrap\" tabindex=\"0\"><table><caption "
    "class=\"sr\">Rated games, "
    "newest month first</caption><thead><tr><th scope=\"col\">Opponent</th>"
    "<th scope=\"col\">Colour</th><th scope=\"col\">Result</th>"
    "<th scope=\"col\" class=\"num\">Opponent's rating</th>"
    "<th scope=\"col\" class=\"num\">Rating before</th>"
    "<th scope=\"col\" class=\"num\">Rating after</th>"
    "<th scope=\"col\" class=\"num\">Change</th></tr></thead>\r\n";

// The month's group of rows begins with its heading.
void AppendPeriodHeading(std::string& out, int period) {
  // Opens a table body that the caller must close: AppendPeriod does so after its total,
  // AppendUnrecorded after its note.
  out += "<tbody><tr><th scope=\"rowgroup\" colspan=\"7\">";
  AppendPeriodTitle(out, period);
  out += "</th></tr>\r\n";
}

void AppendUnrecorded(std::string& out, int period, int games) {
  AppendPeriodHeading(out, period);
  out += "<tr><td colspan=\"7\" class=\"note\">";
  AppendNumber(out, games);
  out += games == 1 ? " rated game" : " rated games";
  out += ": the games of this month are not on record.</td></tr></tbody>\r\n";
}

}  // namespace

int ShownGameRating(int rating) { return rating == 0 ? kUnrated : rating; }

std::vector<GameOfMember> GamesOfMember(const GameRecord& record, int member) {
  std::vector<GameOfMember> games;
  for (int index : record.GamesOf(member)) {
    const RecordedGame& game = record.games()[static_cast<size_t>(index)];
    // A member who is not White is taken to be Black, which relies on GamesOf giving only games
    // the member played.
    const bool white = game.white.member == member;
    const RecordedSide& own = white ? game.white : game.black;
    const RecordedSide& other = white ? game.black : game.white;
    // Result 2 is a draw, 1 a win for White, and anything else counts as a win for Black. For
    // Black with result 1, true == false fails and gives -1; for Black with result 0, false ==
    // false holds and gives 1.
    int score = game.result == 2 ? 0 : (game.result == 1) == white ? 1 : -1;
    // The values are matched by position, so they must keep the order of the fields in
    // GameOfMember.
    games.push_back({game.period, other.member, other.name, white, score,
                     game.forfeit, other.before, own.before, own.after});
  }
  return games;
}

std::vector<HeadToHead> HeadToHeadOf(const std::vector<GameOfMember>& games,
                                     const MemberHistory& history) {
  // Pointers are sorted to leave the caller's games in their order; they hold as long as that
  // vector is not changed.
  std::vector<const GameOfMember*> by_opponent;
  by_opponent.reserve(games.size());
  for (const GameOfMember& game : games) by_opponent.push_back(&game);
  // Must be a stable sort: the games against one opponent stay in the order of the record, so the
  // last name taken below is that of the latest game.
  std::stable_sort(by_opponent.begin(), by_opponent.end(),
                   [](const GameOfMember* a, const GameOfMember* b) {
                     return a->opponent < b->opponent;
                   });
  std::vector<HeadToHead> table;
  for (const GameOfMember* game : by_opponent) {
    // After the sort an opponent's games are adjacent, so comparing with the last entry is enough
    // to find where a new one begins.
    if (table.empty() || table.back().opponent != game->opponent) {
      table.push_back({game->opponent, 0, 0, 0, 0, 0});
    }
    HeadToHead& h = table.back();
    h.name = game->opponent_name;  // that of the last game
    ++h.games;
    // Exactly one of the three counts goes up per game, so won, drawn and lost always add up to
    // games.
    ++(game->score > 0 ? h.won : game->score < 0 ? h.lost : h.drawn);
  }
  const std::vector<std::string>& ids = history.ids();
  // Each opponent has a single entry and IDs differ, so the order is definite. The opponents'
  // indexes must belong to this very history.
  std::sort(table.begin(), table.end(),
            [&](const HeadToHead& a, const HeadToHead& b) {
              if (a.games != b.games) return a.games > b.games;
              return ids[static_cast<size_t>(a.opponent)] <
                     ids[static_cast<size_t>(b.opponent)];
            });
  return table;
}

MemberGames::MemberGames(const GameRecord& record, const WebList& list,
                         const MemberHistory& history)
    : record_(record), history_(history) {
  // Each member's name cell, linked to the page, is made once: a member
  // shows on the pages of all their opponents.
  linked_cells_.resize(history.ids().size());
  // Departed members are included because they have pages too. The list is not kept after this
  // loop.
  for (const std::vector<ListRow>* rows : {&list.rows, &list.departed}) {
    for (const ListRow& row : *rows) {
      // Without a history index there is no slot for the cell.
      if (row.history < 0) continue;
      std::string& cell = linked_cells_[static_cast<size_t>(row.history)];
      // No folder in the link, since member pages link to one another within the same folder.
      cell = "<td class=\"name\"><a href=\"";
      cell += row.page;
      cell += ".html\"><bdi>";
      AppendHtml(cell, row.name);
      cell += "</bdi></a></td>";
    }
  }
}

void MemberGames::AppendOpponent(std::string& out, int opponent,
                                 int name) const {
  const std::string& linked = linked_cells_[static_cast<size_t>(opponent)];
  if (!linked.empty()) {
    out += linked;
    return;
  }
  // A member who left has no page: the name the ledger holds.
  out += "<td class=\"name\">";
  const std::string& stored = record_.names()[static_cast<size_t>(name)];
  AppendHtml(out, PageText(NameWithoutId2View(stored)));
  out += "</td>";
}

void MemberGames::AppendGame(std::string& out, const GameOfMember& game) const {
  out += "<tr>";
  AppendOpponent(out, game.opponent, game.opponent_name);
  out += game.white ? "<td>White</td><td>" : "<td>Black</td><td>";
  out += ResultText(game.score);
  if (game.forfeit) out += " (forfeit)";
  out += "</td><td class=\"num\">";
  AppendNumber(out, ShownGameRating(game.opponent_before));
  out += "</td><td class=\"num\">";
  AppendNumber(out, ShownGameRating(game.before));
  out += "</td><td class=\"num\">";
  AppendNumber(out, ShownGameRating(game.after));
  out += "</td><td class=\"num\">";
  // Taken from the ratings as shown, not as stored: a first game that moves a stored 0 to 1520
  // counts from 1500 and shows +20, not +1520. The total of the period adds up the same
  // differences.
  AppendChange(out, ShownGameRating(game.after) - ShownGameRating(game.before));
  out += "</td></tr>\r\n";
}

void MemberGames::AppendPeriod(std::string& out,
                               const std::vector<GameOfMember>& games,
                               size_t first, size_t end) const {
  // The range runs from first up to but not including end. It must hold at least one game, all of
  // one period, since the heading comes from the first.
  const int period = games[first].period;
  AppendPeriodHeading(out, period);
  int total = 0;
  for (size_t i = first; i < end; ++i) {
    AppendGame(out, games[i]);
    total += ShownGameRating(games[i].after) - ShownGameRating(games[i].before);
  }
  out += "<tr class=\"total\"><th scope=\"row\" colspan=\"6\">Total of ";
  AppendPeriodTitle(out, period);
  out += "</th><td class=\"num\">";
  AppendChange(out, total);
  out += "</td></tr></tbody>\r\n";
}

void MemberGames::AppendHeadToHead(
    std::string& out, const std::vector<GameOfMember>& games) const {
  out +=
      "<h3>Results against each opponent</h3>\r\n"
      "<div class=\"table-wrap\" tabindex=\"0\"><table><caption "
      "class=\"sr\">Results "
      "against each opponent</caption><thead><tr>"
      "<th scope=\"col\">Opponent</th><th scope=\"col\" "
      "class=\"num\">Games</th>"
      "<th scope=\"col\" class=\"num\">Won</th>"
      "<th scope=\"col\" class=\"num\">Drawn</th>"
      "<th scope=\"col\" class=\"num\">Lost</th></tr></thead><tbody>\r\n";
  for (const HeadToHead& h : HeadToHeadOf(games, history_)) {
    out += "<tr>";
    AppendOpponent(out, h.opponent, h.name);
    // The order must match the headings above: games, won, drawn, lost.
    for (int count : {h.games, h.won, h.drawn, h.lost}) {
      out += "<td class=\"num\">";
      AppendNumber(out, count);
      out += "</td>";
    }
    out += "</tr>\r\n";
  }
  out += "</tbody></table></div>\r\n";
}

void MemberGames::Append(std::string& out, const ListRow& row) const {
  out += "<section class=\"card\">\r\n<h2>Rated games</h2>\r\n";
  std::vector<GameOfMember> games;
  std::map<int, int> unrecorded;
  // A row without a history index leaves both collections empty and so ends in the note below.
  if (row.history >= 0) {
    games = GamesOfMember(record_, row.history);
    unrecorded = UnrecordedPeriods(history_.PointsOf(row.history), record_);
  }
  if (games.empty() && unrecorded.empty()) {
    out += "<p class=\"note\">None on record.</p>\r\n</section>\r\n";
    return;
  }
  // Newest period first; within a period the games in the order they were
  // rated, so that each starts from the rating the one above left.
  out += kGamesTableStart;
  // Both sources ascend by period and are read from the back: end is the number of games not yet
  // shown, next the latest unrecorded period left.
  size_t end = games.size();
  auto next = unrecorded.rbegin();
  while (end > 0 || next != unrecorded.rend()) {
    // Becomes 0 once the games are used up, so that the remaining unrecorded periods, numbered
    // from 1, still pass the test below.
    int period = end > 0 ? games[end - 1].period : 0;
    // With games in periods 3, 3 and 5 and period 4 unrecorded, 5 is written first, then the note
    // for 4, then both games of 3 as one group.
    if (next != unrecorded.rend() && next->first > period) {
      AppendUnrecorded(out, next->first, next->second);
      ++next;
      continue;
    }
    size_t first = end;
    while (first > 0 && games[first - 1].period == period) --first;
    AppendPeriod(out, games, first, end);
    end = first;
  }
  out += "</table></div>\r\n";
  // Unrecorded months have no opponents, so a member with nothing else gets no second table.
  if (!games.empty()) AppendHeadToHead(out, games);
  out += "</section>\r\n";
}

}  // namespace zrk
