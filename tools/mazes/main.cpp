// SPDX-License-Identifier: MIT
// kelmo-mazes: turns the shipped text levels into the numbered maze files and the settings file of
// the play folder template. Every maze must be enclosed, fit the board, hold one man and as many
// storage places as boxes, and be won by its recorded solution played through the game's move
// rule; its step limit comes from that solution. Replaying instead of searching keeps the build
// fast; kelmo-maze-report does the searching.
// own
#include "files/record_files.h"
#include "maze_titles.h"
#include "shipped_mazes.h"
#include "core/solution_replay.h"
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
        const std::vector<kelmo::ShippedMaze> mazes = kelmo::loadShippedMazes(sources);
        check(expected == 0 || int(mazes.size()) == expected, sources.front(),
              std::to_string(mazes.size()) + " levels, expected " + std::to_string(expected));
        std::filesystem::create_directories(dataDir);

        std::printf("%-4s %-10s %-7s %5s %6s %6s %5s  %s\n", "maze", "tier", "size", "boxes",
                    "steps", "pushes", "limit", "title");
        kelmo::MazeTitles titles;
        for (const kelmo::ShippedMaze& m : mazes) {
            const std::string problem = kelmo::shippedMazeProblem(m);
            check(problem.empty(), m.name, problem);
            const kelmo::SolutionCheck replay = kelmo::replaySolution(m.maze, m.solution);
            kelmo::GameState s = m.maze;
            s.MazeLeadValue = 0;
            s.StepLimit = kelmo::stepLimitFor(replay.steps);
            s.MazeNo = m.number;
            kelmo::writeMazeRecord(dataDir + "/M" + std::to_string(s.MazeNo) + ".mzf", s);
            titles.set(m.number, kelmo::MazeOrigin{m.tier, "", m.title});
            std::printf("%-4d %-10s %2d × %-2d %5d %6d %6d %5d  %s\n", m.number, m.tier.c_str(),
                        s.GridWidth, s.GridHeight, m.boxes, replay.steps, replay.pushes,
                        s.StepLimit, m.title.c_str());
        }
        titles.write(dataDir); // the chooser groups the mazes by tier and shows their titles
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
