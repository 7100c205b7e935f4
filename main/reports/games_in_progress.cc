#include "main/reports/games_in_progress.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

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

constexpr int kNameWidth = 20;

// How TextRanks orders texts: IDs by character code, names as every list
// by name orders them.
enum class TextOrder { kId, kName };

// The rank of each text in |order|, counted from 0: equal texts share a
// rank, and a lower rank is a lower text. Comparing ranks then orders as
// comparing the texts would.
std::vector<int> TextRanks(const std::vector<std::string_view>& texts,
                           TextOrder order) {
  struct Item {
    uint64_t prefix;
    std::string_view text;
    int index;
  };
  const bool names = order == TextOrder::kName;
  std::vector<Item> items;
  items.reserve(texts.size());
  for (size_t k = 0; k < texts.size(); ++k) {
    items.push_back({names ? NamePrefixKey(texts[k]) : TextPrefixKey(texts[k]),
                     texts[k], static_cast<int>(k)});
  }
  std::sort(items.begin(), items.end(), [names](const Item& a, const Item& b) {
    if (a.prefix != b.prefix) return a.prefix < b.prefix;
    return (names ? CompareNames(a.text, b.text) : a.text.compare(b.text)) < 0;
  });
  std::vector<int> ranks(texts.size());
  int rank = -1;
  for (size_t k = 0; k < items.size(); ++k) {
    if (k == 0 || items[k].text != items[k - 1].text) ++rank;
    ranks[static_cast<size_t>(items[k].index)] = rank;
  }
  return ranks;
}

// The member position of each distinct text of |ids| (by rank), 0 for an ID
// that is not a member: one walk along the member table in ID order.
std::vector<int> MemberPositions(const MemberTable& members,
                                 const std::vector<std::string_view>& ids,
                                 const std::vector<int>& ranks) {
  int distinct = 0;
  for (int r : ranks) distinct = std::max(distinct, r + 1);
  std::vector<std::string_view> by_rank(static_cast<size_t>(distinct));
  for (size_t k = 0; k < ids.size(); ++k) {
    by_rank[static_cast<size_t>(ranks[k])] = ids[k];
  }
  std::vector<int> positions(by_rank.size(), 0);
  int p = 1;
  for (size_t r = 0; r < by_rank.size(); ++r) {
    while (p <= members.Count() && members.At(p).id < by_rank[r]) ++p;
    if (p <= members.Count() && members.At(p).id == by_rank[r]) {
      positions[r] = p;
    }
  }
  return positions;
}

// One view of a game by the ranks that order it: the player's, the
// opponent's, then the view's own index (its sequence less 1), packed into
// one number that orders as the three would. Each fits in 21 bits: a GIP
// table holds at most kMaxGips games, two views and two IDs each.
struct View {
  static_assert(2 * kMaxGips < (1 << 21));
  uint64_t order;

  View(int player, int opponent, int index)
      : order(static_cast<uint64_t>(player) << 42 |
              static_cast<uint64_t>(opponent) << 21 |
              static_cast<uint64_t>(index)) {}
  // The player and opponent ranks together.
  uint64_t Pair() const { return order >> 21; }
  int Index() const { return static_cast<int>(order & ((1u << 21) - 1)); }
  bool operator<(const View& other) const { return order < other.order; }
};

// The views |indices| of the games ordered by the ranks of their player and
// opponent and then by sequence.
std::vector<View> SortedViews(const std::vector<int>& indices,
                              const std::vector<int>& ranks) {
  std::vector<View> views;
  views.reserve(indices.size());
  for (int e : indices) {
    views.push_back(
        {ranks[static_cast<size_t>(e)], ranks[static_cast<size_t>(e ^ 1)], e});
  }
  std::sort(views.begin(), views.end());
  return views;
}

}  // namespace

