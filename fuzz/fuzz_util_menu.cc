// libs: zrk_util
// ZRKUtil's options menu over a Master, typed answers and the period's
// batch files: the resort, the Master copy, the lists, the duplicate check
// and the consolidation, in any order the answers pick them. Each time the
// menu comes back the option just run is judged: what only lists leaves the
// members as they were, a resort only changes their order, the copy loads
// back as the members it was written from, and a consolidation has merged
// the batches whole or touched none of them.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/fatal.h"
#include "common/periods.h"
#include "fuzz/fuzz_support.h"
#include "master/master_file.h"
#include "master/member.h"
#include "master/member_order.h"
#include "util/menu.h"
#include "util/resort_copy_lists.h"
#include "util/util_session.h"

namespace {

using zrk::fuzz::Require;
using Folder = std::map<std::string, std::string>;

constexpr int kPeriod = 384;
constexpr int kBatchParts = 4;
constexpr size_t kMaxBatchLine = 255;
// A member idle for this many periods before the copy's period loses the
// active flag in the copy, as in every Master written.
constexpr int kIdlePeriods = 3;
constexpr const char* kMenuPrompt = "   9 - Quit\n > ";

Folder ReadFolder() {
  Folder folder;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    std::string name = entry.path().filename().string();
    folder[name] = zrk::fuzz::ReadBack(name);
  }
  return folder;
}

std::vector<std::string> MemberTexts(const zrk::MemberTable& table) {
  std::vector<std::string> texts;
  for (const zrk::Member& m : table.members) {
    texts.push_back(zrk::FormatMasterLine(m) + "|" +
                    std::to_string(m.record_number));
  }
  return texts;
}

