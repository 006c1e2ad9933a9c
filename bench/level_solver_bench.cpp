// SPDX-License-Identifier: MIT
// kelmo-bench-levels: the two-stage solver beside the fewest-steps solver on a fixed set of 50
// generated levels, 4 to 20 boxes on boards up to 22 × 17. Per size class: the share solved
// within the bound, the median time to the first solution, the share proven fewest. Every
// solution is replayed through the game's move rule before it counts.
//
// With --file, the two-stage solver on each level of a level file, such as the farthest-position
// levels of bench/farthest-levels.sh: per box count, the share proven fewest within the bound and
// the median time to the proof.
//
// With --hint, each level (of the set, or of a level file such as the shipped mazes' sources) is
// asked for a hint from its start as the game asks, within the hint's bounds: the time to the
// answer, and whether the steps found fit the step limit (the maze's own limit from its
// "Solution:" line where it has one, else none).
//
//   kelmo-bench-levels [--seconds S] [--only new|old] [--levels N] [--list]
//   kelmo-bench-levels --file FILE [--seconds S]
//   kelmo-bench-levels --hint [FILE]
// own
#include "core/game_state.h"
#include "level_generator.h"
#include "level_maze.h"
#include "solver/level_solver.h"
#include "level_text.h"
#include "core/solution_replay.h"
#include "solver/solver.h"
#include "step_limit.h"

// std
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <atomic>
#include <thread>
#include <vector>

namespace {

struct SizeClass {
    const char* name;
    int fewestBoxes, mostBoxes, width, height, levels;
};

// 13 + 13 + 12 + 12 = 50 levels; open rooms with a few pillars, as players bring them.
constexpr SizeClass Classes[] = {
    {"4-6 boxes, 12 × 10", 4, 6, 12, 10, 13},
    {"7-10 boxes, 16 × 13", 7, 10, 16, 13, 13},
    {"11-15 boxes, 19 × 15", 11, 15, 19, 15, 12},
    {"16-20 boxes, 22 × 17", 16, 20, 22, 17, 12},
};

struct Level {
    int sizeClass;
    std::string text;
};

std::vector<Level> benchmarkSet() {
    std::vector<Level> set;
    std::uint64_t seed = 1;
    for (int c = 0; c < int(std::size(Classes)); ++c) {
        const SizeClass& k = Classes[c];
        for (int i = 0; i < k.levels; ++i, ++seed) {
            const int boxes = k.fewestBoxes + i % (k.mostBoxes - k.fewestBoxes + 1);
            const auto room = kelmo::makeRoom({k.width, k.height, seed, 8});
            set.push_back(
                {c, kelmo::levelText(kelmo::generateLevel(room, {boxes, seed, 25 * boxes}))});
        }
    }
    return set;
}

struct Run {
    bool solved = false, fewest = false;
    double seconds = 0; // to the first solution, or the whole bound when none
    int steps = 0;
};

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void printTable(const char* solver, const std::vector<Level>& set, const std::vector<Run>& runs,
                double seconds) {
    std::printf("\n%s\n\n| size class | levels | solved within %.0f s | median time to a solution "
                "(the bound when none) | proven fewest |\n|---|---|---|---|---|\n",
                solver, seconds);
    for (int c = 0; c < int(std::size(Classes)); ++c) {
        int levels = 0, solved = 0, fewest = 0;
        std::vector<double> times;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            if (set[i].sizeClass != c) continue;
            ++levels;
            solved += runs[i].solved;
            fewest += runs[i].fewest;
            times.push_back(runs[i].seconds);
        }
        if (levels == 0) continue;
        std::printf("| %s | %d | %d (%d %%) | %.2f s | %d (%d %%) |\n", Classes[c].name, levels,
                    solved, 100 * solved / levels, median(times), fewest, 100 * fewest / levels);
    }
}

