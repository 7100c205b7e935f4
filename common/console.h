// The console window of every program: printing lines, asking questions at a
// prompt, the bell, the banner, the underwrite prompt and the final waits.
//
// The real console is standard input and output. Window geometry, title,
// clearing and the message window are the platform's (xterm control
// sequences on a terminal, the console API and a message box on Windows),
// and only where output is a console. The scripted console serves tests: its
// answers are given up front and what the program prints is collected.
#ifndef ZRK_COMMON_CONSOLE_H_
#define ZRK_COMMON_CONSOLE_H_

#include <deque>
#include <string>
#include <string_view>

#include "common/platform.h"

namespace zrk {

class Console {
 public:
  explicit Console(std::string program_name);
  virtual ~Console() = default;
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // The name used in the end-of-input message, such as "ZRKMain".
  const std::string& program_name() const { return program_name_; }

  // Applies the window settings: position, size, buffer, title.
  void SetUp();
  // Prints text without ending the line; a carriage return inside it starts
  // a new line.
  void Print(std::string_view text);
  void EndLine();
  void PrintLine(std::string_view text);
  void Bell();
  void Clear();
  // The title "(Inactive <title>)" left after a fatal or early end.
  void MarkInactive();

  // An empty line, " <name> 1.0  <title>", an empty line, then |second|.
  void ShowBanner(std::string_view name, std::string_view title,
                  std::string_view second);

  // Reads an answer, keeping at most |max_length| characters. At end of
  // input throws EndOfInput: no question may loop or hang on it.
  std::string ReadAnswer(int max_length);
  // Reads an answer typed under a line the console shows, keeping at most
  // |max_columns| columns as the person sees them (a character with its
  // combining accents takes one). At end of input throws EndOfInput.
  std::string ReadTypedColumns(int max_columns);
  // Reads an answer where end of input is taken as Enter: false then.
  bool ReadOrEnd(int max_length, std::string* answer);
  // Yes only when the answer's first character is "y" or "Y".
  bool AskYesNo();
  // Prints |prompt| without ending the line and waits for Enter; end of
  // input counts as Enter.
  void WaitForEnter(std::string_view prompt);
  // Shows " > " + defaults + "  <--defaults", reads the answer at " > "
  // (at most 31 columns), merges every column of it that is not a blank
  // over the column of the defaults it stands under, echoes "   " + merged
  // and returns it.
  std::string Underwrite(const std::string& defaults);

  // The fatal-error path: "Terminating Error: " + message, then
  // "Press Enter to Halt...". Returns the exit status: 0 for Enter alone,
  // 999 after the message window for anything typed.
  int RunFatalPath(const std::string& message);
  // The message window: the system's own where it has one, otherwise a
  // framed box on standard error and a wait for Enter.
  void ShowMessageWindow(const std::string& message);
  // Reports end of input on standard error: "<program>: end of input".
  void ReportEndOfInput();

 protected:
  virtual void PutBytes(std::string_view bytes) = 0;
  virtual void PutError(std::string_view bytes) = 0;
  // One line without its line end; false at end of input (sticky).
  virtual bool GetLine(std::string* line) = 0;
  // The console window around the text, where there is one: its settings
  // and title, the title after an early end, clearing it.
  virtual void SetUpWindow() {}
  virtual void ShowInactiveTitle() {}
  virtual void ClearWindow() {}
  // Shows the system's modal message window and returns once it is closed;
  // false where there is none to show.
  virtual bool ShowSystemMessage(const std::string& /*text*/) { return false; }

 private:
  std::string program_name_;
};

// Standard input and output.
class RealConsole : public Console {
 public:
  explicit RealConsole(std::string program_name);

 protected:
  void PutBytes(std::string_view bytes) override;
  void PutError(std::string_view bytes) override;
  bool GetLine(std::string* line) override;
  void SetUpWindow() override;
  void ShowInactiveTitle() override;
  void ClearWindow() override;
  bool ShowSystemMessage(const std::string& text) override;

 private:
  // The full path of the running program.
  std::string WindowTitle() const;

  platform::InputLines input_;
};

// Answers given up front; everything printed is kept in output().
class ScriptedConsole : public Console {
 public:
  explicit ScriptedConsole(std::string program_name = "ZRKTest");
  // Adds answers, one per line of |lines| (split at line feeds).
  void AddAnswers(std::string_view lines);
  void AddAnswer(std::string answer);
  const std::string& output() const { return output_; }
  const std::string& errors() const { return errors_; }
  void ClearOutput() { output_.clear(); }
  size_t answers_left() const { return answers_.size(); }

 protected:
  void PutBytes(std::string_view bytes) override;
  void PutError(std::string_view bytes) override;
  bool GetLine(std::string* line) override;

 private:
  std::deque<std::string> answers_;
  std::string output_;
  std::string errors_;
};

}  // namespace zrk

#endif  // ZRK_COMMON_CONSOLE_H_
