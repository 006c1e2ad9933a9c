// SPDX-License-Identifier: MIT
#include "level_source.h"

// own
#include "files/record_files.h"
#include "level_maze.h"
#include "level_text.h"
#include "files/text_file.h"

// std
#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kelmo {
namespace {

// Turns one command argument into a list of named mazes. loadMazes decides by the form of the
// argument: a number with no file of that name, then a maze file by its extension, then a file of
// text levels. Both kinds of maze file go through fromMazeFile and give one entry, while
// loadLevelFile gives one per level. A file that cannot be read throws, but an unplayable text
// level stays in the list with its problem filled in.
bool endsWithMazeExtension(std::string path) {
    std::transform(path.begin(), path.end(), path.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return path.size() > 4 && path.compare(path.size() - 4, 4, ".mzf") == 0;
}

NamedMaze fromMazeFile(const std::string& path, const std::string& name) {
    NamedMaze m{name, {}, std::make_unique<GameState>()};
    try {
        readMazeRecord(path, *m.maze);
    } catch (const std::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
    return m;
}

} // namespace

std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<NamedMaze> loadMazes(const std::string& argument, const std::string& folder) {
    std::vector<NamedMaze> mazes;
    // At most nine digits, so stoi cannot overflow an int; a longer run of digits is treated as a
    // file path. The empty test is needed because all_of is true for an empty text.
    const bool isNumber = !argument.empty() && argument.size() < 10 &&
                          std::all_of(argument.begin(), argument.end(),
                                      [](unsigned char c) { return std::isdigit(c); });
    // An existing file wins: if a file called "12" is present, the argument 12 means that file and
    // not maze 12.
    if (isNumber && !fileExists(argument)) {
        if (std::stoi(argument) > MostMazes)
            throw std::runtime_error("maze " + argument + " is outside 0 .. " +
                                     std::to_string(MostMazes));
        mazes.push_back(
            fromMazeFile(mazeFilePath(folder, std::stoi(argument)), "maze " + argument));
        return mazes;
    }
    if (endsWithMazeExtension(argument)) {
        mazes.push_back(fromMazeFile(argument, argument));
        return mazes;
    }
    return loadLevelFile(argument);
}

std::vector<NamedMaze> loadLevelFile(const std::string& path) {
    std::vector<NamedMaze> mazes;
    const auto levels = parseLevels(readWholeFile(path));
    if (levels.empty()) throw std::runtime_error(path + " holds no level");
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const TextLevel& level = levels[i];
        NamedMaze m{levelName(i + 1, level), levelProblem(level), std::make_unique<GameState>()};
        // An unplayable level keeps its allocated but unfilled state, so callers need to look at
        // `problem` before using the maze.
        if (m.problem.empty()) levelToMaze(level, *m.maze);
        mazes.push_back(std::move(m));
    }
    return mazes;
}

} // namespace kelmo
