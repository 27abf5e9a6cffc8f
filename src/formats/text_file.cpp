#include "formats/text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <random>

#include "base/ascii.h"

namespace vf {
namespace {

constexpr std::size_t kFileBlock = 64 * 1024;

// Where the file name begins in `path`.
std::size_t NameStart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

// ---- The atomic writer's steps ----

// The system's own limit on the links one path may go through.
constexpr int kMaxLinkHops = 40;

struct Target {
    std::string path;  // the file to replace, after any links
    bool exists = false;
    struct stat info = {};
};

std::string ReadLink(const std::string& path) {
    std::string link(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n < 0) return {};
        if (static_cast<std::size_t>(n) < link.size()) {
            link.resize(static_cast<std::size_t>(n));
            return link;
        }
        link.resize(link.size() * 2);
    }
}

// Finds the file that `path` names; false when no file may be written there.
bool FindTarget(const std::string& path, bool followLinks, Target& target) {
    target.path = path;
    for (int hops = 0;; ++hops) {
        // Not there (or not reachable): a new file, which its folder takes or not.
        if (::lstat(target.path.c_str(), &target.info) != 0) return true;
        if (!S_ISLNK(target.info.st_mode)) break;
        if (!followLinks || hops == kMaxLinkHops) return false;
        const std::string link = ReadLink(target.path);
        if (link.empty()) return false;
        target.path =
            link.front() == '/' ? link : target.path.substr(0, NameStart(target.path)) + link;
    }
    target.exists = true;
    // Renaming over a device or a pipe would remove it, over a folder cannot work. Replacing
    // a file needs only its folder's permission: ask for the file's own, as opening it did.
    return S_ISREG(target.info.st_mode) &&
           ::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) == 0;
}

constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kRandomLetters = 6;

// ".<name>." for the target's temporaries, the name cut so that the dot and the suffix fit
// within the longest name a folder takes, between whole UTF-8 characters.
std::string TemporaryPrefix(std::string_view target) {
    std::string_view name = target.substr(NameStart(target));
    constexpr std::size_t kSuffix = 2 + kRandomLetters;
    if (name.size() > NAME_MAX - kSuffix) {
        std::size_t keep = NAME_MAX - kSuffix;
        while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
        name = name.substr(0, keep);
    }
    std::string prefix = ".";
    prefix += name;
    prefix += '.';
    return prefix;
}

// A temporary untouched this long is no write in progress: writing refreshes its time, and
// no write pauses for a minute. The name records no writer, so its age is all to go by.
constexpr time_t kStaleTemporarySeconds = 60;

// Removes the temporaries that killed writes of `target` left in its folder, so that they
// do not pile up beside a file saved again and again.
void RemoveStaleTemporaries(const std::string& target) {
    const std::size_t nameStart = NameStart(target);
    const std::string folder = nameStart == 0 ? std::string(".") : target.substr(0, nameStart);
    const std::string prefix = TemporaryPrefix(target);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() != prefix.size() + kRandomLetters || !name.starts_with(prefix)) continue;
        if (name.substr(prefix.size()).find_first_not_of(kLetters) != std::string_view::npos) {
            continue;
        }
        struct stat info;
        // Only a plain file, as the writer made it: never a link or a folder of that name.
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(info.st_mode)) continue;
        if (now - info.st_mtime < kStaleTemporarySeconds) continue;
        (void)::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// Creates ".<name>.XXXXXX" beside the target: hidden, and telling whose it is if a killed
