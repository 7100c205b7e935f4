/*
 * Builds one record of games from the ledger files of many periods. LoadGameRecord takes the files
 * in turn, skips those whose period is not in the history or that cannot be read, and hands the
 * games of the others to AddLedger, which turns IDs into history indexes and names into indexes of
 * a shared name list. A per-member index of game positions grows along with the games and answers
 * GamesOf. Faults from reading and from unknown IDs are gathered in one list per ledger and end in
 * a single warning.
 */
#include "web/game_record.h"

#include <algorithm>

#include "common/text_fields.h"
#include "web/web_list.h"

namespace zrk {

namespace {

// At most this many faulty lines are listed for one ledger; the rest are
// counted.
constexpr size_t kFaultsListed = 5;

// The line numbers of the games that read: every line not among |faults|.
std::vector<int> LinesOfGames(size_t games,
                              const std::vector<LedgerLineFault>& faults) {
  std::vector<int> lines;
  lines.reserve(games);
  size_t next_fault = 0;
  for (int line = 1; lines.size() < games; ++line) {
    if (next_fault < faults.size() && faults[next_fault].line == line) {
      ++next_fault;
    } else {
      lines.push_back(line);
    }
  }
  return lines;
}

std::string FaultWarning(const std::string& file,
                         std::vector<LedgerLineFault> faults) {
  // Faults for unknown IDs are appended after those from reading, so the list can be out of line
  // order until it is sorted here. With 7 faults, the first 5 are listed and the text ends in "and
  // 2 more".
  std::sort(faults.begin(), faults.end(),
            [](const LedgerLineFault& a, const LedgerLineFault& b) {
              return a.line < b.line;
            });
  std::string text = file + ": " + std::to_string(faults.size()) +
                     (faults.size() == 1 ? " line" : " lines") +
                     " left out of the games:";
  for (size_t i = 0; i < faults.size() && i < kFaultsListed; ++i) {
    text += "\r line " + std::to_string(faults[i].line) + " (" +
            faults[i].reason + ")";
  }
  if (faults.size() > kFaultsListed) {
    text += "\r and " + std::to_string(faults.size() - kFaultsListed) + " more";
  }
  return text;
}

}  // namespace

void GameRecord::AddLedger(int period, const std::vector<LedgerGame>& games,
                           const std::vector<int>& lines,
                           const MemberHistory& history,
                           std::vector<LedgerLineFault>* faults) {
  // The period is entered even when none of its games is kept, so HasLedger tells that a ledger
  // was added, not that it holds games.
  periods_.push_back(period);
  // Index writes to games_of_ without a range check, so there must be a list for every history
  // index before the first game is entered.
  if (games_of_.size() < history.ids().size()) {
    games_of_.resize(history.ids().size());
  }
  for (size_t i = 0; i < games.size(); ++i) {
    const LedgerGame& game = games[i];
    int white = history.IndexOf(game.white.id);
    int black = history.IndexOf(game.black.id);
    // White is looked up first, so a game with two unknown IDs gives one fault, naming White's. A
    // game must have both players in the history to be kept.
    if (white < 0 || black < 0) {
      const std::string& id = white < 0 ? game.white.id : game.black.id;
      faults->push_back({lines[i], "ID " + StdCopy(id) + " is in no Master"});
      continue;
    }
    RecordedGame& recorded = games_.emplace_back();
    recorded.period = static_cast<int16_t>(period);
    recorded.batch = game.batch;
    recorded.result = game.result;
    recorded.forfeit = game.forfeit;
    // A section shorter than three characters keeps the blanks that RecordedGame starts with; a
    // longer one is cut.
    std::copy_n(game.section.begin(), std::min<size_t>(3, game.section.size()),
                recorded.section);
    auto side = [&](const LedgerPlayer& player, int member) {
      return RecordedSide{member,        NameIndex(player.name),
                          player.before, player.after,
                          player.games,  player.provisional};
    };
    recorded.white = side(game.white, white);
    recorded.black = side(game.black, black);
    // This comes last because Index reads the member numbers of both sides from the stored game.
    Index(static_cast<int>(games_.size()) - 1);
  }
}

bool GameRecord::HasLedger(int period) const {
  // The binary search depends on the ascending order that AddLedger requires of its callers.
  return std::binary_search(periods_.begin(), periods_.end(), period);
}

const std::vector<int>& GameRecord::GamesOf(int member) const {
  // The shared empty list is static so that the returned reference stays valid for a member
  // without games or an index out of range.
  static const std::vector<int> kNone;
  return member >= 0 && static_cast<size_t>(member) < games_of_.size()
             ? games_of_[static_cast<size_t>(member)]
             : kNone;
}

int GameRecord::NameIndex(const std::string& name) {
  // A new name gets the present size of names_ as its index, which is the place push_back then
  // gives it. A known name keeps its first index, so names_ and name_index_ must only grow
  // together.
  auto [it, added] =
      name_index_.try_emplace(name, static_cast<int>(names_.size()));
  if (added) names_.push_back(name);
  return it->second;
}

void GameRecord::Index(int game) {
  const RecordedGame& recorded = games_[static_cast<size_t>(game)];
  games_of_[static_cast<size_t>(recorded.white.member)].push_back(game);
  // A member playing himself is refused by the run; a hand-made line that
  // does it still lists the game once.
  if (recorded.black.member != recorded.white.member) {
    games_of_[static_cast<size_t>(recorded.black.member)].push_back(game);
  }
}

std::vector<MasterOfPeriod> FindLedgerFiles(const std::string& folder) {
  return FindPeriodFiles(folder, "ZRKR");
}

void LoadGameRecord(const std::vector<MasterOfPeriod>& files,
                    const MemberHistory& history, GameRecord& record,
                    std::vector<std::string>* warnings) {
  std::vector<LedgerGame> games;
  std::vector<LedgerLineFault> faults;
  for (const MasterOfPeriod& file : files) {
    if (!history.HasPeriod(file.period)) {
      warnings->push_back(file.name + " left out of the games: no Master of " +
                          PeriodTitle(file.period) + " was read");
      continue;
    }
    games.clear();
    faults.clear();
    if (!LoadLedger(file.name, &games, &faults)) {
      warnings->push_back(file.name +
                          " left out of the games: it cannot be read");
      continue;
    }
    // The lines must be worked out before AddLedger runs, because it appends its own faults to the
    // same vector, and those belong to games that did read and have a line number of their own.
    std::vector<int> lines = LinesOfGames(games.size(), faults);
    record.AddLedger(file.period, games, lines, history, &faults);
    if (!faults.empty()) warnings->push_back(FaultWarning(file.name, faults));
  }
}

}  // namespace zrk
