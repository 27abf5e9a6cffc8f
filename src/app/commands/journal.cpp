#include "app/commands/journal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string_view>
#include <vector>

#include "app/commands/file_readers.h"
#include "app/session/document.h"
#include "app/session/messages.h"
#include "app/session/paint.h"
#include "app/session/session.h"
#include "formats/project.h"
#include "platform/platform.h"
#include "resources/command_ids.h"
#include "resources/message_ids.h"
#include "resources/strings.h"

namespace vf {

struct InstanceFolder {
    std::string dataFolder;  // the per-user folder it lies in
    std::string path;        // empty when no folder could be held
    std::string unwritable;  // then: the folder nothing could be made in
    bool told = false;       // message msg::kRecoveryUnavailable was shown
    int lockFd = -1;
    // The number of the snapshot the marker names: the one file of the state kept on disk.
    std::optional<int> current;
};

namespace {

constexpr const char* kLockName = "instance.lock";
// Names the snapshot that holds the state shown; replaced atomically through its draft.
constexpr const char* kMarkerName = "current";
constexpr const char* kMarkerDraft = "current.new";
constexpr int kFolderAttempts = 1000;

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// TEMP0000.VFM ... TEMP10000.VFM, TEMP-001.VFM: the snapshots the journal writes.
bool IsSnapshotName(std::string_view name) {
    if (!name.starts_with("TEMP") || !name.ends_with(".VFM")) return false;
    std::string_view number = name.substr(4, name.size() - 8);
    if (number.starts_with('-')) number.remove_prefix(1);
    return AllDigits(number);
}

// The number of a snapshot name; the name must pass IsSnapshotName.
long long SnapshotNumber(const std::string& name) {
    return std::strtoll(name.c_str() + 4, nullptr, 10);
}

// ".TEMP0003.VFM.XXXXXX": what a write of a snapshot killed halfway leaves.
bool IsSnapshotTemporary(std::string_view name) {
    if (!name.starts_with('.')) return false;
    name.remove_prefix(1);
    const std::size_t dot = name.find(".VFM.");
    return dot != std::string_view::npos && IsSnapshotName(name.substr(0, dot + 4));
}

// "<pid>" or "<pid>-<n>".
bool IsInstanceFolderName(std::string_view name) {
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos) return AllDigits(name);
    return AllDigits(name.substr(0, dash)) && AllDigits(name.substr(dash + 1));
}

std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
        ::closedir(dir);
    }
    return names;
}

std::string SnapshotName(long long number, const char* extension) {
    char name[40];
    std::snprintf(name, sizeof name, "TEMP%04lld.%s", number, extension);
    return name;
}

// The marker first, so that a kill halfway leaves snapshots the recovery still orders by
// number, never a marker naming a file that is gone.
void RemoveJournalFiles(const std::string& folder) {
    ::unlink((folder + "/" + kMarkerName).c_str());
    ::unlink((folder + "/" + kMarkerDraft).c_str());
    for (const std::string& name : FolderEntries(folder)) {
        if (IsSnapshotName(name) || IsSnapshotTemporary(name)) {
            ::unlink((folder + "/" + name).c_str());
        }
    }
}

