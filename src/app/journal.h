// The undo journal: one numbered snapshot file per journaled modification.
//
// The snapshots live in a folder of this running instance inside the per-user data folder
// (<data>/journal/<pid>), held by a lock on a file in it for as long as the program runs:
// a second instance gets its own folder and never touches the first one's snapshots.
#pragma once

#include <string>

namespace vf {

struct JournalState {
    int counter = 0;  // number of the next snapshot to write
};
JournalState& Journal();

// Writes the current state as snapshot number counter; counter + 1. Both drawings empty:
// no file, the counter advances all the same. A failed write shows message 2 or 3.
void TakeSnapshot();
// Restores the snapshot before the last modification (command 40005): counter - 2 is read,
// then the counter is counter - 1. A missing snapshot changes nothing, silently.
void Undo();
// Deletes this instance's snapshots from number 0 up to the first that cannot be deleted.
// The first call of a run also removes the journal folders that instances no longer
// running left behind (only the files the journal writes).
void DeleteSnapshots();
// Full path of snapshot number n ("TEMP%04d.VFM" in this instance's folder).
std::string SnapshotPath(int number);
// This instance's journal folder, created and locked on first use.
std::string JournalFolder();

}  // namespace vf
