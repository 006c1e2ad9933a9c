// SPDX-License-Identifier: MIT
// kelmo-bench-solver: the fewest-steps solver on each shipped maze of the content build
// (data/M1.mzf, M2.mzf, ...), with the steps, pushes and positions it needed.
#include "support/bench_folder.h"
#include "support/median_table.h"

// own
#include "core/game_state.h"
#include "files/record_files.h"
#include "solver/solver.h"

// Google Benchmark
#include <benchmark/benchmark.h>

// std
#include <cstdio>
#include <exception>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using kelmo::bench::Figure;

// Each maze file found becomes its own benchmark: main reads it, turns its grid into a board and
// registers this function with it, and only after the last file are they all run together and
// tabulated. The timed loop solves the same board again and again; the counters come from the last
// solution, which is declared outside the loop to outlive it. An outcome other than Solved marks
// the run as failed.
void solveMaze(benchmark::State& state, const kelmo::Board& board) {
    kelmo::Solution solution;
    for (auto _ : state)
        solution = kelmo::solve(board);
    if (solution.outcome != kelmo::SolveOutcome::Solved) state.SkipWithError("not solved");
    state.counters["steps"] = solution.steps;
    state.counters["pushes"] = solution.pushes;
    state.counters["positions"] = static_cast<double>(solution.positions);
}

} // namespace

int main(int argc, char** argv) {
    // Taken before Initialize, which removes the flags it recognises from argv.
    const std::string command = kelmo::bench::commandLine(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    std::vector<Figure> figures;
    const fs::path data = fs::path(kelmo::bench::contentTemplate()) / "data";
    try {
        // The files must be numbered from 1 without a gap: with M1, M2 and M4 present, the loop
        // stops at 3 and M4 is left out.
        for (int number = 1;; ++number) {
            const fs::path file = data / ("M" + std::to_string(number) + ".mzf");
            if (!fs::exists(file)) break;
            kelmo::GameState maze;
            kelmo::readMazeRecord(file.string(), maze);
            const std::string name = "BM_Solve/M" + std::to_string(number);
            benchmark::RegisterBenchmark(
                name.c_str(), solveMaze,
                kelmo::Board::fromGrid(maze.MazeGrid, maze.GridWidth, maze.GridHeight))
                ->Unit(benchmark::kMillisecond);
            // This carries the same name as registered above and the same three counter keys that
            // solveMaze sets, so rename them together.
            figures.push_back({"solver, maze " + std::to_string(number) + " (" +
                                   std::to_string(maze.GridWidth) + " × " +
                                   std::to_string(maze.GridHeight) + ", limit " +
                                   std::to_string(maze.StepLimit) + ")",
                               name,
                               "",
                               std::nullopt,
                               std::nullopt,
                               "",
                               {"steps", "pushes", "positions"}});
        }
    } catch (const std::exception& error) {
        // An exception while any maze is being read or registered ends the program before a single
        // benchmark has run.
        std::fprintf(stderr, "kelmo-bench-solver: %s\n", error.what());
        return 1;
    }
    if (figures.empty()) {
        std::printf("kelmo-bench-solver: no shipped mazes in %s yet\n", data.c_str());
        return 0;
    }
    kelmo::bench::MedianTable table(figures);
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    table.print(command);
    return 0;
}
