// Every Master file of the working folder as the rating history of the
// pool: which periods have a Master that loaded, and for each member ID the
// rating, games count and provisional flag of every period it appears in.
#ifndef ZRK_WEB_MEMBER_HISTORY_H_
#define ZRK_WEB_MEMBER_HISTORY_H_

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "master/member.h"

namespace zrk {

// A Master file found in the folder: a file (not a folder) named "ZRKM" + 4
// digits + ".txt" in any letter case, period 1 or more.
struct MasterOfPeriod {
  int period = 0;
  std::string name;
};

// The Master files of |folder|, one per period, oldest first. When two
// names differ only in letter case the exact spelling "ZRKMnnnn.txt" is
// taken, else the first in byte order. Names are given relative to the
// folder.
std::vector<MasterOfPeriod> FindMasterFiles(const std::string& folder);
// The same for the files named |prefix| ("ZRKM", "ZRKR") + 4 digits +
// ".txt".
std::vector<MasterOfPeriod> FindPeriodFiles(const std::string& folder,
                                            const std::string& prefix);

// One period of one member.
struct HistoryPoint {
  int16_t period = 0;
  int16_t rating = 0;
  int16_t games = 0;
  bool provisional = false;
};

class MemberHistory {
 public:
  // Adds the members of the Master of |period|. REQUIRES: periods are added
  // oldest first. A second member with the same ID in one period is left
  // out.
  void AddPeriod(int period, const MemberTable& table);

  // The member's index, or -1 when the ID is in no added Master.
  int IndexOf(const std::string& id) const;
  // Every ID ever added, in the order they were first met.
  const std::vector<std::string>& ids() const { return ids_; }
  // The member's name in the newest Master that holds the member.
  const std::string& NameOf(int index) const {
    return names_[static_cast<size_t>(index)];
  }
  // The member's points, oldest first.
  const std::vector<HistoryPoint>& PointsOf(int index) const {
    return points_[static_cast<size_t>(index)];
  }
  // The periods added, oldest first.
  const std::vector<int>& periods() const { return periods_; }
  bool HasPeriod(int period) const;
  // The member's point of |period|, or nullptr.
  const HistoryPoint* PointAt(int index, int period) const;

 private:
  std::vector<std::string> ids_;
  std::vector<std::string> names_;
  std::vector<std::vector<HistoryPoint>> points_;
  std::unordered_map<std::string, int> index_;
  std::vector<int> periods_;
};

}  // namespace zrk

#endif  // ZRK_WEB_MEMBER_HISTORY_H_