// program leaves it. Mode 0666 lets the system apply the umask and the folder's default
// permissions as for any file it creates, with no need to read the process umask.
int CreateTemporary(const std::string& target, std::string& temporary) {
    const std::string prefix = target.substr(0, NameStart(target)) + TemporaryPrefix(target);
    // Seeded per call: a file is created far more slowly than the seed is drawn.
    std::mt19937 random(std::random_device{}());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = prefix;
        for (std::size_t k = 0; k < kRandomLetters; ++k) {
            temporary += kLetters[random() % (sizeof kLetters - 1)];
        }
        const int fd =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// A replaced file keeps its permissions, and its owner when we may give it: a private file
// stays private, a user's file saved by root stays the user's.
bool KeepAttributes(int fd, const struct stat& old) {
    struct stat made;
    if (::fstat(fd, &made) != 0) return false;
    if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
        // Not ours to give: the file becomes ours, as any file we create.
        (void)::fchown(fd, old.st_uid, old.st_gid);
    }
    // After the owner: a change of owner clears the set-id bits.
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the rename itself last; a folder that cannot be synced is no failure of the file,
// which is in place by then.
void SyncFolderOf(const std::string& path) {
    const std::size_t nameStart = NameStart(path);
    const std::string folder = nameStart == 0 ? std::string(".") : path.substr(0, nameStart);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

}  // namespace

// ---- Paths --------------------------------------------------------------------------

std::string ReplaceLastChars(const std::string& path, std::size_t count, std::string_view text) {
    // Cutting into the folder would name a file of another folder ("profiles/koo" became
    // "profilesC.DAT").
    const std::size_t cut = std::min(count, path.size() - NameStart(path));
    std::string result = path.substr(0, path.size() - cut);
    result += text;
    return result;
}

std::string ReplaceExtensionFromFirstDot(const std::string& path, std::string_view extension) {
    const std::size_t nameStart = NameStart(path);
    const std::size_t dot = path.find('.', nameStart);
    std::string result = dot == std::string::npos ? path : path.substr(0, dot);
    result += extension;
    return result;
}

std::string FindIgnoringExtensionCase(const std::string& path, const std::string& chosen,
                                      std::size_t extensionLength) {
    if (path.empty()) return path;
    struct stat info;
    // The file the user picked comes first: with naca.dat and naca.DAT side by side, picking
    // naca.dat reads naca.dat, whatever spelling the reader asks for.
    const std::size_t fixed = path.size() - std::min(extensionLength, path.size());
    if (chosen.size() == path.size() && chosen.compare(0, fixed, path, 0, fixed) == 0 &&
        EqualIgnoringAsciiCase(std::string_view(chosen).substr(fixed),
                               std::string_view(path).substr(fixed)) &&
        ::stat(chosen.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        return chosen;
    }
    if (::stat(path.c_str(), &info) == 0) return path;

    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".")
                               : slash == 0               ? std::string("/")
                                                          : path.substr(0, slash);
    const std::string prefix =
        slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string_view name = std::string_view(path).substr(prefix.size());
    const std::size_t fixedLength = name.size() - std::min(extensionLength, name.size());

    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return path;
    std::string best;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view candidate = entry->d_name;
        if (candidate.size() != name.size()) continue;
        if (candidate.substr(0, fixedLength) != name.substr(0, fixedLength)) continue;
        if (!EqualIgnoringAsciiCase(candidate.substr(fixedLength), name.substr(fixedLength)))
            continue;
        // Several spellings may exist: take the same one every time.
        if (best.empty() || candidate < best) best = candidate;
    }
    ::closedir(dir);
    return best.empty() ? path : prefix + best;
}

// ---- Reading ------------------------------------------------------------------------

LineReader::LineReader(std::string_view text, std::size_t limit)
    : data_(text.data()), end_(text.size()), limit_(limit) {}

LineReader::LineReader(int fd, std::size_t limit)
    : buffer_(kFileBlock), data_(buffer_.data()), fd_(fd), atEnd_(false), limit_(limit) {}

// Keeps at least one full read (and the byte after it, for CR LF) in the buffer.
bool LineReader::Fill() {
    if (!atEnd_ && end_ - pos_ <= limit_) {
        std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
        end_ -= pos_;
        pos_ = 0;
        while (!atEnd_ && end_ <= limit_) {
            const ssize_t n = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
            if (n < 0 && errno == EINTR) continue;
            // A read error ends the file like its end does: the readers keep what they got.
            if (n <= 0) {
                atEnd_ = true;
            } else {
                end_ += static_cast<std::size_t>(n);
            }
        }
    }
    return pos_ < end_;
}

bool LineReader::Next(std::string& line) {
    line.clear();
    if (!Fill()) return false;
    ++lineNumber_;
    std::size_t count = 0;
    while (count < limit_ && pos_ < end_) {
        const char c = data_[pos_];
        if (c == '\r' && pos_ + 1 < end_ && data_[pos_ + 1] == '\n') {
            pos_ += 2;
            line.push_back('\n');
            break;
        }
        ++pos_;
        ++count;
        line.push_back(c);
        if (c == '\n') break;
    }
    // The readers see a C string: a NUL byte ends the line.
    const std::size_t nul = line.find('\0');
    if (nul != std::string::npos) line.resize(nul);
    while (!line.empty() && static_cast<unsigned char>(line.back()) < 32) line.pop_back();
    return true;
}

InputFile::InputFile(const std::string& path) {
    // Non-blocking, so that opening a pipe cannot hang; only regular files are read.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) return;
    struct stat info;
    if (::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode)) {
        if (info.st_size <= kMaxTextFileBytes) {
            status_ = OpenStatus::kOpened;
            return;
        }
        status_ = OpenStatus::kTooLarge;
    }
    ::close(fd_);
    fd_ = -1;
}

InputFile::~InputFile() {
    if (fd_ >= 0) ::close(fd_);
}

// ---- Writing ------------------------------------------------------------------------

WriteStatus WriteWholeFile(const std::string& path, std::string_view bytes, WriteOptions options) {
    Target target;
    if (!FindTarget(path, options.followLinks, target)) return WriteStatus::NotCreated;
    RemoveStaleTemporaries(target.path);
    std::string temporary;
    const int fd = CreateTemporary(target.path, temporary);
    if (fd < 0) return WriteStatus::NotCreated;
    bool written = (!target.exists || KeepAttributes(fd, target.info)) && WriteAll(fd, bytes) &&
                   (!options.durable || ::fsync(fd) == 0);
    // Some file systems report a failed write only when the file is closed.
    if (::close(fd) != 0) written = false;
    if (written && ::rename(temporary.c_str(), target.path.c_str()) == 0) {
        if (options.durable) SyncFolderOf(target.path);
        return WriteStatus::Written;
    }
    ::unlink(temporary.c_str());
    return WriteStatus::NotWritten;
}

}  // namespace vf
