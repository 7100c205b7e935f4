/*
 * Checks where the preparation run gets its settings: the parameter file, the answers typed at the
 * console and the control file of the main run. Both files are read by the same pattern, in which
 * a line starting with an asterisk announces an item and the next line that is not empty is its
 * value. Each case writes its own file in a scratch folder, so no state passes between cases.
 */
#include <gtest/gtest.h>

#include "common/console.h"
#include "prep/batch_name.h"
#include "prep/parameter_file.h"
#include "prep/prep_settings.h"
#include "support/scratch_dir.h"
#include "transactions/working_folder.h"

namespace zrk {
namespace {

using testing::ScratchDir;

// Builds a whole parameter file around three variable items. The source file is fixed at index 7,
// with a tab and blanks around it to show that they are trimmed.
std::vector<std::string> ParameterLines(const std::string& game_type,
                                        const std::string& matching,
                                        const std::string& editor) {
  return {"File: ZRKParm.txt", "", "* Game type",   "",
          game_type,           "", "* Source file", "\t Games/May Report.TXT ",
          "* Name matching",   "", matching,        "",
          "* Editor",          "", editor,          "[end of file]"};
}

// One-letter items come back in capitals and the double blank in the editor command shrinks to
// one.
TEST(ParameterFileTest, ReadsTheFourItems) {
  ScratchDir dir;
  dir.WriteLines("ZRKParm.txt", ParameterLines("p", "i", "Vi  -n"));
  ParameterItems items;
  ASSERT_TRUE(ReadParameterFile(dir.PathOf("ZRKParm.txt"), &items));
  EXPECT_EQ('P', items.game_type);
  EXPECT_EQ("Games/May Report.TXT", items.report_file);  // case kept
  EXPECT_EQ('I', items.matching);
  EXPECT_EQ("Vi -n", items.editor_command);
}

// Each row spoils one item and the whole read must fail. With an empty matching value the reader
// takes the heading "* Editor" as the value, which is longer than one character.
TEST(ParameterFileTest, BadFiles) {
  static const struct {
    const char* game_type;
    const char* matching;
    const char* editor;
  } cases[] = {
      {"OTB", "O", "vi"},  // more than one character
      {"X", "O", "vi"},
      {"*O", "O", "vi"},  // a value line may begin with an asterisk
      {"O", "", "vi"},    // an empty line is skipped: "* Editor" is taken
      {"O", "O", "v"},    // an editor of one character
  };
  for (const auto& c : cases) {
    ScratchDir dir;
    dir.WriteLines("ZRKParm.txt",
                   ParameterLines(c.game_type, c.matching, c.editor));
    ParameterItems items;
    EXPECT_FALSE(ReadParameterFile(dir.PathOf("ZRKParm.txt"), &items))
        << c.game_type << "/" << c.matching << "/" << c.editor;
  }
  // Nothing is written to this folder, so a file that does not exist must fail too.
  ScratchDir dir;
  ParameterItems items;
  EXPECT_FALSE(ReadParameterFile(dir.PathOf("ZRKParm.txt"), &items));
}

// A file name or editor command is cut to 63 bytes of whole characters,
// whether read from the parameter file or typed as the batch file's name.
TEST(SettingTextTest, CutTo63BytesOfWholeCharacters) {
  // With 62 letters there is room for one more byte. The two bytes of \xC3\xBC would end at 64, so
  // the character is dropped whole, while the single byte \xFC fits and stays. That literal is
  // closed before the c because c would count as a further hex digit.
  const std::string a62(62, 'a');
  const struct {
    std::string text, setting;
  } cases[] = {
      {a62 + "bc", a62 + "b"},
      {a62 + "\xC3\xBC", a62},
      {a62 + "\xFC"
             "c",
       a62 + "\xFC"},
      {"a" + a62, "a" + a62},
  };
  for (const auto& c : cases) {
    ScratchDir dir;
    std::vector<std::string> lines = ParameterLines("o", "o", c.text);
    // Overwrites the source file line, so one read tests the cut on both the file name and the
    // editor command.
    lines[7] = c.text;
    dir.WriteLines("ZRKParm.txt", lines);
    ParameterItems items;
    ASSERT_TRUE(ReadParameterFile(dir.PathOf("ZRKParm.txt"), &items));
    EXPECT_EQ(c.setting, items.report_file) << c.text;
    EXPECT_EQ(c.setting, items.editor_command) << c.text;

    InWorkingFolder folder;
    // SettleSettings is given no path, so a readable parameter file has to be there under its
    // usual name before the call.
    ASSERT_TRUE(WriteDefaultParameterFile(kParameterFileName));
    ScriptedConsole console;
    console.AddAnswer(c.text);
    PrepError error;
    PrepSettings settings;
    PrepWorkspace workspace;
    SettleSettings(console, error, settings, workspace);
    EXPECT_EQ("", error.message);
    EXPECT_EQ(c.setting, settings.batch_file) << c.text;
  }
}

TEST(ParameterFileTest, TheDefaultFileReadsBack) {
  ScratchDir dir;
  ASSERT_TRUE(WriteDefaultParameterFile(dir.PathOf("ZRKParm.txt")));
  EXPECT_EQ(26u, dir.ReadLines("ZRKParm.txt").size());
  ParameterItems items;
  ASSERT_TRUE(ReadParameterFile(dir.PathOf("ZRKParm.txt"), &items));
  EXPECT_EQ('O', items.game_type);
  EXPECT_EQ("c:\\ciswin\\wincim\\untitled.txt", items.report_file);
  EXPECT_EQ('O', items.matching);
  EXPECT_EQ("NotePad", items.editor_command);
}

// The month follows from the period modulo 12: 15 gives 3, MAR, and 36 gives 0, DEC. The batch
// number is the stored one plus one, so 04 proposes 05, and 99 overflows two digits and shows as
// **. A bad run type or period clears both results, but a bad or absent batch number leaves the
// period standing.
TEST(ControlProposalTest, NextBatchOfThePeriod) {
  static const struct {
    std::vector<std::string> lines;
    int period;
    const char* batch_file;
  } cases[] = {
      {{"File: ZRKCtrl.txt", "* Run type", "", "T", "* Input period", "0015",
        "* Next batch", "04", "RUN INFORMATION"},
       15,
       "MAR05.txt"},
      {{"*", "F", "*", "0036", "*", "05"}, 36, "DEC06.txt"},
      {{"*", "F", "*", "0036", "*", "99"}, 36, "DEC**.txt"},
      {{"*", "T", "*", "15"}, 0, ""},               // the period needs 4 digits
      {{"*", "t", "*", "0015", "*", "04"}, 0, ""},  // run type is case-exact
      {{"*", "T", "*", "0015", "*", "4"}, 15, ""},
      {{"*", "T", "*", "0015", "*", "00"}, 15, ""},
      {{"*", "T", "*", "0015"}, 15, ""},  // the file ends first
  };
  for (const auto& c : cases) {
    ScratchDir dir;
    dir.WriteLines("ZRKCtrl.txt", c.lines);
    ControlProposal proposal = ReadControlProposal(dir.PathOf("ZRKCtrl.txt"));
    EXPECT_EQ(c.period, proposal.period) << c.lines.back();
    EXPECT_EQ(c.batch_file, proposal.batch_file) << c.lines.back();
  }
  ScratchDir dir;
  EXPECT_EQ("", ReadControlProposal(dir.PathOf("ZRKCtrl.txt")).batch_file);
}

}  // namespace
}  // namespace zrk