// A hint from the start of each level, as the game asks for one; returns the count of wrong
// solutions.
int hints(const std::vector<kelmo::TextLevel>& levels, const char* source) {
    std::printf("`kelmo-bench-levels --hint%s%s` (bounds: %.2g s to find, %.2g s to shorten)\n\n"
                "| level | size | boxes | limit | answer | steps | time to the answer |\n"
                "|---|---|---:|---:|---|---:|---:|\n",
                *source ? " " : "", source, kelmo::HintSeconds, kelmo::HintImproveSeconds);
    std::vector<double> times;
    int wrong = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        kelmo::GameState maze;
        kelmo::levelToMaze(levels[i], maze);
        const auto board = kelmo::Board::fromGrid(maze.MazeGrid, maze.GridWidth, maze.GridHeight);
        std::optional<int> limit;
        if (!levels[i].solution.empty()) {
            const kelmo::SolutionCheck shipped = kelmo::replaySolution(maze, levels[i].solution);
            if (shipped.problem.empty()) limit = kelmo::stepLimitFor(shipped.steps);
        }
        const std::atomic<bool> cancel{false};
        const kelmo::LevelSolution s = kelmo::solvePosition(
            maze.MazeGrid, maze.GridWidth, maze.GridHeight, board.column(board.man()),
            board.row(board.man()), kelmo::hintLimits(limit, cancel));
        const bool solved =
            s.verdict == kelmo::Verdict::Fewest || s.verdict == kelmo::Verdict::Found;
        if (solved && !kelmo::replaySolution(maze, s.moves).problem.empty()) ++wrong;
        times.push_back(s.seconds);
        const std::string title = levels[i].title.empty() ? std::to_string(i + 1) : levels[i].title;
        std::printf("| %s | %d × %d | %zu | %s | %s | %d | %.2f s |\n", title.c_str(),
                    maze.GridWidth, maze.GridHeight, board.boxes().size(),
                    limit ? std::to_string(*limit).c_str() : "none", kelmo::verdictName(s.verdict),
                    s.steps, s.seconds);
    }
    std::printf("\nmedian %.2f s, slowest %.2f s\n", median(times),
                times.empty() ? 0.0 : *std::max_element(times.begin(), times.end()));
    return wrong;
}

std::vector<kelmo::TextLevel> readLevels(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return kelmo::parseLevels(text.str());
}

