// The undo journal: one numbered snapshot file per journaled modification.
#pragma once

#include <string>

namespace vf {

struct JournalState {
    int counter = 0;  // number of the next snapshot to write
};
JournalState& Journal();

// Writes the current state as snapshot number counter; counter + 1.
void TakeSnapshot();
// Restores the snapshot before the last modification (command 40005).
void Undo();
// Deletes the snapshots from number 0 up to the first that cannot be deleted.
void DeleteSnapshots();
// Full path of snapshot number n.
std::string SnapshotPath(int number);

}  // namespace vf
