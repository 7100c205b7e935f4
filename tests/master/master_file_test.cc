#include "master/master_file.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/platform.h"
#include "common/text_fields.h"
#include "support/scratch_dir.h"

namespace zrk {
namespace {

using testing::CrLf;
using testing::ScratchDir;

// |text| put into |line| from 1-based |column|, the line padded with blanks
// as far as needed.
std::string Put(std::string line, int column, const std::string& text) {
  size_t start = static_cast<size_t>(column - 1);
  if (line.size() < start + text.size()) line.resize(start + text.size(), ' ');
  line.replace(start, text.size(), text);
  return line;
}

// ID, rating, peak, games, status, active, provisional, start, last, name.
const std::string kRegular =
    "  1234,5    1500 k 0023 - Y N 0003 0012 SMITH, JOHN";
const std::string kProvisional =
    Put(Put("  2345,6    1234   0005 - Y Y 0010 0012 JONES, MARY", 87, "01234"),
        93, "-07");

// Runs in a fresh working folder, as the programs do.
class MasterFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char here[4096];
    ASSERT_NE(nullptr, getcwd(here, sizeof(here)));
    home_ = here;
    ASSERT_EQ(0, chdir(dir_.path().c_str()));
    run_.input_period = 12;
    run_.input_master_name = "ZRKM0012.txt";
  }
  void TearDown() override { ASSERT_EQ(0, chdir(home_.c_str())); }

  bool Load(const std::vector<std::string>& lines) {
    dir_.WriteLines("ZRKM0012.txt", lines);
    return LoadMaster(table_, run_);
  }

  ScratchDir dir_;
  std::string home_;
  MemberTable table_;
  RunState run_;
};

TEST_F(MasterFileTest, LoadsEveryFieldFromItsColumns) {
  std::string regular = Put(kRegular, 25, "N");  // the mark is not read
  regular = Put(regular, 41, "SMITH,\t  JOHN   ");
  ASSERT_TRUE(Load({regular, kProvisional})) << run_.error;
  EXPECT_EQ("", run_.error);
  ASSERT_EQ(2, table_.Count());
  EXPECT_EQ(2, run_.sorted_member_count);
  EXPECT_TRUE(table_.in_file_order);

  const Member& m = table_.At(1);
  EXPECT_EQ("  1234,5", m.id);
  EXPECT_EQ(1500, m.rating);
  EXPECT_EQ(1500, m.rating_at_load);
  EXPECT_EQ('k', m.peak);
  EXPECT_EQ(23, m.games);
  EXPECT_EQ('-', m.status);
  EXPECT_TRUE(m.active);
  EXPECT_FALSE(m.provisional);
  EXPECT_EQ(3, m.start_date);
  EXPECT_EQ(12, m.last_date);
  EXPECT_EQ("SMITH, JOHN", m.name);
  EXPECT_EQ(1, m.record_number);
  EXPECT_FALSE(m.played);

  const Member& p = table_.At(2);
  EXPECT_TRUE(p.provisional);
  EXPECT_EQ(' ', p.peak);
  EXPECT_EQ(1234, p.provisional_sum);
  EXPECT_EQ(-7, p.net_score);
  EXPECT_EQ(2, p.record_number);
}

TEST_F(MasterFileTest, OddFieldsLoadWithoutAMessage) {
  ASSERT_TRUE(Load({
      Put(kRegular, 13, "ABCD"),                   // letters: rating 0
      Put(Put(kRegular, 1, "1234,5  "), 27, "y"),  // lower-case y: inactive
      Put(kRegular, 1, "1234567890,1"),            // ID read up to column 12
      Put(kRegular + "   ", 96, "IGNORED"),        // beyond column 95
  })) << run_.error;
  EXPECT_EQ(0, table_.At(1).rating);
  EXPECT_EQ("  1234,5", table_.At(2).id);
  EXPECT_FALSE(table_.At(2).active);
  EXPECT_EQ("567890,1", table_.At(3).id);
  EXPECT_EQ("SMITH, JOHN", table_.At(4).name);
}

