#include "app/journal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>
#include <vector>

#include "app/file_readers.h"
#include "platform/platform.h"

namespace vf {
namespace {

constexpr const char* kLockName = "instance.lock";
constexpr int kFolderAttempts = 1000;

struct InstanceFolder {
    std::string dataFolder;  // the per-user folder it lies in
    std::string path;        // empty until made
    int lockFd = -1;
};

InstanceFolder& Instance() {
    static InstanceFolder folder;
    return folder;
}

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

// A folder whose lock nobody holds belongs to an instance that has ended. Only the files the
// journal writes are removed; the folder goes only if nothing else is left in it.
void RemoveStaleFolders(const std::string& root, const std::string& ownName) {
    for (const std::string& name : FolderEntries(root)) {
        if (name == ownName || !IsInstanceFolderName(name)) continue;
        const std::string folder = root + "/" + name;
        const std::string lock = folder + "/" + kLockName;
        const int fd = ::open(lock.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            RemoveSnapshotFiles(folder);
            ::unlink(lock.c_str());
            ::rmdir(folder.c_str());
        }
        ::close(fd);
    }
}

bool SameFile(int fd, const std::string& path) {
    struct stat opened, named;
    return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

InstanceFolder Acquire(const std::string& dataFolder) {
    InstanceFolder result;
    result.dataFolder = dataFolder;
    const std::string root = dataFolder + "/journal";
    ::mkdir(root.c_str(), 0700);
    const std::string pid = std::to_string(::getpid());
    for (int attempt = 0; attempt < kFolderAttempts; ++attempt) {
        // Another pid namespace sharing the home folder may run an instance with our pid.
        const std::string name = attempt == 0 ? pid : pid + "-" + std::to_string(attempt);
        const std::string folder = root + "/" + name;
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) break;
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
        // Snapshots found here were left by an ended instance that had the same pid.
        RemoveSnapshotFiles(folder);
        RemoveStaleFolders(root, name);
        result.path = folder;
        result.lockFd = fd;
        return result;
    }
    // No folder could be held. Never fall back on a folder another instance holds: a
    // folder that is never made lets each snapshot fail with message 2, which says so.
    result.path = root + "/" + pid + "-unavailable/none";
    return result;
}

std::string SnapshotName(int number, const char* extension) {
    char name[32];
    std::snprintf(name, sizeof name, "TEMP%04d.%s", number, extension);
    return name;
}

}  // namespace

JournalState& Journal() {
    static JournalState state;
    return state;
}

std::string JournalFolder() {
    const std::string dataFolder = platform::UserDataFolder();
    InstanceFolder& instance = Instance();
    if (instance.path.empty() || instance.dataFolder != dataFolder) {
        if (instance.lockFd >= 0) ::close(instance.lockFd);
        instance = Acquire(dataFolder);
    }
    return instance.path;
}

std::string SnapshotPath(int number) { return JournalFolder() + "/" + SnapshotName(number, "VFM"); }

void TakeSnapshot() {
    // The project writer turns the ".Dat" of the journal's name into ".VFM".
    const std::string path = JournalFolder() + "/" + SnapshotName(Journal().counter, "Dat");
    ++Journal().counter;
    WriteProject(path);
}

void Undo() {
    JournalState& journal = Journal();
    journal.counter -= 2;
    ReadProject(SnapshotPath(journal.counter));
    platform::InvalidateClient();
    journal.counter += 1;
}

void DeleteSnapshots() {
    const std::string folder = JournalFolder() + "/";
    for (int n = 0; ::unlink((folder + SnapshotName(n, "VFM")).c_str()) == 0; ++n) {
    }
}

}  // namespace vf
