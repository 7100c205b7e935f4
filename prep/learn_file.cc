#include "prep/learn_file.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/fatal.h"
#include "common/files.h"
#include "common/text_fields.h"

namespace zrk {

namespace {

constexpr size_t kMaxLine = 255;
constexpr int kMaxCapacity = 16000;

// The text between the first "[" and the first "]" after it, in standard
// form; the two brackets are blanked so the next call finds the next pair.
// False when there is no such pair or the text is empty.
bool TakeBracketed(std::string& line, std::string* text) {
  size_t open = line.find('[');
  size_t close = line.find(']');
  if (open == std::string::npos || close == std::string::npos || close < open) {
    return false;
  }
  *text = StdCopy(line.substr(open + 1, close - open - 1));
  line[open] = ' ';
  line[close] = ' ';
  return !text->empty();
}

bool ParseLine(std::string line, LearnEntry* entry) {
  entry->count = IntOf(WordOf(line, 1));
  return entry->count >= 1 && TakeBracketed(line, &entry->key) &&
         TakeBracketed(line, &entry->value);
}

// A text that a learn line carries unchanged between its brackets.
bool ReadsBack(const std::string& text) {
  return !text.empty() && text.find_first_of("[]") == std::string::npos &&
         StdCopy(text) == text;
}

bool KeyOrder(const LearnEntry& a, const LearnEntry& b) {
  if (a.key != b.key) return a.key < b.key;
  return a.sequence < b.sequence;
}

bool UseOrder(const LearnEntry& a, const LearnEntry& b) {
  if (a.count != b.count) return a.count > b.count;
  return a.sequence < b.sequence;
}

}  // namespace

LearnTable::LearnTable(std::string file_name, int16_t most_kept,
                       int16_t room_for_new)
    : file_name_(std::move(file_name)),
      most_kept_(most_kept),
      room_for_new_(room_for_new) {}

int LearnTable::entry_count() const {
  return entries_ ? static_cast<int>(entries_->size()) : 0;
}

bool LearnTable::ReadFile(std::vector<LearnEntry>* entries) {
  LineReader reader;
  if (!reader.Open(file_name_)) return false;
  int line_number = 0;
  // An empty file still gives one (empty, so bad) line.
  do {
    LearnEntry entry;
    if (!ParseLine(reader.ReadLine(kMaxLine), &entry)) return false;
    // Once the list is full, each further line takes the last position.
    int position = std::min(++line_number, capacity_);
    entry.sequence = static_cast<int16_t>(position);
    if (position > static_cast<int>(entries->size())) {
      entries->push_back(std::move(entry));
    } else {
      entries->back() = std::move(entry);
    }
  } while (!reader.AtEnd());
  return true;
}

void LearnTable::Load() {
  if (entries_) throw FatalError("Logic 9833");
  capacity_ = most_kept_ + room_for_new_;
  if (capacity_ > kMaxCapacity) throw FatalError("Size limit-Ref 8350");
  std::vector<LearnEntry> entries;
  if (!ReadFile(&entries)) return;  // missing or bad: counts as absent
  std::sort(entries.begin(), entries.end(), KeyOrder);
  if (entries.size() > static_cast<size_t>(most_kept_)) {
    entries.resize(static_cast<size_t>(most_kept_));
  }
  // Of several entries with one key, the one read first survives; the
  // others leave the table, which stays in key order.
  auto end = std::unique(
      entries.begin(), entries.end(),
      [](const LearnEntry& a, const LearnEntry& b) { return a.key == b.key; });
  dropped_ = static_cast<int>(entries.end() - end);
  entries.erase(end, entries.end());
  sorted_count_ = static_cast<int>(entries.size());
  last_found_ = 0;
  entries_ = std::move(entries);
}

int LearnTable::Find(const std::string& key) const {
  const std::vector<LearnEntry>& entries = *entries_;
  auto sorted_end = entries.begin() + sorted_count_;
  auto at = std::lower_bound(
      entries.begin(), sorted_end, key,
      [](const LearnEntry& e, const std::string& k) { return e.key < k; });
  if (at != sorted_end && at->key == key) {
    return static_cast<int>(at - entries.begin()) + 1;
  }
  for (size_t k = static_cast<size_t>(sorted_count_); k < entries.size(); ++k) {
    if (entries[k].key == key) return static_cast<int>(k) + 1;
  }
  return 0;
}

bool LearnTable::Lookup(const std::string& key, std::string* value) {
  if (!entries_) Load();
  last_found_ = entries_ ? Find(key) : 0;
  if (last_found_ == 0) return false;
  LearnEntry& entry = (*entries_)[static_cast<size_t>(last_found_ - 1)];
  *value = entry.value;
  // A count at the top of its range (only a hand-edited file holds one)
  // stays there rather than turning negative, which saving would skip.
  if (entry.count < std::numeric_limits<int32_t>::max()) ++entry.count;
  return true;
}

void LearnTable::Learn(const std::string& key, const std::string& value) {
  if (!ReadsBack(key) || !ReadsBack(value)) return;
  if (!entries_) Load();
  if (!entries_) {
    capacity_ = most_kept_ + room_for_new_;
    if (capacity_ > kMaxCapacity) throw FatalError("Size limit-Ref 8351");
    entries_.emplace();
    sorted_count_ = 0;
    dropped_ = 0;
  }
  std::string old_value;
  if (Lookup(key, &old_value)) {
    (*entries_)[static_cast<size_t>(last_found_ - 1)].value = value;
    return;
  }
  std::vector<LearnEntry>& entries = *entries_;
  int used = static_cast<int>(entries.size()) + dropped_;
  LearnEntry entry{key, value, 1, 0};
  if (used < capacity_ || entries.empty()) {
    entry.sequence = static_cast<int16_t>(used + 1);
    entries.push_back(std::move(entry));
    return;
  }
  // Full: the new entry takes the last position, and the one there is lost.
  entry.sequence = static_cast<int16_t>(capacity_);
  if (static_cast<int>(entries.size()) <= sorted_count_) {
    sorted_count_ = static_cast<int>(entries.size()) - 1;
  }
  entries.back() = std::move(entry);
}

void LearnTable::Save() {
  if (!entries_ || entries_->empty()) return;
  std::vector<LearnEntry>& entries = *entries_;
  std::stable_sort(entries.begin(), entries.end(), UseOrder);
  NewFile file;
  if (file.Create(file_name_)) {
    for (const LearnEntry& entry : entries) {
      if (entry.count < 0) continue;
      std::string line = std::to_string(entry.count) + " [" + entry.key +
                         "] [" + entry.value + "]";
      // An entry read from a line that does not read back the same (a key
      // holding "[", a line grown past 255 characters) is left out: the
      // next run would take the whole file as bad and forget every name.
      if (!ReadsBack(entry.key) || !ReadsBack(entry.value) ||
          line.size() > kMaxLine) {
        continue;
      }
      file.WriteLine(line);
    }
    file.Commit();
  }
  entries_.reset();
  sorted_count_ = 0;
  dropped_ = 0;
  last_found_ = 0;
}

}  // namespace zrk
