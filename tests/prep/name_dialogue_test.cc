#include "prep/name_dialogue.h"

#include <gtest/gtest.h>

#include "common/characters.h"
#include "common/fatal.h"
#include "prep/member_lists.h"
#include "support/scratch_dir.h"

namespace zrk {
namespace {

using testing::ScratchDir;

// Builds the candidate's line with the ID in front and the name from column 41, the same layout
// MembersNamed uses.
std::string Display(const std::string& id, const std::string& name) {
  std::string line = id;
  line.resize(40, ' ');
  return DisplayText(line + name);
}

// The match class decides the default answer: the tests expect UNKNOWN for class 3 and the first
// candidate for class 7. The first name carries a second ID, which the menu leaves out but the
// chosen player receives.
CandidateList ThreeCandidates(int match_class) {
  CandidateList list;
  list.match_class = static_cast<int16_t>(match_class);
  list.candidates = {Display("  1234,5", "Smith, John [99,9]"),
                     Display("  2222,2", "SMITH, JANE"),
                     Display("333,3", "Smithers, Al")};
  list.found = 3;
  return list;
}

// Column numbers count from 1 within the 75 columns; the blank put in front shifts everything one
// further in the output. Text overwrites whatever part of the left side reaches its column.
std::string LinedUp(const std::string& left, int at, const std::string& text) {
  std::string line(75, ' ');
  line.replace(0, left.size(), left);
  line.replace(static_cast<size_t>(at - 1), text.size(), text);
  return " " + line + "\n";
}

// Members of one ID with the given names, as LoadMemberLists keeps them.
PrepWorkspace MembersNamed(std::initializer_list<const char*> names) {
  PrepWorkspace members;
  for (const char* name : names) {
    std::string line = "  1234,5";
    line.resize(40, ' ');
    // Display lines and keys are parallel: both must be added for each name, in the same order, so
    // that a matched key leads to its own member.
    members.display.push_back(DisplayText(line + name));
    members.keys.push_back(NormalName(name));
  }
  members.member_count = static_cast<int16_t>(members.display.size());
  return members;
}

TEST(DialogueTest, AMemberIsShownWithWholeCharactersOfTheNameColumns) {
  // A hand-edited name running on past column 85 with a two-byte letter
  // starting there: the letter stays out, no half of it is shown.
  const std::string name(44, 'A');
  EXPECT_EQ("  1234,5    " + name, Display("  1234,5", name + "\xC3\x9CXYZ"));
  EXPECT_EQ("  1234,5    A\xC3\x9C", Display("  1234,5", "A\xC3\x9C   "));
}

TEST(DialogueTest, ShowsTheCandidatesUnderTheirNumbers) {
  ScratchDir dir;
  LearnTable learn(dir.PathOf("ZRKLearn.txt"));
  ScriptedConsole console;
  // An empty answer takes the default, which the menu shows in capitals: here UNKNOWN, while the
  // candidates keep their own spelling.
  console.AddAnswer("");
  Player player{"Smith J", ""};
  AskForPlayer(console, learn, ThreeCandidates(3), player);
  std::string expected = "\n" + LinedUp("Smith J", 47, "(3)") + "\n" +
                         "   UNKNOWN                 - 0\n" +
                         LinedUp("  Smith, John", 27, "- 1") +
                         LinedUp("  SMITH, JANE", 27, "- 2") +
                         LinedUp("  Smithers, Al", 27, "- 3") +
                         std::string(14, ' ') + "Select 0-3/9 > ";
  EXPECT_EQ(expected, console.output());
  EXPECT_EQ(kUnknownId, player.id);
  EXPECT_EQ("Smith J", player.name);
}

TEST(DialogueTest, ClearClassesDefaultToTheFirstCandidate) {
  ScratchDir dir;
  LearnTable learn(dir.PathOf("ZRKLearn.txt"));
  ScriptedConsole console;
  console.AddAnswer("");
  Player player{"Smith J", ""};
  AskForPlayer(console, learn, ThreeCandidates(7), player);
  EXPECT_NE(std::string::npos,
            console.output().find("   Unknown                 - 0\n" +
                                  LinedUp("  SMITH, JOHN", 27, "- 1")));
  EXPECT_EQ("  1234,5    ", player.id);  // the ID columns as in the Master
  EXPECT_EQ("Smith, John [99,9]", player.name);
}

// Every answer is learned, unknown ones included, and the ID is learned without its padding.
// Numbers outside the menu complain and count as 0; text that is no number counts as 0 silently.
TEST(DialogueTest, AnswersAndWhatIsLearned) {
  static const struct {
    const char* answer;
    const char* id;
    const char* name;
    const char* learned;
    bool complains;
  } cases[] = {
      {"0", "XXXXXXX", "Smith J", "XXXXXXX", false},
      {"2", "  2222,2    ", "SMITH, JANE", "2222,2", false},
      {" 3 ", "333,3       ", "Smithers, Al", "333,3", false},
      {"7", "XXXXXXX", "Smith J", "XXXXXXX", true},
      {"-1", "XXXXXXX", "Smith J", "XXXXXXX", true},
      {"abc", "XXXXXXX", "Smith J", "XXXXXXX", false},
  };
  for (const auto& c : cases) {
    ScratchDir dir;
    LearnTable learn(dir.PathOf("ZRKLearn.txt"));
    ScriptedConsole console;
    console.AddAnswer(c.answer);
    Player player{"Smith J", ""};
    AskForPlayer(console, learn, ThreeCandidates(3), player);
    EXPECT_EQ(c.id, player.id) << c.answer;
    EXPECT_EQ(c.name, player.name) << c.answer;
    EXPECT_EQ(c.complains,
              console.output().find("> ***Error - item 0 assumed\n") !=
                  std::string::npos)
        << c.answer;
    std::string value;
    // The key is the normalised form of the reported name, not the name of the chosen candidate.
    EXPECT_TRUE(learn.Lookup("SMITH J", &value)) << c.answer;
    EXPECT_EQ(c.learned, value) << c.answer;
  }
}

TEST(DialogueTest, NineTakesAnIdAndNameTypedUnderTheRuler) {
  ScratchDir dir;
  LearnTable learn(dir.PathOf("ZRKLearn.txt"));
  ScriptedConsole console;
  // The ID is taken from the first 12 columns and loses its blanks; the name starts at column 13,
  // and its double blank becomes one.
  console.AddAnswers("9\n 55,5       Brown,  Tom\n");
  Player player{"T. Brown", ""};
  AskForPlayer(console, learn, ThreeCandidates(3), player);
  EXPECT_NE(
      std::string::npos,
      console.output().find("/9 > \n > xx(ID)xxxxx xx(Name)xxxxxxxxxxxx([ID2])"
                            "xxxxxxxxxxxxxxxxxx <- Format\n > "));
  EXPECT_EQ("55,5", player.id);
  EXPECT_EQ("Brown, Tom", player.name);
  std::string value;
  // What is learned belongs to the reported "T. Brown", so the same report will lead to 55,5
  // again, whatever name was typed.
  EXPECT_TRUE(learn.Lookup("T BROWN", &value));
  EXPECT_EQ("55,5", value);
}

TEST(DialogueTest, EndOfInputStopsTheQuestion) {
  ScratchDir dir;
  LearnTable learn(dir.PathOf("ZRKLearn.txt"));
  ScriptedConsole console;
  // No answer is scripted, so the console is at its end at once; this must throw and not pass for
  // an empty answer, which would take the default.
  Player player{"Smith J", ""};
  EXPECT_THROW(AskForPlayer(console, learn, ThreeCandidates(3), player),
               EndOfInput);
}

TEST(DialogueTest, ANameTypedUnderTheRulerIsCutByCharacters) {
  ScratchDir dir;
  LearnTable learn(dir.PathOf("ZRKLearn.txt"));
  ScriptedConsole console;
  // Thirty shown columns from column 13, however many bytes each takes:
  // the 30th is the blank before "Bj\xC3\xB8rn".
  console.AddAnswers(
      "9\n 55,5       \xC5\x81ukasiewicz-\xC3\x98rsted, "
      "S\xC3\xB8ren \xC3\x85ge Bj\xC3\xB8rn\n");
  Player player{"Lukasiewicz", ""};
  AskForPlayer(console, learn, ThreeCandidates(3), player);
  EXPECT_EQ("55,5", player.id);
  EXPECT_EQ("\xC5\x81ukasiewicz-\xC3\x98rsted, S\xC3\xB8ren \xC3\x85ge",
            player.name);
}

// Combining accents and broken UTF-8 typed under the ruler: the ID and the
// name are the whole characters of the columns the officer sees, and the
// learned ID is whole characters of its 12 bytes.
TEST(DialogueTest, WhateverIsTypedUnderTheRulerNoCharacterIsSplit) {
  const std::string e = "\xC3\xA9";  // é, two bytes
  std::string ten_e;
  for (int k = 0; k < 10; ++k) ten_e += e;
  static const struct {
    std::string typed, id, name, learned;
  } kCases[] = {
      // 21 bytes of ID: the learned 12 bytes end before the sixth é.
      {"x" + ten_e + e + " Brown", "x" + ten_e, "Brown",
       "x" + ten_e.substr(0, 10)},
      // An accent typed first stands on the prompt's blank.
      {"\xCC\x81 55,5       Brown", "55,5", "Brown", "55,5"},
      // An accent on the last ID column stays with it.
      {"5555555555a\xCC\x81 Brown", "5555555555a\xCC\x81", "Brown",
       "5555555555a"},
      // Broken sequences: every byte is a character of its own.
      {"\xC3\xC3\xE1\xBA 55       \xC3"
       "Brown\xE1\xBA\xF0",
       "\xC3\xC3\xE1\xBA 55",
       "\xC3"
       "Brown\xE1\xBA\xF0",
       "\xC3\xC3\xE1\xBA 55"},
      {"\xCC\x81", "", "", ""},  // nothing in any column
  };
  for (const auto& c : kCases) {
    ScratchDir dir;
    LearnTable learn(dir.PathOf("ZRKLearn.txt"));
    ScriptedConsole console;
    console.AddAnswers("9\n" + c.typed + "\n");
    Player player{"T. Brown", ""};
    AskForPlayer(console, learn, ThreeCandidates(3), player);
    const std::string shown = ::testing::PrintToString(c.typed);
    EXPECT_EQ(c.id, player.id) << shown;
    EXPECT_EQ(c.name, player.name) << shown;
    std::string value;  // an empty ID is not learned
    EXPECT_EQ(!c.learned.empty(), learn.Lookup("T BROWN", &value)) << shown;
    EXPECT_EQ(c.learned, value) << shown;
  }
}

// A candidate picked by its number gives the 12 ID columns of its display
// text, whole characters only, whether the Master's ID columns end in a
// character that runs on into the blank after them or the text does.
TEST(DialogueTest, APickedCandidatesIdKeepsWholeCharacters) {
  const struct {
    std::string display, id;
  } cases[] = {
      {Display("  1234,5", "Smith, John"), "  1234,5    "},
      {Display("  1234,567\xC3\xA9", "Smith, John"), "  1234,567  "},
      {Display("  1234,56\xC3\xA9", "Smith, John"), "  1234,56\xC3\xA9 "},
      {"  1234,5678\xC3\xA9Smith, John", "  1234,5678"},
      {"  1234,5678\xE9Smith, John", "  1234,5678\xE9"},
  };
  for (const auto& c : cases) {
    ScratchDir dir;
    LearnTable learn(dir.PathOf("ZRKLearn.txt"));
    ScriptedConsole console;
    console.AddAnswer("1");
    CandidateList list;
    list.match_class = 3;
    list.candidates = {c.display};
    list.found = 1;
    Player player{"Smith J", ""};
    AskForPlayer(console, learn, list, player);
    EXPECT_EQ(c.id, player.id) << ::testing::PrintToString(c.display);
  }
}

TEST(ResolveTest, LearnedNamesKeepTheirSpellingMatchedNamesTakeTheMasters) {
  const PrepWorkspace members = MembersNamed({"SMITH, JOHN", "JONES, KAREN"});
  NameMatcher matcher(members);
  ScratchDir dir;
  dir.WriteLines("ZRKLearn.txt", {"3 [JONES K] [777,7]"});
  LearnTable learn(dir.PathOf("ZRKLearn.txt"));
  CandidateList list;

  // The learned entry wins although JONES, KAREN is a member who might also fit, and only the ID
  // is filled in.
  Player learned{"Jones, K.", ""};
  EXPECT_TRUE(ResolvePlayer(matcher, learn, learned, list));
  EXPECT_EQ("777,7", learned.id);
  EXPECT_EQ("Jones, K.", learned.name);

  Player exact{"smith john", ""};
  EXPECT_TRUE(ResolvePlayer(matcher, learn, exact, list));
  EXPECT_EQ("1234,5", exact.id);
  EXPECT_EQ("SMITH, JOHN", exact.name);
  std::string value;
  EXPECT_TRUE(learn.Lookup("SMITH JOHN", &value));  // learned on the way

  // An unclear name returns false with the player's name untouched and the candidates in the list,
  // ready for AskForPlayer.
  Player unclear{"Smith", ""};
  EXPECT_FALSE(ResolvePlayer(matcher, learn, unclear, list));
  EXPECT_EQ("Smith", unclear.name);
  EXPECT_GT(list.found, 0);
}

TEST(DialogueTest, AccentedNamesLineUpAndTakeTheirCapitals) {
  // The dialogue of an accented report and candidates, folded, is the
  // dialogue of their ASCII twins: every column stands where it stood.
  const auto dialogue = [](const std::string& reported,
                           const std::string& first,
                           const std::string& second) {
    ScratchDir dir;
    LearnTable learn(dir.PathOf("ZRKLearn.txt"));
    ScriptedConsole console;
    console.AddAnswer("");
    CandidateList list;
    list.match_class = 8;
    list.candidates = {Display("  5150,1", first), Display("  5152,3", second)};
    list.found = 2;
    Player player{reported, ""};
    AskForPlayer(console, learn, list, player);
    return console.output();
  };
  const std::string ascii =
      dialogue("Muller, Jurgen", "MULLER, JURGEN", "Stefanescu, Ioana");
  EXPECT_NE(std::string::npos,
            ascii.find(LinedUp("  MULLER, JURGEN", 27, "- 1")));
  // UTF-8, and Windows-1252 with the first candidate written small: the
  // clear class shows it upper-cased, its accented letters too.
  EXPECT_EQ(ascii, FoldedLetters(dialogue("M\xC3\xBCller, J\xC3\xBCrgen",
                                          "M\xC3\xBCller, J\xC3\xBCrgen",
                                          "\xC8\x98tef\xC4\x83nescu, Ioana")));
  const std::string windows = dialogue(
      "M\xFCller, J\xFCrgen", "M\xFCller, J\xFCrgen", "Stefanescu, Ioana");
  EXPECT_EQ(ascii, FoldedLetters(windows));
  EXPECT_NE(std::string::npos, windows.find("  M\xDCLLER, J\xDCRGEN    "));
}

TEST(ResolveTest, SpellingsWithAndWithoutAccentsAreOneMember) {
  // MILLER, JURGEN differs from the folded MULLER, JURGEN by one letter and must not be mistaken
  // for it or make the match unclear.
  const PrepWorkspace members =
      MembersNamed({"M\xC3\x9CLLER, J\xC3\x9CRGEN", "MILLER, JURGEN",
                    "\xC8\x98TEF\xC4\x82NESCU, IOANA"});
  NameMatcher matcher(members);
  ScratchDir dir;
  LearnTable learn(dir.PathOf("ZRKLearn.txt"));
  CandidateList list;
  // The spellings cover plain ASCII, UTF-8, Windows-1252, a "u" followed by a combining diaeresis,
  // and an S with cedilla where the member has a comma below.
  for (const char* reported :
       {"Muller, Jurgen", "M\xC3\xBCller, J\xC3\xBCrgen", "M\xDCLLER J\xDCRGEN",
        "mu\xCC\x88ller, ju\xCC\x88rgen", "Stefanescu Ioana",
        "\xC5\x9Etef\xC4\x83nescu, Ioana"}) {
    Player player{reported, ""};
    EXPECT_TRUE(ResolvePlayer(matcher, learn, player, list)) << reported;
    EXPECT_EQ(10, list.match_class) << reported;
  }
  std::string value;
  // The learned keys are capitals without accents or commas, so one entry serves these spellings.
  EXPECT_TRUE(learn.Lookup("MULLER JURGEN", &value));
  EXPECT_TRUE(learn.Lookup("STEFANESCU IOANA", &value));
}

}  // namespace
}  // namespace zrk
