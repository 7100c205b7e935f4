/*
 * Runs ZRKWeb in a small rating pool and checks the pages, CSV and JSON files it publishes under
 * Web/. The newest Master gives the list, older ones the history and the monthly change, and the
 * ledgers the rated games. Some faulty input is left out with a warning, while a faulty newest
 * Master or games-in-progress file stops the run. The tests from AKilledRunLeavesTheOldWebWhole on
 * are mostly about replacement: the new pages are built in hidden folders and take the place of
 * the old ones as a whole, so a stopped or failed run must leave the old Web/ unchanged.
 */
#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>

#include "common/periods.h"
#include "e2e/reliability/fault_scenario.h"
#include "e2e/web/web_scenario.h"
#include "support/program_runner.h"
#include "support/scratch_dir.h"
#include "support/text_counts.h"

namespace zrk::testing {
namespace {

constexpr char kBanner[] =
    "\n ZRKWeb 1.0  Publish Rating Pages\n\n"
    " The rating list and every member's history as web pages\n";

// The input is empty because ZRKWeb asks no question; its final wait accepts the end of input, and
// a good run still gives status 0.
ProgramResult RunWeb(const ScratchDir& dir) {
  return RunProgramIn("ZRKWeb", dir.path(), "");
}

// The names of the working folder that begin with ".": temporaries.
std::vector<std::string> HiddenEntries(const ScratchDir& dir) {
  // The names come in whatever order the system lists them, so a caller that compares several has
  // to sort them first.
  std::vector<std::string> found;
  DIR* folder = opendir(dir.path().c_str());
  while (dirent* entry = readdir(folder)) {
    std::string name = entry->d_name;
    if (name != "." && name != ".." && name[0] == '.') found.push_back(name);
  }
  closedir(folder);
  return found;
}

// Gives path and bytes of the files under Web/, so comparing two of these maps finds added, lost
// and changed files at once. The prefix is matched with its case: files under web/ are not
// included.
std::map<std::string, std::string> WebFiles(const ScratchDir& dir) {
  std::map<std::string, std::string> web;
  // The range-for keeps the temporary snapshot alive until the loop ends, so the references into
  // it stay valid.
  for (auto& [name, bytes] : dir.Snapshot()) {
    if (name.rfind("Web/", 0) == 0) web[name] = bytes;
  }
  return web;
}

class WebRunTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so each one starts from its own folder with a
  // newly written pool.
  void SetUp() override { WriteWebPool(dir_); }
  ScratchDir dir_;
};

TEST_F(WebRunTest, PublishesTheNewestPeriodWithEveryMasterAsHistory) {
  ProgramResult result = RunWeb(dir_);
  EXPECT_EQ(0, result.status);
  EXPECT_EQ(std::string(kBanner) +
                " Publishing the ratings of December 1995 from ZRKM0012.txt\n"
                "\n Web/index.html written: 5 members, 4 periods of history\n" +
                kDone,
            result.out);
  // The rows fall by rating. The change is this Master's rating less the previous one's: 1530 -
  // 1508 = 22 for ADAMS and 1322 - 1350 = -28 for 4000,4. 6000,6 is not in the November Master, so
  // the change is empty, unlike the 0 of IDLE, whose rating stood still. Fields with a comma are
  // quoted, others not.
  EXPECT_EQ(
      "id,name,rating,change,games,provisional,active,peak,in_progress\r\n"
      "\"6000,6\",O'NEIL & <SON>,1700,,50,N,Y,k,1\r\n"
      "\"3000,3\",\"IDLE, IRIS\",1620,0,33,N,N,k,0\r\n"
      "\"1000,1\",\"ADAMS, ANN\",1530,22,45,N,Y,k,1\r\n"
      "\"2000,2\",\"PROV, PETER\",1471,5,20,N,Y,k,1\r\n"
      "\"4000,4\",\"M\xC3\xBCLLER, J\xC3\x9CRGEN\",1322,-28,4,Y,Y,,1\r\n",
      dir_.Read("Web/list.csv"));
  // A row stands for a Master that lists the member, with no filler for the rest: 5000,5 ends with
  // period 10, 4000,4 starts with 11. PROV is provisional up to 19 games and no longer at 20.
  EXPECT_EQ(
      "id,period,year,month,rating,games,provisional\r\n"
      "\"1000,1\",9,1995,9,1500,40,N\r\n\"1000,1\",10,1995,10,1512,42,N\r\n"
      "\"1000,1\",11,1995,11,1508,43,N\r\n\"1000,1\",12,1995,12,1530,45,N\r\n"
      "\"2000,2\",9,1995,9,1400,17,Y\r\n\"2000,2\",10,1995,10,1430,18,Y\r\n"
      "\"2000,2\",11,1995,11,1466,19,Y\r\n\"2000,2\",12,1995,12,1471,20,N\r\n"
      "\"3000,3\",9,1995,9,1620,33,N\r\n\"3000,3\",10,1995,10,1620,33,N\r\n"
      "\"3000,3\",11,1995,11,1620,33,N\r\n\"3000,3\",12,1995,12,1620,33,N\r\n"
      "\"4000,4\",11,1995,11,1350,2,Y\r\n\"4000,4\",12,1995,12,1322,4,Y\r\n"
      "\"5000,5\",9,1995,9,1450,25,N\r\n\"5000,5\",10,1995,10,1450,25,N\r\n"
      "\"6000,6\",12,1995,12,1700,50,N\r\n",
      dir_.Read("Web/history.csv"));
  std::string json = dir_.Read("Web/list.json");
  // The JSON list has null where the CSV field is empty, so a missing change cannot be taken for
  // 0.
  EXPECT_NE(std::string::npos,
            json.find("{\"id\":\"6000,6\",\"name\":\"O'NEIL & <SON>\","
                      "\"rating\":1700,\"change\":null,"));
  // One page per member of any Master, the member who left marked so with
  // the last list. One chart point per period the member appears in.
  std::map<std::string, std::string> web = WebFiles(dir_);
  // Six member pages, for 1000,1 to 6000,6 with the departed 5000,5 among them, and six files
  // besides.
  EXPECT_EQ(6 + 6u, web.size());
  EXPECT_NE(std::string::npos,
            dir_.Read("Web/members/5000-5.html")
                .find("<dt>Left the list</dt><dd>last in October 1995</dd>"));
  // The text searched for stops before the closing quote, so it counts both plain and provisional
  // points: four for PROV, of which the next check finds three provisional, periods 9 to 11.
  EXPECT_EQ(4,
            Count(dir_.Read("Web/members/2000-2.html"), "<circle class=\"pt"));
  EXPECT_EQ(3, Count(dir_.Read("Web/members/2000-2.html"),
                     "<circle class=\"pt prov\""));
  EXPECT_EQ(2,
            Count(dir_.Read("Web/members/4000-4.html"), "<circle class=\"pt"));
  std::string index = dir_.Read("Web/index.html");
  // The name that stands raw in the CSV has to be escaped in HTML, or <SON> would be read as a
  // tag.
  EXPECT_NE(std::string::npos, index.find("O&#39;NEIL &amp; &lt;SON&gt;"));
  EXPECT_NE(std::string::npos, index.find("href=\"members/6000-6.html\""));
  EXPECT_NE(std::string::npos,
            dir_.Read("Web/members/2000-2.html")
                .find("<a dir=\"auto\" href=\"6000-6.html\">O&#39;NEIL"));
  EXPECT_EQ(std::string::npos, index.find("[61,1]"));
  for (auto& [name, bytes] : web) {
    // Each line feed has to belong to a CR LF pair, so equal counts mean that no file has a bare
    // one.
    EXPECT_EQ(Count(bytes, "\n"), Count(bytes, "\r\n")) << name;
  }
  EXPECT_TRUE(HiddenEntries(dir_).empty());
}

// The text of |page| from |from| up to |to|.
std::string Between(const std::string& page, const std::string& from,
                    const std::string& to) {
  size_t start = page.find(from);
  if (start == std::string::npos) return std::string();
  // The result includes |from| but not |to|. Without |to| the count becomes so large that substr
  // takes the rest of the page.
  return page.substr(start, page.find(to, start) - start);
}

TEST_F(WebRunTest, EachMemberPageShowsTheRatedGamesOfEveryLedger) {
  WriteWebLedgers(dir_);
  ProgramResult result = RunWeb(dir_);
  EXPECT_EQ(0, result.status);
  EXPECT_EQ(std::string::npos, result.out.find("Warning")) << result.out;
  // A ledger's period is the one whose Master its ratings start from: in period 10 ADAMS goes from
  // 1512, the October rating, to 1508, the November one. Within a period each game starts where
  // the member's last one ended, as with 4000,4 in period 11: 1350 to 1336, then 1336 to 1322. A
  // member with no rating yet has 0 before the first game.
  EXPECT_EQ(
      "period,batch,section,white_id,white_name,black_id,black_name,result,"
      "forfeit,white_before,white_after,black_before,black_after\r\n"
      "10,1,C41,\"1000,1\",\"ADAMS, ANN\",\"2000,2\",\"PROV, PETER\",0-1,N,"
      "1512,1508,1430,1466\r\n"
      "10,2,OPN,\"5000,5\",\"LEAVE, LARRY\",\"4000,4\","
      "\"M\xC3\xBCLLER, J\xC3\x9CRGEN\",0-1,N,1450,1440,0,1360\r\n"
      "10,2,OPN,\"4000,4\",\"M\xC3\xBCLLER, J\xC3\x9CRGEN\",\"5000,5\","
      "\"LEAVE, LARRY\",0-1,Y,1360,1350,1440,1450\r\n"
      "11,1,C41,\"1000,1\",\"ADAMS, ANN\",\"4000,4\","
      "\"M\xC3\xBCLLER, J\xC3\x9CRGEN\",1-0,N,1508,1520,1350,1336\r\n"
      "11,1,C41,\"4000,4\",\"M\xC3\xBCLLER, J\xC3\x9CRGEN\",\"1000,1\","
      "\"ADAMS, ANN\",0-1,N,1336,1322,1520,1530\r\n"
      "11,3,T7,\"2000,2\",\"PROV, PETER\",\"6000,6\",O'NEIL & <SON>,1/2,N,"
      "1466,1471,1700,1700\r\n",
      dir_.Read("Web/games.csv"));

  // ADAMS: November's two games, then October's, then September, of which
  // the folder has no ledger; each opponent once in the results.
  std::string adams = dir_.Read("Web/members/1000-1.html");
  std::string games = Between(adams, "<h2>Rated games</h2>", "</section>");
  size_t november = games.find(">November 1995</th></tr>");
  size_t october = games.find(">October 1995</th></tr>");
  size_t september = games.find(">September 1995</th></tr>");
  ASSERT_NE(std::string::npos, november) << games;
  // The months run from the newest to the oldest.
  EXPECT_LT(november, october);
  EXPECT_LT(october, september);
  // The row is told from the member's side: colour and result are those of ADAMS, 1350 is the
  // opponent's rating before the game, and the change is 1520 - 1508 = 12.
  EXPECT_NE(std::string::npos,
            games.find(
                "<tr><td class=\"name\"><a href=\"4000-4.html\">"
                "<bdi>M\xC3\xBCLLER, J\xC3\x9CRGEN</bdi></a></td><td>White</td>"
                "<td>won</td><td class=\"num\">1350</td>"
                "<td class=\"num\">1508</td><td class=\"num\">1520</td>"
                "<td class=\"num\"><span class=\"up\">+12</span></td></tr>"));
  // The month's total adds up its games, 12 + 10 = 22, which is also the step from 1508 to 1530
  // between the two Masters.
  EXPECT_NE(std::string::npos,
            Between(games, "November 1995", "</tbody>")
                .find("Total of November 1995</th><td class=\"num\">"
                      "<span class=\"up\">+22</span>"));
  EXPECT_NE(std::string::npos, Between(games, "October 1995", "</tbody>")
                                   .find("<td>White</td><td>lost</td>"));
  // Without a ledger the number of games can still be told from the Masters: ADAMS has 40 games in
  // September and 42 in October, so 2 were played.
  EXPECT_NE(
      std::string::npos,
      games.find("September 1995</th></tr>\r\n<tr><td colspan=\"7\" "
                 "class=\"note\">2 rated games: the games of this month are "
                 "not on record.</td></tr>"));
  std::string against =
      Between(games, "Results against each opponent", "</table>");
  // The four numbers are games, won, drawn and lost; ADAMS won both games against this opponent,
  // once with each colour.
  EXPECT_NE(std::string::npos,
            against.find(
                "M\xC3\xBCLLER, J\xC3\x9CRGEN</bdi></a></td><td class=\"num\">2"
                "</td><td class=\"num\">2</td><td class=\"num\">0</td>"
                "<td class=\"num\">0</td></tr>"));
  // Two opponents, 4000,4 and PROV, give two rows for three games.
  EXPECT_EQ(2, Count(against, "<tr><td"));

  // JOIN's first game from no rating: shown as the report shows it, from
  // 1500; the forfeit marked; LEAVE, who left, linked to his page.
  std::string join = dir_.Read("Web/members/4000-4.html");
  // games.csv has 0 before this game, but the page counts from 1500, so the change is 1360 - 1500
  // = -140 although the game was won.
  EXPECT_NE(
      std::string::npos,
      join.find("<tr><td class=\"name\"><a href=\"5000-5.html\"><bdi>LEAVE, "
                "LARRY</bdi></a></td><td>Black</td>"
                "<td>won</td><td class=\"num\">1450</td><td class=\"num\">"
                "1500</td><td class=\"num\">1360</td><td class=\"num\">"
                "<span class=\"down\">&minus;140</span></td></tr>"));
  EXPECT_NE(std::string::npos,
            join.find("<td>White</td><td>lost (forfeit)</td>"));
  // The forfeit counts here like a played game: two games, one won and one lost.
  EXPECT_NE(std::string::npos,
            Between(join, "Results against each opponent", "</table>")
                .find("LEAVE, LARRY</bdi></a></td><td class=\"num\">2</td><td "
                      "class=\"num\">1"
                      "</td><td class=\"num\">0</td><td class=\"num\">1</td>"));
  // IDLE played in no period the folder records.
  EXPECT_NE(
      std::string::npos,
      dir_.Read("Web/members/3000-3.html")
          .find(
              "<h2>Rated games</h2>\r\n<p class=\"note\">None on record.</p>"));
}

TEST_F(WebRunTest, LedgerLinesThatDoNotReadAreLeftOutWithTheirFileAndLine) {
  WriteWebLedgers(dir_);
  std::vector<std::string> lines = dir_.ReadLines("ZRKR0011.txt");
  lines.insert(lines.begin() + 1, "01 C41 1 N short");
  lines.push_back(LedgerLine(
      1, "C41", 1, false, {"  7777,7", 1500, 1510, 10, false, "NOBODY, NED"},
      {"  1000,1", 1530, 1520, 46, false, "ADAMS, ANN"}));
  dir_.WriteLines("ZRKR0011.txt", lines);
  // The file is found in spite of its mixed case, and the warning spells it as the folder does.
  // Its line is a good one, but with no Master for period 5 the whole ledger is left out.
  dir_.WriteLines("zrkr0005.TXT", {lines[0]});
  ProgramResult result = RunWeb(dir_);
  EXPECT_EQ(0, result.status);
  EXPECT_NE(
      std::string::npos,
      result.out.find(
          "\a\n Warning: zrkr0005.TXT left out of the games: no Master of "
          "May 1995 was read\n"
          "\a\n Warning: ZRKR0011.txt: 2 lines left out of the games:\n"
          " line 2 (too short)\n line 5 (ID 7777,7 is in no Master)\n"))
      << result.out;
  EXPECT_NE(std::string::npos, result.out.find("Web/index.html written"));
  std::string csv = dir_.Read("Web/games.csv");
  // One heading and six games, three from each period: the good lines of ZRKR0011.txt are kept
  // although two others were dropped.
  EXPECT_EQ(7, Count(csv, "\r\n"));
  EXPECT_EQ(std::string::npos, csv.find("7777"));
  EXPECT_EQ(std::string::npos, csv.find("\n5,"));
}

TEST_F(WebRunTest, AHistoryMasterThatDoesNotLoadIsLeftOutWithAWarning) {
  // The record breaks off after the games field. An older Master is needed for the history only,
  // so the run goes on and counts 3 periods in place of 4.
  dir_.Write("ZRKM0010.txt", "  1000,1    1512 k 0042\r\n");
  ProgramResult result = RunWeb(dir_);
  EXPECT_EQ(std::string(kBanner) +
                " Publishing the ratings of December 1995 from ZRKM0012.txt\n"
                "\a\n Warning: ZRKM0010.txt left out of the history:\n"
                " Data missing from record #0001 of ZRKM0010.txt\n"
                " Data:   1000,1    1512 k 0042\n"
                " (truncated)\n"
                "\n Web/index.html written: 5 members, 3 periods of history\n" +
                kDone,
            result.out);
  // The whole period goes, not just the faulty record: no row of October 1995 may remain.
  EXPECT_EQ(std::string::npos, dir_.Read("Web/history.csv").find(",10,1995,"));
}

TEST_F(WebRunTest, WithoutThePreviousPeriodsMasterNoChangeIsShown) {
  // The October Master is still there, but the change must not be worked out over two months, so
  // it is left empty for all members.
  dir_.Remove("ZRKM0011.txt");
  ProgramResult result = RunWeb(dir_);
  EXPECT_NE(std::string::npos,
            result.out.find("\a\n Warning: No Master of November 1995 loaded: "
                            "the change is left empty\n"));
  std::string csv = dir_.Read("Web/list.csv");
  EXPECT_NE(std::string::npos, csv.find("\"ADAMS, ANN\",1530,,45,"));
  // IDLE had a change of 0 in the full pool, which would show here as ",0,". The in_progress
  // column cannot match, because it stands last and a line end follows it.
  EXPECT_EQ(std::string::npos, csv.find(",0,"));
  EXPECT_NE(std::string::npos,
            dir_.Read("Web/index.html")
                .find("The list of November 1995 is not available"));
}

TEST_F(WebRunTest, APublishedMasterThatDoesNotLoadWritesNothing) {
  // The first run puts a good Web/ in place, so that the comparison below has something to lose.
  ASSERT_EQ(0, RunWeb(dir_).status);
  std::map<std::string, std::string> before = WebFiles(dir_);
  // Period 13 is now the newest, and its name is found in spite of the case. The empty second line
  // is a faulty record. The run must stop there and not fall back to the December Master.
  dir_.Write("zrkm0013.TXT",
             "  1000,1    1512 k 0042 - Y N 0002 0012 ADAMS, ANN\r\n\r\n");
  ProgramResult result = RunWeb(dir_);
  EXPECT_EQ(std::string(kBanner) +
                " Publishing the ratings of January 1996 from zrkm0013.TXT\n"
                "\a\n Error: Data missing from record #0002 of zrkm0013.TXT\n"
                " Data: \n (truncated)\n Nothing written\n" +
                kDone,
            result.out);
  EXPECT_EQ(1, result.status);
  EXPECT_EQ(before, WebFiles(dir_));
}

// The only game names an opponent, 9999,9, who is not on the Master. Unlike a faulty ledger line,
// which is left out with a warning, this ends the run with status 1.
TEST_F(WebRunTest, AGipFileThatDoesNotLoadWritesNothing) {
  dir_.WriteLines("ZRKG0012.txt",
                  {GipLine("  1000,1", "  9999,9", "W B C41 0011")});
  ProgramResult result = RunWeb(dir_);
  EXPECT_NE(
      std::string::npos,
      result.out.find(" Error: ID:   9999,9 in ZRKG0012.txt is not on Master\n"
                      " Nothing written\n"));
  EXPECT_EQ(1, result.status);
  // No run came before this one, so not even a first page may exist.
  EXPECT_FALSE(dir_.Exists("Web/index.html"));
}

// Killed at every size in turn while Web/ is written, as by a crash: the
// old Web/ is whole every time; only the hidden folders being built stay,
// until a run gets through.
TEST_F(WebRunTest, AKilledRunLeavesTheOldWebWhole) {
  ASSERT_EQ(0, RunWeb(dir_).status);
  std::map<std::string, std::string> old_web = WebFiles(dir_);
  // A new period makes the new pages differ from the old ones; otherwise a half-done replacement
  // could pass for the old Web/, and the check after the loop would have nothing to tell apart.
  WriteMaster(dir_, 13,
              {Member("  1000,1", 1541, 46, false, 2, 12, "ADAMS, ANN")});
  int kills = 0;
  // The limit starts at 0 and grows by 900 until a run gets through, which is the only normal way
  // out. The last argument has the program killed at the limit, so it gets no chance to clean up;
  // the full-disk test passes false there and expects an error message.
  for (rlim_t limit = 0;; limit += 900) {
    ProgramResult result = RunLimited("ZRKWeb", dir_, "", limit, true);
    if (result.out.find("Web/index.html written") != std::string::npos) break;
    ++kills;
    EXPECT_EQ(old_web, WebFiles(dir_)) << limit;
    // Leftovers are allowed here, but only under the prefix that a later run looks for when it
    // removes them.
    for (const std::string& hidden : HiddenEntries(dir_)) {
      EXPECT_EQ(0u, hidden.rfind(".Web.", 0)) << hidden;
    }
  }
  // At least three runs, those with limits 0, 900 and 1800, have to be stopped, or the loop would
  // have shown little.
  EXPECT_GE(kills, 3);
  EXPECT_NE(old_web, WebFiles(dir_));
  // The run that got through removed what the stopped ones left.
  EXPECT_TRUE(HiddenEntries(dir_).empty());
}

// The old pages give way whole, whether they stand under the name Web or
// under another spelling of it, and nothing of them stays beside the new.
TEST_F(WebRunTest, TheOldPagesGiveWayWholeUnderEitherSpelling) {
  ASSERT_EQ(0, RunWeb(dir_).status);
  const std::map<std::string, std::string> pages = WebFiles(dir_);
  // ZRKWeb does not write a file of this name, so it goes away only if the folder is replaced as a
  // whole. Writing the new files over the old ones would leave it behind.
  dir_.Write("Web/stale.html", "old");
  ASSERT_EQ(0, RunWeb(dir_).status);
  EXPECT_EQ(pages, WebFiles(dir_));
  EXPECT_TRUE(HiddenEntries(dir_).empty());
  // Now the old pages stand under web. The run has to publish under Web and clear away the other
  // spelling with its stale file.
  std::filesystem::rename(dir_.PathOf("Web"), dir_.PathOf("web"));
  dir_.Write("web/stale.html", "old");
  ASSERT_EQ(0, RunWeb(dir_).status);
  EXPECT_EQ(pages, WebFiles(dir_));
  EXPECT_FALSE(dir_.Exists("web"));
  EXPECT_TRUE(HiddenEntries(dir_).empty());
}

TEST_F(WebRunTest, WhatStandsUnderTheNameWebStaysWhenItCannotBeReplaced) {
  // A plain file holds the name. The pages can be built but not put in place, so the run ends with
  // status 1, keeps the file and removes its own hidden folders.
  dir_.Write("Web", "a file, not a folder");
  ProgramResult result = RunWeb(dir_);
  EXPECT_NE(std::string::npos,
            result.out.find("\a\n Error: Could not put the new pages in place "
                            "of Web/\n Web/ left as it was\n"));
  EXPECT_EQ(1, result.status);
  EXPECT_EQ("a file, not a folder", dir_.Read("Web"));
  EXPECT_TRUE(HiddenEntries(dir_).empty());
}

// This test stands outside the fixture, whose SetUp would write the Masters that must be absent
// here.
TEST(WebRunEmptyTest, AFolderWithoutAMasterSaysSo) {
  ScratchDir dir;
  ProgramResult result = RunProgramIn("ZRKWeb", dir.path(), "");
  EXPECT_EQ(
      std::string(kBanner) +
          "\a\n Error: No Master file (ZRKM + period + .txt) in this folder\n" +
          kDone,
      result.out);
  EXPECT_EQ(1, result.status);
}

// The disk fills up at every size in turn while Web/ is written: each
// failed run names the file it could not write, leaves the old Web/ as it
// was and no temporary folder behind; the run without the fault publishes.
TEST_F(WebRunTest, AFullDiskWhileWritingLeavesTheOldWebWhole) {
  ASSERT_EQ(0, RunWeb(dir_).status);
  std::map<std::string, std::string> old_web = WebFiles(dir_);
  // PROV is in the December Master but not in this one, so once the run gets through, that
  // member's page has to say that the member left.
  WriteMaster(dir_, 13,
              {Member("  1000,1", 1541, 46, false, 2, 12, "ADAMS, ANN"),
               Member("  4000,4", 1311, 5, true, 10, 12, "NEW, NAME")});
  // The class of characters covers names such as index.html and members/1000-1.html: the file that
  // failed differs with the limit, so any of them will do.
  const std::regex failed(
      "\a\n Error: Could not write Web/[a-z./0-9-]+\n Web/ left as it was\n");
  int failures = 0;
  for (rlim_t limit = 0;; limit += 700) {
    ProgramResult result = RunLimited("ZRKWeb", dir_, "", limit, false);
    if (result.out.find("Web/index.html written") != std::string::npos) break;
    // The loop has no upper bound, so a run that neither publishes nor fails in the known way has
    // to end the test here.
    ASSERT_TRUE(std::regex_search(result.out, failed)) << limit << result.out;
    EXPECT_EQ(1, result.status) << limit;
    ++failures;
    EXPECT_EQ(old_web, WebFiles(dir_)) << limit;
    // Unlike a killed run, a failed one is still working after the write error and has to remove
    // its hidden folder itself.
    EXPECT_TRUE(HiddenEntries(dir_).empty()) << limit;
  }
  // Limits from 0 to 2800 at the least have to fail, so that the fault strikes at several points
  // of the writing.
  EXPECT_GE(failures, 5);
  ProgramResult result = RunWeb(dir_);
  EXPECT_NE(std::string::npos,
            result.out.find("Web/index.html written: 2 members"));
  EXPECT_NE(old_web, WebFiles(dir_));
  EXPECT_NE(
      std::string::npos,
      dir_.Read("Web/members/2000-2.html").find("<dt>Left the list</dt>"));
  EXPECT_TRUE(HiddenEntries(dir_).empty());
}

// Every page names the pool from ZRKSite.txt (the default without it, and
// with a warning when it names none) and the day of the run.
TEST_F(WebRunTest, PagesNameThePoolAndTheDayOfPublication) {
  // The date is taken before and after the run, and either will do, so a run across midnight does
  // not fail the test.
  auto published = [] {
    DateTime today = Today();
    return "Published " + LongDate(today.year, today.month, today.day);
  };
  std::string before = published();
  ProgramResult result = RunWeb(dir_);
  std::string after = published();
  std::string index = dir_.Read("Web/index.html");
  EXPECT_TRUE(index.find(before) != std::string::npos ||
              index.find(after) != std::string::npos);
  EXPECT_NE(std::string::npos,
            index.find("<p class=\"pool\" dir=\"auto\">Rating pool</p>"));
  // Having no ZRKSite.txt is a normal state: the default name is used without a warning.
  EXPECT_EQ(std::string::npos, result.out.find("Warning"));

  // The text before the "* Pool name" heading is passed over, and the blanks around the name are
  // dropped. The single byte FC is ü in Latin-1 and has to come out as the UTF-8 pair C3 BC.
  dir_.WriteLines("ZRKSite.txt",
                  {"The pool's name, shown on every page:", "", "* Pool name",
                   "", "  North M\xFCnster Chess  "});
  ASSERT_EQ(0, RunWeb(dir_).status);
  EXPECT_NE(std::string::npos, dir_.Read("Web/members/1000-1.html")
                                   .find(">North M\xC3\xBCnster Chess</p>"));

  // Here the heading is present but only an empty line follows, so the default is used with a
  // warning, and the run still succeeds.
  dir_.WriteLines("ZRKSite.txt", {"* Pool name", ""});
  result = RunWeb(dir_);
  EXPECT_EQ(0, result.status);
  EXPECT_NE(
      std::string::npos,
      result.out.find("\a\n Warning: ZRKSite.txt names no pool: the pages say "
                      "\"Rating pool\"\n"));
  EXPECT_NE(std::string::npos,
            dir_.Read("Web/index.html").find(">Rating pool</p>"));
}

// A run holds the folder's lock, so the hidden folders that a run stopped
// part way left can go; other hidden names stay.
TEST_F(WebRunTest, HiddenFoldersOfAStoppedRunAreRemoved) {
  // Both folders hold a file, so they have to be removed with their content. Their names end in
  // six letters or digits; .Web.kept has only four there, and .Web.notme is a file, so these two
  // stay.
  for (const char* name : {".Web.a1B2c3", ".Web.old.Zz9y8X"}) {
    dir_.MakeFolder(name);
    dir_.Write(std::string(name) + "/index.html", "half");
  }
  dir_.MakeFolder(".Web.kept");
  dir_.Write(".Web.notme", "a file");
  ASSERT_EQ(0, RunWeb(dir_).status);
  // The names are sorted before the comparison because the folder may list them in any order.
  EXPECT_EQ((std::vector<std::string>{".Web.kept", ".Web.notme"}), [&] {
    std::vector<std::string> left = HiddenEntries(dir_);
    std::sort(left.begin(), left.end());
    return left;
  }());
}

// A Web that is a link to a folder is published into that folder, the
// link left as it is; a link to nothing or to a file is refused, saying
// why, and nothing is written.
TEST_F(WebRunTest, AWebThatIsALinkIsPublishedIntoItsFolderOrRefused) {
  dir_.MakeFolder("site");
  dir_.MakeFolder("site/pages");
  // The target is relative to the folder that holds the link, so it leads to site/pages inside the
  // scratch folder.
  std::filesystem::create_directory_symlink("site/pages", dir_.PathOf("Web"));
  ASSERT_EQ(0, RunWeb(dir_).status);
  EXPECT_TRUE(std::filesystem::is_symlink(dir_.PathOf("Web")));
  EXPECT_TRUE(dir_.Exists("site/pages/index.html"));
  // The second run meets pages that are already in the linked folder and has to replace them
  // there, again without touching the link.
  ASSERT_EQ(0, RunWeb(dir_).status);
  EXPECT_TRUE(dir_.Exists("site/pages/members/1000-1.html"));
  size_t in_site = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(dir_.PathOf("site"))) {
    (void)entry;
    ++in_site;
  }
  // Only the folder named pages may be in site.
  EXPECT_EQ(1u, in_site);  // no temporary left beside the pages
  // The refusals name where the link points as POSIX reads a link; the
  // Windows build refuses the same links without reading their text.
  if (testing::WindowsPrograms()) return;

