// Tracing every outline of a sheet of ten parts (eight ribs, two formers, 1400 x 720
// pixels) in one go, against the way it is done one outline at a time: ten accurate
// tracings of the same sheet, each with a click on one part. The one pass tells the ink and
// closes the gaps once for all the lines.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "recognition/accurate_tracing.h"
#include "recognition/tracing_all.h"
#include "run_times.h"
#include "support/rib_sheet.h"

namespace {

const outlines::Sheet& Sheet() {
    static const outlines::Sheet sheet = outlines::RibSheet(3, 6);
    return sheet;
}

void TraceAll(benchmark::State& state) {
    for (auto _ : state) {
        auto outlines = vf::TraceEveryOutline(Sheet().picture.View());
        if (outlines.size() != Sheet().parts.size()) state.SkipWithError("not every part found");
        benchmark::DoNotOptimize(outlines);
    }
}

// The reference: a click on each part's true line, then the accurate tracing.
void OneClickEach(benchmark::State& state) {
    std::vector<vf::TraceOptions> clicks;
    for (const outlines::SheetPart& part : Sheet().parts) {
        vf::TraceOptions click;
        click.click = part.truth[part.truth.size() / 3];
        clicks.push_back(click);
    }
    for (auto _ : state) {
        for (const vf::TraceOptions& click : clicks) {
            auto traced = vf::TraceCentreline(Sheet().picture.View(), click);
            benchmark::DoNotOptimize(traced);
        }
    }
}

BENCHMARK(TraceAll)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(OneClickEach)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    Sheet();  // drawn before the clock runs
    auto times = bench::RunAndCollectTimes(argc, argv);
    std::printf(
        "trace all ratio %.2f (the ten outlines of a %d x %d sheet in one pass, against "
        "ten accurate tracings with a click on each)\n",
        times["TraceAll"] / times["OneClickEach"], Sheet().picture.width, Sheet().picture.height);
    return 0;
}