bool SameFile(int fd, const std::string& path) {
    struct stat opened, named;
    return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

bool HoldsSnapshots(const std::string& folder) {
    for (const std::string& name : FolderEntries(folder)) {
        if (IsSnapshotName(name)) return true;
    }
    return false;
}

// Only the files the journal writes are removed; the folder goes only if nothing else is
// left in it.
void RemoveJournalFolder(const std::string& folder) {
    RemoveJournalFiles(folder);
    ::unlink((folder + "/" + kLockName).c_str());
    ::rmdir(folder.c_str());
}

// The marker is a symbolic link whose target is the snapshot's name, made aside and then
// renamed over the old one: a kill leaves the old marker or the new, never half a name. A
// link, not a file: renaming a new regular file over an old one makes ext4 push its data to
// the disk at once, some milliseconds at every click; a short link is held in its inode.
bool WriteMarker(const std::string& folder, const std::string& snapshot) {
    const std::string draft = folder + "/" + kMarkerDraft;
    bool made = ::symlink(snapshot.c_str(), draft.c_str()) == 0;
    if (!made && errno == EEXIST) {  // left by a kill
        ::unlink(draft.c_str());
        made = ::symlink(snapshot.c_str(), draft.c_str()) == 0;
    }
    if (!made) return false;
    if (::rename(draft.c_str(), (folder + "/" + kMarkerName).c_str()) == 0) return true;
    ::unlink(draft.c_str());
    return false;
}

// The snapshot name the marker holds; empty without a marker or with one that names none.
std::string ReadMarker(const std::string& folder) {
    char target[64];
    const ssize_t size = ::readlink((folder + "/" + kMarkerName).c_str(), target, sizeof target);
    if (size <= 0 || size >= static_cast<ssize_t>(sizeof target)) return {};
    const std::string_view name(target, static_cast<std::size_t>(size));
    return IsSnapshotName(name) ? std::string(name) : std::string();
}

InstanceFolder Acquire(const std::string& dataFolder) {
    InstanceFolder result;
    result.dataFolder = dataFolder;
    const std::string root = dataFolder + "/journal";
    if (::mkdir(root.c_str(), 0700) != 0 && errno != EEXIST) {
        result.unwritable = dataFolder;
        return result;
    }
    const std::string pid = std::to_string(::getpid());
    for (int attempt = 0; attempt < kFolderAttempts; ++attempt) {
        // Another pid namespace sharing the home folder may run an instance with our pid.
        const std::string name = attempt == 0 ? pid : pid + "-" + std::to_string(attempt);
        const std::string folder = root + "/" + name;
        const bool made = ::mkdir(folder.c_str(), 0700) == 0;
        if (!made && errno != EEXIST) break;
        const std::string lock = folder + "/" + kLockName;
        const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) continue;
        const int locked = ::flock(fd, LOCK_EX | LOCK_NB);
        if (locked != 0 && errno == EWOULDBLOCK) {
            ::close(fd);
            continue;
        }
        // Locked (or the file system has no locks): make sure a sweeping instance did not
        // remove the lock file between our open and our lock.
        if (locked == 0 && !SameFile(fd, lock)) {
            ::close(fd);
            continue;
        }
        // Without locks nothing tells a folder that another session of this process holds:
        // only a folder made just now is surely ours.
        if (locked != 0 && !made) {
            ::close(fd);
            continue;
        }
        // Snapshots here were left by an ended instance that had the same pid: they are
        // for RecoverUnsavedWork to offer, so this instance takes the next name.
        if (HoldsSnapshots(folder)) {
            ::close(fd);
            continue;
        }
        result.path = folder;
        result.lockFd = fd;
        return result;
    }
    // No folder could be held. Never fall back on a folder another instance holds: the
    // journal is off for this run, and the first snapshot says so.
    result.unwritable = root;
    return result;
}

struct EndedFolder {
    std::string path;
    int lockFd = -1;
    bool holdsSnapshots = false;
    std::string offered;  // the snapshot to offer, empty when none reads
    timespec time{};      // when it was written
};

