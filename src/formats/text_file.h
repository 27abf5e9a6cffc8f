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

// `path` with its last `count` characters replaced by `text`. Only the file name is ever
// cut: a name shorter than `count` is replaced whole and the folder is kept.
std::string ReplaceLastChars(const std::string& path, std::size_t count, std::string_view text);
// `path` with its extension replaced by `extension` (".DAT"): the extension begins at the
// first dot of the file-name part; a name without a dot gets `extension` appended.
std::string ReplaceExtensionFromFirstDot(const std::string& path, std::string_view extension);
// The file a reader opens for `path`. `chosen` (the name the user picked) when it is a
// regular file whose name differs from `path` at most in the letter case of its last
// `extensionLength` characters: the file picked is the file read, even when the reader's
// own spelling exists too. Else `path` itself when it exists, otherwise a file of the same
// folder whose name differs from it only in the letter case of those characters (the user
// picked naca.dat, the reader asks for naca.DAT). `path` unchanged when there is none.
std::string FindIgnoringExtensionCase(const std::string& path, const std::string& chosen = {},
                                      std::size_t extensionLength = 3);

// ---- Reading ------------------------------------------------------------------------

// How a parse ended: at the end of the text, or at a point beyond the drawing's capacity
// (kMaxPoints), on line `refusedLine` (counted from 1) of the lines the reader saw.
enum class ParseStatus { kComplete, kPointLimit };
struct ParseStop {
    ParseStatus status = ParseStatus::kComplete;
    int refusedLine = 0;
    // What was left out only for a number that is not finite or out of range: beyond
    // kMaxFileMagnitude (base/numeric.h), or beyond the 32 bits of a model coordinate once
    // scaled (HPGL: once truncated). Counted as the user sees the input: lines of the line
    // formats, DXF entities (a polyline's vertices one by one), HPGL commands (a command of
    // several pairs once). What a format skips by rule (a header, a count line, a comment,
    // text, a line of too few numbers) is not counted, nor what lies past the point limit.
    int nonFiniteLines = 0;
    bool AtPointLimit() const { return status == ParseStatus::kPointLimit; }
    // Stops at the point limit on `line`, keeping the count of what was left out before.
    void StopAtLimit(int line) {
        status = ParseStatus::kPointLimit;
        refusedLine = line;
    }
};
// Whether a text file was opened for reading, or why not.
enum class OpenStatus {
    kOpened,
    kNotOpened,  // missing, unreadable, or no regular file
    kTooLarge,   // over kMaxTextFileBytes: refused before reading
};
// What a file shell read; a file that was not opened gives no content.
template <typename Content>
struct FileRead {
    OpenStatus status = OpenStatus::kNotOpened;
    Content content;
    bool Opened() const { return status == OpenStatus::kOpened; }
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

// No text file of the formats comes near this: a larger one is not read at all, as
// reading it line by line would hold the window for minutes.
constexpr long long kMaxTextFileBytes = 64LL * 1024 * 1024;

// A regular text file opened for reading, closed when it goes out of scope. Anything else (a
// missing file, a folder, a device or a pipe) counts as a file that cannot be opened; a
// file over kMaxTextFileBytes is closed again at once, as too large.
class InputFile {
  public:
    explicit InputFile(const std::string& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    OpenStatus Status() const { return status_; }
    int Descriptor() const { return fd_; }

  private:
    int fd_ = -1;
    OpenStatus status_ = OpenStatus::kNotOpened;
};

// ---- Writing ------------------------------------------------------------------------

enum class WriteStatus { Written, NotCreated, NotWritten };
// What a file shell wrote: the status and the path it used (after its extension rule).
struct WriteResult {
    WriteStatus status = WriteStatus::Written;
    std::string path;
};

struct WriteOptions {
    // A symbolic link at `path`: true writes the file it points to (in that file's folder,
    // the link kept), as for a file the user picked; false refuses the write (NotCreated),
    // for a file the program names itself.
    bool followLinks = true;
    // false skips the two flushes to the disk (some milliseconds each), for files that need
    // only outlive the program, not the system: still replaced atomically.
    bool durable = true;
};
// Replaces the file at `path` by `bytes` atomically: the bytes go to a new file in the same
// folder, flushed to the disk, which then takes the place of the old one, so that a full
// disk, a killed program or (when durable) a power cut leaves the previous file whole. A
// new file gets the permissions open() with 0666 gives; a replaced one keeps its
// permissions and owner. NotCreated when no file can be made there (no such folder, a
// folder or another non-regular file at `path`, a file we may not write); NotWritten when
// writing, flushing or the replacement fails. A failure leaves nothing behind, and each
// write removes the temporaries of the same file that killed writes left over a minute ago.
WriteStatus WriteWholeFile(const std::string& path, std::string_view bytes,
                           WriteOptions options = {});

}  // namespace vf