std::vector<std::string> SortedMasterLines(const zrk::MemberTable& table) {
  std::vector<std::string> lines;
  for (const zrk::Member& m : table.members) {
    lines.push_back(zrk::FormatMasterLine(m));
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

// True when |copy| holds the lines of |original| one by one, each ended by
// carriage return and line feed; a line longer than 255 bytes may keep
// fewer, but never fewer than its whole characters within 255.
bool IsLineCopy(const std::string& original, const std::string& copy) {
  std::string rest = copy;
  for (const std::string& line : zrk::fuzz::TextLines(original)) {
    size_t end = rest.find("\r\n");
    if (end == std::string::npos) return false;
    if (!zrk::fuzz::KeptOfLine(line, rest.substr(0, end), kMaxBatchLine)) {
      return false;
    }
    rest.erase(0, end + 2);
  }
  return rest.empty();
}

// What must come between a file's bytes and a line appended to them.
std::string LineEndBefore(const std::string& bytes) {
  if (bytes.empty() || bytes.back() == '\n') return "";
  return bytes.back() == '\r' ? "\n" : "\r\n";
}

std::string BatchFile(int batch) {
  return zrk::BatchName(kPeriod, batch) + ".txt";
}
std::string BackupFile(int batch) {
  return zrk::BatchName(kPeriod, batch) + ".BAK";
}

std::string Get(const Folder& folder, const std::string& name) {
  auto it = folder.find(name);
  return it == folder.end() ? std::string() : it->second;
}

// Every file but the named ones is as it was, and no file has come.
void RequireOthersKept(const Folder& before, const Folder& after,
                       const std::vector<std::string>& may_change) {
  auto may = [&](const std::string& name) {
    return std::find(may_change.begin(), may_change.end(), name) !=
           may_change.end();
  };
  for (const auto& [name, bytes] : before) {
    if (may(name)) continue;
    Require(after.count(name) == 1 && after.at(name) == bytes,
            "an option changed a file it does not write");
  }
  for (const auto& [name, bytes] : after) {
    Require(before.count(name) == 1 || may(name),
            "an option wrote a file it does not write");
  }
}

// The menu's judge: what the table and the folder held when the menu was
// last shown, and the option then chosen.
class Judge {
 public:
  explicit Judge(const zrk::UtilSession& session) : session_(session) {
    Snapshot();
  }

  void Chosen(const std::string& answer) {
    option_ = answer.size() == 1 ? answer[0] : '\0';
  }

  // Judges the option chosen last, if any, and remembers the state.
  void AtMenu() {
    JudgeLastOption();
    Snapshot();
    option_ = '\0';
  }

 private:
  void Snapshot() {
    members_ = MemberTexts(session_.table);
    sorted_lines_ = SortedMasterLines(session_.table);
    folder_ = ReadFolder();
  }

  void JudgeLastOption() {
    Require(!zrk::fuzz::TemporaryLeft(), "a temporary file was left");
    const Folder after = ReadFolder();
    if (option_ == '1') {
      Require(SortedMasterLines(session_.table) == sorted_lines_,
              "a resort changed the members, not only their order");
    } else {
      Require(MemberTexts(session_.table) == members_,
              "the members changed under an option that only lists");
    }
    switch (option_) {
      case '2':
        RequireCopyLoadsBack(after);
        RequireOthersKept(folder_, after, {CopyName()});
        break;
      case '3':
      case '4':
      case '5':
        RequireOthersKept(folder_, after, {zrk::kListFileName});
        break;
      case '6':
        RequireWholeOrUntouched(after);
        break;
      default:
        RequireOthersKept(folder_, after, {});
    }
  }

  std::string CopyName() const {
    std::string name = session_.run.input_master_name;
    return name.replace(0, 4, "MCpy");
  }

  void RequireCopyLoadsBack(const Folder& after) {
    Require(after.count(CopyName()) == 1, "the Master copy was not written");
    zrk::RunState run;
    run.input_period = kPeriod;
    run.input_master_name = CopyName();
    zrk::MemberTable copy;
    Require(zrk::LoadMaster(copy, run), "the Master copy does not load");
    const zrk::MemberTable& table = session_.table;
    Require(copy.Count() == table.Count(), "the copy lost members");
    for (int i = 1; i <= table.Count(); ++i) {
      zrk::Member want = table.At(i);
      if (kPeriod - 1 - want.last_date >= kIdlePeriods) want.active = false;
      want.status = '-';
      Require(
          zrk::FormatMasterLine(want) == zrk::FormatMasterLine(copy.At(i)) ||
              std::abs(want.net_score) > 99,
          "a member of the copy differs from the table's");
    }
  }

  void RequireWholeOrUntouched(const Folder& after) {
    if (after == folder_) return;
    const int last = session_.batch.batch_number;
    std::vector<std::string> touched;
    std::string merged = Get(folder_, BatchFile(1));
    merged += LineEndBefore(merged);
    for (int i = 1; i <= last; ++i) {
      Require(folder_.count(BatchFile(i)) == 1,
              "a consolidation went on without every batch");
      Require(after.count(BackupFile(i)) == 1, "a batch has no backup");
      const std::string& backup = after.at(BackupFile(i));
      Require(IsLineCopy(folder_.at(BatchFile(i)), backup),
              "a backup differs from its batch");
      touched.push_back(BatchFile(i));
      touched.push_back(BackupFile(i));
      if (i == 1) continue;
      Require(after.count(BatchFile(i)) == 0, "a merged batch was not erased");
      merged += backup;
    }
    Require(after.count(BatchFile(1)) == 1 && after.at(BatchFile(1)) == merged,
            "the first batch does not hold every batch whole");
    RequireOthersKept(folder_, after, touched);
  }

  const zrk::UtilSession& session_;
  std::vector<std::string> members_;
  std::vector<std::string> sorted_lines_;
  Folder folder_;
  char option_ = '\0';
};

// The scripted officer, who lets the judge look each time the menu waits.
class WatchedConsole : public zrk::ScriptedConsole {
 public:
  explicit WatchedConsole(Judge& judge)
      : ScriptedConsole("ZRKUtil"), judge_(judge) {}

 protected:
  bool GetLine(std::string* line) override {
    const bool at_menu = output().ends_with(kMenuPrompt);
    ClearOutput();
    if (at_menu) judge_.AtMenu();
    const bool got = ScriptedConsole::GetLine(line);
    if (at_menu && got) judge_.Chosen(*line);
    return got;
  }

 private:
  Judge& judge_;
};

}  // namespace

// The input: the Master, the typed answers, the last batch number (a first
// character 1 to 9; otherwise the number of batch files given) and up to
// four batch files, all separated by NUL bytes. A batch file is there when
// its part is, even empty.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zrk::fuzz::EnterWorkFolder();
  zrk::fuzz::ClearWorkFolder();
  const std::string_view input = zrk::fuzz::AsText(data, size);
  const size_t parts_given =
      static_cast<size_t>(std::count(input.begin(), input.end(), '\0')) + 1;
  std::vector<std::string_view> parts =
      zrk::fuzz::SplitParts(input, 3 + kBatchParts);
  const int batches =
      static_cast<int>(std::clamp<size_t>(parts_given, 3, 3 + kBatchParts) - 3);
  for (int i = 1; i <= batches; ++i) {
    zrk::fuzz::WriteInput(BatchFile(i), parts[static_cast<size_t>(2 + i)]);
  }

  zrk::UtilSession session;
  session.run.input_period = kPeriod;
  session.run.input_master_name = zrk::MasterFileName(kPeriod);
  session.run.input_gip_name = zrk::GipFileName(kPeriod);
  const std::string_view last = parts[2];
  session.batch.batch_number = static_cast<int16_t>(
      !last.empty() && last[0] >= '1' && last[0] <= '9' ? last[0] - '0'
                                                        : std::max(batches, 1));
  zrk::fuzz::WriteInput(session.run.input_master_name, parts[0]);
  // The members as ZRKUtil holds them: the period's Master sorted by ID.
  if (!zrk::LoadMaster(session.table, session.run)) return 0;
  session.table.sort_key = zrk::SortKey::kId;
  zrk::SortMembers(1, session.table.Count(), session.table);
  session.run.sorted_member_count = static_cast<int16_t>(session.table.Count());

  Judge judge(session);
  WatchedConsole console(judge);
  console.AddAnswers(parts[1]);
  try {
    zrk::RunMenu(console, session);
  } catch (const zrk::EndOfInput&) {
  }
  judge.AtMenu();
  return 0;
}
