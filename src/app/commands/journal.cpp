#include "app/commands/journal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <vector>

#include "app/commands/file_readers.h"
#include "app/session/document.h"
#include "app/session/messages.h"
#include "app/session/paint.h"
#include "app/session/session.h"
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
};

namespace {

constexpr const char* kLockName = "instance.lock";
constexpr int kFolderAttempts = 1000;

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// TEMP0000.VFM ... TEMP10000.VFM, TEMP-001.VFM: the only files the journal writes.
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

void RemoveSnapshotFiles(const std::string& folder) {
    for (const std::string& name : FolderEntries(folder)) {
        if (IsSnapshotName(name)) ::unlink((folder + "/" + name).c_str());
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

// A folder whose lock nobody holds belongs to an instance that has ended: only the files
// the journal writes are removed; the folder goes only if nothing else is left in it.
void RemoveEndedFolder(const std::string& folder) {
    RemoveSnapshotFiles(folder);
    ::unlink((folder + "/" + kLockName).c_str());
    ::rmdir(folder.c_str());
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
    std::string newest;  // its snapshot written last, empty when it holds none
    timespec newestTime{};
    long long newestNumber = 0;
};

bool Later(const timespec& a, const timespec& b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}
bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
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
        // After an undo the next edit rewrites a lower number, and the higher ones hold
        // states that were undone: the snapshot written last is the state at the crash.
        for (const std::string& file : FolderEntries(folder.path)) {
            struct stat info;
            if (!IsSnapshotName(file) || ::stat((folder.path + "/" + file).c_str(), &info) != 0 ||
                !S_ISREG(info.st_mode)) {
                continue;
            }
            const long long number = SnapshotNumber(file);
            if (folder.newest.empty() || Later(info.st_mtim, folder.newestTime) ||
                (SameTime(info.st_mtim, folder.newestTime) && number > folder.newestNumber)) {
                folder.newest = folder.path + "/" + file;
                folder.newestTime = info.st_mtim;
                folder.newestNumber = number;
            }
        }
        ended.push_back(std::move(folder));
    }
    return ended;
}

std::string SnapshotName(int number, const char* extension) {
    char name[32];
    std::snprintf(name, sizeof name, "TEMP%04d.%s", number, extension);
    return name;
}

StateOffsets OffsetsOf(const Session& s) {
    return {s.view.offsetX, s.view.offsetY, s.doc.pictureOffsetX, s.doc.pictureOffsetY};
}

// Both drawings and the offsets of step `number`, as a snapshot file gave them; nothing when
// the number holds no step.
void RestoreStep(Session& s, int number) {
    StateOffsets offsets;
    if (!RestoreState(s.journal.history, number, DrawingNumber(s.store, 1),
                      DrawingNumber(s.store, 2), offsets)) {
        return;
    }
    s.view.offsetX = offsets.originX;
    s.view.offsetY = offsets.originY;
    SetPictureOffset(s, offsets.pictureX, offsets.pictureY);
}

// "2027-01-01 22:05", in local time: when the work was last journaled.
std::string SnapshotTime(const timespec& time) {
    std::tm local{};
    char text[32] = "";
    if (::localtime_r(&time.tv_sec, &local))
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

}  // namespace

// Removes the session's folder when the session ends normally, so that a folder left
// behind always means a run that did not: its snapshots are work that may be recovered.
void InstanceFolderRelease::operator()(InstanceFolder* folder) const {
    if (!folder->path.empty()) {
        RemoveSnapshotFiles(folder->path);
        ::unlink((folder->path + "/" + kLockName).c_str());
        ::rmdir(folder->path.c_str());
    }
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
    const std::string folder = JournalFolder(s);
    JournalState& journal = s.journal;
    InstanceFolder& instance = *journal.folder;
    const int number = journal.counter++;
    const Drawing& first = DrawingNumber(s.store, 1);
    const Drawing& second = DrawingNumber(s.store, 2);
    // An empty state has no file, and never had a step: undo to it changes nothing.
    if (first.count == 0 && second.count == 0) {
        DropStates(journal.history, number);
    } else {
        RecordState(journal.history, number, first, second, OffsetsOf(s));
    }
    ShowRedoState(s);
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
    // The project writer turns the ".Dat" of the journal's name into ".VFM".
    const std::string path = folder + "/" + SnapshotName(number, "Dat");
    // A snapshot need only outlive the program (for the recovery at the next start), not the
    // system: it is replaced atomically without the flushes to the disk, which would cost
    // milliseconds at every click and every point of a half couple.
    const auto result = WriteCurrentProject(s, path, journal.text, WriteOptions{.durable = false});
    if (!result || result->status == WriteStatus::Written) return {};
    // A cut snapshot, or an older one of this number from before an undo, would be
    // recovered as if it were this step.
    ::unlink(result->path.c_str());
    return recoveryLost(folder);
}

Outcome TakeSnapshotIfChanged(Session& s) {
    const History& history = s.journal.history;
    const int last = s.journal.counter - 1;
    const Drawing& first = DrawingNumber(s.store, 1);
    const Drawing& second = DrawingNumber(s.store, 2);
    const bool unchanged = HoldsState(history, last) ? HoldsSameState(s.journal.history, last,
                                                                      first, second, OffsetsOf(s))
                                                     : first.count == 0 && second.count == 0;
    return unchanged ? Outcome{} : TakeSnapshot(s);
}

void Undo(Session& s) {
    JournalState& journal = s.journal;
    journal.counter -= 2;
    RestoreStep(s, journal.counter);
    journal.counter += 1;
    RequestRepaint(s);
    ShowRedoState(s);
}

bool CanRedo(const Session& s) { return HoldsStateFrom(s.journal.history, s.journal.counter); }

void Redo(Session& s) {
    if (!CanRedo(s)) return;
    RestoreStep(s, s.journal.counter);
    s.journal.counter += 1;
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
    for (int n = 0; ::unlink((folder + "/" + SnapshotName(n, "VFM")).c_str()) == 0; ++n) {
    }
}

void RecoverUnsavedWork(Session& s) {
    const std::string own = JournalFolder(s);
    std::vector<EndedFolder> ended = TakeEndedFolders(platform::UserDataFolder() + "/journal", own);
    const EndedFolder* last = nullptr;
    for (const EndedFolder& folder : ended) {
        if (!folder.newest.empty() && (!last || Later(folder.newestTime, last->newestTime))) {
            last = &folder;
        }
    }
    bool remove = true;
    if (last) {
        const int answer = platform::MessageBox(
            MessageText(s, msg::kRecoverQuestion, SnapshotTime(last->newestTime)),
            res::kProgramTitle, platform::kMbYesNo | platform::kMbIconQuestion);
        if (answer == platform::kIdYes) {
            ShowOutcome(s, ReadProject(s, last->newest));
            // Only in memory now: closing asks to save. The recovered state is the first
            // step here, so that undo comes back to it.
            SetModified(s, true);
            ShowOutcome(s, TakeSnapshot(s));
            RequestRepaint(s);
        }
        remove = answer == platform::kIdYes || answer == platform::kIdNo;
    }
    for (const EndedFolder& folder : ended) {
        if (remove) RemoveEndedFolder(folder.path);
        ::close(folder.lockFd);
    }
}

}  // namespace vf
