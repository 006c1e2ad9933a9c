// SPDX-License-Identifier: MIT
#include "median_table.h"

// std
#include <cmath>
#include <cstdio>

namespace kelmo::bench {
namespace {

// Gathers timings in microseconds while the benchmarks run, then sets them against their floors in
// a Markdown table. ReportRuns fills two maps keyed by benchmark name, and print only reads them,
// so it has to come after the runs. A figure and its floor meet through those names alone.
double toMicros(double value, benchmark::TimeUnit unit) {
    switch (unit) {
    case benchmark::kNanosecond:
        return value / 1e3;
    case benchmark::kMicrosecond:
        return value;
    case benchmark::kMillisecond:
        return value * 1e3;
    case benchmark::kSecond:
        return value * 1e6;
    }
    return value;
}

// Leaves out settings such as repetitions or minimum time, so a figure finds its benchmark by
// function name and arguments whatever the run used.
std::string nameOf(const benchmark::BenchmarkReporter::Run& run) {
    std::string name = run.run_name.function_name;
    if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
    return name;
}

// The pattern must take exactly one double; text beyond 63 characters is cut.
std::string format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

} // namespace

// For example, 1500 gives "1.5 ms" and 0.25 gives "250 ns".
std::string formatMicros(double micros) {
    if (micros >= 1e6) return format("%.3g s", micros / 1e6);
    if (micros >= 1e3) return format("%.3g ms", micros / 1e3);
    if (micros >= 1) return format("%.3g µs", micros);
    return format("%.3g ns", micros * 1e3);
}

std::string commandLine(int argc, char** argv) {
    std::string command = argv[0];
    for (int i = 1; i < argc; ++i)
        command.append(" ").append(argv[i]);
    return command;
}

void MedianTable::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // A failed run goes into neither map.
        if (run.error_occurred) continue;
        const Median median{toMicros(run.GetAdjustedRealTime(), run.time_unit),
                            toMicros(run.GetAdjustedCPUTime(), run.time_unit), run.counters};
        // Other aggregates, such as the mean, are dropped. Repetitions share one key, so singles_
        // ends up with the last of them.
        if (run.aggregate_name == "median")
            medians_[nameOf(run)] = median;
        else if (run.aggregate_name.empty())
            singles_[nameOf(run)] = median;
    }
}

// A median wins over a single run; null means that neither was recorded.
const MedianTable::Median* MedianTable::find(const std::string& name) const {
    if (auto it = medians_.find(name); it != medians_.end()) return &it->second;
    if (auto it = singles_.find(name); it != singles_.end()) return &it->second;
    return nullptr;
}

int MedianTable::print(const std::string& command) const {
    int missed = 0;
    std::printf("\n`%s`\n\n", command.c_str());
    std::printf("| figure | median (wall) | CPU | floor (wall) | floor CPU | ratio (wall) | "
                "ratio (CPU) | target | met |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---|---|\n");
    for (const Figure& figure : figures_) {
        const Median* value = find(figure.benchmark);
        if (!value) continue; // filtered out of this run
        const Median* floor = figure.floor.empty() ? nullptr : find(figure.floor);
        // NAN stands for "no ratio", when the floor is absent or took no time, and is printed as a
        // dash.
        const double wallRatio = floor && floor->micros > 0 ? value->micros / floor->micros : NAN;
        const double ratio =
            floor && floor->cpuMicros > 0 ? value->cpuMicros / floor->cpuMicros : NAN;

        std::string target, met;
        bool ok = true;
        // One broken target fails the whole row.
        const auto add = [&](const std::string& text, bool holds) {
            target += (target.empty() ? "" : ", ") + text;
            ok = ok && holds;
        };
        // A median equal to maxMicros misses, while a ratio equal to maxRatio passes.
        if (figure.maxMicros)
            add("< " + formatMicros(*figure.maxMicros), value->micros < *figure.maxMicros);
        // Without a floor time the ratio target counts as missed.
        if (figure.maxRatio)
            add(format("≤ %.3g× floor (CPU)", *figure.maxRatio),
                !std::isnan(ratio) && ratio <= *figure.maxRatio);
        if (!figure.zeroCounter.empty()) {
            // A counter the run lacks becomes NAN, which is not equal to 0, so the target is
            // missed instead of passing unnoticed.
            const auto counter = value->counters.find(figure.zeroCounter);
            const double seen = counter == value->counters.end() ? NAN : counter->second.value;
            add(format("no file access (%.0f seen)", seen), seen == 0);
        }
        if (target.empty()) {
            target = "—";
            met = "—";
        } else {
            met = ok ? "yes" : "**no**";
            // Counts rows: two broken targets in one row add one.
            missed += ok ? 0 : 1;
        }
        std::string label = figure.label;
        for (const std::string& name : figure.shownCounters)
            if (const auto counter = value->counters.find(name); counter != value->counters.end())
                label += format((", " + name + " %.0f").c_str(), counter->second.value);
        const auto ratioText = [](double r) { return std::isnan(r) ? "—" : format("%.2f", r); };
        std::printf("| %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", label.c_str(),
                    formatMicros(value->micros).c_str(), formatMicros(value->cpuMicros).c_str(),
                    floor ? formatMicros(floor->micros).c_str() : "—",
                    floor ? formatMicros(floor->cpuMicros).c_str() : "—",
                    ratioText(wallRatio).c_str(), ratioText(ratio).c_str(), target.c_str(),
                    met.c_str());
    }
    return missed;
}

} // namespace kelmo::bench
