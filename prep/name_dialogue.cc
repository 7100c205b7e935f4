/*
 * Settles which member a reported name stands for, first without help and then by asking the
 * officer. The normalised name is looked up in the learn table; if it is not there, the matcher
 * fills a candidate list and a match of the accepted class is taken at once. Otherwise the caller
 * hands that list to AskForPlayer, which shows it and reads a pick. New outcomes are passed to the
 * learn table under the reported name, so that the same name later needs no question.
 */
#include "prep/name_dialogue.h"

#include "common/characters.h"
#include "common/text_fields.h"

namespace zrk {

namespace {

constexpr int kAcceptedClass = 9;
constexpr int kClearClass = 7;
constexpr int kLineWidth = 75;
constexpr int kDisplayName = 13;  // where the name starts in a display text
constexpr int kMaxMasterName = 45;
constexpr int kMaxLearnedKey = 46;
// The 11 ID columns and the blank that separates them from the name.
constexpr size_t kIdWidth = 12;
constexpr int kAnswerLength = 31;
constexpr int kTypedAnswerLength = 255;
constexpr const char* kRuler =
    " > xx(ID)xxxxx xx(Name)xxxxxxxxxxxx([ID2])xxxxxxxxxxxxxxxxxx <- Format";

// The ID columns of a display text as the Master holds them, whole
// characters only.
std::string IdOf(const std::string& display) {
  return std::string(CutToBytes(display, kIdWidth));
}

std::string NameOf(const std::string& display) {
  return Columns(display, kDisplayName, kDisplayName + kMaxMasterName - 1);
}

std::string StdId(const std::string& id) {
  std::string text(CutToBytes(id, kIdWidth));
  StdPStr(text);
  return text;
}

void PrintLinedUp(Console& console, const std::string& line) {
  console.PrintLine(" " + line);
}

// The officer's pick: 0 unknown, 1..found a candidate, 9 an ID by hand.
int ReadChoice(Console& console, const CandidateList& list) {
  // Enter alone takes the first candidate of a clear match, otherwise unknown.
  const int default_answer = list.match_class >= kClearClass ? 1 : 0;
  console.Print(std::string(14, ' ') + "Select 0-" +
                std::to_string(list.found) + "/9 > ");
  std::string answer = StdCopy(console.ReadAnswer(kAnswerLength));
  if (answer.empty()) return default_answer;
  int32_t choice = IntOf(answer);
  // With three candidates, 4 to 8 count as item 0, even where Enter alone would have taken
  // candidate 1.
  if (choice < 0 || (choice > list.found && choice != 9)) {
    console.PrintLine("***Error - item 0 assumed");
    return 0;
  }
  return choice;
}

void ShowCandidates(Console& console, const CandidateList& list,
                    const std::string& reported) {
  console.EndLine();
  std::string head = BlankLine(kLineWidth);
  PutText("(" + std::to_string(list.match_class) + ")", 47, 3, head);
  PutDisplayText(reported, 1, 45, head);
  PrintLinedUp(console, head);
  console.EndLine();
  // Capitals mark the item that Enter alone selects in ReadChoice, so both must use the same class
  // limit.
  const bool clear = list.match_class >= kClearClass;
  console.PrintLine(std::string(clear ? "   Unknown" : "   UNKNOWN") +
                    std::string(17, ' ') + "- 0");
  for (int k = 1; k <= list.found; ++k) {
    std::string name = Columns(list.candidates[static_cast<size_t>(k - 1)],
                               kDisplayName, kMaxShortText);
    name = name.substr(0, name.find(" ["));
    if (k == 1 && clear) UpCaseText(name);
    std::string line = BlankLine(kLineWidth);
    PutText("- " + std::to_string(k), 27, 3, line);
    PutDisplayText(name, 3, 23, line);
    PrintLinedUp(console, line);
  }
}

void TypeByHand(Console& console, Player& player) {
  console.EndLine();
  console.PrintLine(kRuler);
  // This prompt is as wide as the start of the ruler, which keeps the typed columns under it.
  console.Print(" > ");
  std::string answer = console.ReadAnswer(kTypedAnswerLength);
  // The ID and the name are typed under the ruler: columns 1 to 11 and 13
  // to 42 as shown.
  player.id = StdCopy(ShownColumnRange(answer, 1, 11));
  player.name = StdCopy(ShownColumnRange(answer, 13, 42));
}

}  // namespace

// A learned name fills only the ID and keeps the reported name; that ID may be the one for
// unknown. After false the player is unchanged and the list is ready for AskForPlayer.
bool ResolvePlayer(NameMatcher& matcher, LearnTable& learn, Player& player,
                   CandidateList& list) {
  std::string key = NormalName(player.name);
  if (learn.Lookup(key, &player.id)) return true;
  matcher.Match(key, list);
  if (list.match_class < kAcceptedClass) return false;
  player.id = StdId(list.candidates[0]);
  player.name = NameOf(list.candidates[0]);
  learn.Learn(key, player.id);
  return true;
}

void AskForPlayer(Console& console, LearnTable& learn,
                  const CandidateList& list, Player& player) {
  // Copied because the answer may overwrite player.name, while learning needs the name as
  // reported.
  const std::string reported = player.name;
  ShowCandidates(console, list, reported);
  int choice = ReadChoice(console, list);
  if (choice == 9) {
    TypeByHand(console, player);
  } else if (choice == 0) {
    player.id = kUnknownId;
  } else {
    const std::string& display =
        list.candidates[static_cast<size_t>(choice - 1)];
    player.id = IdOf(display);
    player.name = NameOf(display);
  }
  // Unknown is learned too, so a name settled that way is not asked about again.
  learn.Learn(NormalName(reported).substr(0, kMaxLearnedKey), StdId(player.id));
}

}  // namespace zrk
