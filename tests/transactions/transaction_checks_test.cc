// Reading a batch: the checks of a transaction in their order, decoding,
// the pair rule, the batch line list with its notes and the end of the
// program on a failure in an earlier batch.
#include "main/transactions/transaction_checks.h"

#include <gtest/gtest.h>

#include "common/fatal.h"
#include "main/transactions/transaction_line.h"
#include "tests/transactions/batch_fixture.h"

namespace zrk {
namespace {

class TransactionChecksTest : public BatchTest {
 protected:
  // Reads one transaction, from the first line unless the caller passes its own position; that
  // position is moved past the lines taken. The decoded values do not come back in the return
  // value but land in batch.
  TransactionLines Read(const std::vector<std::string>& lines,
                        size_t* next = nullptr) {
    size_t at = 0;
    TransactionLines t = ReadTransaction(lines, next ? next : &at, true, batch);
    return t;
  }
};

TEST_F(TransactionChecksTest, ChecksRunInOrderAndTheLastFailureIsKept) {
  static const struct {
    const char* what;
    std::vector<std::string> lines;
    const char* message;
  } cases[] = {
      {"sound correspondence result",
       {Tx("P1:", "1234,5", "1-0"), Tx("P2:", "2001,1", "AB")},
       ""},
      {"earlier games beside a rating",
       {Tx("N0:", "9000,1", "5", "1500", "NEW, ONE")},
       ""},
      {"a result field of letters",
       {Tx("P0:", "1234,5", "xyz")},
       "Result (line 1) must be 1-0, 0-1, or 1/2"},
      {"earlier games without a rating",
       {Tx("P0:", "9000,1", "5")},
       "Result (line 1) must be 1-0, 0-1, or 1/2"},
      {"25 earlier games",
       {Tx("N0:", "9000,1", "25", "1500", "NEW, ONE")},
       "Line 1 result field has unknown value"},
      {"forfeit marked X",
       {Tx("P0:", "1234,5", "1-0", "", "", 'X')},
       "Forfeits should only be indicated (line 1) with \"F\""},
      {"new player without rating and with X: the later check wins",
       {Tx("N0:", "9000,1", "", "", "", 'X')},
       "No rating for new player"},
      {"returning player whose rating field is '  0 '",
       {Tx("R0:", "9000,1", "", "  0 ")},
       "No rating for returned player"},
      {"a negative rating is no rating",
       {Tx("N0:", "9000,1", "", "-100")},
       "No rating for new player"},
      {"over the board without result",
       {Tx("O1:", "1234,5"), Tx("O2:", "2001,1", "AB")},
       "All OTB (O) coded games must have a result"},
      {"first line ends the file",
       {Tx("P1:", "1234,5", "1-0")},
       "End of file in mid-result/setup pair"},
      {"first line followed by a blank line",
       {Tx("P1:", "1234,5"), ""},
       "Expected \"2\" record following \"1\" record"},
      {"first line followed by another first line",
       {Tx("P1:", "1234,5"), Tx("P1:", "2001,1")},
       "Expected \"2\" record following \"1\" record"},
      {"result in both lines",
       {Tx("P1:", "1234,5", "1-0"), Tx("P2:", "2001,1", "1/2")},
       "Result found in tournament field (line 2)"},
      {"returning second player without rating",
       {Tx("P1:", "1234,5", "1-0"), Tx("R2:", "2001,1", "AB")},
       "No rating for returned player (line 2)"},
      {"new second player without rating",
       {Tx("P1:", "1234,5"), Tx("N2:", "2001,1", "AB")},
       "No rating for new player (line 2)"},
      {"over the board second line without result",
       {Tx("P1:", "1234,5"), Tx("O2:", "2001,1", "AB")},
       "All OTB (O) coded games must have a result"},
      {"a failing first line keeps line 2 unchecked",
       {Tx("P1:", "1234,5", "1-0", "", "", 'X'), Tx("P2:", "2001,1", "1/2")},
       "Forfeits should only be indicated (line 1) with \"F\""},
  };
  for (const auto& c : cases) {
    // Reading writes its results into batch, so each case starts from a fresh one.
    batch = BatchState();
    EXPECT_EQ(c.message, Read(c.lines).message) << c.what;
  }
}

// The line after a first line is used up even when it is blank, so the position ends at 2 and "x"
// is still unread. A blank second line and a missing one both matter: has_line2 is true for the
// blank line and false at the end of the file, where the position stops at 1.
TEST_F(TransactionChecksTest, APairTakesTheVeryNextLine) {
  std::vector<std::string> lines = {Tx("P1:", "1234,5"), "", "x"};
  size_t next = 0;
  TransactionLines t = Read(lines, &next);
  EXPECT_EQ(2u, next);
  EXPECT_TRUE(t.has_line2);
  EXPECT_EQ("", t.line2);

  lines = {Tx("P1:", "1234,5", "1-0")};
  next = 0;
  t = Read(lines, &next);
  EXPECT_EQ(1u, next);
  EXPECT_FALSE(t.has_line2);
}

// The sum of earlier games is built from the two fields, 5 x 1500 = 7500, as if each opponent had
// been rated 1500. The ID is padded to its stored form, the run of blanks in the name shrinks to
// one, and the section is filled to three characters.
TEST_F(TransactionChecksTest, DecodingFillsTheTransaction) {
  batch.result_code = 1;
  Read({Tx("N1:", "9000,1", "5", "1500", "NEW,   ONE"),
        Tx("P2:", "1234,5", "AB", "  0 ", "IGNORED")});
  EXPECT_EQ("  9000,1", batch.first_line.id);
  EXPECT_EQ(1500, batch.first_line.rating);
  EXPECT_EQ(5, batch.first_line.games);
  EXPECT_EQ(7500, batch.first_line.provisional_sum);
  EXPECT_EQ("NEW, ONE", batch.first_line.name);
  // Earlier games are no result, whatever the previous transaction had.
  EXPECT_EQ(0, batch.result_code);
  EXPECT_EQ(kFirstNew, batch.flags);
  EXPECT_EQ(-1, batch.second_line.rating);  // column 24 blank
  EXPECT_EQ("", batch.second_line.name);    // no name without rating
  EXPECT_EQ("AB ", batch.section_code);
}

// A plain number in the result field beside a rating is a count of earlier games and gives code 0.
// The code is set to 1 before each read, so a value left over from the previous transaction would
// show.
TEST_F(TransactionChecksTest, TheResultCodeComesFromTheResultField) {
  static const struct {
    const char* result;
    const char* rating;
    uint8_t code;
  } cases[] = {{"1-0", "", 1},     {"1/2", "", 2},    {"0-1", "", 3},
               {"", "", 0},        {"10", "1500", 0}, {" 11", "1500", 0},
               {" 12", "1500", 0}, {"  5", "1500", 0}};
  for (const auto& c : cases) {
    batch.result_code = 1;
    Read({Tx("P0:", "1234,5", c.result, c.rating, "SMITH, JOHN")});
    EXPECT_EQ(c.code, batch.result_code) << "'" << c.result << "'";
  }
}

// The last column of the rating field decides whether there is a rating. "  0 " ends in a blank
// and gives -1, while "   0" gives 0. A field that is filled but not a number, such as " 15X",
// gives 0 as well.
TEST_F(TransactionChecksTest, RatingFieldsAndNamesDecode) {
  static const struct {
    const char* field;
    int rating;
  } cases[] = {
      {"  0 ", -1}, {"   0", 0}, {"1500", 1500}, {" 15X", 0}, {" -50", -50}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.rating, RatingOf(DecodeLine(Tx("N0:", "1,1", "", c.field))))
        << c.field;
  }
  std::string name46(46, 'A');
  DecodedLine line = DecodeLine(Tx("N0:", "1,1", "", "1500", name46));
  EXPECT_EQ(std::string(45, 'A'), line.name);
  // These 46 characters are cut to 45, which leaves a blank at the end; it is removed too, and 44
  // remain.
  line = DecodeLine(Tx("N0:", "1,1", "", "1500", std::string(44, 'A') + " B"));
  EXPECT_EQ(std::string(44, 'A'), line.name);
  // The colon alone is not enough: a transaction line needs at least one more character after it.
  EXPECT_FALSE(IsTransactionLine("O1:"));
  EXPECT_TRUE(IsTransactionLine("O1: "));
}

// The same transactions are checked twice, bare and then with other lines around them, and a
// separate BatchRun takes the second pass so that nothing carries over. The skipped lines also
// vanish from the batch lines, which is how notes of an earlier run do not pile up.
TEST_F(TransactionChecksTest, CommentsBlankLinesAndOldNotesAreSkipped) {
  std::vector<std::string> bare = {Tx("O1:", "1234,5", "1-0"),
                                   Tx("O2:", "2001,1", "AB"),
                                   Tx("P0:", "3100,7")};
  std::vector<std::string> noisy = {
      "; December games", "",      bare[0], bare[1], "***Old note", "",
      "Comment: line",    bare[2], ""};
  Check(bare);
  std::vector<std::string> kept_bare = batch.batch_lines;
  Member rated = members.At(1);
  BatchRun fresh;
  fresh.Check(noisy);
  EXPECT_EQ(kept_bare, fresh.batch.batch_lines);
  EXPECT_EQ(bare, kept_bare);
  EXPECT_EQ(2, fresh.batch.transaction_count);
  EXPECT_EQ(rated.rating, fresh.members.At(1).rating);
  EXPECT_FALSE(fresh.batch.batch_error_flag);
}

// A faulty transaction gets its note and the check goes on with the next one. The last P0 fails
// because N0 has just set up the same ID with a rating. Failures set batch_error_flag only;
// batch_error stays empty, as it is kept for conditions that stop the batch. Only the O1 and O2
// pair reaches the table of rated games.
TEST_F(TransactionChecksTest, NotesFollowTheirTransactionsInTheBatchLines) {
  std::vector<std::string> lines = {
      Tx("O1:", "1234,5", "1-0"),
      Tx("O2:", "2001,1", "AB"),
      Tx("P1:", "1234,5"),
      Tx("P1:", "2001,1", "1-0"),
      Tx("P2:", "3100,7", "AB"),
      Tx("O0:", "1234,5", "1-0"),
      Tx("N0:", "9000,1", "", "1500", "WHITE, EVE"),
      Tx("P0:", "9000,1", "", "1400", "WHITE, EVE"),
  };
  Check(lines);
  std::vector<std::string> want = {
      lines[0],
      lines[1],
      lines[2],
      lines[3],
      "***Expected \"2\" record following \"1\" record",
      // The second first line was taken as line 2; its own line 2 stands
      // alone, its section read as a result field.
      lines[4],
      "***Result (line 1) must be 1-0, 0-1, or 1/2",
      lines[5],
      "***OTB (O) reports must include two lines",
      lines[6],
      lines[7],
      "***ID:   9000,1 has already been set up",
  };
  EXPECT_EQ(want, batch.batch_lines);
  EXPECT_TRUE(batch.batch_error_flag);
  EXPECT_EQ("", batch.batch_error);
  // O1, P1, O0, N0 and P0 are counted; the lone P2 is not.
  EXPECT_EQ(5, batch.transaction_count);
  EXPECT_EQ(1u, games->size());
  ASSERT_NE(nullptr, Find("  9000,1"));
}

TEST_F(TransactionChecksTest, TransactionsAreCountedOnlyWhileTheTableExists) {
  // With the optional table gone the count stays 0, although the two lines make a sound pair.
  games.reset();
  Check({Tx("O1:", "1234,5", "1-0"), Tx("O2:", "2001,1", "AB")});
  EXPECT_EQ(0, batch.transaction_count);
  EXPECT_EQ(1525, members.At(1).rating);
}

// In batch 2 neither line is a transaction, since "O1:" has nothing after its colon, and that is
// an error. Batch 1 with no lines at all is accepted.
TEST_F(TransactionChecksTest, ABatchWithoutTransactionHasNoValidData) {
  batch.batch_number = 2;
  Check({"; nothing yet", "O1:"});
  EXPECT_EQ("No valid data in DEC01.txt", batch.batch_error);
  batch = BatchState();
  batch.batch_number = 1;
  batch.batch_name = "DEC01";
  Check({});
  EXPECT_EQ("", batch.batch_error);
}

// Passing false to Check treats the lines as an earlier batch, where a failure is not noted but
// ends the program. The end arrives as a ProgramEnd exception, which the test can catch. In the
// first case the good P0 line in front is not printed and the one behind is not reached: only the
// failing transaction and its message appear.
TEST_F(TransactionChecksTest, AFailureInAnEarlierBatchEndsTheProgram) {
  static const struct {
    std::vector<std::string> lines;
    const char* shown;
  } cases[] = {
      {{Tx("P0:", "  1234,5"), Tx("P1:", "  1234,5", "1-0"),
        Tx("P2:", "  2001,1", "1/2"), Tx("P0:", "  2001,1")},
       "P1:   1234,5    1-0\nP2:   2001,1    1/2\n"
       "Result found in tournament field (line 2)\n"},
      {{Tx("P1:", "  1234,5", "1-0"), Tx("P2:", "  2001,1", "AB")},
       "P1:   1234,5    1-0\nP2:   2001,1    AB\n"
       "No report of game started for   1234,5 -   2001,1\n"},
      {{Tx("O0:", "  1234,5", "1-0")},
       "O0:   1234,5    1-0\nOTB (O) reports must include two lines\n"},
  };
  for (const auto& c : cases) {
    // The whole output is compared, so the text of the previous case has to go.
    console.ClearOutput();
    try {
      Check(c.lines, false);
      ADD_FAILURE() << "the program went on after: " << c.shown;
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(999, end.status());
    }
    EXPECT_EQ(std::string("\n") + c.shown +
                  "\n"
                  " Note: Errors have occurred in earlier \"proofed\" batches. "
                  "A rerun\n"
                  " will be required. Reset Control file and correct error "
                  "batch until\n"
                  " such errors are cleared. This program is terminating...\n",
              console.output());
    EXPECT_TRUE(batch.batch_lines.empty());
  }
}

TEST_F(TransactionChecksTest, TheBatchLineListHolds999Lines) {
  std::vector<std::string> lines(999, Tx("P0:", "1234,5"));
  Check(lines);
  EXPECT_EQ("", batch.batch_error);
  EXPECT_EQ(999u, batch.batch_lines.size());

  batch = BatchState();
  batch.batch_name = "DEC01";
  lines.push_back(Tx("P0:", "2001,1"));
  Check(lines);
  EXPECT_EQ(
      "More than 999 transaction lines and error notes in DEC01.txt: split the "
      "batch",
      batch.batch_error);

  // A note that finds no room stops the run the same way.
  batch = BatchState();
  batch.batch_name = "DEC01";
  // 998 good lines and the O0 line fill the list to exactly 999. The O0 line needs a note because
  // it has no second line, and that note would be number 1000.
  lines.resize(998);
  lines.push_back(Tx("O0:", "1234,5", "1-0"));
  Check(lines);
  EXPECT_EQ(999u, batch.batch_lines.size());
  EXPECT_NE("", batch.batch_error);
}

// Whatever one changed byte does to a batch, every transaction line of it
// reaches the batch line list, in order, and the run neither crashes nor
// stops.
TEST(TransactionChecksMutationTest, NoChangedByteLosesATransactionLine) {
  const std::vector<std::string> base = {
      Tx("O1:", "  1234,5", "1-0"),
      Tx("O2:", "  2001,1", "AB"),
      "; a comment",
      Tx("N1:", "  9000,1", "5", "1500", "WHITE, EVE"),
      Tx("P2:", "  3100,7", "XY"),
      Tx("P1:", "  2001,1"),
      Tx("P2:", "  3100,7", "XY"),
      Tx("R0:", "  9000,2", "", "1800", "BLACK, BO", 'F'),
  };
  // The bytes include a zero byte, which a std::string carries like any other, and characters with
  // a meaning in their columns, such as the line digits, the type letters and the colon.
  const char bytes[] = {' ', '\t', '\r', '\0', '9', 'A', '\xFF',
                        ':', '1',  '2',  'O',  'N', '-', ','};
  for (size_t i = 0; i < base.size(); ++i) {
    for (size_t j = 0; j < base[i].size(); ++j) {
      for (char b : bytes) {
        std::vector<std::string> lines = base;
        lines[i][j] = b;
        BatchRun r;
        r.Check(lines);
        ASSERT_EQ("", r.batch.batch_error) << i << "," << j << "," << int(b);
        // The search position only moves forward, past notes to the next equal line, so the order
        // is tested as well. Stepping on after a match matters because the P2 line occurs twice in
        // base: without it one copy in the list could stand for both.
        size_t at = 0;
        for (const std::string& line : lines) {
          // A changed byte in the first columns can turn a line into something that is no
          // transaction; such a line is skipped by the reader and is not looked for.
          if (!IsTransactionLine(line)) continue;
          while (at < r.batch.batch_lines.size() &&
                 r.batch.batch_lines[at] != line) {
            ++at;
          }
          ASSERT_LT(at, r.batch.batch_lines.size())
              << "lost '" << line << "' at " << i << "," << j << "," << int(b);
          ++at;
        }
      }
    }
  }
}

}  // namespace
}  // namespace zrk
