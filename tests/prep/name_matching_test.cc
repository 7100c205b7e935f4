#include "prep/name_matching.h"

#include <gtest/gtest.h>

#include <random>

#include "prep/member_lists.h"

namespace zrk {
namespace {

TEST(NormalNameTest, KeepsBlanksDigitsAndCapitals) {
  static const struct {
    const char* name;
    const char* key;
  } cases[] = {
      {"Smith, John Q.", "SMITH JOHN Q"},
      {"SMITH JOHN Q", "SMITH JOHN Q"},
      {"de la Cruz, Jos\xe9", "DE LA CRUZ JOSE"},  // é read as e
      {"SMITH, JOHN [123,4] extra", "SMITH JOHN"},
      {"O'Neil,Pat", "ONEIL PAT"},  // only the first comma becomes a blank
      {"A,B,C", "A BC"},
      {"Smith[1]", "SMITH1"},  // a bracket without a blank before it
      {"  ...  ", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.key, NormalName(c.name)) << c.name;
}

TEST(SimilarityTest, ScoresOfTheReportedJonSmith) {
  EXPECT_EQ(316, Similarity("JON SMITH", "JOHN SMITH"));
  EXPECT_EQ(34, Similarity("JON SMITH", "JANE DOE"));
}

TEST(SimilarityTest, RunsBonusesAndLongKeyPenalty) {
  // Ten characters in order (370), the same first character (40) and the
  // member key's start at the start of the report (60); member keys of 19
  // and of 21 characters lose 80 and 150.
  EXPECT_EQ(470, Similarity("ABCDEFGHIJ", "ABCDEFGHIJKLMNOPQR"));
  EXPECT_EQ(390, Similarity("ABCDEFGHIJ", "ABCDEFGHIJKLMNOPQRS"));
  EXPECT_EQ(320, Similarity("ABCDEFGHIJ", "ABCDEFGHIJKLMNOPQRSTU"));
  EXPECT_EQ(0, Similarity("XYZ", "ABCDEFGHIJKLMNOPQRSTU"));  // never below 0
  EXPECT_EQ(0, Similarity("XYZ", ""));
}

TEST(WordScoreTest, ScoresWordByWord) {
  static const struct {
    const char* reported;
    const char* member;
    int score;
    bool first_word;
  } cases[] = {
      // Particle W1: 25 + 100 + 500 ("DER"/"DEN" agree in 2 of 3) + 140.
      {"VAN DER BERG", "VAN DEN BERG", 765, true},
      {"SMITH JOHN Q", "SMITH JOHN Q", 1525, true},
      {"SMITH JOHN", "SMITH JOHN Q", 725, true},       // W2 equal, K3 extra
      {"SMITH J", "SMITH J Q", 325, true},             // one-letter W2
      {"DE DI X", "DE DI Y", 125, true},               // W2 a particle
      {"SMITH JON", "SMITH JOHN", 700, true},          // 2 of 3 agree: 500
      {"SMITH JOHNS", "SMITH JOHN", 700, true},        // 4 of 5: 500
      {"SMITH JOHNNY", "SMITH JOHN", 600, true},       // 4 of 6: 400
      {"SMITH JANE A", "SMITH JOHN ALAN", 280, true},  // first letters: 80
      {"SMITH", "SMITHERS JOHN", 25, false},           // W1 inside the key
      {"SMITH", "JONES SMITH", 25, false},
      {"SMITH JOHN", "SMITH JOHN A B", 0, false},  // more than 3 words
      {"JON SMITH", "JOHN SMITH", 0, false},
  };
  for (const auto& c : cases) {
    bool first = !c.first_word;
    EXPECT_EQ(c.score,
              WordScore(WordsOf(c.reported), MemberWordsOf(c.member), &first))
        << c.reported << " / " << c.member;
    EXPECT_EQ(c.first_word, first) << c.reported << " / " << c.member;
  }
}

TEST(MatchClassTest, QuotientThresholds) {
  static const struct {
    int best, second, match_class;
  } cases[] = {
      {316, 34, 9},  {400, 100, 9}, {399, 100, 8}, {360, 100, 8}, {320, 100, 7},
      {280, 100, 6}, {240, 100, 5}, {200, 100, 4}, {160, 100, 3}, {120, 100, 2},
      {101, 100, 1}, {100, 100, 0}, {50, 0, 9},  // no second score above 0
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.match_class, MatchClass(c.best, c.second))
        << c.best << "/" << c.second;
  }
}

// A workspace of members from their Master names, in member order.
PrepWorkspace MembersNamed(const std::vector<std::string>& names) {
  PrepWorkspace workspace;
  for (size_t m = 0; m < names.size(); ++m) {
    std::string id = std::to_string(1000 + m) + ",1";
    std::string line = id + std::string(40 - id.size(), ' ') + names[m];
    workspace.display.push_back(DisplayText(line));
    workspace.keys.push_back(NormalName(names[m]));
  }
  workspace.member_count = static_cast<int16_t>(names.size());
  return workspace;
}

std::string NameOf(const std::string& display) { return display.substr(12); }

TEST(MatchTest, ClassesOfTypicalReports) {
  PrepWorkspace members =
      MembersNamed({"SMITH, JOHN", "JANE DOE", "VAN DEN BERG", "SMITH, JANE"});
  NameMatcher matcher(members);
  CandidateList list;

  matcher.Match(NormalName("Smith, John"), list);
  EXPECT_EQ(10, list.match_class);
  ASSERT_EQ(1, list.found);
  EXPECT_EQ("SMITH, JOHN", NameOf(list.candidates[0]));

  // Word scoring decides: 765 against "SMITH" members' nothing.
  matcher.Match(NormalName("Van Der Berg"), list);
  EXPECT_EQ(9, list.match_class);
  EXPECT_EQ("VAN DEN BERG", NameOf(list.candidates[0]));

  // A one-word name is never accepted unasked.
  matcher.Match(NormalName("Doe"), list);
  EXPECT_LE(list.match_class, 8);

  // Nothing matches a name without letters or digits.
  matcher.Match(NormalName("..."), list);
  EXPECT_EQ(0, list.found);
  EXPECT_EQ(0, list.match_class);
}

TEST(MatchTest, JonSmithIsTakenBySimilarity) {
  PrepWorkspace members = MembersNamed({"JOHN SMITH", "JANE DOE"});
  NameMatcher matcher(members);
  CandidateList list;
  matcher.Match("JON SMITH", list);
  EXPECT_EQ(9, list.match_class);
  ASSERT_EQ(2, list.found);
  EXPECT_EQ("JOHN SMITH", NameOf(list.candidates[0]));
  EXPECT_EQ("JANE DOE", NameOf(list.candidates[1]));
}

TEST(MatchTest, EqualBestScoresGiveClassZero) {
  PrepWorkspace members = MembersNamed({"JONES ALAN", "JONES ALAN B", "X"});
  NameMatcher matcher(members);
  CandidateList list;
  matcher.Match("JONES ALEX", list);  // both score 25 + 175 + 400
  EXPECT_EQ(0, list.match_class);
  EXPECT_EQ(2, list.found);
}

TEST(MatchTest, EmptyKeyMatchesAMemberWithoutName) {
  PrepWorkspace members = MembersNamed({"SMITH", ""});
  NameMatcher matcher(members);
  CandidateList list;
  matcher.Match("", list);
  EXPECT_EQ(10, list.match_class);
  EXPECT_EQ(members.display[1], list.candidates[0]);
}

TEST(MatchTest, ShowsAtMostFiveBestFirst) {
  PrepWorkspace members = MembersNamed(
      {"ABEL", "ABE", "AB", "ABELS", "ABELSON", "ABELL", "ABELA", "ZED"});
  NameMatcher matcher(members);
  CandidateList list;
  matcher.Match("ABEL X", list);
  ASSERT_EQ(5, list.found);
  // Exact order of equal scores is the partition sort's; scores fall.
  EXPECT_EQ("ABEL", NameOf(list.candidates[0]));
}

// Random keys over a small alphabet, so that runs, repeats and shared
// beginnings are common.
std::string RandomKey(std::mt19937& random, size_t max_length) {
  static const char kLetters[] = "ABCDE 12";
  size_t length = random() % (max_length + 1);
  std::string key;
  for (size_t i = 0; i < length; ++i) key += kLetters[random() % 8];
  return NormalName(key);
}

TEST(MatchTest, PreparedWalkAgreesWithTheTextWalk) {
  std::mt19937 random(7);
  std::vector<std::string> names;
  names.reserve(404);
  for (int m = 0; m < 403; ++m)
    names.push_back(RandomKey(random, m % 5 ? 12 : 45));
  names.push_back(std::string(70, 'A') + " B");  // too long to prepare
  PrepWorkspace members = MembersNamed(names);
  for (int r = 0; r < 200; ++r) {
    std::string reported = RandomKey(random, r % 3 ? 15 : 60);
    if (reported.empty()) continue;
    NameMatcher matcher(members);
    CandidateList list;
    matcher.Match(reported, list);
    if (list.match_class == 10) continue;
    // The matcher's similarity path must rank as the text walk does.
    std::vector<int16_t> scores;
    KeyWords words = WordsOf(reported);
    bool any_first = false;
    for (const std::string& key : members.keys) {
      bool first = false;
      int word = WordScore(words, MemberWordsOf(key), &first);
      any_first = any_first || first;
      scores.push_back(static_cast<int16_t>(word + Similarity(reported, key)));
    }
    if (any_first) continue;  // the word scoring may have decided
    std::vector<ScoreEntry> table;
    for (size_t k = 0; k < scores.size(); ++k) {
      table.push_back({static_cast<int16_t>(k + 1), scores[k]});
    }
    SortScores(table, static_cast<int>(table.size()));
    for (int k = 0; k < list.found; ++k) {
      EXPECT_EQ(members.display[static_cast<size_t>(
                    table[static_cast<size_t>(k)].member - 1)],
                list.candidates[static_cast<size_t>(k)])
          << reported << " candidate " << k + 1;
    }
  }
}

TEST(KeyPlacesTest, SideBySideWalkEqualsTheWalkOneByOne) {
  std::mt19937 random(5);
  std::vector<std::string> keys;
  keys.reserve(203);
  // Short and long keys mixed, so that both vector widths are used.
  for (int m = 0; m < 203; ++m)
    keys.push_back(RandomKey(random, m % 7 ? 20 : 62));
  KeyPlaces side_by_side(keys);
  KeyPlaces one_by_one(keys);
  one_by_one.set_side_by_side(false);
  std::vector<WalkResult> a(keys.size()), b(keys.size());
  for (int r = 0; r < 100; ++r) {
    std::string reported = RandomKey(random, 40);
    side_by_side.WalkAll(reported, a);
    one_by_one.WalkAll(reported, b);
    for (size_t m = 0; m < keys.size(); ++m) {
      ASSERT_EQ(a[m].score, b[m].score) << reported << " / " << keys[m];
      ASSERT_EQ(a[m].longest, b[m].longest) << reported << " / " << keys[m];
    }
  }
}

TEST(SortScoresTest, PartitionSortAsWrittenOnSmallTables) {
  // Equal scores keep the order the partition-exchange sort gives.
  std::vector<ScoreEntry> table = {{1, 5}, {2, 7}, {3, 5}, {4, 7}, {5, 1}};
  SortScores(table, 5);
  std::vector<int> members;
  members.reserve(table.size());
  for (const ScoreEntry& e : table) members.push_back(e.member);
  EXPECT_EQ((std::vector<int>{2, 4, 3, 1, 5}), members);
}

TEST(SortScoresTest, ShortcutsKeepTheFrontOfTheFullSort) {
  std::mt19937 random(11);
  for (int round = 0; round < 300; ++round) {
    size_t n = 1 + random() % 60;
    int spread = 1 + static_cast<int>(random() % 12);  // many equal scores
    std::vector<int16_t> scores;
    std::vector<ScoreEntry> full;
    for (size_t k = 0; k < n; ++k) {
      scores.push_back(static_cast<int16_t>(random() % spread));
      full.push_back({static_cast<int16_t>(k + 1), scores.back()});
    }
    std::vector<ScoreEntry> partial = full;
    SortScores(full, static_cast<int>(n));
    SortScores(partial, 5);
    std::vector<ScoreEntry> forced(n);
    bool shortcut = ForcedTop(scores, std::min<size_t>(5, n), forced);
    for (size_t k = 0; k < std::min<size_t>(5, n); ++k) {
      EXPECT_EQ(full[k].member, partial[k].member) << round << " " << k;
      if (shortcut) {
        EXPECT_EQ(full[k].member, forced[k].member) << round;
      }
    }
  }
}

}  // namespace
}  // namespace zrk
