// Runs the registered benchmarks and gives the median time of each by function name, in the
// unit the benchmark reports, for the summary ratios printed after the table.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class MedianCollector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // The median of the repetitions: other work on the machine only ever slows a run down.
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

inline std::map<std::string, double> RunForMedians(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    MedianCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.times;
}

}  // namespace bench
