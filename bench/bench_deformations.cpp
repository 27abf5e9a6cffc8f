// The deformations dialog's costs: one stretch step on a drawing of 6000 points with the
// repaint it causes, against the repaint alone; and the half couples of a 3000-point couple,
// snapshots included, against writing as many snapshots of the couple alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

#include "app/commands/journal.h"
#include "app/session/frame.h"
#include "app/session/messages.h"
#include "app/session/session.h"
#include "app/window/main_window.h"
#include "geometry/deformations.h"
#include "geometry/half_couple.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "render/surface.h"
#include "run_times.h"
#include "support/scripted_platform.h"

namespace {

constexpr int kRepetitions = 5;

// Points around an ellipse, every other one a little outside it, so that no three are
// aligned and the thinning of the paint keeps them all.
void GiveEllipse(vf::Drawing& d, int count, double rx, double ry, double cx, double cy) {
    d.count = count;
    for (int k = 0; k < count; ++k) {
        const double a = 6.283185307 * k / count;
        const double r = 1.0 + (k % 2) * 0.003;
        d.points[k] = {static_cast<std::int32_t>(std::lround((cx + r * rx * std::cos(a)) * 1000)),
                       static_cast<std::int32_t>(std::lround((cy + r * ry * std::sin(a)) * 1000))};
    }
}

void SetUpWindow(vf::Session& session) {
    scripted::Reset();
    vf::SetClientSize(session, 1920, 1080);
    vf::Resize(session.surface, 1920, 1080);
    session.view.offsetX = 10;
    session.view.offsetY = 540;
    GiveEllipse(vf::ActiveDrawing(session.store), vf::kMaxPoints, 800, 400, 950, 0);
}

void Repaint(vf::Session& session) {
    vf::Surface& s = session.surface;
    vf::Fill(s, vf::kWhite);
    vf::OnPaint(session, s);
    benchmark::DoNotOptimize(s.pixels.data());
}

void StretchStepAndRepaint(benchmark::State& state) {
    vf::Session session;
    SetUpWindow(session);
    bool grow = true;
    for (auto _ : state) {
        // Alternately up and down, so that the drawing stays the same size.
        vf::ScalePoints(vf::ActiveDrawing(session.store), grow ? 1.1 : 0.9090909090909091, 1);
        grow = !grow;
        Repaint(session);
    }
}

// The step without the repaint, to see where the time goes.
void StretchStepAlone(benchmark::State& state) {
    vf::Session session;
    SetUpWindow(session);
    bool grow = true;
    for (auto _ : state) {
        vf::ScalePoints(vf::ActiveDrawing(session.store), grow ? 1.1 : 0.9090909090909091, 1);
        grow = !grow;
        benchmark::DoNotOptimize(vf::ActiveDrawing(session.store).points.data());
    }
}

void RepaintAlone(benchmark::State& state) {
    vf::Session session;
    SetUpWindow(session);
    for (auto _ : state) Repaint(session);
}

// A couple of 3000 points about the axis x = 100 px, counter-clockwise from its top point.
void GiveCouple(vf::Session& session) {
    vf::Drawing& d = vf::DrawingNumber(session.store, 1);
    d.count = 3000;
    for (int k = 0; k < d.count; ++k) {
        const double a = 1.57079632675 + 6.283185307 * k / d.count;
        d.points[k] = {static_cast<std::int32_t>(std::lround(100000 + 90000 * std::cos(a))),
                       static_cast<std::int32_t>(std::lround(120000 * std::sin(a)))};
    }
}

int snapshotsPerGeneration = 0;

void HalfCoupleGeneration(benchmark::State& state) {
    vf::Session session;
    for (auto _ : state) {
        state.PauseTiming();
        scripted::Reset();
        session = vf::Session{};
        GiveCouple(session);
        state.ResumeTiming();
        vf::HalfCoupleChoice choice;
        choice.chamfer = 2;
        const auto result = vf::GenerateHalfCouple(
            session.store, choice, [&] { vf::ShowOutcome(session, vf::TakeSnapshot(session)); });
        benchmark::DoNotOptimize(result);
        state.PauseTiming();
        snapshotsPerGeneration = session.journal.counter;
        vf::DeleteSnapshots(session);
        state.ResumeTiming();
    }
}

void SnapshotsAlone(benchmark::State& state) {
    vf::Session session;
    for (auto _ : state) {
        state.PauseTiming();
        scripted::Reset();
        session = vf::Session{};
        GiveCouple(session);
        state.ResumeTiming();
        // Each snapshot of the generation follows a change: the journal formats the drawing
        // again only then, so each of these follows one too.
        for (int k = 0; k < snapshotsPerGeneration; ++k) {
            vf::ActiveDrawing(session.store).points[0].y ^= 1;
            vf::ShowOutcome(session, vf::TakeSnapshot(session));
        }
        state.PauseTiming();
        vf::DeleteSnapshots(session);
        state.ResumeTiming();
    }
}

BENCHMARK(StretchStepAndRepaint)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(StretchStepAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(RepaintAlone)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(HalfCoupleGeneration)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(SnapshotsAlone)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    auto times = bench::RunAndCollectTimes(argc, argv);
    auto get = [&](const char* name) { return times[name]; };
    std::printf("deformation-step ratio %.2f\n",
                get("StretchStepAndRepaint") / get("RepaintAlone"));
    std::printf("half-couple ratio %.2f (%d snapshots)\n",
                get("HalfCoupleGeneration") / get("SnapshotsAlone"), snapshotsPerGeneration);
    scripted::Reset();
    return 0;
}
