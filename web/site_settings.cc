/*
 * Reads the pool name from a small text file, falling back to the default name with or without a
 * warning depending on what went wrong.
 */
#include "web/site_settings.h"

#include "common/characters.h"
#include "common/files.h"
#include "common/text_fields.h"

namespace zrk {

namespace {

constexpr size_t kMaxLine = 255;

// The first non-empty line after the first heading line, or "".
std::string FirstItem(LineReader& reader) {
  while (!reader.AtEnd()) {
    if (StdCopy(reader.ReadLine(kMaxLine)).rfind('*', 0) == 0) break;
  }
  // When no heading line was found the reader is already at its end, and the result is "".
  while (!reader.AtEnd()) {
    std::string line = StdCopy(reader.ReadLine(kMaxLine));
    if (!line.empty()) return line;
  }
  return std::string();
}

}  // namespace

SiteSettings ReadSiteSettings(const std::string& file_name,
                              std::string* warning) {
  SiteSettings settings;
  if (!FileExists(file_name)) return settings;
  LineReader reader;
  std::string name;
  if (reader.Open(file_name)) name = FirstItem(reader);
  // A file that did not open also leaves |name| empty, so both failures share this warning.
  if (name.empty()) {
    *warning = file_name + " names no pool: the pages say \"" +
               std::string(kDefaultPoolName) + "\"";
    return settings;
  }
  settings.pool_name = std::string(CutToColumns(name, kMaxPoolName));
  return settings;
}

}  // namespace zrk
