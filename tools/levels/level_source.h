// SPDX-License-Identifier: MIT
#pragma once
// The mazes a command is given: a maze file (".mzf"), a file of text levels, or a maze number of
// the play folder.

// own
#include "core/game_state.h"
#include "core/maze_range.h"
#include "level_import.h"
#include "level_text.h"

// std
#include <memory>
#include <string>
#include <vector>

namespace kelmo {

struct NamedMaze {
    std::string name;                // how messages refer to it
    std::string problem;             // why it cannot be played, or empty
    std::unique_ptr<GameState> maze; // GridWidth, GridHeight and MazeGrid set
};

// Reads the whole file; throws std::runtime_error when it cannot.
std::string readWholeFile(const std::string& path);

// Every level of a text file, with the reason each unplayable one cannot be a maze.
std::vector<NamedMaze> loadLevelFile(const std::string& path);

// A digits-only argument that names no file is a maze number of `folder`.
std::vector<NamedMaze> loadMazes(const std::string& argument, const std::string& folder);

} // namespace kelmo
