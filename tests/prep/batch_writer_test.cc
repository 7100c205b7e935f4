#include "prep/batch_writer.h"

#include <gtest/gtest.h>

#include "prep/editor.h"

namespace zrk {
namespace {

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

TEST(EditorTest, CommandLineSplitAtBlanks) {
  EXPECT_EQ((std::vector<std::string>{"vi", "-n", "MAR05.txt"}),
            EditorArguments("vi  -n", "MAR05.txt"));
  // The whole command line is cut to 63 characters.
  std::vector<std::string> cut =
      EditorArguments(std::string(60, 'e'), "MAR05.txt");
  EXPECT_EQ((std::vector<std::string>{std::string(60, 'e'), "MA"}), cut);
#ifdef _WIN32
  EXPECT_TRUE(StartEditor("cmd /c rem", "MAR05.txt"));
#else
  EXPECT_TRUE(StartEditor("true", "MAR05.txt"));
#endif
  EXPECT_FALSE(StartEditor("no-such-editor-here", "MAR05.txt"));
}

}  // namespace
}  // namespace zrk
