// Reading the period's batch files in turn, and the work copy that carries
// the error notes back into the batch file.
#include "main/transactions/batch_file.h"

#include <gtest/gtest.h>

#include "common/platform.h"
#include "tests/transactions/batch_fixture.h"
#include "tests/transactions/working_folder.h"

namespace zrk {
namespace {

using testing::CrLf;

// Joins the run's records with a working folder, so that a test lays batch files down and then
// reads them into those records.
class BatchFileTest : public BatchTest, public InWorkingFolder {
 protected:
  void ReadBatches(int batch_number, bool final_run) {
    batch.batch_number = static_cast<uint8_t>(batch_number);
    run.final_run = final_run;
    // The fixture starts with an empty game table; dropping it lets the tests see that reading the
    // batches makes one.
    games.reset();
    ReadPeriodBatches(console, run, batch, members, gips, games);
  }
  // One over-the-board game of the first two members.
  void WriteGameBatch(const std::string& name) {
    dir.WriteLines(name,
                   {Tx("O1:", "1234,5", "1-0"), Tx("O2:", "2001,1", "AB")});
  }
};

TEST_F(BatchFileTest, ATransactionRunKeepsTheGamesOfItsLastBatchOnly) {
  WriteGameBatch("DEC01.txt");
  WriteGameBatch("dec02.TXT");
  WriteGameBatch("DEC03.txt");
  // Batches 1 to 3 are read, but only DEC03 stays in the records: one game, one transaction and
  // two lines. Member 1 still goes from 30 games to 33.
  ReadBatches(3, false);
  EXPECT_EQ("", batch.batch_error);
  EXPECT_EQ("DEC03", batch.batch_name);
  ASSERT_TRUE(games.has_value());
  EXPECT_EQ(1u, games->size());
  EXPECT_EQ(1, batch.transaction_count);
  // All three games are rated, in turn.
  EXPECT_EQ(33, members.At(1).games);
  EXPECT_EQ(2u, batch.batch_lines.size());
}

TEST_F(BatchFileTest, AFinalRunKeepsTheGamesOfTheWholePeriod) {
  WriteGameBatch("DEC01.txt");
  WriteGameBatch("DEC02.txt");
  ReadBatches(2, true);
  ASSERT_TRUE(games.has_value());
  EXPECT_EQ(2u, games->size());
  EXPECT_EQ(2, batch.transaction_count);
  EXPECT_EQ(1525, games->front().first.new_rating);
  // The second game starts from the rating the first one gave: 1500 became 1525, which is now the
  // old rating.
  EXPECT_EQ(1525, games->back().first.old_rating);
}

TEST_F(BatchFileTest, MissingBatchFiles) {
  // With batch number 1 a missing DEC01.txt is no error and gives no transactions; with number 2
  // the same file is an earlier batch and must be there.
  ReadBatches(1, false);
  EXPECT_EQ("", batch.batch_error);
  EXPECT_EQ(0, batch.transaction_count);

  ReadBatches(2, false);
  EXPECT_EQ("Could not open DEC01.txt", batch.batch_error);

  // ReadBatches resets the games but not the error, so the last message is cleared by hand.
  batch.batch_error.clear();
  WriteGameBatch("DEC01.txt");
  dir.WriteLines("DEC02.txt", {"; nothing here yet"});
  ReadBatches(2, false);
  EXPECT_EQ("No valid data in DEC02.txt", batch.batch_error);
}

TEST_F(BatchFileTest, ALongLineIsCutBeforeACharacterThatWouldNotFit) {
  // A remark after the name runs past 255 bytes with an accented letter
  // standing across the cut: the line keeps 254 bytes, never half of it.
  std::string line = Tx("P0:", "1234,5");
  line += std::string(253 - line.size(), ' ') + "x\xC3\xA9tude";
  dir.WriteLines("DEC01.txt", {line});
  ReadBatches(1, false);
  ASSERT_EQ(1u, batch.batch_lines.size());
  EXPECT_EQ(line.substr(0, 254), batch.batch_lines[0]);
}

TEST_F(BatchFileTest, TheWorkCopyReplacesTheBatchFile) {
  dir.WriteLines("dec01.txt", {"old"});
  batch.batch_lines = {"O0: 1234,5      1-0",
                       "***OTB (O) reports must include two lines"};
  ASSERT_TRUE(WriteWorkCopy(batch));
  EXPECT_TRUE(batch.batch_lines.empty());
  ReplaceBatchFile(batch);
  EXPECT_EQ(CrLf({"O0: 1234,5      1-0",
                  "***OTB (O) reports must include two lines"}),
            dir.Read("dec01.txt"));
  EXPECT_FALSE(dir.Exists("ZRKWork1.txt"));
  // The officer's spelling stays (the only file, under its own name).
  EXPECT_EQ(1u, dir.Snapshot().count("dec01.txt"));
  EXPECT_EQ(0u, dir.Snapshot().count("DEC01.txt"));
}

TEST_F(BatchFileTest, AWorkCopyThatFailsLeavesTheBatchFileAsItWas) {
  dir.WriteLines("DEC01.txt", {"the officer's batch"});
  // A full disk under the work copy's name: what failed to be written must
  // not be moved over the batch file.
  if (platform::MakeFullDeviceForTests("ZRKWork1.txt")) {
    batch.batch_lines = {"new line"};
    EXPECT_FALSE(WriteWorkCopy(batch));
    ReplaceBatchFile(batch);
    EXPECT_EQ(CrLf({"the officer's batch"}), dir.Read("DEC01.txt"));
    EXPECT_FALSE(dir.Exists("ZRKWork1.txt"));
  }

  dir.MakeFolder("ZRKWork1.txt");
  batch.batch_lines = {"new line"};
  EXPECT_FALSE(WriteWorkCopy(batch));
  ReplaceBatchFile(batch);
  EXPECT_EQ(CrLf({"the officer's batch"}), dir.Read("DEC01.txt"));
}

}  // namespace
}  // namespace zrk
