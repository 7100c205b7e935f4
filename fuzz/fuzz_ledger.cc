// libs: zrk_web
// The ledger of rated games as ZRKWeb reads it over one Master: every line
// either reads or is named as left out, a line that reads is written back
// as the same game, and the member pages and games.csv are made from what
// was read.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "master/ledger_file.h"
#include "master/master_file.h"
#include "web/game_record.h"
#include "web/games_csv.h"
#include "web/member_games.h"
#include "web/member_page.h"
#include "web/web_list.h"

namespace {

using zrk::fuzz::Require;

size_t LineCount(std::string_view text) {
  if (text.empty()) return 0;
  size_t lines = 0;
  for (char c : text) lines += c == '\n';
  return lines + (text.back() == '\n' ? 0 : 1);
}

}  // namespace

// The input is a Master file, a NUL byte and a ledger.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zrk::fuzz::EnterWorkFolder();
  zrk::fuzz::ClearWorkFolder();
  auto [master, ledger] = zrk::fuzz::SplitAtNul(zrk::fuzz::AsText(data, size));
  zrk::fuzz::WriteInput("ZRKM0012.txt", master);
  zrk::fuzz::WriteInput("ZRKR0012.txt", ledger);

  std::vector<zrk::LedgerGame> games;
  std::vector<zrk::LedgerLineFault> faults;
  Require(zrk::LoadLedger("ZRKR0012.txt", &games, &faults), "ledger unread");
  Require(games.size() + faults.size() == LineCount(ledger),
          "a line neither read nor named");
  for (const zrk::LedgerGame& game : games) {
    std::string line = zrk::FormatLedgerLine(game);
    zrk::LedgerGame again;
    std::string reason;
    Require(zrk::ParseLedgerLine(line, &again, &reason),
            "a game read does not read back");
    Require(zrk::FormatLedgerLine(again) == line,
            "a game changed across a write");
  }

  zrk::RunState run;
  run.input_period = 12;
  run.input_master_name = "ZRKM0012.txt";
  zrk::MemberTable members;
  zrk::LoadMaster(members, run);
  zrk::MemberHistory history;
  history.AddPeriod(12, members);
  zrk::GameRecord record;
  std::vector<std::string> warnings;
  zrk::LoadGameRecord(zrk::FindLedgerFiles("."), history, record, &warnings);
  Require(record.games().size() <= games.size(), "games made up");
  Require((record.games().size() < games.size() || !faults.empty()) ==
              !warnings.empty(),
          "a left-out line without a warning");
  std::string csv = zrk::GamesCsv(record, history);
  Require(LineCount(csv) == record.games().size() + 1, "games.csv rows");

  zrk::WebList list = zrk::MakeWebList(12, members, {}, history);
  zrk::MemberGames pages(record, list, history);
  for (const std::vector<zrk::ListRow>* rows : {&list.rows, &list.departed}) {
    for (const zrk::ListRow& row : *rows) {
      std::string page = zrk::MemberPage(list, row, history, pages);
      Require(page.find("<h2>Rated games</h2>") != std::string::npos,
              "a page without its games");
    }
  }
  return 0;
}