TEST_F(MasterFileTest, AnIdCutToElevenCharactersEndsWithoutABlank) {
  // Columns 1 to 12 hold an aligned ID with a stray character in column 12;
  // the cut to 11 would leave a blank at the end, which no transaction's ID
  // carries and the next Master would lose.
  ASSERT_TRUE(Load({Put(kRegular, 1, "  1006A2 $ )")})) << run_.error;
  EXPECT_EQ("  1006A2 $", table_.At(1).id);
  WriteMaster(table_, run_);
  ASSERT_EQ("", run_.error);
  RunState next;
  next.input_master_name = "ZRKM0013.txt";
  MemberTable again;
  ASSERT_TRUE(LoadMaster(again, next)) << next.error;
  EXPECT_EQ("  1006A2 $", again.At(1).id);
}

TEST_F(MasterFileTest, AnIdCutToElevenBytesKeepsWholeCharacters) {
  ASSERT_TRUE(Load({Put(kRegular, 1, "ABCDEFGHIJ\xC3\xA9")})) << run_.error;
  EXPECT_EQ("ABCDEFGHIJ", table_.At(1).id);
}

// A hand-edited line whose text runs on past a field's last column: the
// field keeps the whole characters within its columns, never a lone lead
// byte, and a provisional line with a character across column 95 still
// has its provisional fields.
TEST_F(MasterFileTest, FieldsOfAHandEditedLineKeepWholeCharacters) {
  const std::string a44(44, 'A');
  const struct {
    std::string line;
    std::string name;
    int net;
  } cases[] = {
      {Put(kRegular, 41, a44 + "\xC3\x9CX"), a44, 0},
      {Put(kRegular, 41, a44 + "\xDCX"), a44 + "\xDC", 0},
      {Put(kRegular, 41, a44 + "\xE1\xBA\xA0"), a44, 0},
      {Put(kProvisional, 95, "\xC3\xA9"), "JONES, MARY", 0},
      {Put(kProvisional, 96, "\xC3\xA9"), "JONES, MARY", -7},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(Load({c.line})) << c.line << ": " << run_.error;
    EXPECT_EQ(c.name, table_.At(1).name) << c.line;
    EXPECT_EQ(c.net, table_.At(1).net_score) << c.line;
  }
}

TEST_F(MasterFileTest, BadRecordsNameTheirReason) {
  const std::string blanks(12, ' ');
  static const std::string kNoSum = "provisional rating sum field invalid";
  const struct {
    std::string line;
    std::string reason;  // empty: the line loads
  } cases[] = {
      {kRegular.substr(0, 39), "truncated"},
      {"", "truncated"},
      {kRegular.substr(0, 40), "no name"},
      {kRegular.substr(0, 41), ""},
      {kProvisional.substr(0, 51), "provisional fields absent"},
      {kProvisional.substr(0, 94), "provisional fields absent"},
      {Put(kProvisional, 87, "65000 "), ""},
      {Put(kProvisional, 87, "00000 "), ""},
      {Put(kProvisional, 87, "65001 "), kNoSum},
      {Put(kProvisional, 87, "   -1 "), kNoSum},
      {Put(kProvisional, 87, "12a   "), kNoSum},
      {Put(kProvisional, 87, "      "), kNoSum},
      {kRegular.substr(0, 40) + "\t  \t", "no name"},
      {Put(kRegular, 1, blanks), "missing id"},
      {Put(Put(kRegular, 1, blanks), 41, blanks), "no name"},
  };
  for (const auto& c : cases) {
    table_ = MemberTable();
    run_.error.clear();
    bool loaded = Load({kRegular, c.line});
    EXPECT_EQ(c.reason.empty(), loaded) << "'" << c.line << "'";
    if (c.reason.empty()) {
      EXPECT_EQ(2, table_.Count()) << c.line;
      continue;
    }
    EXPECT_EQ("Data missing from record #0002 of ZRKM0012.txt\r Data: " +
                  TrimRightCopy(c.line) + "\r (" + c.reason + ")",
              run_.error);
    EXPECT_EQ(1, table_.Count()) << c.line;
    EXPECT_EQ(1, run_.sorted_member_count) << c.line;
  }
}