bool Later(const timespec& a, const timespec& b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

// The folders of root whose lock this instance could take: their instances have ended. The
// locks stay taken until the folders are dealt with, so that no instance starting at the
// same time offers or removes them too.
std::vector<EndedFolder> TakeEndedFolders(const std::string& root, const std::string& own) {
    std::vector<EndedFolder> ended;
    for (const std::string& name : FolderEntries(root)) {
        if (!IsInstanceFolderName(name)) continue;
        EndedFolder folder;
        folder.path = root + "/" + name;
        if (folder.path == own) continue;
        const std::string lock = folder.path + "/" + kLockName;
        folder.lockFd = ::open(lock.c_str(), O_RDWR | O_CLOEXEC);
        if (folder.lockFd < 0) continue;
        // An instance sweeping the same folder may have removed the lock file meanwhile.
        if (::flock(folder.lockFd, LOCK_EX | LOCK_NB) != 0 || !SameFile(folder.lockFd, lock)) {
            ::close(folder.lockFd);
            continue;
        }
        ended.push_back(std::move(folder));
    }
    return ended;
}

// The journal writes no empty state and begins every snapshot with its two offset lines:
// a file without them, or without a point, is no snapshot of work (garbage, a file cut
// short, an empty file), and must not come back as an empty drawing.
bool ReadsAsSnapshot(const std::string& path) {
    const FileRead<ProjectContent> read = ReadProjectFile(path);
    const ProjectContent& content = read.content;
    return read.Opened() && content.offsets && content.pictureOffset &&
           !content.stop.AtPointLimit() &&
           (!content.points[0].empty() || !content.points[1].empty());
}

// The snapshots of a folder in the journal's order: the one the marker names, then the
// others from the highest number down (a folder of an older journal kept every step, the
// last one highest). The first that reads is the state to offer; each one skipped is said.
void FindOffer(Session& s, EndedFolder& folder) {
    std::vector<std::pair<long long, std::string>> others;
    for (const std::string& name : FolderEntries(folder.path)) {
        if (IsSnapshotName(name)) others.emplace_back(SnapshotNumber(name), name);
    }
    folder.holdsSnapshots = !others.empty();
    std::sort(others.begin(), others.end(), [](const auto& a, const auto& b) { return a > b; });
    std::vector<std::string> order;
    const std::string marked = ReadMarker(folder.path);
    if (!marked.empty()) order.push_back(marked);
    for (const auto& [number, name] : others) {
        if (name != marked) order.push_back(name);
    }
    for (const std::string& name : order) {
        const std::string path = folder.path + "/" + name;
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0) continue;  // a marker left naming no file
        if (S_ISREG(info.st_mode) && ReadsAsSnapshot(path)) {
            folder.offered = path;
            folder.time = info.st_mtim;
            return;
        }
        ShowOutcome(s, Outcome{}.Tell(MessageNotice(msg::kUnreadableSnapshot, path)));
    }
}

StateOffsets OffsetsOf(const Session& s) {
    return {s.view.offsetX, s.view.offsetY, s.doc.pictureOffsetX, s.doc.pictureOffsetY,
            s.doc.scale};
}

// The state below every step: no point and no scale. A scale set before the first point (a
// scan calibrated, then traced) is a step of its own, so that undo can take it back.
bool IsEmptyState(const Session& s) {
    return DrawingNumber(s.store, 1).count == 0 && DrawingNumber(s.store, 2).count == 0 &&
           !IsKnown(s.doc.scale);
}

// Both drawings and the offsets of step `number`; false, and nothing changed, when the
// number holds no step.
bool RestoreStep(Session& s, int number) {
    StateOffsets offsets;
    if (!RestoreState(s.journal.history, number, DrawingNumber(s.store, 1),
                      DrawingNumber(s.store, 2), offsets)) {
        return false;
    }
    s.view.offsetX = offsets.originX;
    s.view.offsetY = offsets.originY;
    SetPictureOffset(s, offsets.pictureX, offsets.pictureY);
    SetScale(s, offsets.scale);
    return true;
}

