// What every text reader and writer of the file formats shares: line reading as the
// readers see lines, the extension rules and a checked whole-file write. Numbers are
// scanned and formatted with base/c_locale.h.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vf {

// ---- Paths --------------------------------------------------------------------------

// `path` with its last `count` characters (all of a shorter path) replaced by `text`.
std::string ReplaceLastChars(const std::string& path, std::size_t count, std::string_view text);
// `path` with its extension replaced by `extension` (".DAT"): the extension begins at the
// first dot of the file-name part; a name without a dot gets `extension` appended.
std::string ReplaceExtensionFromFirstDot(const std::string& path, std::string_view extension);
// The file a reader opens for `path`: `path` itself when it exists, otherwise a file of the
// same folder whose name differs from it only in the letter case of its last
// `extensionLength` characters (the user picked naca.dat, the reader asks for naca.DAT).
// Among several such files `chosen` (the name the user picked) wins. `path` unchanged when
// there is none.
std::string FindIgnoringExtensionCase(const std::string& path, const std::string& chosen = {},
                                      std::size_t extensionLength = 3);

// ---- Reading ------------------------------------------------------------------------

// How a parse ended: at the end of the text, or at a point beyond the drawing's capacity
// (kMaxPoints), on line `refusedLine` (counted from 1) of the lines the reader saw.
enum class ParseStatus { kComplete, kPointLimit };
struct ParseStop {
    ParseStatus status = ParseStatus::kComplete;
    int refusedLine = 0;
    bool AtPointLimit() const { return status == ParseStatus::kPointLimit; }
};
// What a file shell read; a file that cannot be opened gives no content.
template <typename Content>
struct FileRead {
    bool opened = false;  // false: the file could not be opened, nothing was read
    Content content;
};

// Splits text into the lines the readers see: at most `limit` characters per read (a
// longer line is read as several lines), CR LF and LF both ending a line, the line cut at
// a NUL byte and its trailing characters of code below 32 removed.
class LineReader {
  public:
    explicit LineReader(std::string_view text, std::size_t limit = 127);
    // Reads from an open file descriptor, which stays the caller's.
    explicit LineReader(int fd, std::size_t limit = 127);
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line (possibly empty after stripping); false at the end of the text.
    bool Next(std::string& line);
    // How many lines Next has given: the number of the last one, counting from 1.
    int LineNumber() const { return lineNumber_; }

  private:
    bool Fill();

    std::vector<char> buffer_;
    const char* data_ = nullptr;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    int fd_ = -1;
    bool atEnd_ = true;
    std::size_t limit_;
    int lineNumber_ = 0;
};

// A regular file opened for reading, closed when it goes out of scope. Anything else (a
// missing file, a folder, a device or a pipe) counts as a file that cannot be opened.
class InputFile {
  public:
    explicit InputFile(const std::string& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Descriptor() const { return fd_; }

  private:
    int fd_ = -1;
};

// ---- Writing ------------------------------------------------------------------------

enum class WriteStatus { Written, NotCreated, NotWritten };
// What a file shell wrote: the status and the path it used (after its extension rule).
struct WriteResult {
    WriteStatus status = WriteStatus::Written;
    std::string path;
};
// Creates (or truncates) the file and writes `bytes` with as few calls as the system
// allows; every write and the close are checked, so a full disk is reported as NotWritten.
WriteStatus WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace vf