// The two-stage solver on each level of a file, by box count; returns the count of wrong
// solutions.
int proofs(const std::vector<kelmo::TextLevel>& levels, const char* source, double seconds) {
    struct Row {
        int levels = 0, solved = 0, fewest = 0, fewestPushes = 1 << 30, mostPushes = 0;
        std::vector<double> times, processorTimes;
    };
    std::vector<Row> rows;
    int wrong = 0, fewest = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        kelmo::GameState maze;
        kelmo::levelToMaze(levels[i], maze);
        const auto board = kelmo::Board::fromGrid(maze.MazeGrid, maze.GridWidth, maze.GridHeight);
        kelmo::LevelLimits limits;
        limits.seconds = seconds;
        const std::clock_t processorStart = std::clock();
        const kelmo::LevelSolution s = kelmo::solveLevel(board, limits);
        // Every worker's time: on a shared machine the wall time also holds the waits for a core.
        const double processor = double(std::clock() - processorStart) / CLOCKS_PER_SEC;
        bool solved = s.verdict == kelmo::Verdict::Fewest || s.verdict == kelmo::Verdict::Found;
        const kelmo::SolutionCheck replay = kelmo::replaySolution(maze, solved ? s.moves : "");
        if (solved && !replay.problem.empty()) {
            std::fprintf(stderr, "level %zu: %s\n", i + 1, replay.problem.c_str());
            ++wrong, solved = false;
        }
        const std::size_t boxes = board.boxes().size();
        if (rows.size() <= boxes) rows.resize(boxes + 1);
        Row& row = rows[boxes];
        const bool proven = solved && s.verdict == kelmo::Verdict::Fewest;
        ++row.levels;
        row.solved += solved;
        row.fewest += proven;
        fewest += proven;
        row.times.push_back(proven ? s.seconds : seconds);
        if (proven) row.processorTimes.push_back(processor);
        // The level's depth: the pushes of its own solution (the fewest), else of the one found.
        const int depth = levels[i].solution.empty()
                              ? s.pushes
                              : kelmo::replaySolution(maze, levels[i].solution).pushes;
        row.fewestPushes = std::min(row.fewestPushes, depth);
        row.mostPushes = std::max(row.mostPushes, depth);
        std::fprintf(stderr,
                     "%-28s %-9s %4d steps %3d pushes, first after %5.2f s, %6.2f s in all "
                     "(processor %.2f s)\n",
                     levels[i].title.c_str(), kelmo::verdictName(s.verdict), s.steps, s.pushes,
                     s.foundSeconds, s.seconds, processor);
    }
    std::printf("`kelmo-bench-levels --file %s --seconds %g` on %u cores\n\n"
                "| boxes | levels | pushes (fewest) | solved | proven fewest within %g s | median "
                "time to the "
                "proof (the bound when none) | median processor time of the proofs (all workers) "
                "|\n|---:|---:|---|---:|---:|---:|---:|\n",
                source, seconds, std::thread::hardware_concurrency(), seconds);
    for (std::size_t boxes = 0; boxes < rows.size(); ++boxes) {
        const Row& row = rows[boxes];
        if (row.levels == 0) continue;
        std::printf("| %zu | %d | %d–%d | %d | %d (%d %%) | %.2f s | %.2f s |\n", boxes, row.levels,
                    row.fewestPushes, row.mostPushes, row.solved, row.fewest,
                    100 * row.fewest / row.levels, median(row.times), median(row.processorTimes));
    }
    std::printf("\nproven fewest: %d of %zu (%d %%)\n", fewest, levels.size(),
                levels.empty() ? 0 : int(100 * fewest / levels.size()));
    return wrong;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && !std::strcmp(argv[1], "--file")) {
        const double seconds =
            argc >= 5 && !std::strcmp(argv[3], "--seconds") ? std::atof(argv[4]) : 10.0;
        return proofs(readLevels(argv[2]), argv[2], seconds) == 0 ? 0 : 1;
    }
    if (argc >= 2 && !std::strcmp(argv[1], "--hint")) {
        std::vector<kelmo::TextLevel> levels;
        if (argc >= 3) {
            levels = readLevels(argv[2]);
        } else {
            for (const Level& level : benchmarkSet())
                levels.push_back(kelmo::parseLevels(level.text).at(0));
        }
        return hints(levels, argc >= 3 ? argv[2] : "") == 0 ? 0 : 1;
    }

    double seconds = 10.0;
    std::string only;
    std::size_t count = 50;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc)
            only = argv[++i];
        else if (!std::strcmp(argv[i], "--levels") && i + 1 < argc)
            count = std::strtoul(argv[++i], nullptr, 10);
        else if (!std::strcmp(argv[i], "--list"))
            list = true;
        else {
            std::fprintf(stderr, "usage: kelmo-bench-levels [--seconds S] [--only new|old] "
                                 "[--levels N] [--list]\n"
                                 "       kelmo-bench-levels --file FILE [--seconds S]\n"
                                 "       kelmo-bench-levels --hint [FILE]\n");
            return 2;
        }
    }
    std::vector<Level> set = benchmarkSet();
    set.resize(std::min(count, set.size()));
    if (list) {
        for (std::size_t i = 0; i < set.size(); ++i)
            std::printf("%s; level %zu\n%s", i ? "\n" : "", i + 1, set[i].text.c_str());
        return 0;
    }
    std::printf("`kelmo-bench-levels --seconds %g` on %u cores\n", seconds,
                std::thread::hardware_concurrency());

    std::vector<Run> fresh, old;
    int wrong = 0;
    for (std::size_t i = 0; i < set.size(); ++i) {
        kelmo::GameState maze;
        kelmo::levelToMaze(kelmo::parseLevels(set[i].text).at(0), maze);
        const auto board = kelmo::Board::fromGrid(maze.MazeGrid, maze.GridWidth, maze.GridHeight);
        const auto check = [&](const std::string& moves, const char* who) {
            const auto replay = kelmo::replaySolution(maze, moves);
            if (replay.problem.empty()) return true;
            std::fprintf(stderr, "level %zu, %s: %s\n", i + 1, who, replay.problem.c_str());
            ++wrong;
            return false;
        };
        if (only != "old") {
            kelmo::LevelLimits limits;
            limits.seconds = seconds;
            const kelmo::LevelSolution s = kelmo::solveLevel(board, limits);
            Run r;
            r.solved =
                (s.verdict == kelmo::Verdict::Fewest || s.verdict == kelmo::Verdict::Found) &&
                check(s.moves, "two-stage");
            r.fewest = r.solved && s.verdict == kelmo::Verdict::Fewest;
            r.seconds = r.solved ? s.foundSeconds : seconds;
            r.steps = s.steps;
            fresh.push_back(r);
            std::fprintf(stderr,
                         "level %2zu: %-9s %4d steps, first after %6.2f s, %6.2f s in all\n", i + 1,
                         kelmo::verdictName(s.verdict), s.steps, s.foundSeconds, s.seconds);
        }
        if (only != "new") {
            kelmo::SolveLimits limits;
            limits.seconds = seconds;
            const kelmo::Solution s = kelmo::solve(board, limits);
            Run r;
            r.solved = s.outcome == kelmo::SolveOutcome::Solved && check(s.moves, "fewest-steps");
            r.fewest = r.solved;
            r.seconds = r.solved ? s.seconds : seconds;
            old.push_back(r);
            std::fprintf(stderr, "level %2zu: old %s after %6.2f s\n", i + 1,
                         r.solved ? "solved" : "gave up", s.seconds);
        }
    }
    if (!fresh.empty()) printTable("Two-stage solver", set, fresh, seconds);
    if (!old.empty()) printTable("Fewest-steps solver alone", set, old, seconds);
    return wrong == 0 ? 0 : 1;
}
