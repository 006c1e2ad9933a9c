// SPDX-License-Identifier: MIT
#pragma once
// The game's own mazes as their sources hold them: files of titled text levels, one file per
// tier in the order of play ("1-teaching.txt", "2-intermediate.txt", ...), each level followed by
// its best known solution.

// own
#include "core/game_state.h"
#include "level_maze.h" // BoardColumns, BoardRows: the board the game shows at once

// std
#include <string>
#include <vector>

namespace kelmo {

struct ShippedMaze {
    int number = 0;       // its maze number, from 1 in the order of the sources
    std::string tier;     // the source file's name without its order and extension
    std::string title;    // the level's title
    std::string name;     // how messages refer to it: file, line and title
    std::string problem;  // why the text cannot be a maze at all, or empty
    std::string solution; // best known moves, "lurd" walk, "LURD" push
    int boxes = 0;        // every box, stored from the start or not
    int places = 0;       // every storage place, with or without a box
    GameState maze;       // GridWidth, GridHeight, MazeGrid and BoxCount set
};

// The source files of a folder: its ".txt" files in the order of their names.
std::vector<std::string> shippedMazeSources(const std::string& folder);

// Every level of the files, numbered on across them. Throws std::runtime_error for a file that
// cannot be read or holds no level.
std::vector<ShippedMaze> loadShippedMazes(const std::vector<std::string>& files);

// Why the maze cannot ship: it cannot be a maze, is larger than the board, lacks a title, a box to
// store or a storage place per box, its solution does not win it, or its step limit would be
// below that solution. Empty when it can ship.
std::string shippedMazeProblem(const ShippedMaze& m);

} // namespace kelmo
