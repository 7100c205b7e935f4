#include "common/console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/fatal.h"
#include "common/program.h"

namespace zrk {
namespace {

TEST(UnderwriteTest, MergesColumnByColumn) {
  std::string eight_faces;
  for (int k = 0; k < 8; ++k) eight_faces += "\xF0\x9F\x98\x80";
  const struct {
    std::string answer;
    std::string merged;
  } cases[] = {
      {"", "03 T 0012"},
      {" 5", "05 T 0012"},
      {"5", "53 T 0012"},
      {"     F", "03 T F012"},
      {"   F", "03 F 0012"},
      {"04 F 0012 extra", "04 F 0012"},
      {" \t ", "03 T 0012"},
      {"   f", "03 f 0012"},
      // One column of the defaults for each character typed, whatever its
      // bytes: the officer types under the columns he sees.
      {"   \xC3\xA0", "03 \xC3\xA0 0012"},    // à in UTF-8
      {"   a\xCC\x80", "03 a\xCC\x80 0012"},  // a + combining grave
      {"   \xE0", "03 \xE0 0012"},            // à in Windows-1252
      {"\xC3\xA9\xC3\xA9 F", "\xC3\xA9\xC3\xA9 F 0012"},
      {"   \xC3", "03 \xC3 0012"},  // a broken sequence
      {"   \xE1\xBA F",
       "03 \xE1\xBA"
       "0F12"},  // two stray bytes
      // A combining accent typed first stands on the prompt's blank.
      {"\xCC\x80 5", "05 T 0012"},
      {"\xCC\x80", "03 T 0012"},
      // A blank carrying an accent is no blank.
      {" \xCC\x80",
       " \xCC\x80"
       "3 T 0012"},
      // 31 columns are kept, not 31 bytes: eight 4-byte characters and x.
      {eight_faces + "x", eight_faces + "x"},
  };
  for (const auto& c : cases) {
    ScriptedConsole console;
    console.AddAnswer(c.answer);
    EXPECT_EQ(c.merged, console.Underwrite("03 T 0012")) << c.answer;
    EXPECT_EQ(" > 03 T 0012  <--defaults\n >    " + c.merged + "\n",
              console.output());
  }
}

TEST(YesNoTest, FirstCharacterDecides) {
  static const struct {
    const char* answer;
    bool yes;
  } cases[] = {{"y", true},   {"Yes", true}, {"yellow", true}, {"", false},
               {" y", false}, {"n", false},  {"x", false}};
  for (const auto& c : cases) {
    ScriptedConsole console;
    console.AddAnswer(c.answer);
    EXPECT_EQ(c.yes, console.AskYesNo()) << c.answer;
  }
}

TEST(EndOfInputTest, QuestionsThrowWaitsTakeEnter) {
  ScriptedConsole console;
  EXPECT_THROW(console.AskYesNo(), EndOfInput);
  EXPECT_THROW(console.Underwrite("01"), EndOfInput);
  console.WaitForEnter(" Done. Press Enter...");
  EXPECT_NE(std::string::npos, console.output().find(" Done. Press Enter..."));
}

TEST(FatalPathTest, EnterAloneGivesZeroTypedTextGives999) {
  {
    ScriptedConsole console;
    console.AddAnswer("");
    EXPECT_EQ(0, RunProgram(console,
                            [](Console&) { throw FatalError("LOGIC 8421"); }));
    EXPECT_EQ("\nTerminating Error: LOGIC 8421\nPress Enter to Halt...",
              console.output());
    EXPECT_EQ("", console.errors());
  }
  {
    ScriptedConsole console;
    console.AddAnswer("abcdefgh");
    EXPECT_EQ(999, RunProgram(console, [](Console&) {
                throw FatalError("Not a standard string");
              }));
    EXPECT_NE(std::string::npos,
              console.errors().find("| Not a standard string |"));
    // The message window is drawn on standard error; the console itself
    // carries no bell for it.
    EXPECT_EQ(
        "\nTerminating Error: Not a standard string\n"
        "Press Enter to Halt...",
        console.output());
  }
  {
    ScriptedConsole console;  // end of input counts as Enter
    EXPECT_EQ(0, RunProgram(console, [](Console&) { throw FatalError("x"); }));
  }
}

TEST(FatalPathTest, ALongMessageIsCutBeforeAWholeCharacter) {
  std::string message;
  for (int k = 0; k < 200; ++k) message += "\xC3\xA9";
  ScriptedConsole console;
  console.AddAnswer("");
  EXPECT_EQ(0, RunProgram(console,
                          [&](Console&) { throw FatalError("x" + message); }));
  EXPECT_EQ("\nTerminating Error: x" + message.substr(0, 254) +
                "\nPress Enter to Halt...",
            console.output());
}

TEST(ProgramTest, EndOfInputAndProgramEnd) {
  ScriptedConsole console("ZRKUtil");
  // The end of input inside the program is caught by RunProgram and becomes status 1, with a line
  // that begins with the console's program name. ProgramEnd below passes its own number through.
  EXPECT_EQ(1, RunProgram(console, [](Console& c) { c.ReadAnswer(31); }));
  EXPECT_EQ("ZRKUtil: end of input\n", console.errors());
  EXPECT_EQ(999, RunProgram(console, [](Console&) { throw ProgramEnd(999); }));
}

TEST(ConsoleTest, CarriageReturnStartsLineAndBellIsByteSeven) {
  ScriptedConsole console;
  console.PrintLine(" Error: a\r Data: b");
  console.Bell();
  console.Clear();  // nothing on a non-terminal
  EXPECT_EQ(" Error: a\n Data: b\n\a", console.output());
  // The answer is longer than the limit of 31 and must be cut to it.
  console.AddAnswer(std::string(40, 'x'));
  EXPECT_EQ(31u, console.ReadAnswer(31).size());
}

}  // namespace
}  // namespace zrk

