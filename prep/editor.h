// Opening the new batch file in the officer's text editor.
#ifndef ZRK_PREP_EDITOR_H_
#define ZRK_PREP_EDITOR_H_

#include <string>
#include <vector>

namespace zrk {

// The editor's command line, editor command + " " + batch file name cut to
// 63 characters, split at blanks into the program and its arguments.
std::vector<std::string> EditorArguments(const std::string& editor_command,
                                         const std::string& batch_file);

// Starts the editor, found on the search path, without a shell and without
// waiting for it. False when it could not be started.
bool StartEditor(const std::string& editor_command,
                 const std::string& batch_file);

}  // namespace zrk

#endif  // ZRK_PREP_EDITOR_H_
