#include "main/transactions/gip_table.h"

// Placeholder bodies; the transactions subsystem fills them in.
namespace zrk {

bool LoadGipFile(const MemberTable&, GipTable&, RunState&) { return true; }
void SortGipTable(GipTable&, int, int) {}
void TidyTables(RunState&, MemberTable&, GipTable&) {}
void WriteNewGipFile(RunState&, MemberTable&, GipTable&) {}
void DeleteNewGipFile(const RunState&) {}

}  // namespace zrk
