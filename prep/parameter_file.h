// The parameter file ZRKParm.txt: the game type, the report file, which
// Master the names are matched against, and the editor. The ratings officer
// edits it by hand; a missing or bad file is replaced by the default one.
#ifndef ZRK_PREP_PARAMETER_FILE_H_
#define ZRK_PREP_PARAMETER_FILE_H_

#include <string>
#include <vector>

namespace zrk {

// The four items as read. The game type and the matching choice are upper
// case; the report file name and the editor command keep the letter case
// they were typed in, so that they name a file and a program on a system
// that tells capitals from small letters. The two names are cut to 63
// characters.
struct ParameterItems {
  char game_type = 'O';  // "O" over the board, "P" correspondence
  std::string report_file;
  char matching = 'O';  // "I" input Master, "O" output Master
  std::string editor_command;
};

// Reads |file_name|. Each item is the first non-empty line after the next
// line that begins with "*". False when the file cannot be opened or an item
// is missing or fails its test; |items| may then be partly filled.
bool ReadParameterFile(const std::string& file_name, ParameterItems* items);

// The 26 lines of the default parameter file.
std::vector<std::string> DefaultParameterLines(const std::string& file_name);

// Writes the default file over |file_name| in one step; false when it could
// not be written (the old file then stays).
bool WriteDefaultParameterFile(const std::string& file_name);

}  // namespace zrk

#endif  // ZRK_PREP_PARAMETER_FILE_H_
