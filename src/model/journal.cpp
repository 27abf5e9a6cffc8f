// stub: replaced by the undo journal.
#include "model/journal.h"

namespace vf {
JournalState& Journal() {
    static JournalState state;
    return state;
}
void TakeSnapshot() { ++Journal().counter; }
void Undo() {}
void DeleteSnapshots() {}
std::string SnapshotPath(int) { return {}; }
}  // namespace vf
