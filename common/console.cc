#include "common/console.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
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

// xterm sequences for the window settings: position 0,0; 639 x 415 pixels;
// a 100 x 100 text area.
constexpr std::string_view kWindowPosition = "\x1b[3;0;0t";
constexpr std::string_view kWindowPixels = "\x1b[4;415;639t";
constexpr std::string_view kWindowText = "\x1b[8;100;100t";
constexpr std::string_view kClearScreen = "\x1b[H\x1b[2J\x1b[3J";

std::string TitleSequence(std::string_view title) {
  return "\x1b]0;" + std::string(title) + "\x1b\\";
}

}  // namespace

Console::Console(std::string program_name)
    : program_name_(std::move(program_name)) {}

void Console::SetUp() {
  if (!IsTerminal()) return;
  PutBytes(kWindowPosition);
  PutBytes(kWindowPixels);
  PutBytes(kWindowText);
  PutBytes(TitleSequence(WindowTitle()));
}

void Console::Print(std::string_view text) {
  std::string out(text);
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

void Console::Clear() {
  if (IsTerminal()) PutBytes(kClearScreen);
}

void Console::MarkInactive() {
  if (IsTerminal()) {
    PutBytes(TitleSequence("(Inactive " + WindowTitle() + ")"));
  }
}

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
  std::string answer = ReadAnswer(-1);
  answer.resize(
      CutToColumns(answer, static_cast<size_t>(std::max(max_columns, 0)))
          .size());
  return answer;
}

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
  return !answer.empty() && (answer[0] == 'y' || answer[0] == 'Y');
}

void Console::WaitForEnter(std::string_view prompt) {
  Print(prompt);
  std::string ignored;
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
  std::vector<std::string_view> columns = ShownColumns(defaults);
  for (size_t i = 0; i < typed.size() && i < columns.size(); ++i) {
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
  if (!answered || answer.empty()) return kExitNormal;
  ShowMessageWindow(text);
  return kExitMessageWindow;
}

void Console::ShowMessageWindow(const std::string& message) {
  std::string text(CutToBytes(message, static_cast<size_t>(kMaxShortText)));
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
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
    : Console(std::move(program_name)), terminal_(isatty(STDOUT_FILENO) == 1) {}

void RealConsole::PutBytes(std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

void RealConsole::PutError(std::string_view bytes) {
  std::fflush(stdout);
  std::fwrite(bytes.data(), 1, bytes.size(), stderr);
  std::fflush(stderr);
}

bool RealConsole::GetLine(std::string* line) {
  std::fflush(stdout);
  if (ended_) return false;
  line->clear();
  int c;
  bool any = false;
  while ((c = std::getchar()) != EOF) {
    any = true;
    if (c == '\n') break;
    line->push_back(static_cast<char>(c));
  }
  if (c == EOF) {
    ended_ = true;
    if (!any) return false;
  }
  if (!line->empty() && line->back() == '\r') line->pop_back();
  return true;
}

bool RealConsole::IsTerminal() const { return terminal_; }

std::string RealConsole::WindowTitle() const {
  char path[4096];
  ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
  if (n <= 0) return program_name();
  return std::string(path, static_cast<size_t>(n));
}

ScriptedConsole::ScriptedConsole(std::string program_name)
    : Console(std::move(program_name)) {}

void ScriptedConsole::AddAnswers(std::string_view lines) {
  size_t begin = 0;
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
  if (answers_.empty()) return false;
  *line = std::move(answers_.front());
  answers_.pop_front();
  return true;
}

}  // namespace zrk
