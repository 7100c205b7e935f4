// The proof report: one "Confirm Result/Rating" block per rated game of the
// batch being worked, laid out with tabs.
#include "main/transactions/proof_report.h"

#include <gtest/gtest.h>

#include "common/characters.h"
#include "tests/transactions/working_folder.h"

namespace zrk {
namespace {

using testing::CrLf;

// The net score and rating sum default to 0 because the report prints them for provisional players
// only; established ones can leave them out.
GamePlayer Player(const std::string& id, const std::string& name, int old_r,
                  int new_r, int games, bool provisional, int net = 0,
                  int sum = 0) {
  GamePlayer p;
  p.id = id;
  p.name = name;
  p.old_rating = static_cast<int16_t>(old_r);
  p.new_rating = static_cast<int16_t>(new_r);
  p.games = static_cast<int16_t>(games);
  p.provisional = provisional;
  p.net = static_cast<int8_t>(net);
  p.rating_sum = static_cast<uint16_t>(sum);
  return p;
}

RatedGame Game(GamePlayer first, GamePlayer second, uint8_t result,
               const std::string& section) {
  RatedGame g;
  g.first = std::move(first);
  g.second = std::move(second);
  g.result = result;
  g.section = section;
  return g;
}

class ProofReportTest : public ::testing::Test, public InWorkingFolder {
 protected:
  BatchState batch;
};

// The three games cover the result codes 1, 2 and 3, printed as 1-0, 1/2 and 0-1. The Net and RSum
// lines appear only when at least one player is provisional, and the established player's side is
// then blank, so the second block has neither line. Net carries a sign even at zero, "+0". Ratings
// are set to the right in four columns: 987 gets a blank in front.
TEST_F(ProofReportTest, EachGameHasItsBlock) {
  batch.batch_name = "MAR03";
  TransactionTable games = {
      Game(Player("  1234,5", "Smithson, Jonathan [2]", 987, 1003, 5, true, 0,
                  12345),
           Player("  2001,1", "JONES, MARY", 1720, 1712, 41, false), 1, "AB "),
      Game(Player("  2001,1", "JONES, MARY", 1712, 1716, 42, false),
           Player("  3100,7", "BROWN, PAUL", 1380, 1376, 13, false), 2, "ZZ "),
      Game(Player("  3100,7", "BROWN, PAUL", 1376, 1388, 14, false),
           Player("  9000,1", "GREEN", 1500, 1480, 3, true, -3, 800), 3, "Q  "),
  };
  WriteProofReport(batch, games);
  EXPECT_EQ("", batch.batch_error);
  // The report empties the table, so a second report from it would not repeat these games.
  EXPECT_TRUE(games.empty());
  EXPECT_EQ(CrLf({"",
                  "Confirm Result/Rating",
                  "",
                  "Jonathan Smithson             \t  1234,5",
                  "MARY JONES                    \t  2001,1",
                  "",
                  "Sctn:\tAB \tRslt: 1-0",
                  "",
                  "W/B:\tSmithson,J  \t\tJONES,MARY  ",
                  "Old:\t 987        \t\t1720        ",
                  "New:\t1003        \t\t1712        ",
                  "Games:\t   5        \t\t\t  41        ",
                  "Prov:\t   Y        \t\t\t   N",
                  "Net:\t  +0        \t\t\t            ",
                  "RSum:\t12345       \t\t            ",
                  "",
                  "Confirm Result/Rating",
                  "",
                  "MARY JONES                    \t  2001,1",
                  "PAUL BROWN                    \t  3100,7",
                  "",
                  "Sctn:\tZZ \tRslt: 1/2",
                  "",
                  "W/B:\tJONES,MARY  \t\tBROWN,PAUL  ",
                  "Old:\t1712        \t\t1380        ",
                  "New:\t1716        \t\t1376        ",
                  "Games:\t  42        \t\t\t  13        ",
                  "Prov:\t   N        \t\t\t   N",
                  "",
                  "Confirm Result/Rating",
                  "",
                  "PAUL BROWN                    \t  3100,7",
                  "GREEN                         \t  9000,1",
                  "",
                  "Sctn:\tQ  \tRslt: 0-1",
                  "",
                  "W/B:\tBROWN,PAUL  \t\tGREEN       ",
                  "Old:\t1376        \t\t1500        ",
                  "New:\t1388        \t\t1480        ",
                  "Games:\t  14        \t\t\t   3        ",
                  "Prov:\t   N        \t\t\t   Y",
                  "Net:\t            \t\t\t  -3        ",
                  "RSum:\t            \t\t 800        "}),
            dir.Read("RptMAR03.txt"));
}

// The short form has 12 columns. "Smithson,Jonathan" is too long, so the given name shrinks to its
// initial; "Li,Al Bo Cy" takes 11 and "Dee" is dropped whole; "Alexanderson" fills all 12 and
// leaves no room even for the comma. Text from the first bracket on is dropped in both forms.
TEST_F(ProofReportTest, NamesTakeTheirProofForms) {
  static const struct {
    const char* name;
    const char* proof;
    const char* short_name;
  } cases[] = {
      {"Smithson, Jonathan [2]", "Jonathan Smithson", "Smithson,J"},
      {"VANDERBILT,CORNELIUS", "CORNELIUS VANDERBILT", "VANDERBILT,C"},
      {"Alexanderson, Bo", "Bo Alexanderson", "Alexanderson"},
      {"Li, Al Bo Cy Dee", "Al Bo Cy Dee Li", "Li,Al Bo Cy"},
      {"SMITH [9] (club)", "SMITH", "SMITH"},
  };
  for (const auto& c : cases) {
    std::string proof = c.proof;
    // Both forms come back padded to their full width, 30 and 12. The expected texts are no longer
    // than that, so resize only adds blanks and cuts nothing.
    proof.resize(30, ' ');
    std::string short_name = c.short_name;
    short_name.resize(12, ' ');
    EXPECT_EQ(proof, ProofName(c.name)) << c.name;
    EXPECT_EQ(short_name, ProofShortName(c.name)) << c.name;
  }
}

TEST_F(ProofReportTest, AccentedNamesTakeTheFormsOfTheirAsciiTwins) {
  // Counted in characters: read with their accents folded, the proof forms
  // are those of the same names without accents.
  for (const char* name :
       {"M\xC3\x9CLLER, J\xC3\x9CRGEN", "\xC3\x93 Briain, Se\xC3\xA1n [5]",
        "\xC8\x98tef\xC4\x83nescu, Ioana",
        "\xC5\x81ukasiewicz-\xC3\x98rsted, Bo", "Alexand\xC3\xA9rson, Bo",
        "M\xDCller, J\xFCrgen", "Li, \xC3\x89l Bo Cy Dee"}) {
    // Folding before and after must agree: the form of the plain name is compared with the folded
    // form of the accented one. A cut or a padding counted in bytes would make the two differ.
    const std::string twin = FoldedLetters(name);
    EXPECT_EQ(ProofName(twin), FoldedLetters(ProofName(name))) << name;
    EXPECT_EQ(ProofShortName(twin), FoldedLetters(ProofShortName(name)))
        << name;
    // The width is measured in characters, not with size(): a UTF-8 letter such as \xC3\x9C takes
    // two bytes but one column, so a padded form can be longer than 30 bytes.
    EXPECT_EQ(30u, DisplayWidth(ProofName(name))) << name;
    EXPECT_EQ(12u, DisplayWidth(ProofShortName(name))) << name;
  }
}

TEST_F(ProofReportTest, AReportThatCannotBeWrittenIsABatchError) {
  batch.batch_name = "DEC01";
  // A folder with the report's name keeps the file from being opened. The table is emptied in this
  // case too, so the games are not kept for another try.
  dir.MakeFolder("RptDEC01.txt");
  TransactionTable games(1);
  WriteProofReport(batch, games);
  EXPECT_EQ("Could not write to report file RptDEC01.txt", batch.batch_error);
  EXPECT_TRUE(games.empty());
}

}  // namespace
}  // namespace zrk
