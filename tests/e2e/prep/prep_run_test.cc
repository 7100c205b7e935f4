// The preparation program run for real in a scratch working folder, with
// the officer's answers on standard input.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <random>

#include "support/program_runner.h"
#include "support/scratch_dir.h"

namespace zrk {
namespace {

using testing::CrLf;
using testing::ProgramResult;
using testing::RunProgramIn;
using testing::ScratchDir;

// Runs ZRKPrep as a process of its own on a small set of files and compares what it leaves:
// console text, batch, learn file, error stream and exit status. The fixture writes parameter
// file, control file and Master; a test then adds games.txt, changes what it needs and passes its
// answers as one string, in the order the program asks. A question more or less shifts the answers
// after it, so a change of the dialogue means new strings here. Errors shown on the screen still
// end with status 0; input that runs out at a question gives 1, but at the final wait for Enter it
// is accepted.
const char kBanner[] =
    "\n ZRKPrep 1.0  Prepare Formatted Transactions\n\n"
    " Game reports to a batch file for ZRKMain\n\n"
    " This program depends on input specified in ZRKParm.txt\n";

// Builds a Master line by fixed columns: the ID from offset 0, the rating 1500 at offset 12, two
// marks at 26 and 28, and the name from offset 40. The ID must stay within its first 12
// characters, or the rating overwrites its end.
std::string MasterLine(const std::string& id, const std::string& name) {
  std::string line = id;
  line.resize(40, ' ');
  line.replace(12, 4, "1500");
  line.replace(26, 1, "Y");
  line.replace(28, 1, "N");
  return line + name;
}

// Batch lines are blank-filled to 60 columns, so the expected text must be as well. resize would
// also cut a longer line without a word, so keep names short.
std::string Padded(std::string line) {
  line.resize(60, ' ');
  return line;
}

// Each test gets a fixture object, and so a folder, of its own; rounds of a loop inside one test
// share that folder and must clear what the round before left.
class PrepRunTest : public ::testing::Test {
 protected:
  // Also called by tests that run the program more than once, to put these three files back. It
  // leaves batch, work and learn files alone, so such tests remove or rewrite those themselves.
  void SetUp() override {
    // Game type O gives the batch lines their O1 and O2; with P they start with P1, as the editor
    // test shows. games.txt is the source that the tests fill.
    dir_.WriteLines("ZRKParm.txt", {"* Game type", "O", "* Source file",
                                    "games.txt", "* Name matching", "O",
                                    "* Editor", testing::QuietEditor()});
    // Period 12 with batch 3 run last: the next batch is DEC04.txt, and
    // names are matched against the output Master of period 13.
    dir_.WriteLines("ZRKCtrl.txt", {"", "File: ZRKCtrl.txt", "* Run type", "",
                                    "T", "", "* Input period (Dec-95)", "",
                                    "0012", "", "* Next batch (DEC03)", "",
                                    "03", "", "RUN INFORMATION AND HISTORY"});
    // The two SMITHs matter: a bare "Smith" fits both and leads to a question, while "Smith, John"
    // is settled without one.
    dir_.WriteLines("ZRKM0013.txt", {MasterLine("  1234,5", "SMITH, JOHN"),
                                     MasterLine("  2222,1", "JONES, KAREN"),
                                     MasterLine("  3333,3", "VAN DEN BERG"),
                                     MasterLine("  4444,4", "SMITH, JANE"),
                                     MasterLine("  5555,5", "BROWN, ALAN")});
  }

  // Leaves the exit status to the caller, since some tests expect 1. A program that hangs is
  // reported here as timed out.
  ProgramResult Run(const std::string& answers, int timeout_seconds = 20) {
    ProgramResult result =
        RunProgramIn("ZRKPrep", dir_.path(), answers, timeout_seconds);
    EXPECT_FALSE(result.timed_out);
    return result;
  }

  // Both names match a member exactly, so the dialogue asks nothing about players and the answers
  // start with the questions that follow it.
  void OneExactGame() {
    dir_.Write("games.txt", "Smith, John - Jones, Karen\nOpen\n1-0\n");
  }

