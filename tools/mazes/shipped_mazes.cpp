// SPDX-License-Identifier: MIT
#include "shipped_mazes.h"

// own
#include "level_maze.h"
#include "level_source.h"
#include "level_text.h"
#include "core/solution_replay.h"
#include "step_limit.h"

// std
#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace kelmo {
namespace {

// "2-intermediate.txt" is the tier "intermediate".
std::string tierOf(const std::string& file) {
    // Only the first dash splits the stem, so "3-very-hard.txt" gives "very-hard". A name without
    // a dash is its own tier.
    const std::string stem = std::filesystem::path(file).stem().string();
    const auto dash = stem.find('-');
    return dash == std::string::npos ? stem : stem.substr(dash + 1);
}

} // namespace

std::vector<std::string> shippedMazeSources(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            files.push_back(entry.path().string());
    // A folder is iterated in no particular order, and the order here decides the maze numbers.
    // Names compare as text, so order prefixes have to be equally long to sort by value: "10-"
    // comes before "2-".
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<ShippedMaze> loadShippedMazes(const std::vector<std::string>& files) {
    std::vector<ShippedMaze> mazes;
    for (const std::string& file : files) {
        const auto levels = parseLevels(readWholeFile(file));
        if (levels.empty()) throw std::runtime_error(file + " holds no level");
        for (const TextLevel& level : levels) {
            ShippedMaze m;
            // The count so far, so numbering runs on over file borders: after a first file of 10
            // levels, the next file starts at 11.
            m.number = static_cast<int>(mazes.size()) + 1;
            m.tier = tierOf(file);
            m.title = level.title;
            m.name = std::filesystem::path(file).filename().string() + " line " +
                     std::to_string(level.line) + " \"" + level.title + "\"";
            m.problem = levelProblem(level);
            m.solution = level.solution;
            // A level with a problem keeps a default-made maze. That does no harm to
            // shippedMazeProblem, which returns the stored problem before it looks at the maze.
            if (m.problem.empty()) levelToMaze(level, m.maze);
            const LevelContents contents = levelContents(level);
            m.boxes = contents.boxes;
            m.places = contents.places;
            mazes.push_back(std::move(m));
        }
    }
    return mazes;
}

// The checks run in order and the first that fails is the one reported. The replay comes last,
// when the maze is known to be one, to fit the board and to have a solution.
std::string shippedMazeProblem(const ShippedMaze& m) {
    if (!m.problem.empty()) return m.problem;
    const GameState& s = m.maze;
    if (m.title.empty()) return "it has no title";
    if (s.GridWidth > BoardColumns || s.GridHeight > BoardRows)
        return "it is " + std::to_string(s.GridWidth) + " × " + std::to_string(s.GridHeight) +
               ", larger than the board of " + std::to_string(BoardColumns) + " × " +
               std::to_string(BoardRows);
    if (s.BoxCount == 0) return "it has no box to store";
    // Both counts include boxes that start on a place, so a maze with one box already home and two
    // to store needs three places.
    if (m.places != m.boxes)
        return "it has " + std::to_string(m.boxes) + " boxes and " + std::to_string(m.places) +
               " storage places";
    if (m.solution.empty()) return "it has no recorded solution";
    const SolutionCheck replay = replaySolution(s, m.solution);
    if (!replay.problem.empty()) return "its solution does not win it: " + replay.problem;
    // The limit is worked out from the steps of the replay itself, not read from the level. A
    // limit equal to the solution's steps passes.
    if (stepLimitFor(replay.steps) < replay.steps)
        return "its step limit " + std::to_string(stepLimitFor(replay.steps)) +
               " is below its best solution of " + std::to_string(replay.steps) + " steps";
    return {};
}

} // namespace kelmo
