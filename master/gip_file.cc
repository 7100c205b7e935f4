// The GIP file (columns in master/gip_columns.h): loaded at the start of a
// run and written for the next period by a final run.
#include <string>

#include "common/characters.h"
#include "common/files.h"
#include "common/periods.h"
#include "common/text_fields.h"
#include "master/gip_columns.h"
#include "master/gip_table.h"
#include "master/member_order.h"
#include "master/member_record.h"

namespace zrk {

using namespace gip_columns;
// IDs are written in kIdWidth columns, so the build must stop if the longest ID and the column
// width ever differ.
static_assert(kIdWidth == kMaxIdLength);

namespace {

// Needs the member table in ID order: LoadGipFile asks this of its caller, WriteNewGipFile sees to
// it itself.
bool OnMaster(const MemberTable& members, const std::string& id,
              int* position) {
  return FindSorted(members, members.Count(), id, position);
}

// Writer and deleter both take the name from here, so they mean the same file: in a run for period
// 383, the one of period 384.
std::string NewGipName(const RunState& run) {
  return PeriodFileName(run.input_period + 1, run.input_gip_name);
}

// Fills |entry| from one GIP line padded to its length. False with run.error
// set.
bool ParseGipLine(const std::string& line, int record,
                  const MemberTable& members, RunState& run, GipEntry* entry) {
  entry->first_id =
      IdFromColumns(Columns(line, kFirstIdColumn, kFirstIdReadLast));
  entry->second_id =
      IdFromColumns(Columns(line, kSecondIdColumn, kSecondIdReadLast));
  int position = 0;
  // The first ID is looked up first, so when both are missing the message names that one alone.
  for (const std::string* id : {&entry->first_id, &entry->second_id}) {
    if (!OnMaster(members, *id, &position)) {
      run.error =
          "ID: " + *id + " in " + run.input_gip_name + " is not on Master";
      return false;
    }
  }
  entry->first_colour = line[kFirstColourColumn - 1];
  entry->second_colour = line[kSecondColourColumn - 1];
  // Read to column 32 and cut to the field's three bytes, both times before
  // a character that would not fit whole.
  entry->section =
      TrimRightCopy(Columns(line, kSectionColumn, kSectionReadLast));
  entry->section.resize(
      CutToBytes(entry->section, static_cast<size_t>(kSectionWidth)).size());
  // Four columns hold at most 9999, so nothing is lost in 16 bits.
  entry->start_period =
      static_cast<int16_t>(IntOf(Columns(line, kStartColumn, kStartLast)));
  entry->completed = false;
  // Tested last: an ID that is neither on the Master nor of this form is reported as not on the
  // Master.
  if (!HasGipFileForm(entry->first_id) || !HasGipFileForm(entry->second_id)) {
    run.error = "Missing data in record #" + ZeroPad(record, 4) + " of " +
                run.input_gip_name + "\r Data: " + TrimRightCopy(line);
    return false;
  }
  return true;
}

}  // namespace

// The length test comes first so that id[6] exists. "ABCDEF,1" passes with exactly 8 characters,
// "ABCDEF," fails with 7.
bool HasGipFileForm(const std::string& id) {
  return id.size() >= 8 && id[6] == ',';
}

// After a failure |gips| still holds the entries read before the bad line, while the sorted count
// stays 0.
bool LoadGipFile(const MemberTable& members, GipTable& gips, RunState& run) {
  gips.clear();
  run.sorted_gip_count = 0;
  LineReader reader;
  if (!reader.Open(run.input_gip_name) || reader.Empty()) return true;
  bool first = true;
  while (true) {
    std::string line = reader.ReadLine(kLineLength);
    // Only a file whose single line is empty counts as holding no games; an empty line further
    // down goes to ParseGipLine like any other.
    if (first && line.empty() && reader.AtEnd()) break;
    first = false;
    if (gips.size() >= static_cast<size_t>(kMaxGips)) {
      run.error = "More than " + std::to_string(kMaxGips) +
                  " games in progress in " + run.input_gip_name;
      return false;
    }
    // ParseGipLine indexes the colour columns directly, and written lines have lost their trailing
    // blanks.
    PadTo(line, kLineLength);
    GipEntry entry;
    if (!ParseGipLine(line, static_cast<int>(gips.size()) + 1, members, run,
                      &entry)) {
      return false;
    }
    gips.push_back(std::move(entry));
    if (reader.AtEnd()) break;
  }
  // Nothing is sorted here: FindGipEntry will search this many entries by halving, so the lines
  // must already stand in GIP order.
  run.sorted_gip_count = static_cast<int16_t>(gips.size());
  return true;
}

void WriteNewGipFile(RunState& run, MemberTable& members, GipTable& gips) {
  if (members.sort_key != SortKey::kId) EnsureOrder(members, SortKey::kId);
  const std::string name = NewGipName(run);
  NewFile file;
  if (!file.Create(name)) {
    run.error = "Could not create new master: " + name;
    return;
  }
  // The completed flag is not looked at, so TidyTables must have dropped finished games first; its
  // order is also the one the next load relies on.
  for (const GipEntry& entry : gips) {
    std::string line = BlankLine(kLineLength);
    PutText(entry.first_id, kFirstIdColumn, kIdWidth, line);
    PutText(entry.second_id, kSecondIdColumn, kIdWidth, line);
    line[kFirstColourColumn - 1] = entry.first_colour;
    line[kSecondColourColumn - 1] = entry.second_colour;
    PutText(entry.section, kSectionColumn, kSectionWidth, line);
    PutZeroNum(entry.start_period, kStartColumn, kStartWidth, line);
    int first = 0;
    int second = 0;
    bool has_first = OnMaster(members, entry.first_id, &first);
    bool has_second = OnMaster(members, entry.second_id, &second);
    // Both members are looked up before this test so that one message can name both missing IDs.
    if (!has_first || !has_second) {
      std::string missing = has_first ? "" : entry.first_id;
      if (!has_second) missing += "," + entry.second_id;
      run.error = "One or more GIP IDs (" + missing + ") not on master" +
                  "\r Perhaps ZRK Mast recs were removed?";
      file.Discard();
      return;
    }
    PutPlainText(members.At(first).name, kFirstNameColumn, kNameWidth, line);
    PutPlainText(members.At(second).name, kSecondNameColumn, kNameWidth, line);
    // The second name ends at column 54, so at most 54 of the 95 columns remain; the loader pads
    // them back.
    TrimRight(line);
    file.WriteLine(line);
  }
  if (!file.Commit()) run.error = "Could not create new master: " + name;
}

void DeleteNewGipFile(const RunState& run) { DeleteFile(NewGipName(run)); }

}  // namespace zrk
