#include "formats/hpgl.h"

#include <algorithm>
#include <cstdint>

#include "base/c_locale.h"
#include "base/numeric.h"
#include "formats/file_formats.h"

namespace vf {
namespace {

void Scale(HpglContent& content, const ReadContext& context) {
    std::vector<ModelPoint>& points = content.points;
    if (points.empty()) {
        content.scaling = HpglScaling::kNoPoints;
        return;
    }
    std::int64_t xMin = points[0].x, xMax = points[0].x;
    for (const ModelPoint& p : points) {
        xMin = std::min<std::int64_t>(xMin, p.x);
        xMax = std::max<std::int64_t>(xMax, p.x);
    }
    const std::int64_t d = (xMax - xMin) / 1000;
    const std::int64_t w = std::int64_t{context.clientWidth} - context.originOffsetX - 150;
    if (d == 0) {
        content.scaling = HpglScaling::kTooNarrow;
        points.clear();
        return;
    }
    // A window with no room right of the origin would mirror the plot or flatten it.
    bool fits = w > 0;
    for (ModelPoint& p : points) {
        if (!fits) break;
        const std::int64_t x = (p.x - xMin) * w / d;
        const std::int64_t y = p.y * w / d;
        fits = FitsInt32(x) && FitsInt32(y);
        p = {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
    }
    content.scaling = fits ? HpglScaling::kScaled : HpglScaling::kOutOfRange;
    if (!fits) points.clear();
}

}  // namespace

namespace {

// Whether a pen move with coordinates follows the line's first command.
bool HasLaterMove(const std::string& line) {
    const std::size_t end = line.find(';');
    if (end == std::string::npos) return false;
    for (std::size_t k = end + 1; k + 2 < line.size(); ++k) {
        const char a = line[k], b = line[k + 1], c = line[k + 2];
        if (a == 'P' && (b == 'U' || b == 'D' || b == 'A') &&
            ((c >= '0' && c <= '9') || c == '-' || c == '+')) {
            return true;
        }
    }
    return false;
}

}  // namespace

HpglContent ParseHpgl(LineReader& lines, const ReadContext& context) {
    HpglContent content;
    std::string line;
    while (lines.Next(line)) {
        if (line.empty()) continue;
        if (HasLaterMove(line)) ++content.linesWithSeveralMoves;
        char command[2];
        char separator = 0;
        float x = 0, y = 0;
        if (ScanInCLocale(line.c_str(), "%2c%f%1c%f", command, &x, &separator, &y) != 4) {
            continue;
        }
        const auto px = TruncChecked(x);
        const auto py = TruncChecked(y);
        if (!px || !py) continue;
        if (content.points.size() >= kMaxPoints) {
            content.stop = {ParseStatus::kPointLimit, lines.LineNumber()};
            break;
        }
        content.points.push_back({*px, *py});
    }
    Scale(content, context);
    return content;
}

FileRead<HpglContent> ReadHpglFile(const std::string& path, const ReadContext& context) {
    FileRead<HpglContent> read;
    InputFile in(FileToRead(FormatId::kHpgl, path));
    read.status = in.Status();
    if (!read.Opened()) return read;
    LineReader lines(in.Descriptor());
    read.content = ParseHpgl(lines, context);
    return read;
}

}  // namespace vf
