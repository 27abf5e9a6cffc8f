/*
 * Saves and restores both drawings with their offsets as keyword lines of plain text. On the way
 * out, WriteProjectFile has FormatProject build the whole text in the caller's buffer before the
 * file is written in one call. On the way in, ReadProjectFile opens the file and ParseProject
 * sorts its lines by keyword, so their order matters only among lines of the same keyword, or once
 * a drawing is full. The two directions share the keywords and the number of values after them,
 * which must change together.
 */
#include "formats/project.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "base/c_locale.h"
#include "base/numeric.h"
#include "formats/text_file.h"

namespace vf {
namespace {

// Room for the two header lines (64-bit numbers) and for each point line (32-bit ones).
constexpr std::size_t kHeaderRoom = 2 * (11 + 3 * 21 + 1);
// "ECRAN1" takes 6, each number a space and up to 11 characters ("-2147483648"), the newline 1: 31
// in all.
constexpr std::size_t kPointLineRoom = 6 + 2 * 12 + 1;

// Writes "<keyword> <a> <b>" at `out`; returns the end. Formatting straight into the buffer
// keeps a snapshot of 12 000 points close to the cost of its single write.
char* PutKeywordLine(char* out, std::string_view keyword, long long a, long long b) {
    std::memcpy(out, keyword.data(), keyword.size());
    out += keyword.size();
    *out++ = ' ';
    // 20 characters hold the longest 64-bit number with its sign, so the conversion cannot run out
    // of room. The buffer's real end is not checked here: the caller must have sized it
    // beforehand.
    out = std::to_chars(out, out + 20, a).ptr;
    *out++ = ' ';
    return std::to_chars(out, out + 20, b).ptr;
}

char* PutPointLines(char* out, std::string_view keyword, const Drawing& drawing) {
    for (int k = 0; k < drawing.count; ++k) {
        out = PutKeywordLine(out, keyword, drawing.points[k].x, drawing.points[k].y);
        *out++ = '\n';
    }
    return out;
}

}  // namespace

void FormatProject(const ProjectHeader& header, const Drawing& first, const Drawing& second,
                   std::string& text) {
    // The extent is for information only; it is kept in 64 bits so that it is never wrong.
    std::int64_t smallest = 0;
    std::int64_t largest = 0;
    bool any = false;
    for (const Drawing* drawing : {&first, &second}) {
        for (int k = 0; k < drawing->count; ++k) {
            const std::int64_t x = drawing->points[k].x;
            // The first point replaces the initial 0 instead of being compared with it: x from 500
            // to 900 gives an extent of 400, not 900. Without points the extent is 0.
            smallest = any ? std::min(smallest, x) : x;
            largest = any ? std::max(largest, x) : x;
            any = true;
        }
    }
    // Sized for the longest possible lines before `out` is taken, because a later growth could
    // move the text and leave `out` dangling. The last resize cuts off the unused tail.
    text.resize(kHeaderRoom +
                kPointLineRoom * static_cast<std::size_t>(first.count + second.count));
    char* out = PutKeywordLine(text.data(), "OffsetZero", header.offsetX, header.offsetY);
    *out++ = ' ';
    out = std::to_chars(out, out + 20, largest - smallest).ptr;
    *out++ = '\n';
    out = PutKeywordLine(out, "OffsetImage", header.pictureOffsetX, header.pictureOffsetY);
    *out++ = '\n';
    out = PutPointLines(out, "ECRAN1", first);
    out = PutPointLines(out, "ECRAN2", second);
    text.resize(static_cast<std::size_t>(out - text.data()));
}

ProjectContent ParseProject(LineReader& lines) {
    ProjectContent content;
    std::string line;
    while (lines.Next(line)) {
        if (line.empty()) continue;
        // "%s %d %d %d", then "%s %d %d": both scans read the same leading fields.
        const char* cursor = line.c_str();
        std::string_view word;
        if (!ScanWord(cursor, word)) continue;
        long long values[3] = {};
        int numbers = 0;
        while (numbers < 3 && ScanInteger(cursor, values[numbers])) ++numbers;
        // Only the two values that are kept must fit 32 bits; the third may be larger, as the
        // 64-bit extent can be.
        if (numbers < 2 || !FitsInt32(values[0]) || !FitsInt32(values[1])) continue;
        const std::pair<int, int> pair{static_cast<int>(values[0]), static_cast<int>(values[1])};

        if (word == "OffsetZero") {
            // The third number only has to be present; its value is dropped. "OffsetZero 10 20"
            // alone leaves the offsets as they were.
            if (numbers == 3) content.offsets = pair;
            continue;
        }
        if (word == "OffsetImage") {
            content.pictureOffset = pair;
            continue;
        }
        const int drawing = word == "ECRAN1" ? 0 : word == "ECRAN2" ? 1 : -1;
        if (drawing < 0) continue;
        // Each drawing has its own limit, but the first point too many in either ends the reading
        // for both, and for any offset lines that follow.
        if (content.points[drawing].size() >= kMaxPoints) {
            content.stop = {ParseStatus::kPointLimit, lines.LineNumber()};
            break;
        }
        content.points[drawing].push_back({pair.first, pair.second});
    }
    return content;
}

FileRead<ProjectContent> ReadProjectFile(const std::string& path) {
    FileRead<ProjectContent> read;
    InputFile in(FindIgnoringExtensionCase(ReplaceLastChars(path, 3, "VFM"), path));
    read.status = in.Status();
    if (!read.Opened()) return read;
    LineReader lines(in.Descriptor());
    read.content = ParseProject(lines);
    return read;
}

WriteResult WriteProjectFile(const std::string& path, const ProjectHeader& header,
                             const Drawing& first, const Drawing& second, std::string& buffer,
                             WriteOptions options) {
    WriteResult result;
    // Set before the write, so the caller has the file's name even when the status reports a
    // failure.
    result.path = ReplaceLastChars(path, 3, "VFM");
    FormatProject(header, first, second, buffer);
    result.status = WriteWholeFile(result.path, buffer, options);
    return result;
}

}  // namespace vf
