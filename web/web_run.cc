#include "web/web_run.h"

#include <string>
#include <vector>

#include "common/fatal.h"
#include "common/folder_lock.h"
#include "common/periods.h"
#include "master/gip_table.h"
#include "master/master_file.h"
#include "master/member_order.h"
#include "web/game_record.h"
#include "web/games_csv.h"
#include "web/index_page.h"
#include "web/list_files.h"
#include "web/member_games.h"
#include "web/member_history.h"
#include "web/member_page.h"
#include "web/page_style.h"
#include "web/site_settings.h"
#include "web/web_folder.h"
#include "web/web_list.h"
#include "web/web_text.h"

namespace zrk {

namespace {

constexpr char kMembersFolder[] = "members";

void ShowError(Console& console, const std::string& message) {
  console.Bell();
  console.EndLine();
  console.PrintLine(" Error: " + message);
}

void ShowWarning(Console& console, const std::string& message) {
  console.Bell();
  console.EndLine();
  console.PrintLine(" Warning: " + message);
}

// "1 member", "5 members".
std::string Counted(size_t count, const std::string& what) {
  return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

std::string WithoutWarningMark(const std::string& error) {
  // ShowError and ShowWarning print their own heading, so a leading '*' is dropped: "*Bad line"
  // becomes "Bad line". The test for empty comes first because error[0] is read next.
  return !error.empty() && error[0] == '*' ? error.substr(1) : error;
}

// Loads the Master |name| of |period|; false with the loader's message.
bool LoadPeriod(const MasterOfPeriod& file, MemberTable& table,
                std::string* message) {
  // A new RunState for each load, so that no error text or setting from an earlier file carries
  // over.
  RunState run;
  run.input_period = static_cast<int16_t>(file.period);
  run.input_master_name = file.name;
  if (LoadMaster(table, run)) return true;
  *message = WithoutWarningMark(run.error);
  return false;
}

// The history from every Master but the published one, oldest first, then
// the published one. A Master that does not load is left out with a warning.
void LoadHistory(Console& console, const std::vector<MasterOfPeriod>& files,
                 const MemberTable& published, MemberHistory& history) {
  MemberTable table;
  for (size_t i = 0; i + 1 < files.size(); ++i) {
    std::string message;
    if (LoadPeriod(files[i], table, &message)) {
      history.AddPeriod(files[i].period, table);
    } else {
      ShowWarning(console,
                  files[i].name + " left out of the history:\r " + message);
    }
  }
  history.AddPeriod(files.back().period, published);
}

// Loads the published Master and its games in progress; false after the
// error has been shown.
bool LoadPublished(Console& console, const MasterOfPeriod& file,
                   MemberTable& members, GipTable& gips) {
  std::string message;
  if (!LoadPeriod(file, members, &message)) {
    ShowError(console, message);
    return false;
  }
  // Two members of one ID would share one page.
  EnsureOrder(members, SortKey::kId);
  std::string duplicate = SharedId(members, members.Count());
  if (!duplicate.empty()) {
    ShowError(console, "Duplicate ID " + duplicate + " on " + file.name);
    return false;
  }
  RunState run;
  run.input_period = static_cast<int16_t>(file.period);
  run.input_gip_name = GipFileName(file.period);
  // The table is still in ID order from the duplicate check above, so the whole count is given as
  // sorted. A games file that fails to load stops the run, unlike an older Master.
  run.sorted_member_count = static_cast<int16_t>(members.Count());
  if (!LoadGipFile(members, gips, run)) {
    ShowError(console, run.error);
    return false;
  }
  return true;
}

// The games of every ledger of the folder. A ledger, or a line of one, that
// does not read is left out with a warning.
void LoadGames(Console& console, const MemberHistory& history,
               GameRecord& record) {
  std::vector<std::string> warnings;
  LoadGameRecord(FindLedgerFiles("."), history, record, &warnings);
  for (const std::string& warning : warnings) ShowWarning(console, warning);
}

// Writes every file of Web/ into the folder; false with the failing name.
bool WriteFiles(const WebList& list, const MemberHistory& history,
                const GameRecord& record, WebFolder& folder,
                std::string* failed) {
  auto add = [&](const std::string& name, std::string_view bytes) {
    if (folder.AddFile(name, bytes)) return true;
    *failed = std::string(kWebFolderName) + "/" + name;
    return false;
  };
  if (!add("style.css", WithCrLf(StyleSheet())) ||
      !add("index.html", IndexPage(list)) || !add("list.csv", ListCsv(list)) ||
      !add("list.json", ListJson(list))) {
    return false;
  }
  constexpr size_t kHistoryPiece = 1 << 20;
  if (!folder.AddFileInPieces("history.csv", [&](const auto& write) {
        WriteHistoryCsv(history, kHistoryPiece, write);
      })) {
    *failed = std::string(kWebFolderName) + "/history.csv";
    return false;
  }
  if (!folder.AddFileInPieces("games.csv", [&](const auto& write) {
        WriteGamesCsv(record, history, kHistoryPiece, write);
      })) {
    *failed = std::string(kWebFolderName) + "/games.csv";
    return false;
  }
  if (!folder.AddFolder(kMembersFolder)) {
    *failed = std::string(kWebFolderName) + "/" + kMembersFolder;
    return false;
  }
  const MemberGames games(record, list, history);
  for (const std::vector<ListRow>* rows : {&list.rows, &list.departed}) {
    for (const ListRow& row : *rows) {
      std::string name = std::string(kMembersFolder) + "/" + row.page + ".html";
      if (!add(name, MemberPage(list, row, history, games))) return false;
    }
  }
  return true;
}

bool Publish(Console& console, const WebList& list,
             const MemberHistory& history, const GameRecord& record) {
  WebFolder folder;
  std::string refusal;
  if (!folder.FindPlace(&refusal)) {
    ShowError(console, refusal + "\r Nothing written");
    return false;
  }
  // Holding the folder's lock, no other run is writing: hidden folders of
  // a run that was stopped part way can go.
  folder.RemoveStaleFolders();
  if (!folder.Begin()) {
    ShowError(console,
              "Could not make a folder for the new pages in the "
              "working directory");
    return false;
  }
  std::string failed;
  if (!WriteFiles(list, history, record, folder, &failed)) {
    ShowError(console, "Could not write " + failed + "\r Web/ left as it was");
    return false;
  }
  if (!folder.Publish()) {
    ShowError(console,
              "Could not put the new pages in place of Web/\r Web/ "
              "left as it was");
    return false;
  }
  if (!folder.left_behind().empty()) {
    ShowWarning(console, "The old pages could not be removed: delete " +
                             folder.left_behind());
  }
  return true;
}

// True when the pages were written and put in place.
bool PublishNewest(Console& console) {
  std::vector<MasterOfPeriod> files = FindMasterFiles(".");
  if (files.empty()) {
    ShowError(console, "No Master file (ZRKM + period + .txt) in this folder");
    return false;
  }
  const MasterOfPeriod& newest = files.back();
  console.PrintLine(" Publishing the ratings of " + PeriodTitle(newest.period) +
                    " from " + newest.name);
  std::string warning;
  SiteSettings settings = ReadSiteSettings(kSiteSettingsName, &warning);
  if (!warning.empty()) ShowWarning(console, warning);
  MemberTable members;
  GipTable gips;
  if (!LoadPublished(console, newest, members, gips)) {
    console.PrintLine(" Nothing written");
    return false;
  }
  MemberHistory history;
  LoadHistory(console, files, members, history);
  GameRecord record;
  LoadGames(console, history, record);
  WebList list = MakeWebList(newest.period, members, gips, history);
  if (!list.has_previous && newest.period > 1) {
    ShowWarning(console, "No Master of " + PeriodTitle(newest.period - 1) +
                             " loaded: the change is left empty");
  }
  list.pool_name = PageText(settings.pool_name);
  DateTime today = Today();
  list.published = LongDate(today.year, today.month, today.day);
  if (!Publish(console, list, history, record)) return false;
  console.EndLine();
  console.PrintLine(
      " Web/index.html written: " + Counted(list.rows.size(), "member") + ", " +
      Counted(history.periods().size(), "period") + " of history");
  return true;
}

}  // namespace

void RunWeb(Console& console) {
  static constexpr std::string_view kFinalWait = " Done. Press Enter...";
  console.ShowBanner(
      "ZRKWeb", "Publish Rating Pages",
      " The rating list and every member's history as web pages");
  FolderLock folder = LockWorkingFolder(console, kFinalWait);
  const bool published = PublishNewest(console);
  console.EndLine();
  console.WaitForEnter(kFinalWait);
  // A script that publishes the pages learns from the status whether they
  // were: 1 when nothing was put in place.
  if (!published) throw EndAfterFinalWait(kExitNothingPublished);
}

}  // namespace zrk
