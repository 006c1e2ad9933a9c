// SPDX-License-Identifier: MIT
// kelmo-mazes: turns the shipped text levels into the numbered maze files and the settings file of
// the play folder template. Every maze must fit the board, hold as many storage places as boxes
// and be solved, since its step limit comes from its fewest steps.
// own
#include "core/game_state.h"
#include "files/record_files.h"
#include "level_maze.h"
#include "level_source.h"
#include "level_text.h"
#include "solver.h"
#include "step_limit.h"

// std
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The board shows 22 columns and 17 rows.
constexpr int BoardColumns = 22;
constexpr int BoardRows = 17;
constexpr double SolveSeconds = 120.0;

struct Counts {
    int boxes = 0, goals = 0;
};

Counts countPieces(const kelmo::GameState& s) {
    Counts c;
    for (int x = 0; x < s.GridWidth; ++x)
        for (int y = 0; y < s.GridHeight; ++y) {
            const std::int32_t code = s.MazeGrid(x, y);
            c.boxes += kelmo::holdsBox(code);
            c.goals += code == kelmo::Goal || code == kelmo::BoxOnGoal || code == kelmo::ManOnGoal;
        }
    return c;
}

void check(bool ok, const std::string& name, const std::string& problem) {
    if (!ok) throw std::runtime_error(name + ": " + problem);
}

} // namespace

int main(int argc, char** argv) {
    std::string dataDir;
    int expected = 0;
    std::vector<std::string> sources;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--data" && i + 1 < argc)
            dataDir = argv[++i];
        else if (arg == "--expect" && i + 1 < argc)
            expected = std::atoi(argv[++i]);
        else
            sources.push_back(arg);
    }
    if (dataDir.empty() || sources.empty()) {
        std::fputs("usage: kelmo-mazes --data DIR [--expect N] LEVELFILE...\n", stderr);
        return 1;
    }
    try {
        std::filesystem::create_directories(dataDir);
        std::vector<kelmo::NamedMaze> mazes;
        for (const std::string& source : sources)
            for (auto& m : kelmo::loadLevelFile(source))
                mazes.push_back(std::move(m));
        check(expected == 0 || int(mazes.size()) == expected, sources.front(),
              std::to_string(mazes.size()) + " levels, expected " + std::to_string(expected));

        std::printf("%-4s %-7s %5s %6s %6s %5s %7s %10s\n", "maze", "size", "boxes", "steps",
                    "pushes", "limit", "seconds", "positions");
        kelmo::SolveLimits limits;
        limits.seconds = SolveSeconds;
        for (std::size_t i = 0; i < mazes.size(); ++i) {
            const kelmo::NamedMaze& m = mazes[i];
            check(m.problem.empty(), m.name, m.problem);
            kelmo::GameState s = *m.maze;
            const Counts counts = countPieces(s);
            check(s.GridWidth <= BoardColumns && s.GridHeight <= BoardRows, m.name,
                  "larger than the board");
            check(s.BoxCount > 0 && counts.boxes == counts.goals, m.name,
                  "needs a box to store and as many storage places as boxes");
            const kelmo::Solution solution =
                kelmo::solve(kelmo::Board::fromGrid(s.MazeGrid, s.GridWidth, s.GridHeight), limits);
            check(solution.outcome == kelmo::SolveOutcome::Solved, m.name, "not solved");
            s.MazeLeadValue = 0;
            s.StepLimit = kelmo::stepLimitFor(solution.steps);
            s.MazeNo = static_cast<int>(i + 1);
            kelmo::writeMazeRecord(dataDir + "/M" + std::to_string(s.MazeNo) + ".mzf", s);
            std::printf("%-4d %2d × %-2d %5d %6d %6d %5d %7.2f %10zu\n", s.MazeNo, s.GridWidth,
                        s.GridHeight, counts.boxes, solution.steps, solution.pushes, s.StepLimit,
                        solution.seconds, solution.positions);
        }
        kelmo::GameState settings;
        settings.MazeCount = static_cast<int>(mazes.size());
        settings.MazeNo = 1;
        kelmo::writeSettingsRecord(dataDir + "/S.txt", settings);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kelmo-mazes: %s\n", e.what());
        return 1;
    }
    return 0;
}
