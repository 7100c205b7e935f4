// The learn file ZRKLearn.txt remembers which member ID a reported name
// stood for, so that a name once matched or settled by the officer is
// identified at once the next time. One line per entry:
//   3 [SMITH JOHN Q] [12345678901]
// the use count, the name key and the ID ("XXXXXXX" for a name settled as
// unknown). The file is read when it is first needed and written back at
// the end of a successful run, most used entries first.
#ifndef ZRK_PREP_LEARN_FILE_H_
#define ZRK_PREP_LEARN_FILE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zrk {

struct LearnEntry {
  std::string key;
  std::string value;
  int32_t count = 1;     // how often the entry was used
  int16_t sequence = 0;  // its position when read or added; breaks ties
};

class LearnTable {
 public:
  explicit LearnTable(std::string file_name, int16_t most_kept = 100,
                      int16_t room_for_new = 50);
  LearnTable(const LearnTable&) = delete;
  LearnTable& operator=(const LearnTable&) = delete;

  // The value learned for |key|; a found entry's count goes up by 1. Loads
  // the file first while the table has no entries.
  bool Lookup(const std::string& key, std::string* value);

  // Adds the pair, or replaces the value of the existing |key| (raising its
  // count by 1). A pair whose line would not read back as the same key and
  // value (an empty key or ID, brackets, blanks at the ends) is not learned:
  // such a line would make the whole file unreadable next time.
  void Learn(const std::string& key, const std::string& value);

  // Writes the file anew, most used first, and releases the entries. A file
  // that cannot be written is left as it was, without a message.
  void Save();

  // Whether the table holds entries (loaded or made), and how many.
  bool has_entries() const { return entries_.has_value(); }
  int entry_count() const;

 private:
  void Load();
  bool ReadFile(std::vector<LearnEntry>* entries);
  int Find(const std::string& key) const;

  std::string file_name_;
  int16_t most_kept_;
  int16_t room_for_new_;
  int capacity_ = 0;
  // Absent until loaded or made, and again after saving.
  std::optional<std::vector<LearnEntry>> entries_;
  // Entries 1..sorted_count_ are in key order.
  int sorted_count_ = 0;
  // Duplicates dropped at loading still count as used positions, so that
  // the capacity and the sequence of new entries stay what they were.
  int dropped_ = 0;
  int last_found_ = 0;
};

}  // namespace zrk

#endif  // ZRK_PREP_LEARN_FILE_H_
