// The undo journal: one numbered step per journaled modification, kept in memory for undo
// and redo. For crash recovery, the state shown (after a step, an undo or a redo) is also
// kept on disk as one snapshot file, TEMP%04d.VFM numbered after its step, which the marker
// "current" beside it names (a symbolic link to that name). The snapshot it replaces is
// removed: the folder holds one snapshot however long the run, none when both drawings are
// empty.
//
// The snapshots live in a folder of this running instance inside the per-user data folder
// (<data>/journal/<pid>), held by a lock on a file in it for as long as the program runs:
// a second instance gets its own folder and never touches the first one's snapshots. A
// normal end of the program removes the folder; one left behind by an instance that is no
// longer running holds the work of a run that crashed.
#pragma once

#include <string>

#include "app/session/journal_state.h"
#include "app/session/outcome.h"

namespace vf {

struct Session;

// Keeps the current state as step number counter and writes it as that snapshot file, the
// current one; counter + 1. Nothing can be redone afterwards. Both drawings empty: no
// snapshot on disk (the one there is removed), and no step either unless a scale is known;
// the counter advances all the same. A step keeps the drawings, the offsets and the scale.
// The step is kept in memory even when no file can be written (no journal folder, a full
// disk): the disk keeps the state before, and message 20 tells once in the session that
// crash recovery is lost, naming the folder.
[[nodiscard]] Outcome TakeSnapshot(Session& s);
// Before a step of a kind the history may never have held (a scale set on drawings that
// were never journaled): keeps the state shown as the number before the next step, unless
// that number holds one already, so that an undo of the step that follows brings back what
// was shown, even the empty state. No file is written.
void HoldStateBeforeStep(Session& s);
// The step of a file opened or imported: TakeSnapshot, unless the state is still the one
// the last step holds (the file could not be read), so that what could be redone stays.
[[nodiscard]] Outcome TakeSnapshotIfChanged(Session& s);
// Back to the step before the last modification (command 40005): step counter - 2 is
// restored and written as the current snapshot, then the counter is counter - 1. A number
// that holds no step changes nothing, silently.
void Undo(Session& s);
// Forward again after undos: step counter is restored (and written as the current snapshot)
// when it holds one, then the counter is counter + 1, so that undo and redo walk the same
// numbers. Nothing when no step at counter or above is held.
void Redo(Session& s);
bool CanRedo(const Session& s);
// Greys the Redo menu entry unless a redo would reach a step.
void ShowRedoState(const Session& s);
// Forgets every step undo and redo could bring back; the counter stays.
void ForgetSteps(Session& s);
// Deletes this instance's snapshots and its marker: a crash now offers nothing.
void DeleteSnapshots(Session& s);
// At start, once the window is up: the journal folders of instances no longer running.
// Each folder offers the first of its snapshots that reads as work (the one its marker
// names, then the others from the highest number down, as an older journal left them); one
// that does not is skipped with message 21 and its path. The folders are asked about newest
// first, one question each (message 19 with the time of the snapshot, Yes/No):
// - No removes that folder (only the files the journal writes) and asks about the next.
// - Yes reads it as the current drawings, modified, as the first step of this run, written
//   at once in this instance's folder; only then is the crashed folder removed. The
//   drawings hold one state: the folders not yet asked about stay for the next start.
// - Any other answer keeps that folder and the ones after it for the next start.
// A folder with nothing that reads is neither offered nor removed; one holding no snapshot
// at all is removed. Folders of running instances stay untouched.
void RecoverUnsavedWork(Session& s);
// Full path of snapshot number n ("TEMP%04d.VFM" in this instance's folder); empty
// without a journal folder.
std::string SnapshotPath(Session& s, int number);
// This instance's journal folder, created and locked on first use; empty when none could
// be made or held.
std::string JournalFolder(Session& s);

}  // namespace vf
