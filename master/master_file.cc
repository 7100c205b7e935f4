#include "master/master_file.h"

// Placeholder bodies; the Master subsystem fills them in.
namespace zrk {

bool ParseMasterLine(const std::string&, int, Member*, std::string*) {
  return false;
}
std::string FormatMasterLine(const Member&) { return std::string(); }
bool LoadMaster(MemberTable&, RunState&) { return false; }
void WriteMaster(MemberTable&, RunState&) {}

}  // namespace zrk
