#include "main/transactions/proof_report.h"

// Placeholder body; the transactions subsystem fills it in.
namespace zrk {

void WriteProofReport(BatchState&, TransactionTable& games) { games.clear(); }

}  // namespace zrk
