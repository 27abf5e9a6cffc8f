// What the undo journal keeps for its session: the snapshot counter, the steps in memory,
// the text of the last snapshot and the instance folder the snapshots are written in
// (app/commands/journal.h has the journal's operations).
#pragma once

#include <memory>

#include "formats/project.h"
#include "model/history.h"

namespace vf {

struct InstanceFolder;
// Releases the folder: its snapshot, its marker, its lock file and the folder itself are
// removed.
struct InstanceFolderRelease {
    void operator()(InstanceFolder* folder) const;
};

struct JournalState {
    int counter = 0;  // number of the next snapshot to write
    History history;  // the states undo and redo bring back, by snapshot number
    // The text of the last snapshot, kept: a fresh buffer at every click would cost its pages,
    // and the lines of a drawing that did not change are not formatted again.
    ProjectText text;
    // This session's folder, made and locked on first use and removed with the session.
    std::unique_ptr<InstanceFolder, InstanceFolderRelease> folder;
};

}  // namespace vf
