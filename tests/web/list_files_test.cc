/*
 * Compares the list files with whole expected texts: the member list as CSV and JSON, and the
 * rating history as CSV. Small member tables for two periods go into a MemberHistory. MakeWebList
 * joins the current table, the games in progress and that history into the rows that ListCsv and
 * ListJson write, while the history file is written from the MemberHistory directly.
 */
#include "web/list_files.h"

#include <gtest/gtest.h>

#include "web/member_history.h"
#include "web/web_list.h"
#include "web_fixture.h"

namespace zrk {
namespace {

using testing::MakeMember;
using testing::TableOf;

// Joins the pieces handed to the callback, so the tests do not depend on where the writer breaks
// its output.
std::string HistoryCsv(const MemberHistory& history) {
  std::string out;
  WriteHistoryCsv(history, 64,
                  [&](std::string_view piece) { out.append(piece); });
  return out;
}

// Three members: one whose name needs quoting, a provisional one new this
// period, and one inactive with a blank peak and a Windows-1252 name.
class ListFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = TableOf({MakeMember("  1234,5", "SMITH, \"JJ\"", 1490, 1),
                         MakeMember("     7,1", "M\xFCLLER", 1300, 2)});
    now_ = TableOf(
        {MakeMember("  1234,5", "SMITH, \"JJ\"", 1500, 1),
         MakeMember("  2001,1", "NEW <B>", 1600, 2, true, true, 4, ' '),
         MakeMember("     7,1", "M\xFCLLER", 1291, 3, false, false, 12, '-')});
    history_.AddPeriod(11, previous_);
    history_.AddPeriod(12, now_);
    // One game counts for both its players, so 1234,5 and 2001,1 each show 1 in progress.
    gips_ = {{"  1234,5", "  2001,1", "C41", 11, 'W', 'B', false}};
  }
  MemberTable previous_, now_;
  MemberHistory history_;
  GipTable gips_;
};

// The provisional 2001,1 comes last, although the table has it second. Changes are taken against
// period 11: 1500 - 1490 = 10 and 1291 - 1300 = -9, with an empty field for the newcomer. The
// peaks '-' and ' ' both come out empty.
TEST_F(ListFilesTest, ListCsvHasTheHeaderAndOneRowPerMemberInListOrder) {
  WebList list = MakeWebList(12, now_, gips_, history_);
  EXPECT_EQ(
      "id,name,rating,change,games,provisional,active,peak,in_progress\r\n"
      "\"1234,5\",\"SMITH, \"\"JJ\"\"\",1500,10,30,N,Y,k,1\r\n"
      "\"7,1\",M\xC3\xBCLLER,1291,-9,12,N,N,,0\r\n"
      "\"2001,1\",NEW <B>,1600,,4,Y,Y,,1\r\n",
      ListCsv(list));
}

TEST_F(ListFilesTest, ListJsonHasTheSameRowsWithNumbersFlagsAndNull) {
  WebList list = MakeWebList(12, now_, gips_, history_);
  EXPECT_EQ(
      "[\r\n"
      "{\"id\":\"1234,5\",\"name\":\"SMITH, \\\"JJ\\\"\",\"rating\":1500,"
      "\"change\":10,\"games\":30,\"provisional\":false,\"active\":true,"
      "\"peak\":\"k\",\"in_progress\":1},\r\n"
      "{\"id\":\"7,1\",\"name\":\"M\xC3\xBCLLER\",\"rating\":1291,"
      "\"change\":-9,\"games\":12,\"provisional\":false,\"active\":false,"
      "\"peak\":\"\",\"in_progress\":0},\r\n"
      "{\"id\":\"2001,1\",\"name\":\"NEW <B>\",\"rating\":1600,"
      "\"change\":null,\"games\":4,\"provisional\":true,\"active\":true,"
      "\"peak\":\"\",\"in_progress\":1}\r\n"
      "]\r\n",
      ListJson(list));
}

// IDs are compared without their leading blanks, so 7,1 comes after 2001,1; with the blanks it
// would come first.
TEST_F(ListFilesTest, HistoryCsvIsSortedByIdAsTextThenPeriod) {
  EXPECT_EQ(
      "id,period,year,month,rating,games,provisional\r\n"
      "\"1234,5\",11,1995,11,1490,30,N\r\n"
      "\"1234,5\",12,1995,12,1500,30,N\r\n"
      "\"2001,1\",12,1995,12,1600,4,Y\r\n"
      "\"7,1\",11,1995,11,1300,30,N\r\n"
      "\"7,1\",12,1995,12,1291,12,N\r\n",
      HistoryCsv(history_));
}

// A rating of 0 is listed as 1500 with no change, as the published list
// shows it; the history keeps the stored 0. The name's remark stays out.
TEST(ListFilesZeroTest, ARatingOf0IsListedAs1500WithoutChange) {
  MemberTable previous =
      TableOf({MakeMember("  1234,5", "ZERO, ZOE", 1490, 1)});
  MemberTable now =
      TableOf({MakeMember("  1234,5", "ZERO, ZOE [77,1] note", 0, 1)});
  MemberHistory history;
  history.AddPeriod(11, previous);
  history.AddPeriod(12, now);
  WebList list = MakeWebList(12, now, {}, history);
  // The change stays empty rather than 10, which the shown 1500 less the earlier 1490 would give.
  EXPECT_EQ(
      "id,name,rating,change,games,provisional,active,peak,in_progress\r\n"
      "\"1234,5\",\"ZERO, ZOE\",1500,,30,N,Y,k,0\r\n",
      ListCsv(list));
  EXPECT_NE(std::string::npos,
            ListJson(list).find(
                "\"name\":\"ZERO, ZOE\",\"rating\":1500,\"change\":null,"));
  EXPECT_NE(std::string::npos,
            HistoryCsv(history).find("\"1234,5\",12,1995,12,0,30,N"));
}

}  // namespace
}  // namespace zrk
