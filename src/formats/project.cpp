#include "formats/project.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "base/c_locale.h"
#include "base/numeric.h"
#include "formats/file_formats.h"
#include "formats/text_file.h"

namespace vf {
namespace {

// Room for the three header lines (64-bit numbers) and for each point line (32-bit ones).
constexpr std::size_t kHeaderRoom = 3 * (11 + 3 * 21 + 1);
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

// The numbers a keyword's line is read with; 0 for a word that is no keyword.
int NumbersNeeded(std::string_view word) {
    if (word == "OffsetZero") return 3;
    if (word == "OffsetImage" || word == "ECRAN1" || word == "ECRAN2") return 2;
    return 0;
}

// Whether a keyword line that the integer scan could not read was left out for its numbers:
// its `needed` fields all read as numbers, one of them not finite, beyond kMaxFileMagnitude
// or, among the two kept, beyond 32 bits. Text or a fraction where a number belongs is a
// malformed line, and one of too few fields a short one: neither is counted.
bool LeftOutForItsNumbers(const char* fields, int needed) {
    bool outOfRange = false;
    for (int k = 0; k < needed; ++k) {
        double value = 0;
        int used = 0;
        if (ScanInCLocale(fields, "%lf%n", &value, &used) != 1 || used <= 0) return false;
        fields += used;
        outOfRange = outOfRange || !IsUsableFileNumber(value) || (k < 2 && !TruncChecked(value));
    }
    return outOfRange;
}

// The two counts of a scale line, 64 bits each. A line that gives no usable scale (a count
// not above 0, or not a whole number: a fraction read as its integer part would be a scale
// off by far) leaves it unknown, as a project without the line.
DrawingScale ScaleOfLine(const char* fields) {
    long long units = 0, micrometres = 0;
    if (!ScanInteger(fields, units) || !ScanInteger(fields, micrometres)) return {};
    if (*fields != '\0' && *fields != ' ' && *fields != '\t') return {};
    const DrawingScale scale{units, micrometres};
    return IsKnown(scale) ? scale : DrawingScale{};
}

}  // namespace

void FormatProject(const ProjectHeader& header, const Drawing& first, const Drawing& second,
                   std::string& text) {
    ProjectText kept;
    kept.text = std::move(text);
    FormatProject(header, first, second, kept);
    text = std::move(kept.text);
}

void FormatProject(const ProjectHeader& header, const Drawing& first, const Drawing& second,
                   ProjectText& kept) {
    const Drawing* drawings[2] = {&first, &second};
    for (int d = 0; d < 2; ++d) {
        const Drawing& drawing = *drawings[d];
        ProjectText::Lines& lines = kept.drawings[d];
        const auto points = drawing.points.begin();
        if (std::equal(lines.points.begin(), lines.points.end(), points, points + drawing.count)) {
            continue;
        }
        lines.points.assign(points, points + drawing.count);
        lines.text.resize(kPointLineRoom * static_cast<std::size_t>(drawing.count));
        char* end = PutPointLines(lines.text.data(), d == 0 ? "ECRAN1" : "ECRAN2", drawing);
        lines.text.resize(static_cast<std::size_t>(end - lines.text.data()));
        for (int k = 0; k < drawing.count; ++k) {
            const std::int64_t x = drawing.points[k].x;
            lines.smallestX = k == 0 ? x : std::min(lines.smallestX, x);
            lines.largestX = k == 0 ? x : std::max(lines.largestX, x);
        }
    }
    // The extent is for information only; it is kept in 64 bits so that it is never wrong.
    std::int64_t smallest = 0;
    std::int64_t largest = 0;
    bool any = false;
    for (const ProjectText::Lines& lines : kept.drawings) {
        if (lines.points.empty()) continue;
        smallest = any ? std::min(smallest, lines.smallestX) : lines.smallestX;
        largest = any ? std::max(largest, lines.largestX) : lines.largestX;
        any = true;
    }
    std::string& text = kept.text;
    text.resize(kHeaderRoom);
    char* out = PutKeywordLine(text.data(), "OffsetZero", header.offsetX, header.offsetY);
    *out++ = ' ';
    out = std::to_chars(out, out + 20, largest - smallest).ptr;
    *out++ = '\n';
    out = PutKeywordLine(out, "OffsetImage", header.pictureOffsetX, header.pictureOffsetY);
    *out++ = '\n';
    if (IsKnown(header.scale)) {
        out = PutKeywordLine(out, "Echelle", header.scale.modelUnits, header.scale.micrometres);
        *out++ = '\n';
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
    text += kept.drawings[0].text;
    text += kept.drawings[1].text;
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
        const char* fields = cursor;
        long long values[3] = {};
        int numbers = 0;
        while (numbers < 3 && ScanInteger(cursor, values[numbers])) ++numbers;
        if (word == "Echelle") {
            content.scale = ScaleOfLine(fields);
            continue;
        }
        const int needed = NumbersNeeded(word);
        if (numbers < std::max(needed, 2) || !FitsInt32(values[0]) || !FitsInt32(values[1])) {
            if (needed > 0 && LeftOutForItsNumbers(fields, needed)) {
                ++content.stop.nonFiniteLines;
            }
            continue;
        }
        const std::pair<int, int> pair{static_cast<int>(values[0]), static_cast<int>(values[1])};

        if (word == "OffsetZero") {
            content.offsets = pair;
            continue;
        }
        if (word == "OffsetImage") {
            content.pictureOffset = pair;
            continue;
        }
        const int drawing = word == "ECRAN1" ? 0 : word == "ECRAN2" ? 1 : -1;
        if (drawing < 0) continue;
        if (content.points[drawing].size() >= kMaxPoints) {
            content.stop.StopAtLimit(lines.LineNumber());
            break;
        }
        content.points[drawing].push_back({pair.first, pair.second});
    }
    return content;
}

FileRead<ProjectContent> ReadProjectFile(const std::string& path) {
    FileRead<ProjectContent> read;
    InputFile in(FileToRead(FormatId::kProject, path));
    read.status = in.Status();
    if (!read.Opened()) return read;
    LineReader lines(in.Descriptor());
    read.content = ParseProject(lines);
    return read;
}

WriteResult WriteProjectFile(const std::string& path, const ProjectHeader& header,
                             const Drawing& first, const Drawing& second, ProjectText& kept,
                             WriteOptions options) {
    WriteResult result;
    result.path = FileToWrite(FormatId::kProject, path);
    FormatProject(header, first, second, kept);
    result.status = WriteWholeFile(result.path, kept.text, options);
    return result;
}

}  // namespace vf
