// What every text reader and writer of the file formats shares: line reading as the
// readers see lines, C-locale number scanning and formatting, the extension rules and a
// checked whole-file write.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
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

private:
    bool Fill();

    std::vector<char> buffer_;
    const char* data_ = nullptr;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    int fd_ = -1;
    bool atEnd_ = true;
    std::size_t limit_;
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

// ---- Number scanning (as the C scan in the "C" locale) -------------------------------

// sscanf of `text` with `format` in the "C" locale, whatever the process locale is (the Qt
// program runs in the user's, where a French one would read "0,5"). "%f" stores a
// single-precision float as the C scan does: beyond the float range an infinity, "nan" a
// number. Returns the number of fields read, 0 (not EOF) for an empty text. Give every
// "%s" a width.
int ScanInCLocale(const char* text, const char* format, ...) __attribute__((format(scanf, 2, 3)));
// "%d": skips white space and reads a decimal integer; a value beyond the 64-bit range is
// clamped to it (callers check the range they need).
bool ScanInteger(const char*& text, long long& value);
// "%s": skips white space and reads a word up to the next white space.
bool ScanWord(const char*& text, std::string_view& word);
// "%f %f": how many of the two numbers were read (0, 1 or 2).
int ScanTwoFloats(const char* text, float& a, float& b);
// `value` as a model coordinate: trunc toward zero; nothing when it is not finite or does
// not fit a signed 32-bit integer.
std::optional<std::int32_t> TruncateToModel(double value);
bool FitsInt32(long long value);

// ---- Formatting (locale-independent) -------------------------------------------------

// Appends `value` as "%<width>.<decimals>f" does.
void AppendFixed(std::string& out, double value, int width, int decimals);
void AppendInteger(std::string& out, long long value);

// ---- Writing ------------------------------------------------------------------------

enum class WriteStatus { Written, NotCreated, NotWritten };
// Creates (or truncates) the file and writes `bytes` with as few calls as the system
// allows; every write and the close are checked, so a full disk is reported as NotWritten.
WriteStatus WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace vf
