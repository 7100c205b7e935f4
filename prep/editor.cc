#include "prep/editor.h"

#include "common/platform.h"
#include "prep/prep_records.h"

namespace zrk {

std::vector<std::string> EditorArguments(const std::string& editor_command,
                                         const std::string& batch_file) {
  std::string line = SettingText(editor_command + " " + batch_file);
  std::vector<std::string> words;
  size_t begin = 0;
  while (begin < line.size()) {
    size_t end = line.find(' ', begin);
    if (end == std::string::npos) end = line.size();
    if (end > begin) words.push_back(line.substr(begin, end - begin));
    begin = end + 1;
  }
  return words;
}

bool StartEditor(const std::string& editor_command,
                 const std::string& batch_file) {
  // The editor runs on its own; the run goes on to its end without waiting.
  return platform::StartProgram(EditorArguments(editor_command, batch_file));
}

}  // namespace zrk