  // Removing a link deletes the link itself; site/pages and its files stay.
  std::filesystem::remove(dir_.PathOf("Web"));
  // The link points to nothing. The run must not create the missing folder, but say what the
  // officer can do.
  std::filesystem::create_directory_symlink("missing", dir_.PathOf("Web"));
  ProgramResult result = RunWeb(dir_);
  EXPECT_EQ(1, result.status);
  EXPECT_NE(
      std::string::npos,
      result.out.find(
          "\a\n Error: Web is a link to missing, which does not "
          "exist: make that folder or remove the link\n Nothing written\n"));
  std::filesystem::remove(dir_.PathOf("Web"));
  dir_.Write("notes.txt", "x");
  // The target exists but is a file, which must come through the refusal with its content
  // unchanged.
  std::filesystem::create_symlink("notes.txt", dir_.PathOf("Web"));
  result = RunWeb(dir_);
  EXPECT_EQ(1, result.status);
  EXPECT_NE(std::string::npos,
            result.out.find(
                "Error: Web is a link to notes.txt, which is not a folder"));
  EXPECT_EQ("x", dir_.Read("notes.txt"));

  // The pages never take the place of the working folder, nor of a folder
  // of other files.
  const std::map<std::string, std::string> pool = dir_.Snapshot();
  // The three targets are the working folder itself, its parent, and a folder with a file that is
  // not a page. Replacing what the link leads to would wipe out the Masters in the first two cases
  // and mine.txt in the third.
  for (const char* target : {".", "..", "site/other"}) {
    std::filesystem::remove(dir_.PathOf("Web"));
    if (std::string(target) == "site/other") {
      dir_.MakeFolder("site/other");
      dir_.Write("site/other/mine.txt", "keep");
    }
    std::filesystem::create_directory_symlink(target, dir_.PathOf("Web"));
    result = RunWeb(dir_);
    EXPECT_EQ(1, result.status) << target;
    // What the target holds differs from case to case, so only the common start of the message is
    // compared.
    EXPECT_NE(std::string::npos,
              result.out.find(std::string("Error: Web is a link to ") + target +
                              ", which holds "))
        << result.out;
  }
  // The files behind the refused links are read once more at the end: neither mine.txt nor the
  // newest Master may have changed.
  EXPECT_EQ("keep", dir_.Read("site/other/mine.txt"));
  EXPECT_EQ(pool.at("ZRKM0012.txt"), dir_.Read("ZRKM0012.txt"));
}

}  // namespace
}  // namespace zrk::testing