TEST_F(MasterFileTest, RecordMessageShowsTheFirst95Characters) {
  std::string line = Put(kProvisional, 87, "99999 ") + "XYZ";
  EXPECT_FALSE(Load({line}));
  EXPECT_EQ("Data missing from record #0001 of ZRKM0012.txt\r Data: " +
                line.substr(0, 95) +
                "\r (provisional rating sum field invalid)",
            run_.error);
}

TEST_F(MasterFileTest, MissingFileIsANullMaster) {
  run_.sorted_member_count = 9;
  EXPECT_FALSE(LoadMaster(table_, run_));
  EXPECT_EQ("*Master ZRKM0012.txt missing. Treating as null", run_.error);
  EXPECT_EQ(0, table_.Count());
  EXPECT_EQ(0, run_.sorted_member_count);

  dir_.MakeFolder("ZRKM0012.txt");  // a folder is no Master either
  EXPECT_FALSE(LoadMaster(table_, run_));
  EXPECT_EQ("*Master ZRKM0012.txt missing. Treating as null", run_.error);
}

TEST_F(MasterFileTest, EmptyLinesAreTruncatedRecords) {
  dir_.Write("ZRKM0012.txt", "");
  EXPECT_FALSE(LoadMaster(table_, run_));
  EXPECT_EQ(
      "Data missing from record #0001 of ZRKM0012.txt\r Data: \r (truncated)",
      run_.error);

  table_ = MemberTable();
  dir_.Write("ZRKM0012.txt", CrLf({kRegular, kRegular}) + "\r\n");
  EXPECT_FALSE(LoadMaster(table_, run_));
  EXPECT_EQ(
      "Data missing from record #0003 of ZRKM0012.txt\r Data: \r (truncated)",
      run_.error);
  EXPECT_EQ(2, table_.Count());
}

TEST_F(MasterFileTest, ReadsLineFeedEndsAndALastLineWithoutEnd) {
  dir_.Write("ZRKM0012.txt", kRegular + "\n" + kProvisional);
  EXPECT_TRUE(LoadMaster(table_, run_)) << run_.error;
  ASSERT_EQ(2, table_.Count());
  EXPECT_EQ("SMITH, JOHN", table_.At(1).name);
  EXPECT_EQ(-7, table_.At(2).net_score);
}

std::vector<std::string> ManyMembers(int count) {
  std::vector<std::string> lines;
  for (int k = 1; k <= count; ++k) {
    lines.push_back(Put(kRegular, 1, ZeroPad(k, 6) + ",1"));
  }
  return lines;
}

TEST_F(MasterFileTest, HoldsAtMost5000Members) {
  EXPECT_TRUE(Load(ManyMembers(5000))) << run_.error;
  EXPECT_EQ(5000, table_.Count());
  EXPECT_EQ(5000, run_.sorted_member_count);

  table_ = MemberTable();
  EXPECT_FALSE(Load(ManyMembers(5001)));
  EXPECT_EQ("Master ZRKM0012.txt has more than 5000 members", run_.error);
  EXPECT_EQ(5000, table_.Count());
  EXPECT_EQ(5000, run_.sorted_member_count);

  // A blank line after the last of 5000 members is a bad record, not a
  // member too many.
  table_ = MemberTable();
  dir_.Write("ZRKM0012.txt", CrLf(ManyMembers(5000)) + "\r\n");
  EXPECT_FALSE(LoadMaster(table_, run_));
  EXPECT_EQ(
      "Data missing from record #5001 of ZRKM0012.txt\r Data: \r (truncated)",
      run_.error);
}

