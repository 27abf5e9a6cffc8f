// Pointer movement over a drawing of 6000 points (nearest-point search, radial-grid colour
// test, status bar readout) against the nearest-point search alone.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "app/session/frame.h"
#include "app/session/paint.h"
#include "app/session/preferences.h"
#include "app/session/session.h"
#include "app/window/main_window.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "render/surface.h"
#include "run_times.h"
#include "support/scripted_platform.h"

namespace {

constexpr int kRepetitions = 5;

// Pointer positions along the outline and away from it.
constexpr int kPositions = 64;

// Shared by both benchmarks, so the search in each runs over the same points and view.
void SetUpScene(vf::Session& session) {
    scripted::Reset();
    scripted::Platform().statusBarCreated = true;
    vf::SetClientSize(session, 1920, 1080);
    vf::SetPointSound(session,
                      vf::PointSound::kSilent);  // the scripted platform would keep every beep
    // The integer and float fields must hold the same chord end.
    session.paint.chordEnd = 1800000;
    session.paint.chordEndCopy = 1800000.0f;
    vf::Resize(session.surface, 1920, 1080);
    // Puts the model origin at the left, halfway down the 1080-pixel client.
    session.view.offsetX = 10;
    session.view.offsetY = 540;
    vf::Drawing& d = vf::ActiveDrawing(session.store);
    d.count = vf::kMaxPoints;
    // x rises in steps of 300 to 1799700, just short of the chord end at 1800000, while y runs
    // from -90000 to 102000 and starts again every 97 points.
    for (int k = 0; k < d.count; ++k) d.points[k] = {k * 300, (k % 97) * 2000 - 90000};
}

// Steps of 37 pixels that wrap: i = 48 gives 1786 and i = 49 gives 23.
int X(int i) { return 10 + (i * 37) % 1800; }
// Eight heights from 630 up the window to 546, all below the origin's row at 540.
int Y(int i) { return 540 + 90 - (i % 8) * 12; }

void PointerMove(benchmark::State& state) {
    vf::Session session;
    SetUpScene(session);
    int i = 0;
    for (auto _ : state) {
        vf::OnPointerMove(session, X(i), Y(i));
        i = (i + 1) % kPositions;
    }
}

void SearchAlone(benchmark::State& state) {
    vf::Session session;
    SetUpScene(session);
    int i = 0;
    for (auto _ : state) {
        // The search takes model coordinates, so the conversion from window pixels is timed with
        // it.
        const vf::ModelPoint m = vf::ModelFromWindow(session.view, X(i), Y(i));
        benchmark::DoNotOptimize(vf::FindNearestPoint(session.store, m.x, m.y));
        i = (i + 1) % kPositions;
    }
}

BENCHMARK(PointerMove)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(SearchAlone)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    auto t = bench::RunAndCollectTimes(argc, argv);
    // Keeps the ratio from dividing by zero.
    if (t["SearchAlone"] > 0) {
        // This label relies on the kMicrosecond unit set at registration.
        std::printf("pointer event microseconds %.2f\n", t["PointerMove"]);
        std::printf("pointer ratio %.2f\n", t["PointerMove"] / t["SearchAlone"]);
    }
    return 0;
}
