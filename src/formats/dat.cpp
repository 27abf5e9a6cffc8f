#include "formats/dat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "base/c_locale.h"
#include "base/numeric.h"
#include "formats/file_formats.h"
#include "formats/text_file.h"
#include "model/airfoil_outline.h"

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

// x from the smallest x of the outline and y from the model origin's line, both in chords.
struct Normaliser {
    std::int64_t xMin = 0;
    double chord = 0;  // 0 when every x is equal: no point lines then

    explicit Normaliser(const std::vector<ModelPoint>& outline) {
        if (outline.empty()) return;
        std::int64_t xMax = outline[0].x;
        xMin = outline[0].x;
        for (const ModelPoint& p : outline) {
            xMin = std::min<std::int64_t>(xMin, p.x);
            xMax = std::max<std::int64_t>(xMax, p.x);
        }
        chord = static_cast<double>(xMax - xMin);
    }
    NormalisedPair operator()(const ModelPoint& p) const {
        return {static_cast<float>(static_cast<double>(p.x - xMin) / chord),
                static_cast<float>(p.y / chord)};
    }
};

constexpr int kDatDecimals = 5;

// A value as a reader of its DAT line gets it back.
double AsWritten(float value) {
    char digits[64];
    const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<double>(value),
                                   std::chars_format::fixed, kDatDecimals);
    double read = 0;
    std::from_chars(digits, end.ptr, read);
    return read;
}

// The outline's points as XFOIL reads them back from the file.
std::vector<PlanePoint> AsWrittenPoints(const std::vector<ModelPoint>& outline) {
    const Normaliser normalise(outline);
    std::vector<PlanePoint> written;
    if (normalise.chord == 0) return written;
    written.reserve(outline.size());
    for (const ModelPoint& p : outline) {
        const NormalisedPair pair = normalise(p);
        written.push_back({AsWritten(pair.x), AsWritten(pair.y)});
    }
    return written;
}

// XFOIL stops loading a file (a floating-point exception in the Debian build) when two
// neighbouring segments meet at a sharp corner, a doubled point being skipped. Closing an
// outline adds one corner, at its last point: an open edge closed by a copy of its first
// point turns by nearly 90 degrees there, a line run out and back by 180. The copy is left
// out only when that corner is the one sharp corner: an outline with other sharp corners (a
// former, a square) keeps its closing side as it always had. Measured on the values as
// written, as XFOIL reads them.
bool ClosingIsTheOnlySharpCorner(const std::vector<ModelPoint>& outline) {
    std::vector<PlanePoint> seen;
    for (const PlanePoint& w : AsWrittenPoints(outline)) {
        if (seen.empty() || !(seen.back() == w)) seen.push_back(w);
    }
    const std::size_t m = seen.size();
    if (m < 2 || seen.back() == seen.front()) return false;
    if (!IsSharpCorner(seen[m - 2], seen[m - 1], seen[0])) return false;
    for (std::size_t k = 1; k + 1 < m; ++k) {
        if (IsSharpCorner(seen[k - 1], seen[k], seen[k + 1])) return false;
    }
    return true;
}

// An airfoil with an open trailing edge in Selig order: from the upper trailing-edge point
// over the upper surface and back along the lower one to the lower point, with no side
// across the edge (XFOIL cannot panel one), whichever of the two points has the larger x.
void PutInSeligOrder(Drawing& drawing, const TrailingEdge& edge) {
    const std::size_t n = static_cast<std::size_t>(drawing.count);
    std::vector<ModelPoint> selig;
    selig.reserve(n);
    for (std::size_t k = edge.upper;; k = edge.clockwise ? (k + n - 1) % n : (k + 1) % n) {
        selig.push_back(drawing.points[k]);
        if (k == edge.lower) break;
    }
    std::copy(selig.begin(), selig.end(), drawing.points.begin());
    drawing.count = static_cast<std::int32_t>(selig.size());
}

}  // namespace

// ---- Pure steps ---------------------------------------------------------------------

namespace {

// The counts of a Lednicer file's two surfaces, each a whole number of at least 2.
std::optional<std::pair<std::size_t, std::size_t>> SurfaceCounts(float upper, float lower) {
    const auto whole = [](float v) { return v >= 2.0f && v <= kMaxPoints && v == std::floor(v); };
    if (!whole(upper) || !whole(lower)) return std::nullopt;
    return std::pair{static_cast<std::size_t>(upper), static_cast<std::size_t>(lower)};
}

}  // namespace

