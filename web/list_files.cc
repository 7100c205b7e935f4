/*
 * Turns the rating list and the members' history into CSV and JSON text. ListCsv and ListJson walk
 * the rows in list order and return the whole text, each with a row helper that reads the same
 * fields, so a new column belongs in both. WriteHistoryCsv sorts the members first and passes its
 * text on through a callback, reusing one buffer.
 */
#include "web/list_files.h"

#include <algorithm>
#include <functional>

#include "common/periods.h"
#include "web/web_text.h"

namespace zrk {

namespace {

constexpr char kListHeader[] =
    "id,name,rating,change,games,provisional,active,peak,in_progress\r\n";
constexpr char kHistoryHeader[] =
    "id,period,year,month,rating,games,provisional\r\n";

const char* Flag(bool value) { return value ? "Y" : "N"; }
const char* JsonFlag(bool value) { return value ? "true" : "false"; }

// The fields must follow the order of kListHeader. The games column counts the member's rated
// games, the last column the row's unfinished ones. The member must not be null.
void AppendListRow(std::string& out, const ListRow& row) {
  const Member& member = *row.member;
  AppendCsvField(out, row.id);
  out += ',';
  AppendCsvField(out, row.name);
  out += ',';
  AppendNumber(out, row.rating);
  out += ',';
  // The comma follows in either case, so an unknown change keeps its column: a rating of 1500 and
  // 20 games give "1500,,20".
  if (row.has_change) AppendNumber(out, row.change);
  out += ',';
  AppendNumber(out, member.games);
  out += ',';
  out += Flag(member.provisional);
  out += ',';
  out += Flag(member.active);
  out += ',';
  AppendCsvField(out, PeakText(member.peak));
  out += ',';
  AppendNumber(out, static_cast<long>(row.games.size()));
  out += "\r\n";
}

void AppendJsonRow(std::string& out, const ListRow& row) {
  const Member& member = *row.member;
  out += "{\"id\":";
  AppendJsonString(out, row.id);
  out += ",\"name\":";
  AppendJsonString(out, row.name);
  out += ",\"rating\":";
  AppendNumber(out, row.rating);
  out += ",\"change\":";
  if (row.has_change) {
    AppendNumber(out, row.change);
  } else {
    out += "null";
  }
  out += ",\"games\":";
  AppendNumber(out, member.games);
  out += ",\"provisional\":";
  out += JsonFlag(member.provisional);
  out += ",\"active\":";
  out += JsonFlag(member.active);
  out += ",\"peak\":";
  AppendJsonString(out, PeakText(member.peak));
  out += ",\"in_progress\":";
  AppendNumber(out, static_cast<long>(row.games.size()));
  out += '}';
}

// |id_field| is the member's ID as a CSV field with its comma after it.
void AppendHistoryRow(std::string& out, const std::string& id_field,
                      const HistoryPoint& point) {
  YearMonth ym = YearMonthOf(point.period);
  out += id_field;
  AppendNumber(out, point.period);
  out += ',';
  AppendNumber(out, ym.year);
  out += ',';
  AppendNumber(out, ym.month);
  out += ',';
  AppendNumber(out, point.rating);
  out += ',';
  AppendNumber(out, point.games);
  out += ',';
  out += Flag(point.provisional);
  out += "\r\n";
}

}  // namespace

std::string PeakText(char peak) {
  // Only a printable ASCII letter is kept: the data files hold UTF-8 alone.
  bool letter = (peak >= 'a' && peak <= 'z') || (peak >= 'A' && peak <= 'Z');
  return letter ? std::string(1, peak) : std::string();
}

std::string ListCsv(const WebList& list) {
  std::string out = kListHeader;
  out.reserve(list.rows.size() * 64);
  for (const ListRow& row : list.rows) AppendListRow(out, row);
  return out;
}

std::string ListJson(const WebList& list) {
  std::string out = "[";
  out.reserve(list.rows.size() * 160);
  for (size_t i = 0; i < list.rows.size(); ++i) {
    // The separator goes before each object, so no comma is left after the last one, which JSON
    // forbids. An empty list still gives a valid array.
    out += i == 0 ? "\r\n" : ",\r\n";
    AppendJsonRow(out, list.rows[i]);
  }
  out += "\r\n]\r\n";
  return out;
}

void WriteHistoryCsv(const MemberHistory& history, size_t piece_size,
                     const std::function<void(std::string_view)>& write) {
  const std::vector<std::string>& ids = history.ids();
  std::vector<std::string> shown;
  shown.reserve(ids.size());
  // Made once per member ahead of the sort, since the comparison below runs many times for each
  // ID.
  for (const std::string& id : ids) shown.push_back(DataId(id));
  // Indexes are sorted instead of the IDs, because PointsOf needs the member's index in the
  // history.
  std::vector<int> order(ids.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  // Two stored IDs may read the same as data IDs; the stored ones then decide, so the order does
  // not depend on how the sort treats ties.
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    const std::string& x = shown[static_cast<size_t>(a)];
    const std::string& y = shown[static_cast<size_t>(b)];
    return x != y ? x < y
                  : ids[static_cast<size_t>(a)] < ids[static_cast<size_t>(b)];
  });
  std::string piece = kHistoryHeader;
  piece.reserve(piece_size + 4096);
  std::string id_field;
  for (int index : order) {
    id_field.clear();
    AppendCsvField(id_field, shown[static_cast<size_t>(index)]);
    id_field += ',';
    for (const HistoryPoint& point : history.PointsOf(index)) {
      AppendHistoryRow(piece, id_field, point);
    }
    // Tested after all rows of a member, so a piece never breaks a row but may exceed the size by
    // one member's history. The view handed over is good only during the call: the buffer is then
    // emptied and filled again.
    if (piece.size() >= piece_size) {
      write(piece);
      piece.clear();
    }
  }
  // Writes the remainder. With no members at all this is still the header row, unless that alone
  // had been written before.
  if (!piece.empty()) write(piece);
}

}  // namespace zrk
