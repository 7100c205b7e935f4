#include "master/master_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "common/characters.h"
#include "common/files.h"
#include "common/periods.h"
#include "common/text_fields.h"
#include "master/master_columns.h"
#include "master/member_record.h"

namespace zrk {

using namespace master_columns;
static_assert(kIdWidth == kMaxIdLength);

namespace {

constexpr int kMaxProvisionalSum = 65000;
// A member idle for this many periods loses the active flag.
constexpr int kIdlePeriods = 3;

// A number field kept in its record's width: values that do not fit stand at
// the nearest end of the range instead of wrapping round.
template <typename T>
T NumberField(std::string_view line, int first, int last) {
  int32_t value = IntOf(TrimmedColumns(line, first, last));
  return static_cast<T>(std::clamp<int32_t>(
      value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// True when |text| (trailing blanks already gone) is a whole number: leading
// blanks, an optional sign and at least one digit, nothing else.
bool IsWholeNumber(std::string_view text) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return false;
  if (text[i] == '+' || text[i] == '-') ++i;
  return i < text.size() && AllDigits(text.substr(i));
}

std::string RecordMessage(int record_number, const std::string& file_name,
                          std::string_view line, const std::string& reason) {
  return "Data missing from record #" + ZeroPad(record_number, 4) + " of " +
         file_name + "\r Data: " + TrimRightCopy(line) + "\r (" + reason + ")";
}

// The characters |value| takes when written out: its digits and its sign.
int WrittenLength(int value) {
  int length = value < 0 ? 2 : 1;
  for (int64_t rest = std::abs(static_cast<int64_t>(value)); rest >= 10;
       rest /= 10) {
    ++length;
  }
  return length;
}

// A count or period in its 4 columns. A value too wide for them (only a
// hand-edited Master holds one) takes the fifth column that the loader reads
// as well, so that it comes back unchanged instead of as asterisks.
void PutFourDigits(int value, int column, std::string& line) {
  const int written = WrittenLength(value);
  PutZeroNum(value, column, written == 5 ? 5 : 4, line);
}

std::string NetScoreText(int net_score) {
  std::string text = ZeroPad(std::abs(net_score), kNetWidth);
  text[0] = net_score < 0 ? '-' : '+';
  return text;
}

}  // namespace

bool ParseMasterLine(std::string_view raw_line, int record_number,
                     Member* member, std::string* reason) {
  const std::string_view line =
      CutToBytes(raw_line, static_cast<size_t>(kLineLength));
  if (line.size() < static_cast<size_t>(kShortestLine)) {
    *reason = "truncated";
    return false;
  }
  Member& m = *member;
  m.record_number = static_cast<int16_t>(record_number);
  m.id = IdFromColumns(TrimmedColumns(line, kIdFirst, kIdReadLast));
  m.rating = NumberField<int16_t>(line, kRatingColumn, kRatingReadLast);
  m.rating_at_load = m.rating;
  m.games = NumberField<int16_t>(line, kGamesColumn, kGamesReadLast);
  m.peak = line[kPeakColumn - 1];
  m.status = '-';
  m.active = line[kActiveColumn - 1] == 'Y';
  m.provisional = line[kProvisionalColumn - 1] == 'Y';
  m.start_date = NumberField<int16_t>(line, kStartColumn, kStartReadLast);
  m.last_date = NumberField<int16_t>(line, kLastColumn, kLastReadLast);
  m.name = std::string(TrimmedColumns(line, kNameColumn, kNameLast));
  StdPStr(m.name);
  if (m.provisional) {
    // Measured before the cut: a character across column 95 is left out of
    // the net score, not taken for fields that are not there.
    if (raw_line.size() < static_cast<size_t>(kLineLength)) {
      *reason = "provisional fields absent";
      return false;
    }
    std::string_view sum = TrimmedColumns(line, kSumColumn, kSumReadLast);
    int32_t value = IntOf(sum);
    if (!IsWholeNumber(sum) || value < 0 || value > kMaxProvisionalSum) {
      *reason = "provisional rating sum field invalid";
      return false;
    }
    m.provisional_sum = static_cast<uint16_t>(value);
    m.net_score = NumberField<int8_t>(line, kNetColumn, kNetLast);
  }
  if (m.name.empty()) {
    *reason = "no name";
    return false;
  }
  if (m.id.empty()) {
    *reason = "missing id";
    return false;
  }
  return true;
}

std::string FormatMasterLine(const Member& member) {
  std::string line;
  FormatMasterLine(member, line);
  return line;
}

void FormatMasterLine(const Member& member, std::string& line) {
  // The line of a member that is not provisional ends at the name at the
  // latest: it is built no longer than that, which leaves fewer blanks to
  // remove at its end.
  const size_t length =
      member.provisional
          ? kLineLength
          : kNameColumn - 1 +
                std::min(member.name.size(), static_cast<size_t>(kNameWidth));
  line.assign(length, ' ');
  PutText(member.id, kIdFirst, kIdWidth, line);
  PutPlainText(member.name, kNameColumn, kNameWidth, line);
  PutFourDigits(member.rating, kRatingColumn, line);
  PutFourDigits(member.games, kGamesColumn, line);
  PutFourDigits(member.start_date, kStartColumn, line);
  PutFourDigits(member.last_date, kLastColumn, line);
  line[kPeakColumn - 1] = member.peak;
  line[kStatusColumn - 1] = member.status;
  line[kActiveColumn - 1] = member.active ? 'Y' : 'N';
  line[kProvisionalColumn - 1] = member.provisional ? 'Y' : 'N';
  if (member.provisional) {
    PutUnsignedZeroNum(member.provisional_sum, kSumColumn, kSumWidth, line);
    PutText(NetScoreText(member.net_score), kNetColumn, kNetWidth, line);
  }
  TrimRight(line);
}

bool LoadMaster(MemberTable& table, RunState& run) {
  table.members.clear();
  table.previous_order.clear();
  table.in_file_order = true;
  run.sorted_member_count = 0;
  const std::string& name = run.input_master_name;
  LineReader reader;
  if (!reader.Open(name)) {
    run.error = "*Master " + name + " missing. Treating as null";
    return false;
  }
  table.members.reserve(kMaxMembers);
  bool loaded = true;
  int record_number = 0;
  // Every line is a member, so a file without bytes still reads as one
  // empty line, and an empty line at the end is a record too short to use.
  do {
    const std::string_view whole = reader.ReadLineView(std::string::npos);
    const std::string_view line =
        CutToBytes(whole, static_cast<size_t>(kLineLength));
    ++record_number;
    std::string reason;
    if (line.size() >= static_cast<size_t>(kShortestLine) &&
        record_number > kMaxMembers) {
      run.error = "Master " + name + " has more than " +
                  std::to_string(kMaxMembers) + " members";
      loaded = false;
      break;
    }
    // The member is read straight into its place in the table.
    if (!ParseMasterLine(whole, record_number, &table.members.emplace_back(),
                         &reason)) {
      table.members.pop_back();
      run.error = RecordMessage(record_number, name, line, reason);
      loaded = false;
      break;
    }
  } while (!reader.AtEnd());
  run.sorted_member_count = static_cast<int16_t>(table.Count());
  return loaded;
}

void WriteMaster(MemberTable& table, RunState& run) {
  const std::string name =
      PeriodFileName(run.input_period + 1, run.input_master_name);
  const std::string failure = "Could not create new master: " + name;
  NewFile file;
  if (!file.Create(name)) {
    run.error = failure;
    return;
  }
  std::string line;
  for (Member& member : table.members) {
    if (run.input_period - member.last_date >= kIdlePeriods) {
      member.active = false;
    }
    FormatMasterLine(member, line);
    file.WriteLine(line);
  }
  if (!file.Commit()) run.error = failure;
}

}  // namespace zrk