DatContent ParseDat(LineReader& lines, double chordScale) {
    DatContent content;
    // A Lednicer file gives both surfaces from the leading edge, after a line with their
    // point counts; read in that order they are no outline. The upper surface is turned
    // round, so that the outline runs from its trailing edge over the leading edge to the
    // lower trailing edge as a Selig file does.
    std::optional<std::pair<std::size_t, std::size_t>> surfaces;
    std::string line;
    while (lines.Next(line)) {
        if (line.empty()) continue;
        float x = 0, y = 0;
        if (ScanTwoFloats(line.c_str(), x, y) == 2) {
            // Values above 2.0 are point counts; nan compares false and is skipped too, but
            // counted: no count is a number beyond range.
            if (!(x <= 2.0f && y <= 2.0f)) {
                if (!IsUsableFileNumber(x) || !IsUsableFileNumber(y)) {
                    ++content.stop.nonFiniteLines;
                }
                if (content.points.empty() && !surfaces) surfaces = SurfaceCounts(x, y);
                continue;
            }
            const auto point = ScaledPoint(chordScale, 1000.0, x, y);
            if (!point) {
                ++content.stop.nonFiniteLines;
                continue;
            }
            if (content.points.size() >= kMaxPoints) {
                content.stop.StopAtLimit(lines.LineNumber());
                break;
            }
            content.points.push_back(*point);
        } else if (content.comment.empty()) {
            content.comment = line;
        }
    }
    if (surfaces && !content.stop.AtPointLimit() &&
        content.points.size() == surfaces->first + surfaces->second) {
        std::reverse(content.points.begin(), content.points.begin() + surfaces->first);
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
        if (!point) {
            ++content.stop.nonFiniteLines;
            continue;
        }
        if (content.points.size() >= kMaxPoints) {
            content.stop.StopAtLimit(lines.LineNumber());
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
    const auto begin = drawing.points.begin();
    const std::optional<TrailingEdge> edge =
        FindTrailingEdge(AsWrittenPoints(std::vector<ModelPoint>(begin, begin + n)));
    if (edge && edge->Open()) {
        PutInSeligOrder(drawing, *edge);
        return std::vector<ModelPoint>(begin, begin + drawing.count);
    }

    std::int32_t xMax = drawing.points[0].x;
    for (int k = 1; k < n; ++k) xMax = std::max(xMax, drawing.points[k].x);
    const auto lead =
        std::find_if(begin, begin + n, [&](const ModelPoint& p) { return p.x == xMax; });
    std::rotate(begin, lead, begin + n);
    // A clockwise airfoil turns round behind its first point, a closing copy staying last:
    // XFOIL reads the file as counter-clockwise, the Selig order.
    if (edge && edge->clockwise) {
        std::reverse(begin + 1, begin + n - (drawing.points[n - 1] == drawing.points[0] ? 1 : 0));
    }

    std::vector<ModelPoint> outline(begin, begin + n);
    // An outline that only its closing would give a sharp corner has an open end: it stays
    // open, in the file and in the drawing alike.
    if (drawing.points[n - 1] != drawing.points[0] && !ClosingIsTheOnlySharpCorner(outline)) {
        outline.push_back(drawing.points[0]);
        if (n < kMaxPoints) {
            drawing.points[n] = drawing.points[0];
            ++drawing.count;
        }
    }
    return outline;
}

void AppendDatLine(std::string& out, float x, float y) {
    AppendFixed(out, x, 7, kDatDecimals);
    out.push_back(' ');
    AppendFixed(out, y, 7, kDatDecimals);
    out.push_back('\n');
}

std::string FormatDat(const std::vector<ModelPoint>& outline, const std::string* comment) {
    std::string text;
    text.reserve(outline.size() * 18 + (comment ? comment->size() + 1 : 0));
    if (comment) {
        text += *comment;
        text.push_back('\n');
    }
    const Normaliser normalise(outline);
    if (normalise.chord == 0) return text;
    for (const ModelPoint& p : outline) {
        const NormalisedPair pair = normalise(p);
        AppendDatLine(text, pair.x, pair.y);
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
    InputFile in(FileToRead(FormatId::kDat, path));
    read.status = in.Status();
    if (!read.Opened()) return read;
    LineReader lines(in.Descriptor());
    read.content = ParseDat(lines, ChordScale(context));
    return read;
}

FileRead<PercentContent> ReadPercentFile(const std::string& path, const ReadContext& context,
                                         std::string_view kind) {
    FileRead<PercentContent> read;
    InputFile in(FindIgnoringExtensionCase(ReplaceLastChars(path, 3, kind), path));
    read.status = in.Status();
    if (!read.Opened()) return read;
    LineReader lines(in.Descriptor());
    read.content = ParsePercentProfile(lines, ChordScale(context));
    return read;
}

std::string ConversionPath(const std::string& path, std::string_view kind) {
    return ReplaceLastChars(ReplaceLastChars(path, 3, kind), 4, "C.DAT");
}

WriteResult WriteDatFile(const std::string& path, const std::vector<ModelPoint>& outline,
                         const std::string* comment) {
    WriteResult result;
    result.path = FileToWrite(FormatId::kDat, path);
    result.status = WriteWholeFile(result.path, FormatDat(outline, comment));
    return result;
}

}  // namespace vf