  // The batch that OneExactGame gives: an empty line, White's line with the result, Black's line
  // with the tournament cut to three letters (Open becomes OPE). The names have the Master's
  // spelling, which holds only while the learn file does not know them.
  const std::string kOneGameBatch =
      CrLf({"", Padded("O1: 1234,5      1-0      SMITH, JOHN"),
            Padded("O2: 2222,1      OPE      JONES, KAREN")});

  ScratchDir dir_;
};

// Takes four games through the different ways a player is settled: known from the learn file (J.
// Brown), matched to the Master (Van Der Berg goes to VAN DEN BERG without a question), typed by
// hand, or left unknown.
TEST_F(PrepRunTest, LearnedExactMatchedAndAskedPlayers) {
  dir_.WriteLines("ZRKLearn.txt", {"2 [J BROWN] [5555,5]"});
  // The third game has no result line and no blank line after it; the next player line must still
  // start a new game, and the result stays blank.
  dir_.Write("games.txt",
             "Smith, John - Jones, Karen\nOpen 95\n1-0\n\n"
             "Van Der Berg - J. Brown\n\tclub\n1/2-1/2\n"
             "Smith - Nobody Known\nx\n"
             "Nobody Known - Smith, John\nOpen\n0-1\n");
  // The answers in turn: 9 and the typed ID and name settle "Smith", 0 leaves "Nobody Known" as
  // XXXXXXX, y starts the editor, and the empty line ends the final wait. The fourth game asks
  // nothing, as both its names were learned in this run.
  ProgramResult result = Run("9\n  4444,4    Smith, Jane\n0\ny\n\n");
  EXPECT_EQ(0, result.status) << result.err;

  EXPECT_EQ(CrLf({"", Padded("O1: 1234,5      1-0      SMITH, JOHN"),
                  Padded("O2: 2222,1      OPE      JONES, KAREN"), "",
                  Padded("O1: 3333,3      1/2      VAN DEN BERG"),
                  Padded("O2: 5555,5      CLU      J. Brown"), "",
                  Padded("O1: 4444,4               Smith, Jane"),
                  Padded("O2: XXXXXXX     X        Nobody Known"), "",
                  Padded("O1: XXXXXXX     0-1      Nobody Known"),
                  Padded("O2: 1234,5      OPE      Smith, John")}),
            dir_.Read("DEC04.txt"));
  // Counts go up by one per use: J BROWN from 2 to 3, SMITH JOHN to 2 for games one and four.
  // Higher counts come first, and equal counts keep the order in which the names first appeared.
  EXPECT_EQ(CrLf({"3 [J BROWN] [5555,5]", "2 [SMITH JOHN] [1234,5]",
                  "2 [NOBODY KNOWN] [XXXXXXX]", "1 [JONES KAREN] [2222,1]",
                  "1 [VAN DER BERG] [3333,3]", "1 [SMITH] [4444,4]"}),
            dir_.Read("ZRKLearn.txt"));
  EXPECT_FALSE(dir_.Exists("~QTWTEMP.TMP"));

  const std::string& out = result.out;
  EXPECT_EQ(0u, out.find(kBanner));
  // Lays out a game as the console shows it: after one blank, White at offset 0, tournament at 24,
  // Black at 36 and result at 60 of a 75-column line.
  auto game_line = [](const char* white, const char* tournament,
                      const char* black, const char* game_result) {
    std::string line(75, ' ');
    line.replace(0, strlen(white), white);
    line.replace(24, strlen(tournament), tournament);
    line.replace(36, strlen(black), black);
    line.replace(60, strlen(game_result), game_result);
    return " " + line + "\n";
  };
  // Three lines in a row, because the first two games need no question and the third is shown
  // before its own. The fourth can appear only after that dialogue.
  EXPECT_NE(std::string::npos,
            out.find("\n\n" +
                     game_line("Smith, John", "OPEN", "Jones, Karen", "1-0") +
                     game_line("Van Der Berg", "CLUB", "J. Brown", "1/2") +
                     game_line("Smith", "X", "Nobody Known", "   ")));
  // Once the dialogue is over, the names are shown again in the same columns as settled: "Smith"
  // has become the typed "Smith, Jane".
  std::string final_names(75, ' ');
  final_names.replace(0, 11, "Smith, Jane");
  final_names.replace(36, 12, "Nobody Known");
  EXPECT_NE(std::string::npos,
            out.find("/9 > \n " + final_names + "\n\n" +
                     game_line("Nobody Known", "OPEN", "Smith, John", "0-1")));
  EXPECT_NE(std::string::npos,
            out.find("\n File DEC04.txt written\n\n Edit DEC04.txt?  y/n > "
                     "\n Done. Press enter... "));
  // The final prompt is 22 characters long, so this holds only if nothing is printed after it.
  EXPECT_EQ(out.size(), out.rfind(" Done. Press enter... ") + 22);
}

// PGN games as servers export them, among free-format reports: the batch,
// the learn file and the console are those of the same games typed by hand.
TEST_F(PrepRunTest, PgnGamesGiveTheBatchOfTheSameGamesTypedByHand) {
  // The bracket and the 0-1 inside the braces must not open a tag or end the game, and the
  // variations nest. The result "*" must come out blank, like a typed game without a result line.
  const std::string pgn_and_free =
      // A byte-order mark, CR LF line ends, comments, variations and NAGs.
      "\xEF\xBB\xBF[Event \"Open 95\"]\r\n[Site \"ZRK server\"]\r\n"
      "[Date \"2026.11.02\"]\r\n[Round \"1\"]\r\n[White \"Smith, John\"]\r\n"
      "[Black \"Jones, Karen\"]\r\n[Result \"1-0\"]\r\n\r\n"
      "1. e4 {the best by test} e5 $1 (1... c5 2. Nf3 (2. c3 d5) d6)\r\n"
      "2. Nf3 Nc6!? {a [ and 0-1 in a comment} 1-0\r\n\r\n"
      "Van Der Berg - J. Brown\r\nclub\r\n1/2-1/2\r\n\r\n"
      // A game begun, its names in Windows-1252.
      "; from the club's server\r\n[Event \"Club\"]\r\n"
      "[White \"M\xFCller, J\xFCrgen\"]\r\n[Black \"Smith, John\"]\r\n"
      "[Result \"*\"]\r\n\r\n*\r\n"
      "Nobody Known - Smith, John\r\nOpen\r\n0-1\r\n"
      // The Section tag over the Event; the marker gives the result.
      "[Event \"Casual correspondence game\"]\r\n[Section \"open\"]\r\n"
      "[White \"Brown, Alan\"]\r\n[Black \"Smith, Jane\"]\r\n\r\n"
      "1. d4 d5 2. c4 (2. Nf3) 0-1\r\n";
  // The same five games in the same order and spelling; as the console texts are compared too, a
  // change to one list must be made in the other. A \x escape takes in any hex digits that follow
  // it, so a name with a letter from a to f right after one needs its string split there.
  const std::string typed =
      "Smith, John - Jones, Karen\nOpen 95\n1-0\n"
      "Van Der Berg - J. Brown\nclub\n1/2-1/2\n"
      "M\xFCller, J\xFCrgen - Smith, John\nClub\n"
      "Nobody Known - Smith, John\nOpen\n0-1\n"
      "Brown, Alan - Smith, Jane\nopen\n0-1\n";
  struct Prepared {
    ProgramResult result;
    std::string batch;
    std::string learned;
  };
  // Gives both runs the same start. A DEC04.txt left from the first would bring up the question
  // about an existing file and use up answers, and its learned names would change spellings and
  // counts in the second. Of the answers, 0 is for Nobody Known and n refuses the editor.
  auto prepare = [&](const std::string& report) {
    SetUp();
    dir_.Remove("DEC04.txt");
    dir_.WriteLines("ZRKLearn.txt", {"2 [J BROWN] [5555,5]"});
    dir_.WriteLines("ZRKM0013.txt",
                    {MasterLine("  1234,5", "SMITH, JOHN"),
                     MasterLine("  2222,1", "JONES, KAREN"),
                     MasterLine("  3333,3", "VAN DEN BERG"),
                     MasterLine("  4444,4", "SMITH, JANE"),
                     MasterLine("  5555,5", "BROWN, ALAN"),
                     MasterLine("  6666,6", "M\xC3\x9CLLER, J\xC3\x9CRGEN")});
    dir_.Write("games.txt", report);
    ProgramResult result = Run("0\nn\n\n");
    Prepared run{result, dir_.Read("DEC04.txt"), dir_.Read("ZRKLearn.txt")};
    EXPECT_EQ(0, run.result.status) << run.result.err;
    return run;
  };
  Prepared from_pgn = prepare(pgn_and_free);
  Prepared by_hand = prepare(typed);
  // Checked against fixed text first, since two runs that are wrong in the same way would still
  // equal each other. The Windows-1252 name is matched to the UTF-8 member 6666,6, and from its
  // second use "Smith, John" keeps the reported spelling.
  EXPECT_EQ(
      CrLf({"", Padded("O1: 1234,5      1-0      SMITH, JOHN"),
            Padded("O2: 2222,1      OPE      JONES, KAREN"), "",
            Padded("O1: 3333,3      1/2      VAN DEN BERG"),
            Padded("O2: 5555,5      CLU      J. Brown"), "",
            Padded("O1: 6666,6               M\xC3\x9CLLER, J\xC3\x9CRGEN"),
            Padded("O2: 1234,5      CLU      Smith, John"), "",
            Padded("O1: XXXXXXX     0-1      Nobody Known"),
            Padded("O2: 1234,5      OPE      Smith, John"), "",
            Padded("O1: 5555,5      0-1      BROWN, ALAN"),
            Padded("O2: 4444,4      OPE      SMITH, JANE")}),
      from_pgn.batch);
  EXPECT_EQ(by_hand.batch, from_pgn.batch);
  EXPECT_EQ(by_hand.learned, from_pgn.learned);
  EXPECT_EQ(by_hand.result.out, from_pgn.result.out);
}

// The two games differ only in their moves, and that does not keep the second from counting as a
// duplicate.
TEST_F(PrepRunTest, ABadPgnGameStopsTheRunBeforeAnythingIsWritten) {
  dir_.Write("games.txt",
             "[White \"Smith, John\"]\n[Black \"Jones, Karen\"]\n"
             "[Result \"1-0\"]\n\n1. e4 1-0\n\n"
             "[White \"Smith, John\"]\n[Black \"Jones, Karen\"]\n"
             "[Result \"1-0\"]\n\n1. e4 e5 1-0\n");
  // Comparing the folder before and after also catches a stray work or learn file, not just a
  // batch.
  auto before = dir_.Snapshot();
  ProgramResult result = Run("");
  EXPECT_EQ(0, result.status);
  EXPECT_EQ(std::string(kBanner) +
                "\n Error\n Duplicate PGN game (group #2)\n"
                " Data: Smith, John - Jones, Karen\n\n Done. Press enter... ",
            result.out);
  EXPECT_EQ(before, dir_.Snapshot());
}

TEST_F(PrepRunTest, AnExistingBatchFileIsReplacedOnlyWhenConfirmed) {
  // The answer is laid over DEC04.txt character by character, a blank keeping what is above it.
  // Four blanks and a 6 change the fifth character and give DEC06.txt; a * in that place cuts the
  // name to DEC0; nine blanks cover the whole name and confirm it.
  static const struct {
    const char* answers;
    const char* written;  // the name the batch goes to
    int questions;        // how often the question was asked
  } cases[] = {
      {"    6\nn\n\n", "DEC06.txt", 1},
      {"    *\nn\n\n", "DEC0", 1},
      {"         \nn\n\n", "DEC04.txt", 1},
      {"\n         \nn\n\n", "DEC04.txt", 2},  // too short: asked again
  };
  for (const auto& c : cases) {
    SetUp();
    // The round before has learned both names; with them known, the batch would show "Smith, John"
    // instead of the Master's spelling and differ from kOneGameBatch.
    dir_.Remove("ZRKLearn.txt");
    OneExactGame();
    dir_.Write("DEC04.txt", "old batch\r\n");
    ProgramResult result = Run(c.answers);
    EXPECT_EQ(0, result.status) << c.answers;
    EXPECT_EQ(kOneGameBatch, dir_.Read(c.written)) << c.answers;
    if (std::string(c.written) != "DEC04.txt") {
      EXPECT_EQ("old batch\r\n", dir_.Read("DEC04.txt"));
    }
    // Name and answer stand behind prompts of equal width, so that what is typed falls exactly
    // under the characters it changes.
    const std::string question =
        "\n The Batch file DEC04.txt already exists.\n"
        " Please confirm, or change name.\n\n"
        " ( to confirm, underwrite fully with blanks        )\n"
        " ( to change, underwrite with different characters )\n"
        " ( to truncate, end with an *                      )\n\n"
        " > DEC04.txt\n > ";
    int asked = 0;
    for (size_t at = result.out.find(question); at != std::string::npos;
         at = result.out.find(question, at + 1)) {
      ++asked;
    }
    EXPECT_EQ(c.questions, asked) << c.answers << result.out;
    EXPECT_NE(std::string::npos,
              result.out.find(" File " + std::string(c.written) + " written"));
  }
}

// Each empty line is too short to confirm, so the question returns until the input runs out; the
// old batch must outlive that.
TEST_F(PrepRunTest, EndOfInputAtTheExistsQuestionLeavesTheOldBatch) {
  OneExactGame();
  dir_.Write("DEC04.txt", "old batch\r\n");
  ProgramResult result = Run("\n\n");
  EXPECT_EQ(1, result.status);
  EXPECT_EQ("ZRKPrep: end of input\n", result.err);
  EXPECT_EQ("old batch\r\n", dir_.Read("DEC04.txt"));
}

TEST_F(PrepRunTest, MissingOrBadParameterFileIsReplacedByTheDefault) {
  const std::string expected_file = CrLf(
      {"File: ZRKParm.txt", "",
       // Lines of the file, each cut in two to fit.
       // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
       "PROGRAM ZRKPREP PARAMETER FILE - default files and setting for "
       "conversion",
       " of unformatted game reports to column-adjusted ZRKMAIN batch "
       "transaction",
       " files, i.e., MMMBB.TXT (MMM=Month; BB=Batch sequence).", "",
       " Change any of the three item entries on lines which follow a",
       " starting-asterisk line.", "", "* Game type (O=OTB; P=Correspondence)",
       "", "O", "",
       "* Source file for free-formatted game reports (disk:\\path\\filename)",
       "", "c:\\ciswin\\wincim\\untitled.txt", "",
       "* Name matching (I=use Input Master; O=use Output Master)", "", "O", "",
       "* Editor (NotePad / DeskEdit / etc.)", "", "NotePad", "",
       "[end of file]"});
  const std::string expected_out =
      std::string(kBanner) +
      "\a\n Parameter file ZRKParm.txt is missing or corrupted. A new one\n"
      " is being created. Please edit for changes after program Halt.\n"
      "\n Done. Press enter... ";
  // Both rounds must give the same message and the same new file. The bad file stops after its
  // first entry, and the program ends after writing the default instead of going on with it.
  for (bool missing : {true, false}) {
    if (missing) {
      dir_.Remove("ZRKParm.txt");
    } else {
      dir_.WriteLines("ZRKParm.txt", {"* Game type", "OTB"});
    }
    ProgramResult result = Run("");
    EXPECT_EQ(0, result.status);
    EXPECT_EQ(expected_out, result.out);
    EXPECT_EQ(expected_file, dir_.Read("ZRKParm.txt"));
  }
}

// "Smith" fits two members, so the program has to ask, and the empty input ends it there with
// status 1.
TEST_F(PrepRunTest, EndOfInputAtADialogueWritesNothing) {
  dir_.WriteLines("ZRKLearn.txt", {"1 [SOMEONE ELSE] [7,7]"});
  dir_.Write("games.txt", "Smith - Jones\nOpen\n1-0\n");
  auto before = dir_.Snapshot();
  ProgramResult result = Run("");
  EXPECT_EQ(1, result.status);
  EXPECT_EQ("ZRKPrep: end of input\n", result.err);
  EXPECT_EQ(before, dir_.Snapshot());  // no batch, work or learn file
}

// The third case has a good first group, yet no question about A or B comes first: with no input
// that would end in status 1. So the whole report is read for errors before the dialogue starts.
TEST_F(PrepRunTest, StepErrorsStopBeforeAnythingIsWritten) {
  static const struct {
    const char* report;
    const char* master;  // written as ZRKM0013.txt unless null
    const char* shown;
  } cases[] = {
      {"A - B\nX\n1-0\n", nullptr,
       "\n Error\n There is no file ZRKM0013.txt\n"},
      {"A - B\nX\n1-0\n", "", "\n Error\n File ZRKM0013.txt is empty\n"},
      {"A - B\nX\n1-0\nA-B-C\nx\n1-0\n", "  1,1",
       "\n Error\n Ambiguous player line hyphen (group #2)\n Data: A-B-C\n"},
  };
  for (const auto& c : cases) {
    SetUp();
    // SetUp has just written this Master; it must go for the case of a missing one.
    dir_.Remove("ZRKM0013.txt");
    if (c.master != nullptr) dir_.Write("ZRKM0013.txt", c.master);
    dir_.Write("games.txt", c.report);
    auto before = dir_.Snapshot();
    ProgramResult result = Run("");
    EXPECT_EQ(0, result.status);
    EXPECT_EQ(std::string(kBanner) + c.shown + "\n Done. Press enter... ",
              result.out);
    EXPECT_EQ(before, dir_.Snapshot());
  }
}

TEST_F(PrepRunTest, AWorkFileThatCannotBeWrittenStopsTheRun) {
  // Two kinds of failure: a folder of that name cannot be opened as a file, while /dev/full opens
  // normally and refuses the data written to it.
  for (bool full_disk : {false, true}) {
    SetUp();
    // Clears the folder made in the first round; symlink fails when the name is already taken.
    dir_.Remove("~QTWTEMP.TMP");
    if (full_disk) {
      ASSERT_EQ(0, symlink("/dev/full", dir_.PathOf("~QTWTEMP.TMP").c_str()));
    } else {
      dir_.MakeFolder("~QTWTEMP.TMP");
    }
    dir_.WriteLines("ZRKLearn.txt", {"1 [SOMEONE ELSE] [7,7]"});
    OneExactGame();
    ProgramResult result = Run("");
    EXPECT_EQ(0, result.status);
    // A full disk shows up only when the games have been worked.
    EXPECT_EQ(full_disk, result.out.find("Jones, Karen") != std::string::npos);
    EXPECT_NE(std::string::npos,
              result.out.find("\n Error\n Error while writing. Disk full?\n"
                              "\n Done. Press enter... "));
    // Names of a run that failed must not be learned, so the learn file still holds just its old
    // entry.
    EXPECT_EQ(CrLf({"1 [SOMEONE ELSE] [7,7]"}), dir_.Read("ZRKLearn.txt"));
    EXPECT_FALSE(dir_.Exists("DEC04.txt"));
  }
}

// Without a period no batch name can be formed, so the program asks for one. It refuses a name in
// a folder that does not exist, and the two runs take the two ways on from there.
TEST_F(PrepRunTest, ARefusedBatchNameCanBeCancelledOrCorrected) {
  dir_.WriteLines("ZRKCtrl.txt", {"* Run type", "T", "* Input period", "15"});
  dir_.Write("ZRKM0001.txt", MasterLine("  1234,5", "SMITH, JOHN") + "\r\n" +
                                 MasterLine("  2222,1", "JONES, KAREN"));
  OneExactGame();
  // No period in the control file: period 0, output Master ZRKM0001.txt.
  ProgramResult cancelled = Run("nodir/MAR01.txt\nc\n");
  EXPECT_EQ(0, cancelled.status);
  EXPECT_NE(std::string::npos,
            cancelled.out.find("\n Enter name of batch file > \n\n"));
  const std::string refused =
      "\n File name nodir/MAR01.txt is invalid\n\n"
      " Enter C to Cancel (or press Enter to continue) > ";
  EXPECT_EQ(cancelled.out.size() - refused.size(), cancelled.out.rfind(refused))
      << "the run ends at the question, without its final wait";
  // Cancelling does not lose the work: the finished batch stays behind in the work file.
  EXPECT_EQ(kOneGameBatch, dir_.Read("~QTWTEMP.TMP"));

  dir_.Remove("~QTWTEMP.TMP");
  // Answers in turn: the refused name, Enter to continue, the corrected name, n for the editor,
  // and Enter at the end.
  ProgramResult corrected = Run("nodir/MAR01.txt\n\nMAR01.txt\nn\n\n");
  EXPECT_EQ(0, corrected.status);
  EXPECT_NE(std::string::npos,
            corrected.out.find("continue) > \n Enter corrected file name > \n"
                               " File MAR01.txt written\n"));
  // The first run learned both names: they now keep their reported spelling.
  EXPECT_EQ(CrLf({"", Padded("O1: 1234,5      1-0      Smith, John"),
                  Padded("O2: 2222,1      OPE      Jones, Karen")}),
            dir_.Read("MAR01.txt"));
  EXPECT_FALSE(dir_.Exists("~QTWTEMP.TMP"));
}

// By the time the editor fails the batch is already written, so the run goes on to its normal end.
// The extra empty line answers "Press Enter to continue".
TEST_F(PrepRunTest, AnEditorThatCannotBeStartedIsReported) {
  dir_.WriteLines("ZRKParm.txt",
                  {"* Game type", "P", "* Source file", "games.txt",
                   "* Name matching", "O", "* Editor", "No-Such-Editor -x"});
  OneExactGame();
  ProgramResult result = Run("y\n\n\n");
  EXPECT_EQ(0, result.status);
  EXPECT_NE(std::string::npos,
            result.out.find("y/n > \n Could not start Editor (No-Such-Editor "
                            "-x). Check Parm file\n\n Press Enter to "
                            "continue... \n Done. Press enter... "));
  EXPECT_EQ(0u, dir_.Read("DEC04.txt").find("\r\nP1: 1234,5"));
}

// User and system time of the finished child processes so far.
double ChildSeconds() {
  rusage usage;
  // RUSAGE_CHILDREN is a running total over children that have ended and been waited for, so a
  // single run is measured as the difference of two calls.
  getrusage(RUSAGE_CHILDREN, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) /
             1e6;
}

// The time limit is meant for plain optimized builds: a build without NDEBUG, or one with the
// address sanitizer macro set, counts as slow.
bool SanitizedOrDebug() {
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
  return true;
#else
  return false;
#endif
}

TEST_F(PrepRunTest, ThreeHundredGamesAgainstSixteenThousandMembers) {
  // The fixed seed repeats the same number sequence in each run, so a failure can be reproduced.
  std::mt19937 random(3);
  auto word = [&](size_t length) {
    std::string text;
    for (size_t i = 0; i < length; ++i) text += char('A' + random() % 26);
    return text;
  };
  std::vector<std::string> master;
  master.reserve(16000);
  for (int m = 0; m < 16000; ++m) {
    master.push_back(MasterLine(std::to_string(m) + ",1",
                                word(4 + random() % 6) + ", " +
                                    word(3 + random() % 6) + " " + word(1)));
  }
  dir_.WriteLines("ZRKM0013.txt", master);
  std::string games, answers;
  // Two names per game are looked up among 16000 members, 666 searches in all. The random names
  // are not expected to match, so each is answered with a 0.
  for (int g = 0; g < 333; ++g) {
    games += word(7) + " " + word(5) + " - " + word(6) + ", " + word(4) +
             "\nopen\n1-0\n";
    answers += "0\n0\n";
  }
  dir_.Write("games.txt", games);
  // Processor time of the run, so that other tests running beside it do
  // not count.
  double before = ChildSeconds();
  // Checked builds run it many times slower.
  ProgramResult result = Run(answers + "n\n\n", 120);
  double seconds = ChildSeconds() - before;
  EXPECT_EQ(0, result.status);
  // Three lines per game, the empty one and one for each player, make 999.
  EXPECT_EQ(333u * 3, dir_.ReadLines("DEC04.txt").size());
  if (!SanitizedOrDebug()) {
    EXPECT_LT(seconds, 0.5) << "processor seconds";
  }
}

}  // namespace
}  // namespace zrk