// "2027-01-01 22:05", in local time: when the work was last journaled.
std::string SnapshotTime(const timespec& time) {
    std::tm local{};
    char text[32] = "";
    if (::localtime_r(&time.tv_sec, &local))
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

// Puts the state shown on disk as snapshot `number`, for the recovery after a crash: the
// snapshot, then the marker naming it, then the removal of the one it replaces. A kill
// between any two of these leaves a folder whose recovery gives the state before or the
// state after, and never more than two snapshots. `written`: the state is on disk now.
Outcome KeepCurrentState(Session& s, int number, bool& written) {
    written = false;
    const std::string folder = JournalFolder(s);
    InstanceFolder& instance = *s.journal.folder;
    // Undo keeps its step in memory whatever the disk does: only the recovery after a crash
    // is lost, and that is said once, since a box at every click would only repeat it.
    const auto recoveryLost = [&instance](const std::string& where) {
        Outcome kept;
        if (!instance.told) {
            instance.told = true;
            kept.Tell(MessageNotice(msg::kRecoveryUnavailable, where));
        }
        return kept;
    };
    if (folder.empty()) return recoveryLost(instance.unwritable);
    const std::string previous =
        instance.current ? folder + "/" + SnapshotName(*instance.current, "VFM") : std::string();
    const Drawing& first = DrawingNumber(s.store, 1);
    const Drawing& second = DrawingNumber(s.store, 2);
    if (first.count == 0 && second.count == 0) {
        // Nothing to recover: a crash now offers nothing.
        ::unlink((folder + "/" + kMarkerName).c_str());
        if (!previous.empty()) ::unlink(previous.c_str());
        instance.current.reset();
        written = true;
        return {};
    }
    // The project writer turns the ".Dat" of the journal's name into ".VFM". A snapshot
    // need only outlive the program, not the system: it is replaced atomically without the
    // flushes to the disk, which would cost milliseconds at every click and every point of
    // a half couple. A failed write leaves the file it would have replaced as it was.
    const auto result =
        WriteCurrentProject(s, folder + "/" + SnapshotName(number, "Dat"), s.journal.text,
                            WriteOptions{.followLinks = false, .durable = false});
    if (!result || result->status != WriteStatus::Written) return recoveryLost(folder);
    if (instance.current != number) {
        if (!WriteMarker(folder, SnapshotName(number, "VFM"))) {
            // The marker still names the state before, which stays the one on disk.
            ::unlink(result->path.c_str());
            return recoveryLost(folder);
        }
        if (!previous.empty()) ::unlink(previous.c_str());
        instance.current = number;
    }
    written = true;
    return {};
}

// The state shown becomes step counter; counter + 1.
Outcome TakeStep(Session& s, bool& written) {
    JournalState& journal = s.journal;
    const int number = journal.counter++;
    // An empty state never had a step: undo to it changes nothing.
    if (IsEmptyState(s)) {
        DropStates(journal.history, number);
    } else {
        RecordState(journal.history, number, DrawingNumber(s.store, 1), DrawingNumber(s.store, 2),
                    OffsetsOf(s));
    }
    ShowRedoState(s);
    return KeepCurrentState(s, number, written);
}

}  // namespace

// Removes the session's folder when the session ends normally, so that a folder left
// behind always means a run that did not: its snapshot is work that may be recovered.
void InstanceFolderRelease::operator()(InstanceFolder* folder) const {
    if (!folder->path.empty()) RemoveJournalFolder(folder->path);
    if (folder->lockFd >= 0) ::close(folder->lockFd);
    delete folder;
}

std::string JournalFolder(Session& s) {
    const std::string dataFolder = platform::UserDataFolder();
    auto& instance = s.journal.folder;
    if (!instance) {
        instance.reset(new InstanceFolder(Acquire(dataFolder)));
    } else if (instance->dataFolder != dataFolder) {
        if (instance->lockFd >= 0) ::close(instance->lockFd);
        *instance = Acquire(dataFolder);
    }
    return instance->path;
}

std::string SnapshotPath(Session& s, int number) {
    const std::string folder = JournalFolder(s);
    return folder.empty() ? folder : folder + "/" + SnapshotName(number, "VFM");
}

Outcome TakeSnapshot(Session& s) {
    bool written = false;
    return TakeStep(s, written);
}

