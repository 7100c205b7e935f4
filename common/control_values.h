// The three values of the control file ZRKCtrl.txt as ZRKMain and ZRKUtil
// read them: the run type, the input period and the next batch. Each value
// is the first non-empty line after its asterisk line. The writer of the
// file belongs to ZRKMain.
#ifndef ZRK_COMMON_CONTROL_VALUES_H_
#define ZRK_COMMON_CONTROL_VALUES_H_

#include <cstdint>
#include <string>
#include <vector>

#include "common/periods.h"

namespace zrk {

inline constexpr const char* kControlFileName = "ZRKCtrl.txt";
inline constexpr const char* kControlBackupName = "ZRKCtrl.bak";

struct ControlValues {
  char run_type = 'T';     // "A", "F" or "T"
  int16_t period = 0;      // 1..9999
  uint8_t batch = 1;       // 1..99
  bool defaulted = false;  // the defaults were taken as a set
  bool opened = false;     // the file could be read
  // Every line of the file exactly as read, in order, for the backup.
  std::vector<std::string> lines;
};

// Reads |file_name|. When it is missing or a value is missing, of the wrong
// form or out of range, all three values take their defaults (run type T,
// the period of |today|, batch 1) and |defaulted| is set.
ControlValues ReadControlValues(const std::string& file_name,
                                const DateTime& today);

// "Control file ZRKCtrl.txt missing or corrupted. One will be created."
std::string ControlDefaultsWarning();

}  // namespace zrk

#endif  // ZRK_COMMON_CONTROL_VALUES_H_
