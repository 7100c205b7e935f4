// libs: zrk_prep
// The learn file of ZRKPrep: loaded at the first lookup, added to by the
// run, saved most used first. Whatever the file held, what the run learned
// must be in the saved file, and the saved file must load again whole.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/text_fields.h"
#include "fuzz/fuzz_support.h"
#include "prep/learn_file.h"

namespace {

using zrk::fuzz::Require;

constexpr size_t kMostLearned = 40;  // well within the room for new entries

std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The text between a line's first "[" and the first "]" after it: the key
// a learn line would carry.
std::string KeyOf(const std::string& line) {
  size_t open = line.find('[');
  size_t close = line.find(']');
  if (open == std::string::npos || close == std::string::npos || close < open) {
    return std::string();
  }
  return zrk::StdCopy(line.substr(open + 1, close - open - 1));
}

// A text that a learn line carries unchanged between its brackets.
bool Learnable(const std::string& text) {
  return !text.empty() && text.find_first_of("[]") == std::string::npos &&
         zrk::StdCopy(text) == text;
}

}  // namespace

// The input: the learn file, a NUL byte, then one action per line: "key=ID"
// learns, any other line looks the key up.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zrk::fuzz::EnterWorkFolder();
  zrk::fuzz::ClearWorkFolder();
  auto [file, actions] = zrk::fuzz::SplitAtNul(zrk::fuzz::AsText(data, size));
  zrk::fuzz::WriteInput("ZRKLearn.txt", file);

  zrk::LearnTable table("ZRKLearn.txt");
  std::string value;
  // Every key of the file is looked up once, as a run would.
  for (const std::string& line : LinesOf(file))
    table.Lookup(KeyOf(line), &value);
  const bool loaded = table.has_entries();
  const int kept = table.entry_count();
  Require(kept <= 100, "more entries kept than the file may give");

  std::map<std::string, std::string> learned;
  bool learned_any = false;
  for (const std::string& line : LinesOf(actions)) {
    size_t equals = line.find('=');
    if (equals == std::string::npos) {
      table.Lookup(line, &value);
      continue;
    }
    std::string key = line.substr(0, equals);
    std::string id = line.substr(equals + 1);
    if (learned.size() >= kMostLearned && !learned.count(key)) continue;
    table.Learn(key, id);
    if (!Learnable(key) || !Learnable(id)) continue;
    learned_any = true;
    // A pair whose line ("count [key] [ID]", the count up to 10 digits)
    // could pass 255 characters cannot be read back; the run's own pairs
    // (a name key of 46, an ID of 12) are far shorter.
    if (key.size() + id.size() + 16 <= 255) {
      learned[key] = id;
    } else {
      learned.erase(key);
    }
  }
  const int before_save = table.entry_count();
  table.Save();
  Require(!table.has_entries(), "entries left after saving");
  if (!loaded && !learned_any) {
    Require(zrk::fuzz::ReadBack("ZRKLearn.txt") == std::string(file),
            "a learn file was rewritten without a reason");
    return 0;
  }

  // The next run keeps at most 100 entries of the file, the first by key.
  zrk::LearnTable again("ZRKLearn.txt");
  if (before_save <= 100) {
    for (const auto& [key, id] : learned) {
      Require(again.Lookup(key, &value), "a learned name was not saved");
      Require(value == id, "a learned name was saved with another ID");
    }
  }
  const size_t saved_lines =
      LinesOf(zrk::fuzz::ReadBack("ZRKLearn.txt")).size();
  Require(saved_lines <= static_cast<size_t>(before_save), "lines made up");
  if (saved_lines > 0) {
    again.Lookup(std::string(), &value);
    Require(again.has_entries(), "the saved learn file does not load");
    Require(again.entry_count() ==
                static_cast<int>(std::min<size_t>(saved_lines, 100)),
            "entries lost across a save");
  }
  Require(!zrk::fuzz::TemporaryLeft(), "a temporary file was left");
  return 0;
}
