// The published rating report "RptRate.txt": five report parts framed by
// the header and trailer pieces of the folder "Hdrs".
#ifndef ZRK_MAIN_REPORTS_RATING_REPORT_H_
#define ZRK_MAIN_REPORTS_RATING_REPORT_H_

#include "main/transactions/rated_game.h"
#include "master/gip_table.h"
#include "master/member.h"
#include "master/run_state.h"

namespace zrk {

inline constexpr const char* kRatingReportName = "RptRate.txt";

// Writes parts 1 to 3, prepares the rated games, writes part 4 and report 5
// for regular and provisional players, each only while run.error is empty.
// A part that fails leaves its message in run.error.
void PublishRatingReport(RunState& run, BatchState& batch, MemberTable& members,
                         const GipTable& gips, TransactionTable& games);

}  // namespace zrk

#endif  // ZRK_MAIN_REPORTS_RATING_REPORT_H_
