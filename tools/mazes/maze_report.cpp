// SPDX-License-Identifier: MIT
// kelmo-maze-report: measures the shipped mazes for content/mazes/README.md. For each maze: its
// recorded solution's steps, pushes, box lines, box changes and the floor it leaves unused;
// whether the fewest-steps solver proves those steps fewest; the positions the solver's greedy
// push search expands before it finds a solution, and those the push-optimal search expands to
// prove the fewest pushes (efforts counted up to a cap, so that the figures do not depend on the
// machine's speed); and how many of a hundred games a greedy player wins. A shorter solution the
// solver finds is printed to standard error, to be copied into the source.
// own
#include "solver/board.h"
#include "floor_use.h"
#include "greedy_player.h"
#include "shipped_mazes.h"
#include "core/solution_replay.h"
#include "solver/push_search.h"
#include "solver/solver.h"
#include "step_limit.h"

// std
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace {

struct Options {
    double seconds = 600.0;
    std::size_t positions = 400'000; // the effort beyond which a maze counts as unproven
    int games = 100;
    std::vector<std::string> sources;
};

// The positions a push search expanded, "> cap" when it stopped before its answer.
std::string effortOf(const kelmo::PushSearchResult& s, std::size_t cap) {
    if (s.end != kelmo::PushSearchEnd::Stopped) return std::to_string(s.positions);
    return "> " + std::to_string(std::min(s.positions, cap));
}

kelmo::PushSearchResult searchWith(const kelmo::Board& board, int costWeight, std::size_t cap) {
    kelmo::PushSearchSettings settings;
    settings.costWeight = costWeight;
    settings.maxPositions = cap;
    return kelmo::searchPushes(board, settings);
}

int pushesOf(const std::string& moves) {
    return static_cast<int>(
        std::count_if(moves.begin(), moves.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seconds" && i + 1 < argc)
            o.seconds = std::atof(argv[++i]);
        else if (arg == "--positions" && i + 1 < argc)
            o.positions = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--games" && i + 1 < argc)
            o.games = std::atoi(argv[++i]);
        else
            o.sources.push_back(arg);
    }
    if (o.sources.empty() || o.seconds <= 0 || o.positions == 0 || o.games <= 0) {
        std::fputs("usage: kelmo-maze-report [--positions P] [--seconds S] [--games N] "
                   "LEVELFILE...\n",
                   stderr);
        return 1;
    }
    try {
        std::printf("| No. | Title | Tier | Size | Boxes | Best steps | Pushes | Box lines | "
                    "Box changes | Fewest pushes | Unused floor | Limit | Greedy search | "
                    "Push-optimal search | Greedy wins |\n"
                    "|---:|---|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
        for (const kelmo::ShippedMaze& m : kelmo::loadShippedMazes(o.sources)) {
            const std::string problem = kelmo::shippedMazeProblem(m);
            if (!problem.empty()) {
                std::fprintf(stderr, "%s: %s\n", m.name.c_str(), problem.c_str());
                continue;
            }
            const kelmo::SolutionCheck r = kelmo::replaySolution(m.maze, m.solution);
            const kelmo::Board board =
                kelmo::Board::fromGrid(m.maze.MazeGrid, m.maze.GridWidth, m.maze.GridHeight);
            kelmo::SolveLimits limits;
            limits.seconds = o.seconds;
            limits.maxPositions = o.positions;
            const kelmo::Solution fewest = kelmo::solve(board, limits);
            const bool solved = fewest.outcome == kelmo::SolveOutcome::Solved;
            if (solved && fewest.steps < r.steps)
                std::fprintf(stderr, "%s: %d steps instead of %d:\nSolution: %s\n", m.name.c_str(),
                             fewest.steps, r.steps, fewest.moves.c_str());
            const int best = solved ? std::min(fewest.steps, r.steps) : r.steps;
            const kelmo::PushSearchResult greedy = searchWith(board, 0, o.positions);
            const kelmo::PushSearchResult optimal = searchWith(board, 1, o.positions);
            if (optimal.end == kelmo::PushSearchEnd::Found && pushesOf(optimal.moves) < r.pushes)
                std::fprintf(stderr, "%s: %d pushes instead of %d:\nSolution: %s\n", m.name.c_str(),
                             pushesOf(optimal.moves), r.pushes, optimal.moves.c_str());
            const bool proven = optimal.end == kelmo::PushSearchEnd::Found;
            const std::string fewestPushes =
                proven ? std::to_string(pushesOf(optimal.moves)) : "≤ " + std::to_string(r.pushes);
            std::printf("| %d | %s | %s | %d × %d | %d | %d %s | %d | %d | %d | %s | %d %% | %d | "
                        "%s | %s | %d %% |\n",
                        m.number, m.title.c_str(), m.tier.c_str(), m.maze.GridWidth,
                        m.maze.GridHeight, m.boxes, best, solved ? "fewest" : "found", r.pushes,
                        r.boxLines, r.boxChanges, fewestPushes.c_str(),
                        kelmo::floorUse(board, m.solution).unusedPercent(),
                        kelmo::stepLimitFor(best), effortOf(greedy, o.positions).c_str(),
                        effortOf(optimal, o.positions).c_str(),
                        kelmo::greedyPlayerWins(board, o.games) * 100 / o.games);
            std::fflush(stdout);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kelmo-maze-report: %s\n", e.what());
        return 1;
    }
    return 0;
}
