#include "formats/text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vf {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (LowerAscii(a[k]) != LowerAscii(b[k])) return false;
    }
    return true;
}

constexpr std::size_t kFileBlock = 64 * 1024;

}  // namespace

// ---- Paths --------------------------------------------------------------------------

std::string ReplaceLastChars(const std::string& path, std::size_t count, std::string_view text) {
    std::string result = path.substr(0, path.size() - std::min(count, path.size()));
    result += text;
    return result;
}

std::string ReplaceExtensionFromFirstDot(const std::string& path, std::string_view extension) {
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = path.find('.', nameStart);
    std::string result = dot == std::string::npos ? path : path.substr(0, dot);
    result += extension;
    return result;
}

std::string FindIgnoringExtensionCase(const std::string& path, const std::string& chosen,
                                      std::size_t extensionLength) {
    struct stat info;
    if (path.empty() || ::stat(path.c_str(), &info) == 0) return path;
    const std::size_t fixed = path.size() - std::min(extensionLength, path.size());
    if (chosen.size() == path.size() && chosen.compare(0, fixed, path, 0, fixed) == 0 &&
        EqualIgnoringCase(std::string_view(chosen).substr(fixed),
                          std::string_view(path).substr(fixed)) &&
        ::stat(chosen.c_str(), &info) == 0) {
        return chosen;
    }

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
        if (!EqualIgnoringCase(candidate.substr(fixedLength), name.substr(fixedLength))) continue;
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
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd_);
        fd_ = -1;
    }
}

InputFile::~InputFile() {
    if (fd_ >= 0) ::close(fd_);
}

// ---- Writing ------------------------------------------------------------------------

WriteStatus WriteWholeFile(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return WriteStatus::NotCreated;
    bool written = true;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            written = false;
            break;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    // Some file systems report a failed write only when the file is closed.
    if (::close(fd) != 0) written = false;
    return written ? WriteStatus::Written : WriteStatus::NotWritten;
}

}  // namespace vf
