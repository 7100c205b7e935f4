#include "prep/editor.h"

#include <spawn.h>
#include <sys/types.h>

#include "prep/prep_records.h"

extern char** environ;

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
  std::vector<std::string> words = EditorArguments(editor_command, batch_file);
  if (words.empty()) return false;
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid;
  // The editor runs on its own; the run goes on to its end without waiting.
  return posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) ==
         0;
}

}  // namespace zrk
