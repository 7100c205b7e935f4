// Settling the settings of a preparation run: the parameter file, the batch
// file name proposed from the control file (or asked for), and the Master
// the names are matched against.
#ifndef ZRK_PREP_PREP_SETTINGS_H_
#define ZRK_PREP_PREP_SETTINGS_H_

#include "common/console.h"
#include "prep/prep_records.h"

namespace zrk {

// Fills |settings| and the over-the-board flag of |workspace|. A missing or
// bad parameter file sounds the bell, is replaced by the default file, and
// sets the two-line message in |error|; nothing else is then settled.
// When the control file gives no period, period 0 is used, so that the
// Master file is normally not found.
void SettleSettings(Console& console, PrepError& error, PrepSettings& settings,
                    PrepWorkspace& workspace);

}  // namespace zrk

#endif  // ZRK_PREP_PREP_SETTINGS_H_
