#include "master/member_record.h"

// Placeholder bodies; the Master subsystem fills them in.
namespace zrk {

void AlignId(std::string&) {}
std::string AlignedId(std::string_view id) { return std::string(id); }
int SeparatorPos(std::string_view) { return 0; }
void NameWithoutId2(std::string&) {}
std::string NameWithoutId2Copy(std::string_view name) {
  return std::string(name);
}
std::string ShortName(std::string_view name, int, bool) {
  return std::string(name);
}
char PeakLetter(char current, int) { return current; }

}  // namespace zrk
