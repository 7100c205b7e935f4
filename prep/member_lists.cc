/*
 * Reads the Master file into two parallel lists, the text shown to the officer and the normalised
 * name used for matching. The same index in both means the same member, so they must be filled and
 * cleared together. The member count is set only after the whole file has been read.
 */
#include "prep/member_lists.h"

#include "common/files.h"
#include "common/text_fields.h"
#include "master/master_columns.h"
#include "prep/name_matching.h"

namespace zrk {

namespace {

constexpr size_t kMaxLine = 255;
using master_columns::kIdFirst;
using master_columns::kIdLast;
using master_columns::kIdWidth;
using master_columns::kNameColumn;
using master_columns::kNameLast;

}  // namespace

std::string DisplayText(const std::string& master_line) {
  std::string id = Columns(master_line, kIdFirst, kIdLast);
  // A short ID is padded so that the name starts at column 13, where the name dialogue reads it.
  PadTo(id, kIdWidth);
  return id + " " + TrimRightCopy(Columns(master_line, kNameColumn, kNameLast));
}

void LoadMemberLists(PrepError& error, const PrepSettings& settings,
                     PrepWorkspace& workspace) {
  workspace.display.clear();
  workspace.keys.clear();
  workspace.member_count = 0;
  LineReader reader;
  if (!reader.Open(settings.master_file)) {
    error.message = "There is no file " + settings.master_file;
    return;
  }
  if (reader.Empty()) {
    error.message = "File " + settings.master_file + " is empty";
    return;
  }
  while (!reader.AtEnd()) {
    // Tested before the next line is read, so a file of exactly kMaxPrepMembers lines still loads.
    if (workspace.display.size() >= static_cast<size_t>(kMaxPrepMembers)) {
      workspace.display.clear();
      workspace.keys.clear();
      error.message = "Master file " + settings.master_file +
                      " has more than " + std::to_string(kMaxPrepMembers) +
                      " members";
      return;
    }
    std::string line = reader.ReadLine(kMaxLine);
    workspace.display.push_back(DisplayText(line));
    workspace.keys.push_back(NormalName(Columns(line, kNameColumn, kNameLast)));
  }
  workspace.member_count = static_cast<int16_t>(workspace.display.size());
}

}  // namespace zrk
