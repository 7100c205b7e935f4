// Writing the batch file for ZRKMain: for every game an empty line and one
// 60-character line for each player (tag, member ID, result or section
// code, name). The lines go to the work file ~QTWTEMP.TMP first; the work
// file then takes the batch file's name once the officer has settled what
// happens to an existing file of that name.
#ifndef ZRK_PREP_BATCH_WRITER_H_
#define ZRK_PREP_BATCH_WRITER_H_

#include <string>

#include "common/console.h"
#include "prep/learn_file.h"
#include "prep/prep_records.h"

namespace zrk {

// One player's batch line, exactly 60 characters: "O1:" or "P1:" for
// White (|line_number| 1), "O2:" or "P2:" for Black, the ID from position
// 5, |field| (White: the result; Black: the section code) from position 17,
// the name from position 26.
std::string BatchLine(bool over_the_board, int line_number,
                      const std::string& id, const std::string& field,
                      const std::string& name);

// Identifies the players of every game, asking the officer where needed,
// and writes the work file, shown game by game on the console. Sets
// "Error while writing. Disk full?" when the work file cannot be written;
// nothing is then left under its name.
void WriteWorkFile(Console& console, PrepError& error,
                   const PrepSettings& settings, PrepWorkspace& workspace,
                   LearnTable& learn);

// The batch file name after the officer's answer under it, column by shown
// column: a blank keeps the character above it, "*" blanks it and every
// column after the answer, any other character replaces it or is added at
// the end. The name is cut to the 63 bytes of a setting.
std::string EditBatchName(const std::string& name, const std::string& answer);

// Renames the work file to the batch file name, first settling an existing
// file of that name or a name the system refuses, then offers the editor.
// Cancelling at a refused name throws ProgramEnd(0), leaving the work file.
void PutBatchFileInPlace(Console& console, PrepSettings& settings);

}  // namespace zrk

#endif  // ZRK_PREP_BATCH_WRITER_H_
