// The two drawings, the active-drawing selector and the current point.
// Coordinates are model units (1000 per window pixel at zoom 1, y upwards).
#pragma once

#include <array>
#include <cstdint>

namespace vf {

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

struct DrawingStore {
    std::array<Drawing, 2> drawings{};
    int active = 1;         // 1 selects Drawing #1, any other value Drawing #2
    int currentPoint = -1;  // index into the active drawing, or -1; may lie past its end
};

DrawingStore& Store();
void ResetStore();

Drawing& ActiveDrawing();
Drawing& DrawingNumber(int number);  // 1 or 2
int ActiveDrawingNumber();           // 1 or 2

// Index of the point nearest (x, y) by Chebyshev distance, distances 0 and 1 counting as
// equal, the highest index winning ties; -1 when none lies within 2000 units.
int FindNearestPoint(std::int32_t x, std::int32_t y);
// The expanding-tolerance walk that FindNearestPoint reproduces in one pass; kept as the
// reference for tests and benchmarks.
int FindNearestPointByTolerance(const Drawing& drawing, std::int32_t x, std::int32_t y);
int FindNearestPointIn(const Drawing& drawing, std::int32_t x, std::int32_t y);

void SetPoint(int index, std::int32_t x, std::int32_t y);     // journaled
void AppendPoint(std::int32_t x, std::int32_t y);             // journaled; caller keeps count < 6000
void AddClickedPoint(std::int32_t x, std::int32_t y);         // journaled; refuses x < 0 and a full drawing
// Inserts after `index` (-1 ... count - 1); current point := index. Refused with the
// point-limit notice when the drawing is full. Returns whether the point was inserted.
bool InsertPointAfter(int index, std::int32_t x, std::int32_t y);
void DeletePoint(int index);                                  // journaled
ModelPoint IntermediatePoint(int index);
void MirrorHorizontally();                                    // journaled
// Refused with the point-limit notice when the drawing holds more than 3000 points.
void MirrorDuplicate(int percentage);                         // journaled
void TranslateDrawing(std::int32_t dx, std::int32_t dy);
void CenterDrawing();
void ClearDrawing();

}  // namespace vf