TEST_F(MasterFileTest, WritesTheNextPeriodsMasterColumnForColumn) {
  auto line = [](const std::map<int, std::string>& fields) {
    std::string out;
    for (const auto& [column, text] : fields) out = Put(out, column, text);
    return out;
  };
  std::vector<std::string> input = {
      // Last played 2 periods ago, status mark N in the file.
      line({{1, "  1234,5"},
            {13, "1500"},
            {18, "k"},
            {20, "0023"},
            {25, "N"},
            {27, "Y"},
            {29, "N"},
            {31, "0003"},
            {36, "0010"},
            {41, "SMITH, JOHN"}}),
      // Fields in their wider reading columns; last played 3 periods ago.
      line({{1, "1235,7"},
            {13, "01700"},
            {18, "m"},
            {20, "00023"},
            {27, "Y"},
            {29, "N"},
            {31, "00003"},
            {36, "00009"},
            {41, "BROWN,   ALAN"}}),
      line({{1, "  2345,6"},
            {13, "1234"},
            {20, "0005"},
            {25, "-"},
            {27, "Y"},
            {29, "Y"},
            {31, "0010"},
            {36, "0012"},
            {41, "JONES, MARY"},
            {87, "  100"},
            {93, "000"}}),
      line({{1, "  2345,7"},
            {13, "1100"},
            {20, "0003"},
            {27, "N"},
            {29, "Y"},
            {31, "0011"},
            {36, "0011"},
            {41, "GREEN, ANN"},
            {87, "65000"},
            {93, "-07"}}),
      line({{1, "  2345,8"},
            {13, "0900"},
            {20, "0002"},
            {27, "Y"},
            {29, "Y"},
            {31, "0012"},
            {36, "0012"},
            {41, "WHITE, BOB"},
            {87, "00012"},
            {93, " 12"}}),
  };
  ASSERT_TRUE(Load(input)) << run_.error;
  WriteMaster(table_, run_);
  EXPECT_EQ("", run_.error);
  EXPECT_EQ(CrLf({
                "  1234,5    1500 k 0023 - Y N 0003 0010 SMITH, JOHN",
                "  1235,7    1700 m 0023 - N N 0003 0009 BROWN, ALAN",
                Put("  2345,6    1234   0005 - Y Y 0010 0012 JONES, MARY", 87,
                    "00100 +00"),
                Put("  2345,7    1100   0003 - N Y 0011 0011 GREEN, ANN", 87,
                    "65000 -07"),
                Put("  2345,8    0900   0002 - Y Y 0012 0012 WHITE, BOB", 87,
                    "00012 +12"),
            }),
            dir_.Read("ZRKM0013.txt"));
  // The cleared flag stays in the table for the report that follows.
  EXPECT_TRUE(table_.At(1).active);
  EXPECT_FALSE(table_.At(2).active);
  EXPECT_EQ(CrLf(input), dir_.Read("ZRKM0012.txt"));
}

TEST_F(MasterFileTest, ANameKeepsWholeCharactersInItsByteColumns) {
  // Column 85 is the last of the name: a two-byte letter that would start
  // there stays out, a Windows-1252 letter (one byte) goes in.
  Member m;
  m.id = "  1234,5";
  m.provisional = true;
  m.provisional_sum = 100;
  for (const auto& [name, stored] :
       std::vector<std::pair<std::string, std::string>>{
           {std::string(44, 'A') + "\xC3\x9C", std::string(44, 'A') + " "},
           {std::string(43, 'A') + "\xC3\x9C",
            std::string(43, 'A') + "\xC3\x9C"},
           {std::string(44, 'A') + "\xDC", std::string(44, 'A') + "\xDC"},
           {std::string(43, 'A') + "\xE1\xBA\xA0"
                                   "B",
            std::string(43, 'A') + "  "},
       }) {
    m.name = name;
    const std::string line = FormatMasterLine(m);
    EXPECT_EQ(stored, line.substr(40, 45)) << name;
    EXPECT_EQ("00100 +00", line.substr(86)) << name;
  }
}

