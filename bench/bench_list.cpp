// Opening the coordinates list with 2 x 6000 points, against formatting the same lines
// alone: what the dialog adds to the text it shows.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "app/dialogs/coordinates_list.h"
#include "app/session/session.h"
#include "geometry/coordinates_list.h"
#include "model/drawing_store.h"
#include "run_times.h"
#include "support/scripted_platform.h"

namespace {

constexpr int kRepetitions = 5;

// Both benchmarks call this before timing, so the dialog and the bare formatting work on identical
// points. The reset comes first, so no script left by an earlier run is waiting when the list
// opens.
void GiveFullDrawings(vf::Session& session) {
    scripted::Reset();
    for (int number : {1, 2}) {
        vf::Drawing& d = vf::DrawingNumber(session.store, number);
        d.count = vf::kMaxPoints;
        for (int k = 0; k < vf::kMaxPoints; ++k) {
            // y stays within -200000 to 199999: at k = 100, 791900 % 400000 is 391900, giving
            // 191900.
            d.points[k] = {k * 1237 - 3000000 * number, (k * 7919) % 400000 - 200000};
        }
    }
}

void ListOpen(benchmark::State& state) {
    vf::Session session;
    GiveFullDrawings(session);
    std::size_t lines = 0;
    for (auto _ : state) {
        // The list opens, shows its lines and is closed at once.
        scripted::Platform().dialogScripts.push_back(
            [&](scripted::ScriptedDialog& list) { lines = list.Control(402).lines.size(); });
        benchmark::DoNotOptimize(vf::CoordinatesListDialog(session));
    }
    // The count starts at 0, so a script that never ran fails here too. The list must hold
    // kMaxPoints lines, not twice that, although two drawings are filled.
    if (lines != vf::kMaxPoints) state.SkipWithError("the list did not show every line");
}

void FormatLinesAlone(benchmark::State& state) {
    vf::Session session;
    GiveFullDrawings(session);
    for (auto _ : state) {
        // Building and freeing the lines both fall inside the timed loop.
        auto lines =
            vf::ListLines(vf::DrawingNumber(session.store, 1), vf::DrawingNumber(session.store, 2));
        benchmark::DoNotOptimize(lines.data());
    }
}

BENCHMARK(ListOpen)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(FormatLinesAlone)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    auto times = bench::RunAndCollectTimes(argc, argv);
    // The keys must match the function names given to BENCHMARK. Both times are in milliseconds,
    // so 1.00 would mean that the dialog adds nothing.
    std::printf("list-open ratio %.2f\n", times["ListOpen"] / times["FormatLinesAlone"]);
    scripted::Reset();
    return 0;
}
