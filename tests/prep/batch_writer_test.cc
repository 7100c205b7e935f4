/*
 * Checks how batch lines are laid out, how a batch name is edited by typing under it, how the
 * finished work file takes its final name and how the editor's command line is built and started.
 * Widths come in two kinds here: what the user types is matched to the name by shown columns,
 * while length limits count bytes and never split a character.
 */
#include "prep/batch_writer.h"

#include <gtest/gtest.h>

#include "prep/editor.h"
#include "transactions/working_folder.h"

namespace zrk {
namespace {

// The ID starts at column 4 (counting from 0) and is cut to 11 characters, the result at 16 is cut
// to 3, and the name at 25 is cut or padded to 35, so 25 + 35 makes 60.
TEST(BatchLineTest, SixtyColumnsForEachPlayer) {
  EXPECT_EQ("O1: 1234,5      1-0      SMITH, JOHN" + std::string(24, ' '),
            BatchLine(true, 1, "1234,5", "1-0", "SMITH, JOHN"));
  EXPECT_EQ("P2: XXXXXXX     OPE      Jones" + std::string(30, ' '),
            BatchLine(false, 2, "XXXXXXX", "OPEN", "Jones"));
  std::string forty(40, 'N');
  std::string line = BatchLine(false, 1, "  123456,78901", "   ", forty);
  EXPECT_EQ(60u, line.size());
  EXPECT_EQ("P1:   123456,78     ", line.substr(0, 20));
  EXPECT_EQ(std::string(35, 'N'), line.substr(25));
}

// A blank keeps the character above it, "*" drops the rest of the name and other characters
// replace or extend it. Blanks beyond the end count as soon as something follows, so "A" with "
// B" becomes "A B".
TEST(EditBatchNameTest, AnswersTypedUnderTheName) {
  static const struct {
    const char* name;
    const char* answer;
    const char* result;
  } cases[] = {
      {"MAR05.txt", "    6", "MAR06.txt"},
      {"MAR05.txt", "    *", "MAR0"},
      {"MAR05.txt", "APR", "APR05.txt"},
      {"MAR05.txt", "         .bak", "MAR05.txt.bak"},
      {"MAR05.txt", "         *x", "MAR05.txtx"},
      {"MAR05.txt", "*", ""},
      {"A", "  B", "A B"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.result, EditBatchName(c.name, c.answer))
        << c.name << " / '" << c.answer << "'";
  }
}

// A letter beyond ASCII takes one column, however many bytes it has: the
// answer replaces the name column for column as the officer sees them, and
// the name is cut to 63 bytes of whole characters.
TEST(EditBatchNameTest, AnswersCountShownColumns) {
  // Nine columns in ten bytes, so counting bytes would shift each answer typed beyond the second
  // column.
  const std::string a_umlaut = "M\xC3\x84R05.txt";  // MÄR05.txt
  const struct {
    std::string name, answer, result;
  } cases[] = {
      {a_umlaut, "    6", "M\xC3\x84R06.txt"},
      {a_umlaut, " A", "MAR05.txt"},
      {a_umlaut, "   *", "M\xC3\x84R"},
      {a_umlaut, "         .bak", a_umlaut + ".bak"},
      {"MAR05.txt", "\xC3\x89",
       "\xC3\x89"
       "AR05.txt"},
      {"MAR05.txt", " \xC3\x89\xC3\x89",
       "M\xC3\x89\xC3\x89"
       "05.txt"},
      {"MAR05.txt", "\xE9",
       "\xE9"
       "AR05.txt"},  // Windows-1252
      {std::string(62, 'a'), std::string(62, ' ') + "\xC3\xBC",
       std::string(62, 'a')},
      {std::string(62, 'a'), std::string(62, ' ') + "\xFC",
       std::string(62, 'a') + "\xFC"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.result, EditBatchName(c.name, c.answer))
        << ::testing::PrintToString(c.name) << " / "
        << ::testing::PrintToString(c.answer);
  }
}

// The name already belongs to an old batch, whose content must be replaced, and the work file must
// be gone afterwards.
TEST(PutBatchFileInPlaceTest, BlanksUnderEveryShownColumnConfirm) {
  InWorkingFolder folder;
  folder.dir.Write(kWorkFileName, "new batch\r\n");
  folder.dir.Write("M\xC3\x84R05.txt", "old batch\r\n");
  PrepSettings settings;
  settings.batch_file = "M\xC3\x84R05.txt";
  ScriptedConsole console;
  console.AddAnswers(std::string(9, ' ') + "\nn\n");  // nine columns shown
  ASSERT_NO_THROW(PutBatchFileInPlace(console, settings));
  EXPECT_EQ("new batch\r\n", folder.dir.Read("M\xC3\x84R05.txt"));
  EXPECT_FALSE(folder.dir.Exists(kWorkFileName));
}

TEST(EditorTest, CommandLineSplitAtBlanks) {
  EXPECT_EQ((std::vector<std::string>{"vi", "-n", "MAR05.txt"}),
            EditorArguments("vi  -n", "MAR05.txt"));
  // The whole command line is cut to 63 characters.
  std::vector<std::string> cut =
      EditorArguments(std::string(60, 'e'), "MAR05.txt");
  // Sixty characters, a blank and "MA" make 63. With the two-byte letter, "M" ends at byte 62 and
  // the next character would reach 64, so it is left out whole.
  EXPECT_EQ((std::vector<std::string>{std::string(60, 'e'), "MA"}), cut);
  // ... to 63 bytes of whole characters.
  EXPECT_EQ((std::vector<std::string>{std::string(60, 'e'), "M"}),
            EditorArguments(std::string(60, 'e'), "M\xC3\x84R05.txt"));
#ifdef _WIN32
  EXPECT_TRUE(StartEditor("cmd /c rem", "MAR05.txt"));
#else
  EXPECT_TRUE(StartEditor("true", "MAR05.txt"));
#endif
  // A command that cannot be run is reported through the return value.
  EXPECT_FALSE(StartEditor("no-such-editor-here", "MAR05.txt"));
}

}  // namespace
}  // namespace zrk
