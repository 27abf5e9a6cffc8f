#include "formats/dat.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "app/app_state.h"
#include "app/messages.h"
#include "formats/text_file.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"

namespace vf {
namespace {

// Window pixels per chord of 1: from the model origin to the window's right edge.
double ChordScale(int clientWidth) { return double(clientWidth) - View().offsetX + 1; }

// A file value times the scale as a model coordinate; the float is widened to double only
// here, so that 0.7 at a scale of 1000 gives 699999 as it always has.
std::optional<ModelPoint> ScaledPoint(double chordScale, double factor, float a, float b) {
    const auto x = TruncateToModel(chordScale * a * factor);
    const auto y = TruncateToModel(chordScale * b * factor);
    if (!x || !y) return std::nullopt;
    return ModelPoint{*x, *y};
}

void ReplaceActiveDrawing(const std::vector<ModelPoint>& points) {
    Drawing& d = ActiveDrawing();
    std::copy(points.begin(), points.end(), d.points.begin());
    d.count = static_cast<std::int32_t>(points.size());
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
                content.overLimit = true;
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
            content.overLimit = true;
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
    const auto lead = std::find_if(begin, begin + n, [&](const ModelPoint& p) { return p.x == xMax; });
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

// ---- Files --------------------------------------------------------------------------

bool WriteDat(const std::string& path) {
    Drawing& drawing = ActiveDrawing();
    if (drawing.count == 0) return true;
    const std::string file = ReplaceExtensionFromFirstDot(path, ".DAT");
    const std::vector<ModelPoint> outline = PrepareDatOutline(drawing);
    // The comment belongs to the wing root: only Drawing #1 carries it.
    const std::string* comment = ActiveDrawingNumber() == 1 ? &Main().datComment : nullptr;
    switch (WriteWholeFile(file, FormatDat(outline, comment))) {
        case WriteStatus::Written: return true;
        case WriteStatus::NotCreated: ShowMessage(2, file); return false;
        case WriteStatus::NotWritten: ShowMessage(3, file); return false;
    }
    return false;
}

void ReadDat(const std::string& path, int clientWidth) {
    const double scale = ChordScale(clientWidth);
    DatContent content;
    {
        InputFile in(FindIgnoringExtensionCase(ReplaceLastChars(path, 3, "DAT"), path));
        if (!in.IsOpen()) return;
        LineReader lines(in.Descriptor());
        content = ParseDat(lines, scale);
    }
    ReplaceActiveDrawing(content.points);
    Main().datComment = content.comment;
    if (content.overLimit) ShowPointLimitMessage();
}

void ReadPercentProfile(const std::string& path, int clientWidth, const std::string& kind) {
    const double scale = ChordScale(clientWidth);
    const std::string source = ReplaceLastChars(path, 3, kind);
    PercentContent content;
    {
        InputFile in(FindIgnoringExtensionCase(source, path));
        if (!in.IsOpen()) return;
        LineReader lines(in.Descriptor());
        content = ParsePercentProfile(lines, scale);
    }
    ReplaceActiveDrawing(content.points);
    if (content.overLimit) {
        ShowPointLimitMessage();
        return;
    }

    std::string text;
    text.reserve(content.pairs.size() * 18);
    for (const NormalisedPair& pair : content.pairs) AppendDatLine(text, pair.x, pair.y);
    const std::string conversion = ReplaceLastChars(source, 4, "C.DAT");
    switch (WriteWholeFile(conversion, text)) {
        case WriteStatus::Written: break;
        // Nothing of the copy exists: the drawing stays where it was read.
        case WriteStatus::NotCreated: ShowMessage(3, conversion); return;
        // Only the copy is short: the drawing is centred all the same.
        case WriteStatus::NotWritten: ShowMessage(3, conversion); break;
    }
    CenterDrawing();
}

}  // namespace vf
