// SPDX-License-Identifier: MIT
#pragma once
// What the maze chooser shows of one maze file, read without touching the game: its size, boxes,
// limit and cells, or why it cannot be shown.

// own
#include "core/cell_grid.h"
#include "core/game_state.h"

// std
#include <string>

namespace kelmo {

struct MazeSummary {
    int number = 0;
    bool readable = false;
    std::string problem; // why not, for a maze that cannot be shown
    int width = 0, height = 0;
    int boxes = 0; // every box, on a storage place or not
    int limit = 0;
    std::string key; // the maze's progress key
    CellGrid grid;
};

// Reads maze file `number` of the play folder of `paths` (its start directory). Safe to run on any
// thread: it only reads the one file.
MazeSummary readMazeSummary(const GameState& paths, int number);

} // namespace kelmo
