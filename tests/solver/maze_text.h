// SPDX-License-Identifier: MIT
#pragma once
// The solver tests' mazes, written in the common level notation.

// own
#include "level_maze.h"
#include "level_text.h"

// std
#include <string>

namespace kelmo {

// The first level of `text` as the game holds a maze.
inline GameState mazeOf(const std::string& text) {
    GameState s;
    levelToMaze(parseLevels(text).at(0), s);
    return s;
}

} // namespace kelmo
