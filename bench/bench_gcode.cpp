// The hot-wire cut: a tapered, swept, washed-out panel with kerf planned from two
// 6000-point outlines and written as G-code, against writing the same two outlines as DAT
// files, the work a user did before cutting.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/dat.h"
#include "formats/gcode.h"
#include "geometry/hot_wire.h"
#include "model/drawing_store.h"
#include "run_times.h"
#include "support/naca.h"

namespace {

namespace fs = std::filesystem;

constexpr int kOutlinePoints = vf::kMaxPoints - 1;  // odd, as NacaOutline lays them

// The folder is made once, and both benchmarks write into it under fixed names, so each iteration
// replaces the files of the last.
std::string Folder() {
    static const std::string folder = [] {
        std::string pattern = (fs::temp_directory_path() / "voliform-bench-gcode-XXXXXX").string();
        // mkdtemp puts the real name into `pattern` itself, and the condition is evaluated before
        // `pattern` is returned.
        return ::mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
    }();
    return folder;
}

// The coordinates are fractions of the chord; DrawingOf scales them to model units, while the cut
// takes them as they are, with the chords given in the panel.
std::vector<vf::PlanePoint> Outline(const char* digits) {
    return vf::test::NacaOutline({digits, false}, kOutlinePoints);
}

// The outline as a drawing holds it, a chord of 800000 model units.
vf::Drawing DrawingOf(const std::vector<vf::PlanePoint>& outline) {
    vf::Drawing drawing;
    // The count doubles as the next free index, so it must start at 0. The casts cut towards zero:
    // 0.12345678 of the chord is 98765.424 units and is stored as 98765.
    for (const vf::PlanePoint& p : outline) {
        drawing.points[static_cast<std::size_t>(drawing.count++)] = {
            static_cast<std::int32_t>(p.x * 800000), static_cast<std::int32_t>(p.y * 800000)};
    }
    return drawing;
}

void WriteTwoDats(benchmark::State& state) {
    const vf::Drawing root = DrawingOf(Outline("2412")), tip = DrawingOf(Outline("0012"));
    const std::string comment = "NACA";
    for (auto _ : state) {
        // The first element spells out the pair type, which the second, a bare braced list, then
        // takes.
        for (const auto& [drawing, name] : {std::pair{root, "/root.dat"}, {tip, "/tip.dat"}}) {
            // PrepareDatOutline works on a fresh copy, so every iteration starts from the same
            // outline whatever it does to its argument.
            vf::Drawing copy = drawing;
            const std::vector<vf::ModelPoint> outline = vf::PrepareDatOutline(copy);
            benchmark::DoNotOptimize(vf::WriteDatFile(Folder() + name, outline, &comment));
        }
    }
}

void PlanAndWriteCut(benchmark::State& state) {
    const std::vector<vf::PlanePoint> root = Outline("2412"), tip = Outline("0012");
    vf::WingPanel panel;
    // The chords differ and neither sweep nor washout is zero, so that the plan cannot be the
    // simple case of a straight panel.
    panel.rootChordMm = 260;
    panel.tipChordMm = 170;
    panel.spanMm = 700;
    panel.sweepMm = 60;
    panel.washoutDegrees = 2;
    vf::HotWireMachine machine;
    // A different kerf at each end, so that one offset does not serve both outlines.
    machine.rootKerfMm = 1.2;
    machine.tipKerfMm = 1.6;
    for (auto _ : state) {
        const vf::HotWirePlan plan = vf::PlanHotWireCut(root, tip, panel, machine);
        // The cut is tested before its stations are read. A full one has 2 * 400 + 1 = 801
        // stations; any other number ends the run, so that a shorter cut is not timed as a whole
        // one.
        if (!plan.cut || plan.cut->stations.size() != 2 * 400 + 1) {
            state.SkipWithError("the panel was refused or cut short");
            break;
        }
        benchmark::DoNotOptimize(
            vf::WriteGCodeFile(Folder() + "/panel.ngc", *plan.cut, panel, machine));
    }
}

BENCHMARK(WriteTwoDats)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(PlanAndWriteCut)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    auto times = bench::RunAndCollectTimes(argc, argv);
    auto get = [&](const char* name) { return times[name]; };
    // If the cut took 20 ms and the two files 5 ms, this would print 4.00, within the aim.
    std::printf(
        "gcode ratio %.2f (a panel with kerf planned from two %d-point outlines and written as "
        "G-code, against writing the two DAT files; aim at most 5)\n",
        get("PlanAndWriteCut") / get("WriteTwoDats"), kOutlinePoints);
    std::error_code ignored;
    fs::remove_all(Folder(), ignored);
    return 0;
}