namespace zrk {
namespace {

// A console with a window around it, as the Windows console is: what the
// program asks of the window is noted, and the system's message window is
// there to be shown.
class WindowedConsole : public ScriptedConsole {
 public:
  std::vector<std::string> calls;

 protected:
  void SetUpWindow() override { calls.push_back("set up"); }
  void ShowInactiveTitle() override { calls.push_back("inactive"); }
  void ClearWindow() override { calls.push_back("clear"); }
  bool ShowSystemMessage(const std::string& text) override {
    calls.push_back("message: " + text);
    return true;
  }
};

TEST(WindowTest, TheWindowIsSetUpFirstAndClearedOnRequest) {
  WindowedConsole console;
  EXPECT_EQ(0, RunProgram(console, [](Console& c) {
              c.PrintLine(" menu");
              c.Clear();
            }));
  EXPECT_EQ((std::vector<std::string>{"set up", "clear"}), console.calls);
  EXPECT_EQ(" menu\n", console.output());
}

// The fatal path shows the system's message window in place of the framed
// box, after the inactive title; Enter alone shows none.
TEST(WindowTest, TheFatalPathUsesTheSystemMessageWindow) {
  {
    WindowedConsole console;
    console.AddAnswer("x");
    EXPECT_EQ(999, RunProgram(console, [](Console&) {
                throw FatalError("Not a\r standard string");
              }));
    EXPECT_EQ((std::vector<std::string>{"set up", "inactive",
                                        "message: Not a  standard string"}),
              console.calls);
    EXPECT_EQ("", console.errors());
  }
  {
    WindowedConsole console;
    console.AddAnswer("");
    EXPECT_EQ(0, RunProgram(console,
                            [](Console&) { throw FatalError("LOGIC 8421"); }));
    EXPECT_EQ((std::vector<std::string>{"set up", "inactive"}), console.calls);
  }
  {
    WindowedConsole console;
    EXPECT_EQ(999,
              RunProgram(console, [](Console&) { throw ProgramEnd(999); }));
    EXPECT_EQ((std::vector<std::string>{"set up", "inactive"}), console.calls);
  }
}

}  // namespace
}  // namespace zrk
