// SPDX-License-Identifier: MIT
#pragma once
// Collects the median of every benchmark of a run and prints the figures as a Markdown table:
// each figure against its floor from the same run, the ratios, and whether its target is met.
// Wall time is what a player waits; CPU time is the work done. Ratios are judged on CPU time:
// on a shared machine the wall time of either side also holds the time spent waiting for a core.

// Google Benchmark
#include <benchmark/benchmark.h>

// std
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kelmo::bench {

struct Figure {
    std::string label;                           // what the row measures
    std::string benchmark;                       // benchmark name
    std::string floor;                           // benchmark name of its floor; empty for none
    std::optional<double> maxMicros;             // target: median at most this
    std::optional<double> maxRatio;              // target: median at most this times the floor
    std::string zeroCounter;                     // target: this counter of the median run is zero
    std::vector<std::string> shownCounters = {}; // counters of the median run named in the label
};

class MedianTable : public benchmark::ConsoleReporter {
public:
    explicit MedianTable(std::vector<Figure> figures) : figures_(std::move(figures)) {}

    void ReportRuns(const std::vector<Run>& runs) override;

    // Prints the table; returns the number of targets missed.
    int print(const std::string& command) const;

private:
    struct Median {
        double micros = 0;    // wall time
        double cpuMicros = 0; // CPU time of the benchmark's thread
        benchmark::UserCounters counters;
    };
    std::vector<Figure> figures_;
    std::map<std::string, Median> medians_;
    std::map<std::string, Median> singles_; // runs without repetitions, used when no median
    const Median* find(const std::string& name) const;
};

// Time in microseconds, printed with three significant digits at most.
std::string formatMicros(double micros);

// The program's command line as typed, for the table's heading.
std::string commandLine(int argc, char** argv);

} // namespace kelmo::bench
