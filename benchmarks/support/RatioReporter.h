#pragma once
// Runs the registered Google benchmarks and then prints one line per ratio, "ratio NAME VALUE", from the
// mean real time per iteration of two benchmarks of the same run (the measured one over its baseline).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Tallowmere::Bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // No colours: the ratio lines must start their line for ./bench to collect them.
    RatioReporter() : benchmark::ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double Time(const std::string& name) const {
        auto it = times.find(name);
        return it == times.end() ? 0.0 : it->second;
    }
    std::map<std::string, double> times;
};

struct RatioPair {
    std::string name;
    std::string measured;
    std::string baseline;
};

// Call from main after benchmark::Initialize.
inline int RunWithRatios(const std::vector<RatioPair>& ratios) {
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const RatioPair& r : ratios) {
        double m = reporter.Time(r.measured);
        double b = reporter.Time(r.baseline);
        if (m > 0.0 && b > 0.0) std::printf("ratio %s %.3f\n", r.name.c_str(), m / b);
    }
    benchmark::Shutdown();
    return 0;
}

} // namespace Tallowmere::Bench
