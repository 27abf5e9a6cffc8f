// The two drawings, the active-drawing selector and the current point, and the operations
// on one drawing. Coordinates are model units (1000 per window pixel at zoom 1, y upwards).
//
// Index contract: a point index outside 0 ... count - 1 is refused (the operation answers
// kOutOfRange and changes nothing); an insertion anchor is a position, -1 ... count - 1,
// and a stale one (the current point may lie past the end) inserts at the nearest end.
// Nothing is ever written past the count or the capacity. These operations show nothing
// and journal nothing: app/commands/editing.h wraps them for the user's edits.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace vf {

struct ViewTransform;

constexpr int kMaxPoints = 6000;

struct ModelPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const ModelPoint&, const ModelPoint&) = default;
};

struct Drawing {
    std::array<ModelPoint, kMaxPoints> points{};
    std::int32_t count = 0;
};

// The drawing that receives the edits. A number from outside (a command-line option) becomes
// one through DrawingIdOf: 1 is Drawing #1, any other value Drawing #2.
enum class DrawingId { kFirst = 1, kSecond = 2 };
constexpr DrawingId DrawingIdOf(int number) {
    return number == 1 ? DrawingId::kFirst : DrawingId::kSecond;
}

struct DrawingStore {
    std::array<Drawing, 2> drawings{};
    DrawingId active = DrawingId::kFirst;
    int currentPoint = -1;  // index into the active drawing, or -1; may lie past its end
};

Drawing& ActiveDrawing(DrawingStore& store);
const Drawing& ActiveDrawing(const DrawingStore& store);
Drawing& DrawingNumber(DrawingStore& store, int number);  // 1 or 2
const Drawing& DrawingNumber(const DrawingStore& store, int number);
int ActiveDrawingNumber(const DrawingStore& store);  // 1 or 2

enum class EditResult { kDone, kOutOfRange, kFull };

// The point at `index`, refused outside the points.
EditResult PutPoint(Drawing& drawing, int index, ModelPoint point);
// Appends; refused when the drawing holds kMaxPoints.
EditResult PushPoint(Drawing& drawing, ModelPoint point);
// Inserts after `anchor`, clamped to -1 ... count - 1; *anchor receives the clamped value.
EditResult InsertPoint(Drawing& drawing, int& anchor, ModelPoint point);
EditResult RemovePoint(Drawing& drawing, int index);
// The point to insert before point `index`: the middle of the segment that ends there, or
// for point 0 the extension of the first segment backwards (point 0 itself when it is the
// only point). None outside the points.
std::optional<ModelPoint> PointBefore(const Drawing& drawing, int index);
// y := -y for every point.
void MirrorY(Drawing& drawing);
// Raises the drawing by `percentage` of its height above its lowest point, then appends its
// mirror image in reverse order. Refused when the result would not fit.
EditResult AppendMirroredCopy(Drawing& drawing, int percentage);
// Adds (dx, dy) to every point; coordinates wrap around as 32-bit integers do.
void Translate(Drawing& drawing, std::int32_t dx, std::int32_t dy);
// Places the origin at (10, clientHeight / 2) and moves the drawing so that its smallest x
// lies on it and its vertical extent is centred on it.
void CenterOnOrigin(Drawing& drawing, ViewTransform& view, int clientHeight);
// Replaces the points by `count` points from `points` (count <= kMaxPoints).
void AssignPoints(Drawing& drawing, const ModelPoint* points, std::size_t count);

// Index of the active drawing's point nearest (x, y) by Chebyshev distance, distances 0 and 1
// counting as equal, the highest index winning ties; -1 when none lies within 2000 units.
int FindNearestPoint(const DrawingStore& store, std::int32_t x, std::int32_t y);
int FindNearestPointIn(const Drawing& drawing, std::int32_t x, std::int32_t y);

}  // namespace vf
