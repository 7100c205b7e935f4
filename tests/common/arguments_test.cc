/*
 * Pins down the command-line answers the programs share. AnswerArguments gives back either no
 * value, which lets the run go on, or an exit status with the texts for standard output and
 * standard error. The tests take the empty argument list first, then the two accepted options,
 * then the refusals. The wording of the help is checked apart, on ProgramHelp itself.
 */
#include "common/arguments.h"

#include <gtest/gtest.h>

#include "common/program_help.h"

namespace zrk {
namespace {

TEST(ArgumentsTest, NoArgumentsLeaveTheRunAlone) {
  EXPECT_FALSE(AnswerArguments("ZRKMain", {}).has_value());
}

TEST(ArgumentsTest, VersionAndHelpGoToStandardOutput) {
  auto version = AnswerArguments("ZRKUtil", {"--version"});
  // An ASSERT, since the lines below dereference the optional and must not be reached when it is
  // empty.
  ASSERT_TRUE(version.has_value());
  EXPECT_EQ(0, version->status);
  EXPECT_EQ("ZRKUtil 1.0\n", version->out);
  EXPECT_EQ("", version->err);

  auto help = AnswerArguments("ZRKPrep", {"--help"});
  ASSERT_TRUE(help.has_value());
  EXPECT_EQ(0, help->status);
  EXPECT_EQ(ProgramHelp("ZRKPrep"), help->out);
  EXPECT_EQ("", help->err);
}

// With two arguments the message names the second, even where the first alone would be accepted or
// is itself unknown: "--help --version" names "--version", and "x --help" names "--help".
TEST(ArgumentsTest, EverythingElseIsRefusedByName) {
  static const struct {
    std::vector<std::string> arguments;
    const char* named;
  } cases[] = {
      {{"-h"}, "-h"},
      {{"--Help"}, "--Help"},
      {{"--version=1"}, "--version=1"},
      {{"-"}, "-"},
      {{"--"}, "--"},
      {{""}, ""},
      {{"ZRKM0384.txt"}, "ZRKM0384.txt"},
      {{"--help", "--version"}, "--version"},
      {{"--version", "x"}, "x"},
      {{"x", "--help"}, "--help"},
  };
  for (const auto& c : cases) {
    auto answer = AnswerArguments("ZRKMain", c.arguments);
    ASSERT_TRUE(answer.has_value()) << c.named;
    EXPECT_EQ(kExitBadArgument, answer->status) << c.named;
    EXPECT_EQ("", answer->out) << c.named;
    EXPECT_EQ(
        "ZRKMain: unknown argument " + std::string(c.named) + " (try --help)\n",
        answer->err);
  }
}

TEST(ProgramHelpTest, NamesTheFolderAndTheFilesOfEachProgram) {
  static const struct {
    const char* program;
    std::vector<const char*> files;
  } cases[] = {
      {"ZRKMain",
       {"ZRKCtrl.txt", "ZRKCtrl.bak", "ZRKMnnnn.txt", "ZRKGnnnn.txt",
        "MMMbb.txt", "Hdrs", "ZRKWork1.txt", "RptMMMbb.txt", "RptRate.txt",
        "ZRKRnnnn.txt"}},
      {"ZRKPrep",
       {"ZRKParm.txt", "ZRKCtrl.txt", "ZRKMnnnn.txt", "ZRKLearn.txt",
        "~QTWTEMP.TMP", "MMMbb.txt"}},
      {"ZRKUtil",
       {"ZRKCtrl.txt", "ZRKMnnnn.txt", "MCpynnnn.txt", "ZRKList.txt",
        "MMMbb.BAK", "MMM01.txt"}},
      {"ZRKWeb",
       {"ZRKMnnnn.txt", "ZRKRnnnn.txt", "ZRKGnnnn.txt", "Web", "list.csv",
        "games.csv"}},
  };
  for (const auto& c : cases) {
    std::string help = ProgramHelp(c.program);
    EXPECT_EQ(0u, help.find("Usage: " + std::string(c.program) +
                            " [--help | --version]\n"));
    // The newline in front ties the program's name to the start of a line after the usage line.
    EXPECT_NE(std::string::npos,
              help.find("\n" + std::string(c.program) + " 1.0  "));
    EXPECT_NE(std::string::npos, help.find("current folder")) << c.program;
    for (const char* file : c.files) {
      EXPECT_NE(std::string::npos, help.find(file)) << c.program << " " << file;
    }
    size_t line = 0;
    // The length leaves out the newline and counts bytes, not columns.
    for (size_t end; (end = help.find('\n', line)) != std::string::npos;
         line = end + 1) {
      EXPECT_LE(end - line, 79u) << c.program << ": " << help.substr(line);
    }
    // After the loop |line| is one past the last newline: "a\nb\n" gives 4, its size, but "a\nb"
    // gives 2 against 3.
    EXPECT_EQ(help.size(), line) << "the last line is ended";
  }
}

}  // namespace
}  // namespace zrk
