#include "model/drawing_store.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/numeric.h"
#include "model/view_transform.h"

namespace vf {
namespace {

constexpr std::int32_t kPickTolerance = 2000;

bool IsPoint(const Drawing& d, int index) { return index >= 0 && index < d.count; }

}  // namespace

Drawing& DrawingNumber(DrawingStore& store, int number) {
    return store.drawings[number == 1 ? 0 : 1];
}
const Drawing& DrawingNumber(const DrawingStore& store, int number) {
    return store.drawings[number == 1 ? 0 : 1];
}
int ActiveDrawingNumber(const DrawingStore& store) { return static_cast<int>(store.active); }
Drawing& ActiveDrawing(DrawingStore& store) {
    return DrawingNumber(store, ActiveDrawingNumber(store));
}
const Drawing& ActiveDrawing(const DrawingStore& store) {
    return DrawingNumber(store, ActiveDrawingNumber(store));
}

namespace {

// Unsigned 32-bit distances hold any difference of two coordinates exactly.
std::uint32_t Distance(std::int32_t a, std::int32_t b) {
    const auto ua = static_cast<std::uint32_t>(a);
    const auto ub = static_cast<std::uint32_t>(b);
    return a > b ? ua - ub : ub - ua;
}

// The walk's tolerance for a point, before distances 0 and 1 are made equal.
std::uint32_t Reach(const ModelPoint& p, std::int32_t x, std::int32_t y) {
    return std::max(Distance(p.x, x), Distance(p.y, y));
}

// Four lanes of 32 bits, in the vector types both GCC and Clang offer: the search runs over
// thousands of points at every pointer movement, and four at a time keeps it under the cost
// of the walk even when the walk stops at once.
using Lanes = std::int32_t __attribute__((vector_size(16)));
using ULanes = std::uint32_t __attribute__((vector_size(16)));

constexpr Lanes Splat(std::int32_t v) { return Lanes{v, v, v, v}; }

std::uint32_t Unbiased(std::int32_t v) { return static_cast<std::uint32_t>(v) ^ 0x80000000u; }
std::int32_t Biased(std::uint32_t v) { return static_cast<std::int32_t>(v ^ 0x80000000u); }

// |p - q| lane by lane, exactly as unsigned, with its top bit flipped: signed comparisons,
// which the processor has, then order the distances.
Lanes BiasedDistances(Lanes p, Lanes q) {
    const ULanes d = reinterpret_cast<ULanes>(q) - reinterpret_cast<ULanes>(p);
    const auto greater = reinterpret_cast<ULanes>(p > q);
    return reinterpret_cast<Lanes>(((d ^ greater) - greater) ^ 0x80000000u);
}

Lanes Select(Lanes mask, Lanes a, Lanes b) { return (a & mask) | (b & ~mask); }
Lanes Max(Lanes a, Lanes b) { return Select(a > b, a, b); }
Lanes Min(Lanes a, Lanes b) { return Select(a < b, a, b); }

std::uint32_t Tolerance(const ModelPoint& p, std::int32_t x, std::int32_t y) {
    return std::max(Reach(p, x, y), std::uint32_t{1});
}

}  // namespace

// The walk's first hit is the point of smallest tolerance max(distance, 1), and within one
// tolerance the highest index: the last point taken when the points are taken in order
// whenever their tolerance is at most the best so far. Four lanes each keep their best
// tolerance and the last block of points where they had it; the block of the best of all is
// then searched again from its end, and the points past the last group of four follow.
int FindNearestPointIn(const Drawing& drawing, std::int32_t x, std::int32_t y) {
    static_assert(sizeof(ModelPoint) == 2 * sizeof(std::int32_t));
    constexpr int kBlock = 64;  // a multiple of 4
    const int whole = drawing.count / 4 * 4;
    const Lanes query = {x, y, x, y};
    Lanes best = Splat(INT32_MAX);
    Lanes bestBlock = Splat(-1);
    for (int start = 0; start < whole; start += kBlock) {
        const int end = std::min(start + kBlock, whole);
        Lanes smallest = Splat(INT32_MAX);
        for (int k = start; k < end; k += 4) {
            Lanes first, second;  // x, y, x, y of points k, k + 1 and of k + 2, k + 3
            std::memcpy(&first, &drawing.points[k], sizeof first);
            std::memcpy(&second, &drawing.points[k + 2], sizeof second);
            const Lanes a = BiasedDistances(first, query);
            const Lanes b = BiasedDistances(second, query);
            smallest = Min(smallest, Max(__builtin_shufflevector(a, b, 0, 2, 4, 6),
                                         __builtin_shufflevector(a, b, 1, 3, 5, 7)));
        }
        smallest = Max(smallest, Splat(Biased(1)));
        const Lanes take = smallest <= best;
        best = Select(take, smallest, best);
        bestBlock = Select(take, Splat(start), bestBlock);
    }

    std::uint32_t blockTolerance = UINT32_MAX;
    int block = -1;
    for (int lane = 0; lane < 4; ++lane) {
        const std::uint32_t t = Unbiased(best[lane]);
        if (t < blockTolerance || (t == blockTolerance && bestBlock[lane] > block)) {
            blockTolerance = t;
            block = bestBlock[lane];
        }
    }
    std::uint32_t bestTolerance = kPickTolerance;
    int found = -1;
    if (blockTolerance <= bestTolerance) {
        bestTolerance = blockTolerance;
        found = block;  // unless a later point of the block has it too
        for (int k = std::min(block + kBlock, whole) - 1; k > block; --k) {
            if (Tolerance(drawing.points[k], x, y) == bestTolerance) {
                found = k;
                break;
            }
        }
    }
    for (int k = whole; k < drawing.count; ++k) {
        const std::uint32_t t = Tolerance(drawing.points[k], x, y);
        if (t <= bestTolerance) {
            bestTolerance = t;
            found = k;
        }
    }
    return found;
}

int FindNearestPoint(const DrawingStore& store, std::int32_t x, std::int32_t y) {
    return FindNearestPointIn(ActiveDrawing(store), x, y);
}

EditResult PutPoint(Drawing& d, int index, ModelPoint point) {
    if (!IsPoint(d, index)) return EditResult::kOutOfRange;
    d.points[index] = point;
    return EditResult::kDone;
}

EditResult PushPoint(Drawing& d, ModelPoint point) {
    if (d.count >= kMaxPoints) return EditResult::kFull;
    d.points[d.count] = point;
    ++d.count;
    return EditResult::kDone;
}

EditResult InsertPoint(Drawing& d, int& anchor, ModelPoint point) {
    if (d.count >= kMaxPoints) return EditResult::kFull;
    anchor = std::clamp(anchor, -1, d.count - 1);
    std::copy_backward(d.points.begin() + anchor + 1, d.points.begin() + d.count,
                       d.points.begin() + d.count + 1);
    d.points[anchor + 1] = point;
    ++d.count;
    return EditResult::kDone;
}

EditResult RemovePoint(Drawing& d, int index) {
    if (!IsPoint(d, index)) return EditResult::kOutOfRange;
    std::copy(d.points.begin() + index + 1, d.points.begin() + d.count, d.points.begin() + index);
    --d.count;
    return EditResult::kDone;
}

std::optional<ModelPoint> PointBefore(const Drawing& d, int index) {
    if (!IsPoint(d, index)) return std::nullopt;
    if (index > 0) {
        const ModelPoint& a = d.points[index - 1];
        const ModelPoint& b = d.points[index];
        return ModelPoint{static_cast<std::int32_t>((std::int64_t{a.x} + b.x) / 2),
                          static_cast<std::int32_t>((std::int64_t{a.y} + b.y) / 2)};
    }
    // A single point has no segment to extend: the new point falls on it.
    if (d.count < 2) return d.points[0];
    const ModelPoint& p0 = d.points[0];
    const ModelPoint& p1 = d.points[1];
    return ModelPoint{Wrap32(2 * std::int64_t{p0.x} - p1.x), Wrap32(2 * std::int64_t{p0.y} - p1.y)};
}

void MirrorY(Drawing& d) {
    for (int k = 0; k < d.count; ++k) d.points[k].y = Wrap32(-std::int64_t{d.points[k].y});
}

EditResult AppendMirroredCopy(Drawing& d, int percentage) {
    const int n = d.count;
    if (n == 0) return EditResult::kDone;
    if (2 * n > kMaxPoints) return EditResult::kFull;
    std::int32_t lowest = d.points[0].y;
    std::int32_t highest = d.points[0].y;
    for (int k = 1; k < n; ++k) {
        if (d.points[k].y < lowest) {
            lowest = d.points[k].y;
        } else if (d.points[k].y > highest) {
            highest = d.points[k].y;
        }
    }
    const std::int32_t gap = Wrap32(
        (Wrap32(std::llabs(std::int64_t{highest} - lowest) + lowest) * std::int64_t{percentage}) /
        100);
    const std::int64_t raise = std::int64_t{gap} - lowest;
    for (int k = 0; k < n; ++k) d.points[k].y = Wrap32(d.points[k].y + raise);
    for (int k = n - 1; k >= 0; --k) {
        d.points[2 * n - 1 - k] = {d.points[k].x, Wrap32(-std::int64_t{d.points[k].y})};
    }
    d.count = 2 * n;
    return EditResult::kDone;
}

// Coordinates wrap around as 32-bit integers do: points read from a hand-edited file may lie
// anywhere, and an overflowing signed sum would be undefined.
void Translate(Drawing& d, std::int32_t dx, std::int32_t dy) {
    for (int k = 0; k < d.count; ++k) {
        d.points[k].x = Wrap32(std::int64_t{d.points[k].x} + dx);
        d.points[k].y = Wrap32(std::int64_t{d.points[k].y} + dy);
    }
}

void CenterOnOrigin(Drawing& d, ViewTransform& view, int clientHeight) {
    view.offsetY = clientHeight / 2;
    view.offsetX = 10;
    if (d.count == 0) return;
    std::int32_t lowest = d.points[0].y;
    std::int32_t highest = d.points[0].y;
    std::int32_t smallest = d.points[0].x;
    for (int k = 1; k < d.count; ++k) {
        const ModelPoint& p = d.points[k];
        if (p.y < lowest) {
            lowest = p.y;
        } else if (p.y > highest) {
            highest = p.y;
        }
        if (p.x < smallest) smallest = p.x;
    }
    const auto middle = static_cast<std::int32_t>(lowest + (std::int64_t{highest} - lowest) / 2);
    Translate(d, Wrap32(-std::int64_t{smallest}), Wrap32(-std::int64_t{middle}));
}

void AssignPoints(Drawing& d, const ModelPoint* points, std::size_t count) {
    const std::size_t kept = std::min<std::size_t>(count, kMaxPoints);
    std::copy(points, points + kept, d.points.begin());
    d.count = static_cast<std::int32_t>(kept);
}

}  // namespace vf
