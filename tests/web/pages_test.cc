#include <gtest/gtest.h>

#include <string>

#include "support/text_counts.h"
#include "web/index_page.h"
#include "web/member_history.h"
#include "web/member_page.h"
#include "web/web_list.h"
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
      MemberTable table =
          TableOf({MakeMember("  1000,1", "<B>&\"X\" [2,2]", 1400, 1)});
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
  // The rated games of no ledger.
  MemberGames Games() const { return MemberGames(record_, list_, history_); }

  MemberHistory history_;
  WebList list_;
  GameRecord record_;
};

TEST_F(PagesTest, MemberPageHasOneChartPointPerPeriodProvisionalMarkedApart) {
  ASSERT_EQ("2000,2", list_.rows[0].id);
  std::string page = MemberPage(list_, list_.rows[0], history_, Games());
  EXPECT_EQ(4, Count(page, "<circle class=\"pt"));
  EXPECT_EQ(2, Count(page, "<circle class=\"pt prov\""));
  // The line breaks where the member was away: two pieces.
  size_t path = page.find("class=\"trend\" d=\"");
  ASSERT_NE(std::string::npos, path);
  std::string d = page.substr(path, page.find("\"/>", path) - path);
  EXPECT_EQ(2, Count(d, "M"));
  EXPECT_EQ(4, Count(page, "<tr><td>"));  // one history row per period
  EXPECT_NE(std::string::npos,
            page.find("<a dir=\"auto\" "
                      "href=\"1000-1.html\">&lt;B&gt;&amp;&quot;X&quot;</a>"));
}

TEST_F(PagesTest, NamesFromTheMasterNeverBecomeMarkup) {
  std::string index = IndexPage(list_);
  EXPECT_EQ(std::string::npos, index.find("<B>"));
  EXPECT_NE(std::string::npos, index.find("&lt;B&gt;&amp;&quot;X&quot;"));
  std::string page = MemberPage(list_, list_.rows[1], history_, Games());
  EXPECT_NE(std::string::npos,
            page.find("<title>&lt;B&gt;&amp;&quot;X&quot; &ndash; "));
  // The remark after " [" is the officer's, never published.
  EXPECT_EQ(std::string::npos, page.find("[2,2]"));
  EXPECT_EQ(std::string::npos, index.find("[2,2]"));
}

TEST_F(PagesTest, TheListIsWholeWithoutItsScript) {
  std::string index = IndexPage(list_);
  EXPECT_EQ(2, Count(index, "<tr><td class=\"num\">"));
  EXPECT_NE(std::string::npos, index.find("href=\"members/2000-2.html\""));
  EXPECT_NE(
      std::string::npos,
      index.find(
          "<div class=\"search\" id=\"search-form\" role=\"search\" hidden"));
  EXPECT_EQ(std::string::npos, index.find("src=\"http"));
  EXPECT_EQ(std::string::npos, index.find("\n\n"));
  EXPECT_EQ(Count(index, "\n"), Count(index, "\r\n"));
}

TEST_F(PagesTest, ThePageSaysWhenThePreviousPeriodsMasterIsMissing) {
  MemberHistory without_previous;
  without_previous.AddPeriod(5, now_);
  WebList list = MakeWebList(5, now_, {}, without_previous);
  std::string index = IndexPage(list);
  EXPECT_NE(std::string::npos,
            index.find("The list of April 1995 is not available, so no change "
                       "since the month before can be shown."));
}

// Every page names the pool and the day of publication, first the way
// past the header, and speaks a member's words, not the officer's.
TEST_F(PagesTest, EveryPageNamesThePoolAndTheDayInAMembersWords) {
  list_.pool_name = "Pool <North>";
  list_.published = "January 3, 2027";
  for (const std::string& page :
       {IndexPage(list_),
        MemberPage(list_, list_.rows[0], history_, Games())}) {
    EXPECT_NE(
        std::string::npos,
        page.find("<p class=\"pool\" dir=\"auto\">Pool &lt;North&gt;</p>"));
    EXPECT_NE(std::string::npos, page.find("Published January 3, 2027"));
    EXPECT_LT(page.find("class=\"skip\""), page.find("<header"));
    for (const char* word : {"Master", "folder", "period"}) {
      EXPECT_EQ(std::string::npos, page.find(word)) << word;
    }
  }
}

// The highest rating of the history with its month, the band letter
// explained, the place among the kind; a member who left has a page too.
TEST_F(PagesTest, MemberFactsAndThePageOfAMemberWhoLeft) {
  std::string page = MemberPage(list_, list_.rows[0], history_, Games());
  EXPECT_NE(std::string::npos,
            page.find("<dt>Highest rating</dt><dd>1505 <span class=\"note\">in "
                      "May 1995</span>"));
  EXPECT_NE(
      std::string::npos,
      page.find(
          "<dt>Peak band</dt><dd>k <span class=\"note\">(1500&ndash;1599"));
  EXPECT_NE(std::string::npos,
            page.find("<dt>Place</dt><dd>1 among active regular ratings</dd>"));
  EXPECT_NE(std::string::npos,
            page.find("<span class=\"mark back\">returning</span>"));

  MemberTable gone = TableOf({MakeMember("  3000,3", "GONE, GARY", 1300, 1)});
  MemberHistory history;
  history.AddPeriod(4, gone);
  history.AddPeriod(5, now_);
  WebList list = MakeWebList(5, now_, {}, history);
  ASSERT_EQ(1u, list.departed.size());
  std::string left = MemberPage(list, list.departed[0], history,
                                MemberGames(record_, list, history));
  EXPECT_NE(std::string::npos,
            left.find("<dt>Left the list</dt><dd>last in April 1995</dd>"));
  EXPECT_EQ(1, Count(left, "<circle class=\"pt"));
  std::string index = IndexPage(list);
  EXPECT_NE(std::string::npos,
            index.find("href=\"members/3000-3.html\">GONE, GARY</a>"));
}

}  // namespace
}  // namespace zrk
