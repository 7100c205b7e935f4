/*
 * Deciding and printing are kept apart: AnswerArguments only builds a status and two texts, while
 * TakeArguments turns argv into strings, asks for the decision, writes both texts and returns the
 * status. It does not exit itself, so ending the program is left to the caller.
 */
#include "common/arguments.h"

#include <cstdio>

#include "common/program_help.h"
#include "common/version.h"

namespace zrk {

namespace {

ArgumentAnswer Refuse(std::string_view program, const std::string& argument) {
  ArgumentAnswer answer;
  answer.status = kExitBadArgument;
  answer.err = std::string(program) + ": unknown argument " + argument +
               " (try --help)\n";
  return answer;
}

void Put(const std::string& text, std::FILE* stream) {
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

}  // namespace

std::optional<ArgumentAnswer> AnswerArguments(
    std::string_view program, const std::vector<std::string>& arguments) {
  if (arguments.empty()) return std::nullopt;
  // Checked before the first argument is looked at, so "--help x" is refused for x with status 2
  // and prints no help.
  if (arguments.size() > 1) return Refuse(program, arguments[1]);
  ArgumentAnswer answer;
  if (arguments[0] == "--version") {
    answer.out =
        std::string(program) + " " + std::string(kProgramVersion) + "\n";
  } else if (arguments[0] == "--help") {
    answer.out = ProgramHelp(program);
  } else {
    return Refuse(program, arguments[0]);
  }
  return answer;
}

std::optional<int> TakeArguments(std::string_view program, int argc,
                                 char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  std::optional<ArgumentAnswer> answer = AnswerArguments(program, arguments);
  if (!answer) return std::nullopt;
  // An answer fills just one of the two texts; writing the empty one puts out no bytes.
  Put(answer->out, stdout);
  Put(answer->err, stderr);
  return answer->status;
}

}  // namespace zrk
