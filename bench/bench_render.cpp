// A full repaint of a 1920 x 1080 client (erase and picture in one pass, 20-step grid, radial grid,
// axis lines, two drawings of 6000 points, reticule) against one copy of the whole surface,
// also at 4x with the scaled picture kept and with it made again; and a fresh window-sized
// surface against a plain fill of fresh memory.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/interaction.h"
#include "app/session/paint.h"
#include "app/session/session.h"
#include "app/session/view_toggles.h"
#include "app/window/main_window.h"
#include "model/drawing_store.h"
#include "model/picture.h"
#include "model/view_transform.h"
#include "render/grids.h"
#include "render/picture_paint.h"
#include "render/surface.h"
#include "repaint_scene.h"
#include "resources/command_ids.h"
#include "run_times.h"
#include "support/scripted_platform.h"

namespace {

constexpr int kRepetitions = 5;

using bench::kHeight;
using bench::kWidth;

void FullRepaint(benchmark::State& state) {
    vf::Session session;
    bench::SetUpRepaintScene(session);
    vf::Surface& s = session.surface;
    for (auto _ : state) {
        vf::EraseAndPaint(session, s);  // the platform's erase with the paint event
        benchmark::DoNotOptimize(s.pixels.data());
    }
    state.counters["points"] =
        vf::DrawingNumber(session.store, 1).count + vf::DrawingNumber(session.store, 2).count;
}

// The same pixels with the erase as a pass of its own before the paint event.
void FullRepaintErasingFirst(benchmark::State& state) {
    vf::Session session;
    bench::SetUpRepaintScene(session);
    vf::Surface& s = session.surface;
    for (auto _ : state) {
        vf::Fill(s, vf::kWhite);
        vf::OnPaint(session, s);
        benchmark::DoNotOptimize(s.pixels.data());
    }
}

// The scene at 4x, panned to the middle of the picture, settled once.
void ZoomIntoScene(vf::Session& session) {
    vf::SettleDisplayNow(session);  // the picture just shown pins the origin
    session.view.zoom = 4.0f;
    session.view.offsetX = -660;
    session.view.offsetY = -365;
    vf::SettleDisplayNow(session);
}

void ZoomedRepaintCached(benchmark::State& state) {
    vf::Session session;
    bench::SetUpRepaintScene(session);
    ZoomIntoScene(session);
    vf::Surface& s = session.surface;
    vf::EraseAndPaint(session, s);  // makes the scaled picture
    for (auto _ : state) {
        vf::EraseAndPaint(session, s);
        benchmark::DoNotOptimize(s.pixels.data());
    }
}

// A pan of one pixel between two repaints: the scaled picture is made again each time.
void ZoomedRepaintFresh(benchmark::State& state) {
    vf::Session session;
    bench::SetUpRepaintScene(session);
    ZoomIntoScene(session);
    vf::Surface& s = session.surface;
    int step = 0;
    for (auto _ : state) {
        session.view.offsetX = -660 - (step++ & 1);
        vf::EraseAndPaint(session, s);
        benchmark::DoNotOptimize(s.pixels.data());
    }
}

void SurfaceCopy(benchmark::State& state) {
    vf::Session session;
    bench::SetUpRepaintScene(session);
    const vf::Surface& s = session.surface;
    std::vector<vf::Colour> copy(s.pixels.size());
    for (auto _ : state) {
        std::copy(s.pixels.begin(), s.pixels.end(), copy.begin());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}

// The parts of the repaint, to see where the time goes.
void DrawingsOnly(benchmark::State& state) {
    vf::Session session;
    bench::SetUpRepaintScene(session);
    vf::ShowPicture(session, std::nullopt);
    session.view.offsetX = 1;
    session.view.offsetY = 33;
    vf::Surface& s = session.surface;
    for (auto _ : state) {
        vf::SettleDrawings(session);
        vf::PaintDrawings(s, DrawingsSceneOf(session));
        benchmark::DoNotOptimize(s.pixels.data());
    }
}

void GridsOnly(benchmark::State& state) {
    vf::Session session;
    bench::SetUpRepaintScene(session);
    session.view.offsetX = 1;
    session.view.offsetY = 33;
    vf::Surface& s = session.surface;
    for (auto _ : state) {
        vf::PaintSquareGrid(s, session.view, 20, kWidth, kHeight);
        vf::SettleRadialGrid(session);
        vf::PaintRadialGrid(s, RadialGridSceneOf(session));
        vf::PaintAxisLines(s, session.view, kWidth, kHeight, session.paint.chordEnd);
        benchmark::DoNotOptimize(s.pixels.data());
    }
}

void EraseAndPicture(benchmark::State& state) {
    vf::Session session;
    bench::SetUpRepaintScene(session);
    vf::Surface& s = session.surface;
    for (auto _ : state) {
        vf::SettlePicture(session);
        if (const auto area = vf::PictureAreaOf(session)) {
            vf::EraseAndPaintPicture(s, vf::kWhite, *session.doc.picture, *area);
        }
        benchmark::DoNotOptimize(s.pixels.data());
    }
}

// A window-sized surface on memory fresh from the kernel, as the window's first one is,
// against a plain vector of as many white pixels made the same way.
void FreshSurface(benchmark::State& state) {
    for (auto _ : state) {
        vf::Surface s;
        vf::Resize(s, kWidth, kHeight);
        benchmark::DoNotOptimize(s.pixels.data());
    }
}

void FreshPlainFill(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<vf::Colour> pixels(static_cast<std::size_t>(kWidth) * kHeight, vf::kWhite);
        benchmark::DoNotOptimize(pixels.data());
    }
}

BENCHMARK(FullRepaint)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(FullRepaintErasingFirst)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(ZoomedRepaintCached)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(ZoomedRepaintFresh)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(SurfaceCopy)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(DrawingsOnly)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(GridsOnly)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(EraseAndPicture)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(FreshSurface)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(FreshPlainFill)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    // Every large block a mapping of its own, freed back to the kernel: left to itself the
    // allocator keeps the first freed surface for the next, which is then no longer fresh.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    auto t = bench::RunAndCollectTimes(argc, argv);
    const double copy = t["SurfaceCopy"];
    if (copy > 0) {
        std::printf("repaint ratio %.1f\n", t["FullRepaint"] / copy);
        std::printf("repaint drawings-part ratio %.1f\n", t["DrawingsOnly"] / copy);
        std::printf("repaint grids-part ratio %.1f\n", t["GridsOnly"] / copy);
        std::printf("repaint erase-and-picture-part ratio %.1f\n", t["EraseAndPicture"] / copy);
        std::printf("repaint erasing-first ratio %.1f\n", t["FullRepaintErasingFirst"] / copy);
        std::printf("zoom-repaint cached ratio %.1f\n", t["ZoomedRepaintCached"] / copy);
        std::printf("zoom-repaint fresh ratio %.1f\n", t["ZoomedRepaintFresh"] / copy);
    }
    if (t["FreshPlainFill"] > 0)
        std::printf("surface fresh-fill ratio %.2f\n", t["FreshSurface"] / t["FreshPlainFill"]);
    return 0;
}
