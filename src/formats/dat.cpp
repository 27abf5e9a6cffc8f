#include "formats/dat.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "base/c_locale.h"
#include "base/numeric.h"
#include "formats/text_file.h"

namespace vf {
namespace {

// A file value times the scale as a model coordinate; the float is widened to double only
// here, so that 0.7 at a scale of 1000 gives 699999 as it always has.
std::optional<ModelPoint> ScaledPoint(double chordScale, double factor, float a, float b) {
    const auto x = TruncChecked(chordScale * a * factor);
    const auto y = TruncChecked(chordScale * b * factor);
    if (!x || !y) return std::nullopt;
    return ModelPoint{*x, *y};
}

}  // namespace

// ---- Pure steps ---------------------------------------------------------------------

DatContent ParseDat(LineReader& lines, double chordScale) {
    DatContent content;
    std::string line;
    while (lines.Next(line)) {
        if (line.empty()) continue;
        float x = 0, y = 0;
        if (ScanTwoFloats(line.c_str(), x, y) == 2) {
            // Values above 2.0 are point counts; nan compares false and is skipped too.
            if (!(x <= 2.0f && y <= 2.0f)) continue;
            const auto point = ScaledPoint(chordScale, 1000.0, x, y);
            if (!point) continue;
            if (content.points.size() >= kMaxPoints) {
                content.stop = {ParseStatus::kPointLimit, lines.LineNumber()};
                break;
            }
            content.points.push_back(*point);
        } else if (content.comment.empty()) {
            content.comment = line;
        }
    }
    return content;
}

PercentContent ParsePercentProfile(LineReader& lines, double chordScale) {
    PercentContent content;
    bool started = false;
    std::string line;
    while (lines.Next(line)) {
        if (line.empty()) continue;
        std::replace(line.begin(), line.end(), ',', ' ');
        float a = 0, b = 0;
        if (ScanTwoFloats(line.c_str(), a, b) != 2) continue;
        if (a == 100.0f) started = true;
        if (!started) continue;
        // Percent values at the scale of ReadDat for a / 100, b / 100.
        const auto point = ScaledPoint(chordScale, 10.0, a, b);
        if (!point) continue;
        if (content.points.size() >= kMaxPoints) {
            content.stop = {ParseStatus::kPointLimit, lines.LineNumber()};
            break;
        }
        content.points.push_back(*point);
        content.pairs.push_back({static_cast<float>(a * 0.01), static_cast<float>(b * 0.01)});
    }
    return content;
}

std::vector<ModelPoint> PrepareDatOutline(Drawing& drawing) {
    const int n = drawing.count;
    if (n == 0) return {};
    std::int32_t xMax = drawing.points[0].x;
    for (int k = 1; k < n; ++k) xMax = std::max(xMax, drawing.points[k].x);
    const auto begin = drawing.points.begin();
    const auto lead =
        std::find_if(begin, begin + n, [&](const ModelPoint& p) { return p.x == xMax; });
    std::rotate(begin, lead, begin + n);

    std::vector<ModelPoint> outline(begin, begin + n);
    if (drawing.points[n - 1] != drawing.points[0]) {
        outline.push_back(drawing.points[0]);
        if (n < kMaxPoints) {
            drawing.points[n] = drawing.points[0];
            ++drawing.count;
        }
    }
    return outline;
}

void AppendDatLine(std::string& out, float x, float y) {
    AppendFixed(out, x, 7, 5);
    out.push_back(' ');
    AppendFixed(out, y, 7, 5);
    out.push_back('\n');
}

std::string FormatDat(const std::vector<ModelPoint>& outline, const std::string* comment) {
    std::string text;
    text.reserve(outline.size() * 18 + (comment ? comment->size() + 1 : 0));
    if (comment) {
        text += *comment;
        text.push_back('\n');
    }
    if (outline.empty()) return text;
    std::int64_t xMin = outline[0].x;
    std::int64_t xMax = outline[0].x;
    for (const ModelPoint& p : outline) {
        xMin = std::min<std::int64_t>(xMin, p.x);
        xMax = std::max<std::int64_t>(xMax, p.x);
    }
    const double chord = static_cast<double>(xMax - xMin);
    if (chord == 0) return text;
    for (const ModelPoint& p : outline) {
        AppendDatLine(text, static_cast<float>(static_cast<double>(p.x - xMin) / chord),
                      static_cast<float>(p.y / chord));
    }
    return text;
}

std::string FormatDatPairs(const std::vector<NormalisedPair>& pairs) {
    std::string text;
    text.reserve(pairs.size() * 18);
    for (const NormalisedPair& pair : pairs) AppendDatLine(text, pair.x, pair.y);
    return text;
}

// ---- Files --------------------------------------------------------------------------

FileRead<DatContent> ReadDatFile(const std::string& path, const ReadContext& context) {
    FileRead<DatContent> read;
    InputFile in(FindIgnoringExtensionCase(ReplaceLastChars(path, 3, "DAT"), path));
    if (!in.IsOpen()) return read;
    LineReader lines(in.Descriptor());
    read.opened = true;
    read.content = ParseDat(lines, ChordScale(context));
    return read;
}

FileRead<PercentContent> ReadPercentFile(const std::string& path, const ReadContext& context,
                                         std::string_view kind) {
    FileRead<PercentContent> read;
    InputFile in(FindIgnoringExtensionCase(ReplaceLastChars(path, 3, kind), path));
    if (!in.IsOpen()) return read;
    LineReader lines(in.Descriptor());
    read.opened = true;
    read.content = ParsePercentProfile(lines, ChordScale(context));
    return read;
}

std::string ConversionPath(const std::string& path, std::string_view kind) {
    return ReplaceLastChars(ReplaceLastChars(path, 3, kind), 4, "C.DAT");
}

WriteResult WriteDatFile(const std::string& path, const std::vector<ModelPoint>& outline,
                         const std::string* comment) {
    WriteResult result;
    result.path = ReplaceExtensionFromFirstDot(path, ".DAT");
    result.status = WriteWholeFile(result.path, FormatDat(outline, comment));
    return result;
}

}  // namespace vf