// Every cut and every odd byte of a good Master either loads or gives a
// message; whatever loads is written so that it loads again, and a second
// writing changes nothing.
TEST_F(MasterFileTest, DamagedMastersFailCleanlyOrLoadAndRewriteStably) {
  const std::string good = CrLf({kRegular, kProvisional});
  std::vector<std::string> files;
  for (size_t n = 0; n <= good.size(); ++n) files.push_back(good.substr(0, n));
  for (size_t at = 0; at < good.size(); ++at) {
    for (char c : {' ', '\t', '\r', '\0', '9', 'A', '\xff'}) {
      std::string damaged = good;
      damaged[at] = c;
      files.push_back(damaged);
    }
  }
  RunState next = run_;
  next.input_period = 13;
  next.input_master_name = "ZRKM0013.txt";
  for (const std::string& content : files) {
    dir_.Write("ZRKM0012.txt", content);
    table_ = MemberTable();
    run_.error.clear();
    if (!LoadMaster(table_, run_)) {
      EXPECT_NE("", run_.error);
      continue;
    }
    WriteMaster(table_, run_);
    ASSERT_EQ("", run_.error);
    const std::string written = dir_.Read("ZRKM0013.txt");
    MemberTable again;
    next.error.clear();
    ASSERT_TRUE(LoadMaster(again, next)) << next.error << "\n" << content;
    WriteMaster(again, next);
    EXPECT_EQ(written, dir_.Read("ZRKM0014.txt")) << content;
  }
}

TEST(FormatMasterLineTest, CutsTheNameAndLeavesRegularLinesAtTheName) {
  Member m;
  m.id = "  1234,5";
  m.name = std::string(45, 'A') + "BCD";
  m.rating = 1500;
  m.peak = 'k';
  m.status = 'N';
  m.provisional_sum = 77;  // not written for a regular member
  m.net_score = 3;
  EXPECT_EQ("  1234,5    1500 k 0000 N N N 0000 0000 " + std::string(45, 'A'),
            FormatMasterLine(m));

  // A rating too wide for its 4 columns keeps the fifth one the loader
  // reads, rather than turning into asterisks that load as 0.
  m.rating = 15009;
  m.games = -1234;
  EXPECT_EQ("  1234,5    15009k -1234N N N 0000 0000 " + std::string(45, 'A'),
            FormatMasterLine(m));
}

TEST_F(MasterFileTest, WritesAMasterCopyUnderItsOwnName) {
  ASSERT_TRUE(Load({kRegular, kProvisional}));
  RunState copy = run_;
  copy.input_master_name = "MCpy0013.txt";
  WriteMaster(table_, copy);
  EXPECT_EQ("", copy.error);
  EXPECT_EQ(CrLf({kRegular, kProvisional}), dir_.Read("MCpy0013.txt"));
  EXPECT_FALSE(dir_.Exists("ZRKM0013.txt"));
}

// The folder holds only the input Master and what stood under the output
// name before: no half-written Master, no temporary file.
TEST_F(MasterFileTest, FailedWriteLeavesTheFolderAsItWas) {
  ASSERT_TRUE(Load({kRegular, kProvisional}));
  const std::string message = "Could not create new master: ZRKM0013.txt";

  dir_.MakeFolder("ZRKM0013.txt");
  auto before = dir_.Snapshot();
  WriteMaster(table_, run_);
  EXPECT_EQ(message, run_.error);
  EXPECT_EQ(before, dir_.Snapshot());
  dir_.Remove("ZRKM0013.txt");

  run_.error.clear();
  if (platform::MakeFullDeviceForTests(dir_.PathOf("ZRKM0013.txt"))) {
    WriteMaster(table_, run_);
    EXPECT_EQ(message, run_.error);
    EXPECT_EQ(before, dir_.Snapshot());
    dir_.Remove("ZRKM0013.txt");
  }

  // The disk fills up part way through a Master that replaces an earlier
  // one of the same period.
  run_.error.clear();
  dir_.Write("ZRKM0013.txt", "EARLIER RUN\r\n");
  before = dir_.Snapshot();
  {
    platform::FileSizeCapForTests cap(60);
    WriteMaster(table_, run_);
  }
  EXPECT_EQ(message, run_.error);
  EXPECT_EQ(before, dir_.Snapshot());

  // Once there is room again the same call puts the new Master in place.
  run_.error.clear();
  WriteMaster(table_, run_);
  EXPECT_EQ("", run_.error);
  EXPECT_EQ(CrLf({kRegular, kProvisional}), dir_.Read("ZRKM0013.txt"));
}

}  // namespace
}  // namespace zrk
