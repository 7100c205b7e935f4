#include <gtest/gtest.h>

#include <string>

#include "web/index_page.h"
#include "web/member_history.h"
#include "web/member_page.h"
#include "web/web_list.h"
#include "support/text_counts.h"
#include "web_fixture.h"

namespace zrk {
namespace {

using testing::Count;
using testing::MakeMember;
using testing::TableOf;

// A member provisional for two periods, established for the third, away
// in the fourth and back in the fifth, against an opponent whose name holds
// markup characters.
class PagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int period = 1; period <= 5; ++period) {
      MemberTable table = TableOf({MakeMember("  1000,1", "<B>&\"X\" [2,2]", 1400, 1)});
      if (period != 4) {
        table.members.push_back(MakeMember("  2000,2", "SMITH, JOHN",
                                           1500 + period, 2, period <= 2));
      }
      if (period == 5) {
        now_ = table;
      } else {
        history_.AddPeriod(period, table);
      }
    }
    history_.AddPeriod(5, now_);
    GipTable gips = {{"  1000,1", "  2000,2", "C41", 3, 'W', 'B', false}};
    list_ = MakeWebList(5, now_, gips, history_);
  }
  MemberTable now_;
  MemberHistory history_;
  WebList list_;
  GameRecord record_;  // no ledger
};

TEST_F(PagesTest, MemberPageHasOneChartPointPerPeriodProvisionalMarkedApart) {
  ASSERT_EQ("2000,2", list_.rows[0].id);
  std::string page =
      MemberPage(list_, 0, history_, MemberGames(record_, list_, history_));
  EXPECT_EQ(4, Count(page, "<circle class=\"pt"));
  EXPECT_EQ(2, Count(page, "<circle class=\"pt prov\""));
  // The line breaks where the member was away: two pieces.
  size_t path = page.find("class=\"trend\" d=\"");
  ASSERT_NE(std::string::npos, path);
  std::string d = page.substr(path, page.find("\"/>", path) - path);
  EXPECT_EQ(2, Count(d, "M"));
  EXPECT_EQ(4, Count(page, "<tr><td>"));  // one history row per period
  EXPECT_NE(std::string::npos, page.find("<a href=\"1000-1.html\">&lt;B&gt;&amp;&quot;X&quot;</a>"));
}

TEST_F(PagesTest, NamesFromTheMasterNeverBecomeMarkup) {
  std::string index = IndexPage(list_, "ZRKM0005.txt");
  EXPECT_EQ(std::string::npos, index.find("<B>"));
  EXPECT_NE(std::string::npos, index.find("&lt;B&gt;&amp;&quot;X&quot;"));
  std::string page =
      MemberPage(list_, 1, history_, MemberGames(record_, list_, history_));
  EXPECT_NE(std::string::npos, page.find("<title>&lt;B&gt;&amp;&quot;X&quot;</title>"));
  EXPECT_NE(std::string::npos, page.find("In the Master: &lt;B&gt;&amp;&quot;X&quot; [2,2]"));
}

TEST_F(PagesTest, TheListIsWholeWithoutItsScript) {
  std::string index = IndexPage(list_, "ZRKM0005.txt");
  EXPECT_EQ(2, Count(index, "<tr id=\"r"));
  EXPECT_NE(std::string::npos, index.find("href=\"members/2000-2.html\""));
  EXPECT_NE(std::string::npos, index.find("<form class=\"search\" id=\"search-form\" role=\"search\" hidden"));
  EXPECT_EQ(std::string::npos, index.find("src=\"http"));
  EXPECT_EQ(std::string::npos, index.find("\n\n"));
  EXPECT_EQ(Count(index, "\n"), Count(index, "\r\n"));
}

TEST_F(PagesTest, ThePageSaysWhenThePreviousPeriodsMasterIsMissing) {
  MemberHistory without_previous;
  without_previous.AddPeriod(5, now_);
  WebList list = MakeWebList(5, now_, {}, without_previous);
  std::string index = IndexPage(list, "ZRKM0005.txt");
  EXPECT_NE(std::string::npos,
            index.find("The Master of April 1995 is not in the folder or did "
                       "not load, so no change since the previous period can "
                       "be shown."));
}

}  // namespace
}  // namespace zrk