std::vector<PairingEntry> PairingEntries(RunState& run,
                                         const MemberTable& members,
                                         const GipTable& gips) {
  // View e of game e / 2 is the first player's for an even e and the
  // second player's for an odd one; its opponent is the player of view
  // e ^ 1.
  std::vector<std::string_view> ids;
  ids.reserve(gips.size() * 2);
  for (const GipEntry& gip : gips) {
    ids.push_back(gip.first_id);
    ids.push_back(gip.second_id);
  }
  const std::vector<int> id_ranks = TextRanks(ids, TextOrder::kId);
  const std::vector<int> positions = MemberPositions(members, ids, id_ranks);
  auto position_of = [&](size_t view) {
    return positions[static_cast<size_t>(id_ranks[view])];
  };

  // By IDs: the views of one (player, opponent) pair stand together, the
  // earliest first. It stays, counting the pair's games; the rest go.
  std::vector<int> all(ids.size());
  for (size_t e = 0; e < all.size(); ++e) all[e] = static_cast<int>(e);
  const std::vector<View> by_ids = SortedViews(all, id_ranks);
  std::vector<int> kept;
  std::vector<int> games(ids.size(), 0);
  for (size_t i = 0; i < by_ids.size();) {
    size_t next = i + 1;
    while (next < by_ids.size() && by_ids[next].Pair() == by_ids[i].Pair()) {
      ++next;
    }
    const size_t e = static_cast<size_t>(by_ids[i].Index());
    for (size_t view : {e, e ^ 1}) {
      if (position_of(view) == 0) {
        run.error = "ID: " + std::string(ids[view]) + " in " +
                    run.input_gip_name + " is not on Master";
        return {};
      }
    }
    kept.push_back(by_ids[i].Index());
    games[e] = static_cast<int>(next - i);
    i = next;
  }

  // By names: each member's name is ranked once; every ID is a member now.
  std::vector<std::string_view> names(positions.size());
  for (size_t r = 0; r < positions.size(); ++r) {
    names[r] = members.At(positions[r]).name;
  }
  const std::vector<int> name_ranks = TextRanks(names, TextOrder::kName);
  std::vector<int> view_name_ranks(ids.size());
  for (size_t e = 0; e < ids.size(); ++e) {
    view_name_ranks[e] = name_ranks[static_cast<size_t>(id_ranks[e])];
  }
  std::vector<PairingEntry> entries;
  entries.reserve(kept.size());
  for (const View& v : SortedViews(kept, view_name_ranks)) {
    const size_t e = static_cast<size_t>(v.Index());
    PairingEntry entry;
    entry.player_id = ids[e];
    entry.opponent_id = ids[e ^ 1];
    entry.player_name = names[static_cast<size_t>(id_ranks[e])];
    entry.opponent_name = names[static_cast<size_t>(id_ranks[e ^ 1])];
    entry.start_period = gips[e / 2].start_period;
    entry.games = games[e];
    entry.sequence = v.Index() + 1;
    entries.push_back(entry);
  }
  return entries;
}

std::string GameInProgressLine(const PairingEntry& entry, bool show_player,
                               int period) {
  std::string line;
  FillGameInProgressLine(entry, show_player, period, line);
  return line;
}

void FillGameInProgressLine(const PairingEntry& entry, bool show_player,
                            int period, std::string& line) {
  line.assign(kReportLineWidth, ' ');
  line[23] = 'v';
  line[47] = '(';
  line[48] = entry.games >= 10 ? '*' : static_cast<char>('0' + entry.games);
  line[49] = ')';
  if (entry.start_period == period) line[56] = '*';
  // The names go in last: they are put by characters, the rest by bytes.
  if (show_player) {
    PutDisplayText(ShortNameView(entry.player_name, kNameWidth, false), 3,
                   kNameWidth, line);
  }
  PutDisplayText(ShortNameView(entry.opponent_name, kNameWidth, false), 27,
                 kNameWidth, line);
}

void AddGameInProgressLines(const std::vector<PairingEntry>& entries,
                            int period, ReportText& text) {
  text.Reserve(entries.size());
  std::string line;
  for (size_t i = 0; i < entries.size(); ++i) {
    bool show_player =
        i == 0 || entries[i].player_id != entries[i - 1].player_id;
    FillGameInProgressLine(entries[i], show_player, period, line);
    text.Add(line);
  }
}

std::vector<std::string> GamesInProgressLines(RunState& run,
                                              const MemberTable& members,
                                              const GipTable& gips) {
  ReportText text;
  AddGameInProgressLines(PairingEntries(run, members, gips), run.input_period,
                         text);
  return text.Lines();
}

void WriteGamesInProgress(RunState& run, MemberTable& members,
                          const GipTable& gips) {
  if (gips.empty()) return;
  EnsureOrder(members, SortKey::kId);
  const std::vector<PairingEntry> entries = PairingEntries(run, members, gips);
  if (!run.error.empty()) return;

  ReportText text;
  text.Add(PieceLines("Hdr2.txt"));
  AddGameInProgressLines(entries, run.input_period, text);
  text.Add(PieceLines("Tlr2.txt"));
  if (!AppendToReport(text)) {
    run.error = std::string("Could not append part 2 ") + kRatingReportName;
  }
}

}  // namespace zrk
