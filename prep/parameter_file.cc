/*
 * Reads four hand-edited settings from a text file and can write a default version of it. Each
 * search moves one shared LineReader forward, so an item is known only by its place in the
 * sequence, not by the words of its heading. An empty text stands for an item not found and fails
 * the later tests.
 */
#include "prep/parameter_file.h"

#include "common/files.h"
#include "common/text_fields.h"
#include "prep/prep_records.h"

namespace zrk {

namespace {

constexpr size_t kMaxLine = 255;

// Walks the file's lines in standard form; the checks look at them upper
// cased.
class ItemFinder {
 public:
  explicit ItemFinder(LineReader& reader) : reader_(reader) {}

  // The first non-empty line after the next heading line (one that begins
  // with "*"), in standard form with its letter case kept; empty when the
  // file ends first.
  std::string Next() {
    while (!reader_.AtEnd()) {
      // At start position 0, rfind can match only the first character, so an asterisk further
      // along makes no heading.
      if (StdCopy(reader_.ReadLine(kMaxLine)).rfind('*', 0) == 0) break;
    }
    while (!reader_.AtEnd()) {
      std::string line = StdCopy(reader_.ReadLine(kMaxLine));
      if (!line.empty()) return line;
    }
    return std::string();
  }

 private:
  LineReader& reader_;
};

// The size test comes first, so an empty value never reaches upper[0]. With "OP" allowed, "OTB"
// fails and leaves |letter| unchanged.
bool OneLetterOf(const std::string& value, const char* allowed, char* letter) {
  std::string upper = NormCopy(value);
  if (upper.size() != 1 ||
      std::string_view(allowed).find(upper[0]) == std::string_view::npos) {
    return false;
  }
  *letter = upper[0];
  return true;
}

bool NameOf(const std::string& value, std::string* name) {
  if (value.size() < 2) return false;
  *name = SettingText(value);
  return true;
}

}  // namespace

bool ReadParameterFile(const std::string& file_name, ParameterItems* items) {
  LineReader reader;
  if (!reader.Open(file_name)) return false;
  ItemFinder finder(reader);
  std::string game_type = finder.Next();
  std::string report_file = finder.Next();
  std::string matching = finder.Next();
  std::string editor = finder.Next();
  // Stops at the first failure: a bad matching letter leaves the first two items set and the
  // editor command untouched.
  return OneLetterOf(game_type, "OP", &items->game_type) &&
         NameOf(report_file, &items->report_file) &&
         OneLetterOf(matching, "IO", &items->matching) &&
         NameOf(editor, &items->editor_command);
}

// The starred lines must keep the order in which ReadParameterFile asks for items, and the text
// above them must not begin a line with an asterisk, or it would be taken as the first heading.
std::vector<std::string> DefaultParameterLines(const std::string& file_name) {
  return {
      "File: " + file_name,
      "",
      "PROGRAM ZRKPREP PARAMETER FILE - default files and setting for "
      "conversion",
      " of unformatted game reports to column-adjusted ZRKMAIN batch "
      "transaction",
      " files, i.e., MMMBB.TXT (MMM=Month; BB=Batch sequence).",
      "",
      " Change any of the three item entries on lines which follow a",
      " starting-asterisk line.",
      "",
      "* Game type (O=OTB; P=Correspondence)",
      "",
      "O",
      "",
      "* Source file for free-formatted game reports (disk:\\path\\filename)",
      "",
      "c:\\ciswin\\wincim\\untitled.txt",
      "",
      "* Name matching (I=use Input Master; O=use Output Master)",
      "",
      "O",
      "",
      "* Editor (NotePad / DeskEdit / etc.)",
      "",
      "NotePad",
      "",
      "[end of file]",
  };
}

bool WriteDefaultParameterFile(const std::string& file_name) {
  NewFile file;
  if (!file.Create(file_name)) return false;
  for (const std::string& line : DefaultParameterLines(file_name)) {
    file.WriteLine(line);
  }
  return file.Commit();
}

}  // namespace zrk
