// The GIP file: one line per game in progress, loaded at the start of a run
// and written for the next period by a final run.
//
//   1-11   first ID          25  first colour   29-31  section code
//   13-23  second ID         27  second colour  33-36  start period
//   38-45  first member's name, 8 characters
//   47-54  second member's name, 8 characters (the names serve the reader)
#include <string>

#include "common/characters.h"
#include "common/files.h"
#include "common/periods.h"
#include "common/text_fields.h"
#include "main/transactions/gip_table.h"
#include "master/member_order.h"
#include "master/member_record.h"

namespace zrk {

namespace {

// Serves both as the cut on reading and as the padding before parsing, so fixed positions such as
// line[26] exist even for a short line.
constexpr size_t kGipLineLength = 95;
constexpr int kGipNameWidth = 8;

std::string IdOf(const std::string& line, int first, int last) {
  std::string id = TrimRightCopy(Columns(line, first, last));
  AlignId(id);
  // Cut to 11 like a Master ID, without a blank left at the end.
  if (id.size() > static_cast<size_t>(kMaxIdLength)) {
    id.resize(CutToBytes(id, static_cast<size_t>(kMaxIdLength)).size());
    TrimRight(id);
  }
  return id;
}

// The search needs the member table in ID order. RunMain's load step sorts it before LoadGipFile,
// and WriteNewGipFile sorts it itself.
bool OnMaster(const MemberTable& members, const std::string& id,
              int* position) {
  return FindSorted(members, members.Count(), id, position);
}

// Writing and deleting both take the name from here, so a final run without games removes the very
// file it would otherwise have written.
std::string NewGipName(const RunState& run) {
  return PeriodFileName(run.input_period + 1, run.input_gip_name);
}

// Fills |entry| from one GIP line padded to 95. False with run.error set.
bool ParseGipLine(const std::string& line, int record,
                  const MemberTable& members, RunState& run, GipEntry* entry) {
  entry->first_id = IdOf(line, 1, 12);
  entry->second_id = IdOf(line, 13, 24);
  int position = 0;
  for (const std::string* id : {&entry->first_id, &entry->second_id}) {
    if (!OnMaster(members, *id, &position)) {
      run.error =
          "ID: " + *id + " in " + run.input_gip_name + " is not on Master";
      return false;
    }
  }
  // Indexes count from 0 and the layout's columns from 1, so column 25 is line[24].
  entry->first_colour = line[24];
  entry->second_colour = line[26];
  entry->section = TrimRightCopy(Columns(line, 29, 32));
  if (entry->section.size() > 3) entry->section.resize(3);
  entry->start_period = static_cast<int16_t>(IntOf(Columns(line, 33, 36)));
  entry->completed = false;
  // This comes after the Master lookup, so an ID that fails both tests is reported as not on
  // Master.
  if (!HasGipFileForm(entry->first_id) || !HasGipFileForm(entry->second_id)) {
    run.error = "Missing data in record #" + ZeroPad(record, 4) + " of " +
                run.input_gip_name + "\r Data: " + TrimRightCopy(line);
    return false;
  }
  return true;
}

}  // namespace

// The comma must be the seventh character with at least one more behind it: "123456,7" passes,
// "123456," is too short and "12345,67" has its comma too early.
bool HasGipFileForm(const std::string& id) {
  return id.size() >= 8 && id[6] == ',';
}

bool LoadGipFile(const MemberTable& members, GipTable& gips, RunState& run) {
  gips.clear();
  run.sorted_gip_count = 0;
  LineReader reader;
  // A file that cannot be opened or is empty means no games in progress, not an error.
  if (!reader.Open(run.input_gip_name) || reader.Empty()) return true;
  bool first = true;
  while (true) {
    std::string line = reader.ReadLine(kGipLineLength);
    // A file holding just one empty line also counts as no games; an empty line anywhere else is
    // parsed as a record.
    if (first && line.empty() && reader.AtEnd()) break;
    first = false;
    // Tested before the line is parsed, so exactly kMaxGips games still load and only a further
    // line is refused.
    if (gips.size() >= static_cast<size_t>(kMaxGips)) {
      run.error = "More than " + std::to_string(kMaxGips) +
                  " games in progress in " + run.input_gip_name;
      return false;
    }
    PadTo(line, static_cast<int>(kGipLineLength));
    GipEntry entry;
    // Every earlier line was either stored or ended the load, so the table size plus one is this
    // line's record number, counted from 1.
    if (!ParseGipLine(line, static_cast<int>(gips.size()) + 1, members, run,
                      &entry)) {
      return false;
    }
    gips.push_back(std::move(entry));
    if (reader.AtEnd()) break;
  }
  run.sorted_gip_count = static_cast<int16_t>(gips.size());
  return true;
}

void WriteNewGipFile(RunState& run, MemberTable& members, GipTable& gips) {
  // The lookups below search by ID, and the table may have been left in another order since the
  // load.
  if (members.sort_key != SortKey::kId) EnsureOrder(members, SortKey::kId);
  const std::string name = NewGipName(run);
  NewFile file;
  if (!file.Create(name)) {
    run.error = "Could not create new master: " + name;
    return;
  }
  for (const GipEntry& entry : gips) {
    std::string line = BlankLine(static_cast<int>(kGipLineLength));
    PutText(entry.first_id, 1, kMaxIdLength, line);
    PutText(entry.second_id, 13, kMaxIdLength, line);
    line[24] = entry.first_colour;
    line[26] = entry.second_colour;
    PutText(entry.section, 29, 3, line);
    PutZeroNum(entry.start_period, 33, 4, line);
    int first = 0;
    int second = 0;
    bool has_first = OnMaster(members, entry.first_id, &first);
    bool has_second = OnMaster(members, entry.second_id, &second);
    // Both members are looked up before this test so that one message can name both IDs. A single
    // game with a missing member gives up the whole file.
    if (!has_first || !has_second) {
      std::string missing = has_first ? "" : entry.first_id;
      if (!has_second) missing += "," + entry.second_id;
      run.error = "One or more GIP IDs (" + missing + ") not on master" +
                  "\r Perhaps ZRK Mast recs were removed?";
      file.Discard();
      return;
    }
    // The names are taken afresh from the member table; ParseGipLine never reads these columns
    // back.
    PutPlainText(members.At(first).name, 38, kGipNameWidth, line);
    PutPlainText(members.At(second).name, 47, kGipNameWidth, line);
    // Dropping the trailing blanks loses nothing, since LoadGipFile pads each line again before
    // parsing.
    TrimRight(line);
    file.WriteLine(line);
  }
  if (!file.Commit()) run.error = "Could not create new master: " + name;
}

void DeleteNewGipFile(const RunState& run) { DeleteFile(NewGipName(run)); }

}  // namespace zrk
