/*
 * Turns a grey picture into a list of outlines by finding its closed lines, tracing those that
 * belong to no other line and sorting the results by their boxes. Owners, foundOf and enclosedBy
 * all hold or use positions in the same list of lines, so that list must keep its order once the
 * owners are worked out. Holes are counted after the tracing, and sorting comes last because it
 * moves the outlines out of the list those positions refer to.
 */
#include "recognition/tracing_all.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

#include "model/airfoil_outline.h"
#include "recognition/tracing_stages.h"

namespace vf {
namespace {

using tracing::FoundLine;

// Whether the line's box comes within the margin of all four sides of the picture.
bool SpansPicture(const FoundLine& line, int width, int height, const SheetParameters& p) {
    // The larger margin wins: with 0.03 and 4, a side of 100 pixels gets 4, not 3, and a side of
    // 1000 gets 30.
    const double marginX = std::max<double>(p.frameMarginPixels, p.frameMarginShare * width);
    const double marginY = std::max<double>(p.frameMarginPixels, p.frameMarginShare * height);
    return line.minX <= marginX && line.minY <= marginY && line.maxX >= width - 1 - marginX &&
           line.maxY >= height - 1 - marginY;
}

// For each line, the outermost line around it (itself included) that is not the sheet's
// border: the outline it belongs to. -1 for a border.
std::vector<int> Owners(const std::vector<FoundLine>& lines, int width, int height,
                        const SheetParameters& p) {
    // Only a line that directly encloses another can be a border, so a single large outline that
    // fills the picture is kept.
    std::vector<bool> holds(lines.size(), false);
    for (const FoundLine& line : lines) {
        if (line.enclosedBy >= 0) holds[static_cast<std::size_t>(line.enclosedBy)] = true;
    }
    std::vector<bool> border(lines.size(), false);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        border[i] = holds[i] && SpansPicture(lines[i], width, height, p);
    }
    std::vector<int> owners(lines.size(), -1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (border[i]) continue;
        int owner = static_cast<int>(i);
        // The climb goes on past borders to the outermost line, and the last one that is no border
        // wins. If border 0 holds 1 and 1 holds 2, the owners are -1, 1, 1.
        for (int up = lines[i].enclosedBy; up >= 0;
             up = lines[static_cast<std::size_t>(up)].enclosedBy) {
            if (!border[static_cast<std::size_t>(up)]) owner = up;
        }
        owners[i] = owner;
    }
    return owners;
}

OutlineBox BoxOf(const std::vector<PicturePoint>& points) {
    // Needs at least one point, as the box grows from the first.
    OutlineBox box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const PicturePoint& q : points) {
        box.left = std::min(box.left, q.x);
        box.right = std::max(box.right, q.x);
        box.top = std::min(box.top, q.y);
        box.bottom = std::max(box.bottom, q.y);
    }
    return box;
}

bool IsAirfoilOnScreen(const std::vector<PicturePoint>& points) {
    // The airfoil test takes y upwards.
    std::vector<PlanePoint> plane;
    plane.reserve(points.size());
    for (const PicturePoint& q : points) plane.push_back({q.x, -q.y});
    return IsAirfoil(plane);
}

}  // namespace

std::vector<SheetOutline> TraceEveryOutline(GreyView picture, const TraceOptions& options,
                                            const SheetParameters& sheet) {
    using namespace tracing;
    std::optional<LinesInk> ink = FindLinesInk(picture, options);
    if (!ink) return {};
    std::vector<FoundLine> lines = FindClosedLines(ink->ink, options.lines);
    // As for one line: none left whole, some may run along grid lines.
    if (lines.empty() && KeepLinesAlongGrid(*ink, options))
        lines = FindClosedLines(ink->ink, options.lines);

    const std::vector<int> owners = Owners(lines, picture.width, picture.height, sheet);
    std::vector<SheetOutline> found;
    // Position in found of each line's outline, or -1. The two numberings drift apart because
    // borders, inner lines and failed traces add nothing to found.
    std::vector<int> foundOf(lines.size(), -1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A border's owner is -1, so this passes over borders as well as inner lines.
        if (owners[i] != static_cast<int>(i)) continue;
        SheetOutline outline;
        outline.traced = TraceLine(ink->ink, lines[i].line, options);
        if (outline.traced.status != TraceStatus::kTraced) continue;
        outline.airfoil = IsAirfoilOnScreen(outline.traced.points);
        outline.box = BoxOf(outline.traced.points);
        foundOf[i] = static_cast<int>(found.size());
        found.push_back(std::move(outline));
    }
    // A separate pass, since an inner line may be listed before its owner. Lines at any depth
    // count towards the outermost one, and those whose owner could not be traced are dropped with
    // it.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int owner = owners[i];
        if (owner >= 0 && owner != static_cast<int>(i) &&
            foundOf[static_cast<std::size_t>(owner)] >= 0)
            ++found[static_cast<std::size_t>(foundOf[static_cast<std::size_t>(owner)])].holes;
    }

    std::vector<OutlineBox> boxes;
    boxes.reserve(found.size());
    for (const SheetOutline& outline : found) boxes.push_back(outline.box);
    std::vector<SheetOutline> ordered;
    ordered.reserve(found.size());
    // Each index comes back exactly once, so no outline is moved from twice.
    for (std::size_t i : ReadingOrder(boxes)) ordered.push_back(std::move(found[i]));
    return ordered;
}

std::vector<std::size_t> ReadingOrder(std::span<const OutlineBox> boxes) {
    std::vector<std::size_t> byTop(boxes.size());
    std::iota(byTop.begin(), byTop.end(), std::size_t{0});
    std::stable_sort(byTop.begin(), byTop.end(), [&](std::size_t a, std::size_t b) {
        if (boxes[a].top != boxes[b].top) return boxes[a].top < boxes[b].top;
        return boxes[a].left < boxes[b].left;
    });
    std::vector<bool> placed(boxes.size(), false);
    std::vector<std::size_t> order;
    order.reserve(boxes.size());
    for (std::size_t opener : byTop) {
        if (placed[opener]) continue;
        std::vector<std::size_t> row;
        for (std::size_t k : byTop) {
            // The limit stays the opener's bottom and does not grow with the row. With an opener
            // from 0 to 10, a box from 8 to 30 joins, but one starting at 12 waits for a later
            // row. The opener passes its own test, so no row is empty.
            if (!placed[k] && boxes[k].top <= boxes[opener].bottom) {
                row.push_back(k);
                placed[k] = true;
            }
        }
        std::stable_sort(row.begin(), row.end(), [&](std::size_t a, std::size_t b) {
            if (boxes[a].left != boxes[b].left) return boxes[a].left < boxes[b].left;
            return boxes[a].top < boxes[b].top;
        });
        order.insert(order.end(), row.begin(), row.end());
    }
    return order;
}

}  // namespace vf
