#include "main/reports/rating_changes.h"

#include <algorithm>

#include "common/characters.h"
#include "common/text_fields.h"
#include "main/reports/rating_report.h"
#include "main/reports/report_file.h"
#include "main/reports/report_lines.h"
#include "main/reports/report_pieces.h"
#include "master/member_order.h"
#include "master/member_record.h"

namespace zrk {

namespace {

constexpr int kNameWidth = 21;

bool InGroup(const GamePlayer& player, PlayerGroup group) {
  return player.provisional == (group == PlayerGroup::kProvisional);
}

// One appearance of a player of the group: his side of one rated game,
// numbered in the order of the rated games.
struct Appearance {
  const GamePlayer* player;
  uint64_t id_prefix = 0;  // the first characters of the ID, as a number
  int scored = 0;          // half-points
  int conceded = 0;
  int sequence = 0;
};

// The appearance of |player|; |first| tells which side of the game he was.
Appearance AppearanceOf(const GamePlayer& player, bool first, uint8_t result,
                        int sequence) {
  Appearance a{&player};
  a.id_prefix = TextPrefixKey(player.id);
  a.sequence = sequence;
  uint8_t won = first ? 1 : 3;
  uint8_t lost = first ? 3 : 1;
  if (result == won) a.scored = 2;
  if (result == lost) a.conceded = 2;
  if (result == 2) a.scored = a.conceded = 1;
  return a;
}

bool ByIdAndSequence(const Appearance& a, const Appearance& b) {
  if (a.id_prefix != b.id_prefix) return a.id_prefix < b.id_prefix;
  if (int c = a.player->id.compare(b.player->id); c != 0) return c < 0;
  return a.sequence < b.sequence;
}

bool ByChange(const PlayerLine& a, const PlayerLine& b) {
  if (a.change != b.change) return a.change > b.change;
  if (int c = CompareNames(a.name, b.name); c != 0) return c < 0;
  return a.sequence < b.sequence;
}

int Appearances(const BatchState& batch, PlayerGroup group) {
  return group == PlayerGroup::kRegular ? batch.regular_appearances
                                        : batch.provisional_appearances;
}

}  // namespace

std::vector<PlayerLine> PlayerLines(RunState& run, const MemberTable& members,
                                    const TransactionTable& games,
                                    PlayerGroup group) {
  std::vector<Appearance> appearances;
  for (const RatedGame& game : games) {
    if (InGroup(game.first, group)) {
      appearances.push_back(
          AppearanceOf(game.first, true, game.result,
                       static_cast<int>(appearances.size()) + 1));
    }
    if (InGroup(game.second, group)) {
      appearances.push_back(
          AppearanceOf(game.second, false, game.result,
                       static_cast<int>(appearances.size()) + 1));
    }
  }
  std::sort(appearances.begin(), appearances.end(), ByIdAndSequence);

  // A player's line takes the name and sequence of his first appearance.
  // The players come in ID order, so one walk along the member table, in ID
  // order too, finds them all.
  std::vector<PlayerLine> players;
  int position = 1;
  for (const Appearance& appearance : appearances) {
    const GamePlayer& who = *appearance.player;
    if (!players.empty() && players.back().id == who.id) {
      players.back().scored += appearance.scored;
      players.back().conceded += appearance.conceded;
      continue;
    }
    while (position <= members.Count() && members.At(position).id < who.id) {
      ++position;
    }
    if (position > members.Count() || members.At(position).id != who.id) {
      run.error = "ID: " + who.id + " from " + "Report 5" + " is not on Master";
      return {};
    }
    const Member& member = members.At(position);
    PlayerLine player;
    player.id = who.id;
    player.name = who.name;
    player.scored = appearance.scored;
    player.conceded = appearance.conceded;
    player.sequence = appearance.sequence;
    player.old_rating =
        member.rating_at_load == 0 ? 1500 : member.rating_at_load;
    player.new_rating = member.rating;
    // The change is a 16-bit number: a rating that has run past its range
    // shows the change it made within that range.
    player.change = static_cast<int16_t>(player.new_rating - player.old_rating);
    players.push_back(std::move(player));
  }
  std::sort(players.begin(), players.end(), ByChange);
  return players;
}

std::string RatingChangeLine(const PlayerLine& player) {
  std::string line;
  FillRatingChangeLine(player, line);
  return line;
}

void FillRatingChangeLine(const PlayerLine& player, std::string& line) {
  line.assign(kReportLineWidth, ' ');
  PutText(PointsText(player.scored, 4), 24, 5, line);
  PutText(PointsText(player.conceded, 4), 31, 5, line);
  PutText(PointsText(player.scored - player.conceded, 4), 38, 5, line);
  PutZeroNum(player.old_rating, 48, 4, line);
  PutZeroNum(player.new_rating, 58, 4, line);
  if (player.change == 0) {
    line[68] = '0';
  } else {
    // Right-aligned in column 69; a six-character change ("-21500") takes
    // the blank column before the field rather than losing its last digit.
    PutNum(player.change, 64, 6, line);
  }
  // The name goes in last: it is put by characters, the rest by bytes.
  PutDisplayText(ShortNameView(player.name, kNameWidth), 3, kNameWidth, line);
}

std::vector<std::string> RatingChangeTotals(
    const std::vector<PlayerLine>& players) {
  int scored = 0, conceded = 0;
  int32_t old_sum = 0, new_sum = 0;
  for (const PlayerLine& player : players) {
    scored += player.scored;
    conceded += player.conceded;
    old_sum += player.old_rating;
    new_sum += player.new_rating;
  }
  const double count = static_cast<double>(players.size());
  return {
      "",
      "  Totals:" + std::string(11, ' ') + PointsText(scored, 7) +
          PointsText(conceded, 7) + std::string(28, ' ') +
          DecimalText(new_sum - old_sum, 7, 0),
      "  Averages:" + std::string(36, ' ') +
          DecimalText(old_sum / count, 4, 0) + std::string(6, ' ') +
          DecimalText(new_sum / count, 4, 0),
  };
}

void WriteRatingChanges(RunState& run, const BatchState& batch,
                        MemberTable& members, const TransactionTable& games,
                        PlayerGroup group) {
  if (games.empty() || Appearances(batch, group) == 0) return;
  EnsureOrder(members, SortKey::kId);
  const std::vector<PlayerLine> players =
      PlayerLines(run, members, games, group);
  if (!run.error.empty()) return;
  if (players.empty()) {
    // The appearance counts promised a player of the group.
    run.error = "LOGIC 4781";
    return;
  }

  ReportText text;
  if (group == PlayerGroup::kRegular || batch.regular_appearances == 0) {
    text.Add(PieceLines("Hdr5.txt"));
  } else {
    text.Add({"", "Provisional:", ""});
  }
  text.Reserve(players.size() + 3);
  std::string line;
  for (const PlayerLine& player : players) {
    FillRatingChangeLine(player, line);
    text.Add(line);
  }
  text.Add(RatingChangeTotals(players));
  // The provisional section, when it follows, closes report 5.
  if (group == PlayerGroup::kProvisional ||
      batch.provisional_appearances == 0) {
    text.Add(PieceLines("Tlr5.txt"));
  }
  if (!AppendToReport(text)) {
    run.error = std::string("Could not append Report 5 ") + kRatingReportName;
  }
}

}  // namespace zrk
