#include "web/games_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "web/game_record.h"
#include "web_fixture.h"

namespace zrk {
namespace {

using testing::MakeMember;
using testing::TableOf;

TEST(GamesCsvTest, TextsAreUtf8WithoutEndBlanksOrRemarks) {
  // An ID and a name holding a Windows-1252 letter, a section code with a
  // blank at its end, a name with its remark.
  const std::string id = "  12\xE9,3";
  MemberHistory history;
  history.AddPeriod(7, TableOf({MakeMember(id, "X", 1500, 1),
                                MakeMember("  1234,5", "Y", 1600, 2)}));
  LedgerGame game;
  game.batch = 3;
  game.section = "T7 ";
  game.result = 2;
  game.forfeit = true;
  game.white = {id, "M\xDCLLER, ANN [77,1] club", 0, 1500, 1, true};
  game.black = {"  1234,5", "SMITH \"JJ\"", 1600, 1596, 40, false};
  GameRecord record;
  std::vector<LedgerLineFault> faults;
  record.AddLedger(7, {game}, {1}, history, &faults);
  EXPECT_EQ(
      "period,batch,section,white_id,white_name,black_id,black_name,result,"
      "forfeit,white_before,white_after,black_before,black_after\r\n"
      "7,3,T7,\"12\xC3\xA9,3\",\"M\xC3\x9CLLER, ANN\",\"1234,5\","
      "\"SMITH \"\"JJ\"\"\",1/2,Y,0,1500,1600,1596\r\n",
      GamesCsv(record, history));
}

}  // namespace
}  // namespace zrk
