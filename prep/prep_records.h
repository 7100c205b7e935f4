// The records one preparation run shares between its steps: the settings
// (file names and the editor), the error report, and the workspace that
// holds the members of the Master, the stored report lines and the
// candidates of the last name match.
#ifndef ZRK_PREP_PREP_RECORDS_H_
#define ZRK_PREP_PREP_RECORDS_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/characters.h"

namespace zrk {

inline constexpr int kMaxSettingText = 63;
inline constexpr int kMaxPrepMembers = 16000;
inline constexpr int kMaxReportLines = 1000;
inline constexpr int kMostShown = 5;
inline constexpr int kCandidateRoom = 20;

inline constexpr const char* kParameterFileName = "ZRKParm.txt";
inline constexpr const char* kPrepControlFileName = "ZRKCtrl.txt";
inline constexpr const char* kLearnFileName = "ZRKLearn.txt";
inline constexpr const char* kWorkFileName = "~QTWTEMP.TMP";

// A file name or editor command cut to the 63 bytes of a setting, before a
// character that would not fit whole.
inline std::string SettingText(std::string_view text) {
  return std::string(CutToBytes(text, static_cast<size_t>(kMaxSettingText)));
}

// The run's file names and the editor, each at most 63 bytes.
struct PrepSettings {
  std::string parameter_file;
  std::string master_file;
  std::string report_file;
  std::string control_file;
  std::string batch_file;
  std::string editor_command;
};

// A step's trouble: an empty message means none. The data is the input line
// the message is about, or empty.
struct PrepError {
  std::string message;
  std::string data;
  bool failed() const { return !message.empty(); }
};

// The result of one name match: up to five members, best first, as display
// texts, and how clearly the best one stands out (0 to 10).
struct CandidateList {
  int16_t member_count = 0;
  int16_t most_shown = kMostShown;
  int16_t found = 0;
  int16_t match_class = 0;
  std::vector<std::string> candidates;  // 1..found held at 0..found-1

  void Clear() {
    candidates.clear();
    found = 0;
    match_class = 0;
  }
};

struct PrepWorkspace {
  // Per member: the 11 ID columns of its Master line, a blank and its name,
  // so that the name starts at position 13.
  std::vector<std::string> display;
  // Per member: its name in the normalised form names are compared in.
  std::vector<std::string> keys;
  int16_t member_count = 0;
  // Three per game: the player line (separator hyphen marked), the
  // tournament code, the result ("1-0", "1/2", "0-1" or three blanks).
  std::vector<std::string> report_lines;
  int16_t report_line_count = 0;
  CandidateList candidates;
  bool over_the_board = false;
};

}  // namespace zrk

#endif  // ZRK_PREP_PREP_RECORDS_H_
