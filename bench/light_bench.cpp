// SPDX-License-Identifier: MIT
// kelmo-bench-light: how soon the solvability light settles after a push on the advanced and
// showcase mazes. From positions along each maze's shipped solution (after its first push, the
// push halfway and the last push but one), the light's own search runs as in the game (its
// thread, its priority, its bound, its answer queued back to the window's thread) and the time
// from the push to green, amber or red is taken; a position it cannot settle stays grey.
//
//   kelmo-bench-light [tier ...]      (default: advanced showcase)

// own
#include "core/move_letters.h"
#include "core/move_rule.h"
#include "core/solution_replay.h"
#include "hint/hint_advice.h"
#include "light/light_reading.h"
#include "light/light_search.h"
#include "shipped_mazes.h"
#include "step_limit.h"

// Qt
#include <QCoreApplication>

// std
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace kelmo;

struct Sample {
    std::string maze;
    int push = 0;
    double seconds = 0;
    LightColour colour = LightColour::Grey;
};

// The positions after each push of the solution, with the steps taken to get there.
std::vector<HintPosition> afterEachPush(const ShippedMaze& m, int limit) {
    HintPosition at;
    at.grid = m.maze.MazeGrid;
    at.width = m.maze.GridWidth;
    at.height = m.maze.GridHeight;
    at.mazeNo = m.number;
    for (int c = 0; c < at.width; ++c)
        for (int r = 0; r < at.height; ++r)
            if (holdsMan(at.grid(c, r))) at.manX = c, at.manY = r;
    std::vector<HintPosition> positions;
    for (char letter : m.solution) {
        const MoveLetter* move = moveLetterOf(letter);
        if (!move) break;
        const MoveResult result = applyMove(at.grid, at.manX, at.manY, move->dx, move->dy);
        commitMove(at.grid, result);
        at.manX = result.manX;
        at.manY = result.manY;
        ++at.stepCount;
        at.stepsLeft = limit - at.stepCount;
        if (result.pushes > 0) positions.push_back(at);
    }
    return positions;
}

Sample settle(LightSearch& search, const HintPosition& from) {
    bool answered = false;
    LevelSolution solution;
    search.OnAnswer = [&](const HintPosition&, const LevelSolution& s) {
        solution = s;
        answered = true;
    };
    const auto start = std::chrono::steady_clock::now();
    search.Start(from);
    while (!answered)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    Sample sample;
    sample.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto reading = lightReading(adviceFor(from, solution, from.stepsLeft), 0, from.stepsLeft);
    sample.colour = reading ? reading->colour : LightColour::Grey;
    return sample;
}

const char* nameOf(LightColour colour) {
    switch (colour) {
    case LightColour::Green:
        return "green";
    case LightColour::Amber:
        return "amber";
    case LightColour::Red:
        return "red";
    case LightColour::Grey:
        break;
    }
    return "grey";
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::set<std::string> tiers;
    for (int i = 1; i < argc; ++i)
        tiers.insert(argv[i]);
    if (tiers.empty()) tiers = {"advanced", "showcase"};

    const auto mazes =
        loadShippedMazes(shippedMazeSources(std::string(KELMO_SOURCE_DIR) + "/content/mazes"));
    LightSearch search;
    std::vector<Sample> samples;
    std::printf("`kelmo-bench-light");
    for (const std::string& tier : tiers)
        std::printf(" %s", tier.c_str());
    std::printf("`\n\n| maze | push | light | seconds |\n|---|---:|---|---:|\n");
    for (const ShippedMaze& m : mazes) {
        if (!tiers.count(m.tier)) continue;
        const auto positions =
            afterEachPush(m, stepLimitFor(replaySolution(m.maze, m.solution).steps));
        if (positions.empty()) continue;
        std::set<std::size_t> picks = {0, positions.size() / 2};
        if (positions.size() >= 2) picks.insert(positions.size() - 2);
        for (std::size_t pick : picks) {
            Sample sample = settle(search, positions[pick]);
            sample.maze = std::to_string(m.number) + " " + m.title;
            sample.push = static_cast<int>(pick) + 1;
            std::printf("| %s | %d | %s | %.3f |\n", sample.maze.c_str(), sample.push,
                        nameOf(sample.colour), sample.seconds);
            std::fflush(stdout);
            samples.push_back(sample);
        }
    }
    if (samples.empty()) return 1;
    std::vector<double> settled;
    int grey = 0;
    for (const Sample& s : samples)
        if (s.colour == LightColour::Grey)
            ++grey;
        else
            settled.push_back(s.seconds);
    std::sort(settled.begin(), settled.end());
    std::printf("\n| positions | settled | median to settle | slowest | left grey |\n"
                "|---:|---:|---:|---:|---:|\n| %zu | %zu | %.3f s | %.3f s | %d (%.0f %%) |\n",
                samples.size(), settled.size(), settled.empty() ? 0.0 : settled[settled.size() / 2],
                settled.empty() ? 0.0 : settled.back(), grey, 100.0 * grey / samples.size());
    return 0;
}
