// The undo journal: one numbered snapshot file per journaled modification.
//
// The snapshots live in a folder of this running instance inside the per-user data folder
// (<data>/journal/<pid>), held by a lock on a file in it for as long as the program runs:
// a second instance gets its own folder and never touches the first one's snapshots. A
// normal end of the program removes the folder; one left behind by an instance that is no
// longer running holds the work of a run that crashed.
#pragma once

#include <memory>
#include <string>

namespace vf {

struct Session;

struct InstanceFolder;
// Releases the folder: its snapshots, its lock file and the folder itself are removed.
struct InstanceFolderRelease {
    void operator()(InstanceFolder* folder) const;
};

struct JournalState {
    int counter = 0;  // number of the next snapshot to write
    // This session's folder, made and locked on first use and removed with the session.
    std::unique_ptr<InstanceFolder, InstanceFolderRelease> folder;
};

// Writes the current state as snapshot number counter; counter + 1. Both drawings empty:
// no file, the counter advances all the same. A failed write shows message 2 or 3 and
// leaves no snapshot of that number. Without a journal folder (message 20, shown once)
// nothing is written and the counter stays.
void TakeSnapshot(Session& s);
// Restores the snapshot before the last modification (command 40005): counter - 2 is read,
// then the counter is counter - 1. A missing snapshot changes nothing, silently; without a
// journal folder nothing happens at all.
void Undo(Session& s);
// Deletes this instance's snapshots from number 0 up to the first that cannot be deleted.
void DeleteSnapshots(Session& s);
// At start, once the window is up: the journal folders of instances no longer running.
// When some hold snapshots, asks (message 19, Yes/No) whether to recover the newest
// snapshot of the folder written last; Yes reads it as the current drawings, modified.
// Yes or No, every such folder is then removed (only the files the journal writes); any
// other answer keeps them for the next start. Folders of running instances stay untouched.
void RecoverUnsavedWork(Session& s);
// Full path of snapshot number n ("TEMP%04d.VFM" in this instance's folder); empty
// without a journal folder.
std::string SnapshotPath(Session& s, int number);
// This instance's journal folder, created and locked on first use; empty when none could
// be made or held.
std::string JournalFolder(Session& s);

}  // namespace vf
