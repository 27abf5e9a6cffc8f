// Nearest-point search on 6000 points: the single pass against the expanding-tolerance walk
// and against one plain read pass over the same points.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "model/drawing_store.h"
#include "run_times.h"
#include "support/nearest_reference.h"

namespace {

// Built on the first call and shared by all the benchmarks, so that each search runs over the same
// points.
vf::Drawing& Outline() {
    static vf::Drawing d = [] {
        vf::Drawing drawing;
        drawing.count = vf::kMaxPoints;
        // A sawtooth: x grows with k, so no two points coincide, and y falls back to 0 every 97
        // points. Point 10 is (1000, 3000), point 97 is (9700, 0).
        for (int k = 0; k < drawing.count; ++k) drawing.points[k] = {k * 100, (k % 97) * 300};
        return drawing;
    }();
    return d;
}

// Near: on point 10 (the walk finds it in its first pass); far: 10 pixels from everything.
constexpr vf::ModelPoint kNear = {1000, 3000};
// The lowest y of the outline is 0, so every point is at least 10000000 model units away.
constexpr vf::ModelPoint kFar = {300000, -10000000};

// The outline is fetched before the loop, and DoNotOptimize keeps the compiler from dropping a
// search whose result goes unused.
template <typename Search>
void Measure(benchmark::State& state, Search search) {
    const vf::Drawing& d = Outline();
    for (auto _ : state) benchmark::DoNotOptimize(search(d));
}

void SinglePassNear(benchmark::State& s) {
    Measure(s, [](const vf::Drawing& d) { return vf::FindNearestPointIn(d, kNear.x, kNear.y); });
}
void SinglePassFar(benchmark::State& s) {
    Measure(s, [](const vf::Drawing& d) { return vf::FindNearestPointIn(d, kFar.x, kFar.y); });
}
void WalkNear(benchmark::State& s) {
    Measure(s, [](const vf::Drawing& d) {
        return vf::FindNearestPointByTolerance(d, kNear.x, kNear.y);
    });
}
void WalkFar(benchmark::State& s) {
    Measure(
        s, [](const vf::Drawing& d) { return vf::FindNearestPointByTolerance(d, kFar.x, kFar.y); });
}
void PlainRead(benchmark::State& s) {
    Measure(s, [](const vf::Drawing& d) {
        // The sum is 64 bits wide because the x values alone add up to 1799700000, close to the
        // 32-bit limit of 2147483647. The exclusive or makes the loop read both coordinates.
        std::int64_t sum = 0;
        for (int k = 0; k < d.count; ++k) sum += d.points[k].x ^ d.points[k].y;
        return sum;
    });
}

BENCHMARK(SinglePassNear);
BENCHMARK(SinglePassFar);
BENCHMARK(WalkNear);
// A fixed count keeps the library from choosing its own for this search.
BENCHMARK(WalkFar)->Iterations(20);
BENCHMARK(PlainRead);

}  // namespace

int main(int argc, char** argv) {
    auto t = bench::RunAndCollectTimes(argc, argv);
    auto get = [&](const char* name) { return t[name]; };
    std::printf("find-nearest near ratio %.1f\n", get("WalkNear") / get("SinglePassNear"));
    std::printf("find-nearest far ratio %.0f\n", get("WalkFar") / get("SinglePassFar"));
    // Here the single pass is on top, so 1.00 would mean that it costs no more than reading the
    // points; in the two ratios above, larger means a greater gain over the walk.
    std::printf("find-nearest read-pass near ratio %.2f\n",
                get("SinglePassNear") / get("PlainRead"));
    std::printf("find-nearest read-pass far ratio %.2f\n", get("SinglePassFar") / get("PlainRead"));
    return 0;
}
