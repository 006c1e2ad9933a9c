// SPDX-License-Identifier: MIT
#pragma once
// What identifies a maze for the player's progress: its size and its cells, never its lead,
// limit or number lines. A lowered limit keeps the record; an edited layout is a new maze.

// own
#include "core/cell_grid.h"

// std
#include <string>

namespace kelmo {

// "WxH:" then the rows top to bottom, separated by "/", each cell its code as one digit; a code
// of more than one digit (none of the game's) is written in braces, so no two layouts share a key.
// Sizes beyond the grid's storage are clipped to it.
std::string mazeKey(const CellGrid& grid, int width, int height);

} // namespace kelmo