void HoldStateBeforeStep(Session& s) {
    const int before = s.journal.counter - 1;
    if (HoldsState(s.journal.history, before)) return;
    RecordState(s.journal.history, before, DrawingNumber(s.store, 1), DrawingNumber(s.store, 2),
                OffsetsOf(s));
}

Outcome TakeSnapshotIfChanged(Session& s) {
    const History& history = s.journal.history;
    const int last = s.journal.counter - 1;
    const Drawing& first = DrawingNumber(s.store, 1);
    const Drawing& second = DrawingNumber(s.store, 2);
    const bool unchanged = HoldsState(history, last) ? HoldsSameState(s.journal.history, last,
                                                                      first, second, OffsetsOf(s))
                                                     : IsEmptyState(s);
    return unchanged ? Outcome{} : TakeSnapshot(s);
}

void Undo(Session& s) {
    JournalState& journal = s.journal;
    journal.counter -= 2;
    const int restored = journal.counter;
    journal.counter += 1;
    if (RestoreStep(s, restored)) {
        bool written = false;
        ShowOutcome(s, KeepCurrentState(s, restored, written));
    }
    RequestRepaint(s);
    ShowRedoState(s);
}

bool CanRedo(const Session& s) { return HoldsStateFrom(s.journal.history, s.journal.counter); }

void Redo(Session& s) {
    if (!CanRedo(s)) return;
    const int restored = s.journal.counter;
    s.journal.counter += 1;
    if (RestoreStep(s, restored)) {
        bool written = false;
        ShowOutcome(s, KeepCurrentState(s, restored, written));
    }
    RequestRepaint(s);
    ShowRedoState(s);
}

void ShowRedoState(const Session& s) { platform::EnableMenuItem(cmd::kRedo, CanRedo(s)); }

void ForgetSteps(Session& s) {
    ClearHistory(s.journal.history);
    ShowRedoState(s);
}

void DeleteSnapshots(Session& s) {
    const std::string folder = JournalFolder(s);
    if (folder.empty()) return;
    RemoveJournalFiles(folder);
    s.journal.folder->current.reset();
}

void RecoverUnsavedWork(Session& s) {
    const std::string own = JournalFolder(s);
    std::vector<EndedFolder> ended = TakeEndedFolders(platform::UserDataFolder() + "/journal", own);
    std::vector<EndedFolder*> offers;
    for (EndedFolder& folder : ended) {
        FindOffer(s, folder);
        if (!folder.offered.empty()) offers.push_back(&folder);
        // Nothing of the journal's work in it: only the lock and perhaps a marker are left.
        if (!folder.holdsSnapshots) RemoveJournalFolder(folder.path);
    }
    std::stable_sort(offers.begin(), offers.end(), [](const EndedFolder* a, const EndedFolder* b) {
        return Later(a->time, b->time);
    });
    // The drawings hold one state: after a Yes, or a question left unanswered, the folders
    // not yet asked about stay as they are for the next start.
    for (EndedFolder* folder : offers) {
        const int answer = platform::MessageBox(
            MessageText(s, msg::kRecoverQuestion, SnapshotTime(folder->time)), res::kProgramTitle,
            platform::kMbYesNo | platform::kMbIconQuestion);
        if (answer == platform::kIdNo) {
            RemoveJournalFolder(folder->path);
            continue;
        }
        if (answer != platform::kIdYes) break;
        // Checked as it was offered, and held under its lock since: it reads.
        if (!ShowOutcome(s, ReadProject(s, folder->offered))) break;
        // Only in memory now: closing asks to save. The recovered state is the first step
        // here, so that undo comes back to it, and it is journaled at once: a second crash
        // before an edit recovers it again. Until it is, the crashed folder is its only copy.
        SetModified(s, true);
        bool written = false;
        ShowOutcome(s, TakeStep(s, written));
        if (written) RemoveJournalFolder(folder->path);
        RequestRepaint(s);
        break;
    }
    for (const EndedFolder& folder : ended) ::close(folder.lockFd);
}

}  // namespace vf
