/*
 * Carries on a line-by-line dialogue with the person at the program. Console holds the wording,
 * the cutting of answers and the fatal-error path, and does its input and output through a few
 * primitives such as PutBytes, PutError and GetLine. RealConsole passes these to the platform
 * layer; ScriptedConsole takes answers from a queue and collects what is written in strings.
 * Answers come in through ReadOrEnd, which reports the end of input as false; ReadAnswer turns
 * that into a thrown EndOfInput.
 */
#include "common/console.h"

#include <algorithm>
#include <vector>

#include "common/characters.h"
#include "common/fatal.h"
#include "common/text_fields.h"
#include "common/version.h"

namespace zrk {

namespace {

constexpr char kBell = '\a';
constexpr int kUnderwriteLength = 31;
constexpr int kHaltAnswerLength = 5;
constexpr int kYesNoLength = 3;

}  // namespace

Console::Console(std::string program_name)
    : program_name_(std::move(program_name)) {}

void Console::SetUp() { SetUpWindow(); }

void Console::Print(std::string_view text) {
  std::string out(text);
  // Replaced one for one, so a "\r\n" pair in the text gives two line ends.
  for (char& c : out) {
    if (c == '\r') c = '\n';
  }
  PutBytes(out);
}

void Console::EndLine() { PutBytes("\n"); }

void Console::PrintLine(std::string_view text) {
  Print(text);
  EndLine();
}

void Console::Bell() { PutBytes(std::string_view(&kBell, 1)); }

void Console::Clear() { ClearWindow(); }

void Console::MarkInactive() { ShowInactiveTitle(); }

void Console::ShowBanner(std::string_view name, std::string_view title,
                         std::string_view second) {
  EndLine();
  PrintLine(" " + std::string(name) + " " + std::string(kProgramVersion) +
            "  " + std::string(title));
  EndLine();
  PrintLine(second);
}

std::string Console::ReadAnswer(int max_length) {
  std::string answer;
  if (!ReadOrEnd(max_length, &answer)) throw EndOfInput();
  return answer;
}

std::string Console::ReadTypedColumns(int max_columns) {
  // The -1 lifts the byte limit, since the cut here goes by columns: 31 two-byte letters fill 31
  // columns but 62 bytes, and a byte limit of 31 would keep only 15 of them.
  std::string answer = ReadAnswer(-1);
  answer.resize(
      CutToColumns(answer, static_cast<size_t>(std::max(max_columns, 0)))
          .size());
  return answer;
}

// A negative |max_length| means no limit, otherwise it counts bytes. |answer| is emptied first, so
// it holds nothing old when the read fails.
bool Console::ReadOrEnd(int max_length, std::string* answer) {
  answer->clear();
  std::string line;
  if (!GetLine(&line)) return false;
  if (max_length >= 0 && line.size() > static_cast<size_t>(max_length)) {
    // Never part of a character: the answer may be stored in a file.
    line.resize(CutToBytes(line, static_cast<size_t>(max_length)).size());
  }
  answer->swap(line);
  return true;
}

bool Console::AskYesNo() {
  std::string answer = ReadAnswer(kYesNoLength);
  // Only the first byte decides: "yes" and "Y" agree, while an empty answer or " y" with a blank
  // in front means no.
  return !answer.empty() && (answer[0] == 'y' || answer[0] == 'Y');
}

void Console::WaitForEnter(std::string_view prompt) {
  Print(prompt);
  std::string ignored;
  // The result is ignored, so the end of input counts as Enter here and nothing is thrown.
  ReadOrEnd(kMaxShortText, &ignored);
}

std::string Console::Underwrite(const std::string& defaults) {
  PrintLine(" > " + defaults + "  <--defaults");
  Print(" > ");
  const std::string answer = ReadTypedColumns(kUnderwriteLength);
  if (IsBlank(answer)) {
    PrintLine("   " + defaults);
    return defaults;
  }
  // One column of the defaults for each column typed, as the officer sees
  // them one under the other.
  const std::vector<std::string_view> typed = ShownColumns(answer);
  // These views point into |defaults| and |answer|, so both strings must stay unchanged until
  // |merged| is built.
  std::vector<std::string_view> columns = ShownColumns(defaults);
  for (size_t i = 0; i < typed.size() && i < columns.size(); ++i) {
    // A typed blank keeps the default: " X" under "ABCD" gives "AXCD". Columns typed past the end
    // of the defaults are dropped.
    if (typed[i] != " ") columns[i] = typed[i];
  }
  std::string merged;
  for (std::string_view column : columns) merged += column;
  PrintLine("   " + merged);
  return merged;
}

int Console::RunFatalPath(const std::string& message) {
  std::string text(CutToBytes(message, static_cast<size_t>(kMaxShortText)));
  EndLine();
  PrintLine("Terminating Error: " + text);
  Print("Press Enter to Halt...");
  std::string answer;
  bool answered = ReadOrEnd(kHaltAnswerLength, &answer);
  MarkInactive();
  // Plain Enter or the end of input halts at once; any other answer, even a single blank, brings
  // up the message window and the other exit status.
  if (!answered || answer.empty()) return kExitNormal;
  ShowMessageWindow(text);
  return kExitMessageWindow;
}

void Console::ShowMessageWindow(const std::string& message) {
  std::string text(CutToBytes(message, static_cast<size_t>(kMaxShortText)));
  // A line break inside the text would tear the one-row frame drawn below.
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  if (ShowSystemMessage(text)) return;
  // Measured in columns, not bytes, so the frame fits accented text; the 2 covers the blanks
  // beside it, giving 7 dashes for 5 columns.
  std::string rule = "+" + std::string(DisplayWidth(text) + 2, '-') + "+\n";
  // The window is new, never already visible, so it is shown without a
  // beep.
  PutError(rule + "| " + text + " |\n" + rule);
  std::string ignored;
  ReadOrEnd(kMaxShortText, &ignored);
}

void Console::ReportEndOfInput() {
  PutError(program_name_ + ": end of input\n");
}

RealConsole::RealConsole(std::string program_name)
    : Console(std::move(program_name)) {}

void RealConsole::PutBytes(std::string_view bytes) {
  platform::WriteOutput(bytes);
}

void RealConsole::PutError(std::string_view bytes) {
  // Output written earlier must appear before the error text.
  platform::FlushOutput();
  platform::WriteError(bytes);
}

bool RealConsole::GetLine(std::string* line) {
  // Shows a prompt that has no line end before the program waits for its answer.
  platform::FlushOutput();
  return input_.Read(line);
}

void RealConsole::SetUpWindow() { platform::SetUpWindow(WindowTitle()); }

void RealConsole::ShowInactiveTitle() {
  platform::SetWindowTitle("(Inactive " + WindowTitle() + ")");
}

void RealConsole::ClearWindow() { platform::ClearWindow(); }

bool RealConsole::ShowSystemMessage(const std::string& text) {
  return platform::ShowMessageBox(text);
}

std::string RealConsole::WindowTitle() const {
  std::string path = platform::RunningProgramPath();
  return path.empty() ? program_name() : path;
}

ScriptedConsole::ScriptedConsole(std::string program_name)
    : Console(std::move(program_name)) {}

void ScriptedConsole::AddAnswers(std::string_view lines) {
  size_t begin = 0;
  // An empty line is kept as an answer of plain Enter, but a final line end adds none: "a\n\nb\n"
  // queues "a", "" and "b".
  while (begin < lines.size()) {
    size_t end = lines.find('\n', begin);
    if (end == std::string_view::npos) end = lines.size();
    answers_.emplace_back(lines.substr(begin, end - begin));
    begin = end + 1;
  }
}

void ScriptedConsole::AddAnswer(std::string answer) {
  answers_.push_back(std::move(answer));
}

void ScriptedConsole::PutBytes(std::string_view bytes) { output_ += bytes; }

void ScriptedConsole::PutError(std::string_view bytes) { errors_ += bytes; }

bool ScriptedConsole::GetLine(std::string* line) {
  // A used-up queue acts as the end of input, so a script that is too short ends ReadAnswer with
  // EndOfInput instead of waiting.
  if (answers_.empty()) return false;
  *line = std::move(answers_.front());
  answers_.pop_front();
  return true;
}

}  // namespace zrk
