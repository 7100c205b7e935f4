#include "main/reports/games_in_progress.h"

#include <algorithm>

#include "common/text_fields.h"
#include "main/reports/rating_report.h"
#include "main/reports/report_file.h"
#include "main/reports/report_lines.h"
#include "main/reports/report_pieces.h"
#include "master/member_order.h"
#include "master/member_record.h"

namespace zrk {

namespace {

constexpr int kNameWidth = 20;

// The name of member |id|. False with run.error set when |id| is not a
// member.
bool LookUpName(RunState& run, const MemberTable& members,
                const std::string& id, std::string* name) {
  int position = 0;
  if (!FindSorted(members, members.Count(), id, &position)) {
    run.error = "ID: " + id + " in " + run.input_gip_name + " is not on Master";
    return false;
  }
  *name = members.At(position).name;
  return true;
}

// Sets the count and both names of the first entry of a pair.
bool CompletePair(RunState& run, const MemberTable& members,
                  PairingEntry& entry, int games) {
  entry.games = games;
  if (!LookUpName(run, members, entry.player_id, &entry.player_name) ||
      !LookUpName(run, members, entry.opponent_id, &entry.opponent_name)) {
    return false;
  }
  entry.has_names = true;
  return true;
}

bool ByIds(const PairingEntry& a, const PairingEntry& b) {
  if (a.player_id != b.player_id) return a.player_id < b.player_id;
  if (a.opponent_id != b.opponent_id) return a.opponent_id < b.opponent_id;
  return a.sequence < b.sequence;
}

bool ByNames(const PairingEntry& a, const PairingEntry& b) {
  if (a.has_names != b.has_names) return a.has_names;
  if (a.player_name != b.player_name) return a.player_name < b.player_name;
  if (a.opponent_name != b.opponent_name) {
    return a.opponent_name < b.opponent_name;
  }
  return a.sequence < b.sequence;
}

}  // namespace

std::vector<PairingEntry> PairingEntries(RunState& run,
                                         const MemberTable& members,
                                         const GipTable& gips) {
  std::vector<PairingEntry> entries;
  entries.reserve(gips.size() * 2);
  int sequence = 0;
  for (const GipEntry& gip : gips) {
    PairingEntry first;
    first.player_id = gip.first_id;
    first.opponent_id = gip.second_id;
    first.start_period = gip.start_period;
    first.sequence = ++sequence;
    PairingEntry second = first;
    std::swap(second.player_id, second.opponent_id);
    second.sequence = ++sequence;
    entries.push_back(std::move(first));
    entries.push_back(std::move(second));
  }
  std::sort(entries.begin(), entries.end(), ByIds);

  // The entry of a pair that stays is its lowest sequence: the view of the
  // earliest of the pair's games in the table of games in progress.
  size_t current = 0;
  int games = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i > 0 && entries[i].player_id == entries[current].player_id &&
        entries[i].opponent_id == entries[current].opponent_id) {
      entries[i].repeat = true;
      ++games;
      continue;
    }
    if (i > 0 && !CompletePair(run, members, entries[current], games)) {
      return {};
    }
    current = i;
    games = 1;
  }
  if (!entries.empty() &&
      !CompletePair(run, members, entries[current], games)) {
    return {};
  }

  std::sort(entries.begin(), entries.end(), ByNames);
  entries.erase(std::remove_if(entries.begin(), entries.end(),
                               [](const PairingEntry& e) { return e.repeat; }),
                entries.end());
  return entries;
}

std::string GameInProgressLine(const PairingEntry& entry, bool show_player,
                               int period) {
  std::string line = ReportLine();
  if (show_player) {
    PutText(ShortName(entry.player_name, kNameWidth, false), 3, kNameWidth,
            line);
  }
  line[23] = 'v';
  PutText(ShortName(entry.opponent_name, kNameWidth, false), 27, kNameWidth,
          line);
  line[47] = '(';
  line[48] = entry.games >= 10 ? '*' : static_cast<char>('0' + entry.games);
  line[49] = ')';
  if (entry.start_period == period) line[56] = '*';
  return line;
}

std::vector<std::string> GamesInProgressLines(RunState& run,
                                              const MemberTable& members,
                                              const GipTable& gips) {
  std::vector<std::string> lines;
  const std::vector<PairingEntry> entries = PairingEntries(run, members, gips);
  for (size_t i = 0; i < entries.size(); ++i) {
    bool show_player =
        i == 0 || entries[i].player_id != entries[i - 1].player_id;
    lines.push_back(
        GameInProgressLine(entries[i], show_player, run.input_period));
  }
  return lines;
}

void WriteGamesInProgress(RunState& run, MemberTable& members,
                          const GipTable& gips) {
  if (gips.empty()) return;
  EnsureOrder(members, SortKey::kId);
  std::vector<std::string> listed = GamesInProgressLines(run, members, gips);
  if (!run.error.empty()) return;

  std::vector<std::string> lines = PieceLines("Hdr2.txt");
  AddLines(lines, listed);
  AddLines(lines, PieceLines("Tlr2.txt"));
  if (!AppendToReport(lines)) {
    run.error = std::string("Could not append part 2 ") + kRatingReportName;
  }
}

}  // namespace zrk
