#include "main/reports/rating_report.h"

// Placeholder body; the reports subsystem fills it in.
namespace zrk {

void PublishRatingReport(RunState&, BatchState&, MemberTable&, const GipTable&,
                         TransactionTable&) {}

}  // namespace zrk
