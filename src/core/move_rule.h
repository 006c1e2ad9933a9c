// SPDX-License-Identifier: MIT
#pragma once
// What a direction key does to the maze, decided before anything changes.

// own
#include "core/cell_grid.h"

namespace kelmo {

enum class MoveKind {
    NoMan,      // the man's recorded cell does not hold him: nothing moves, nothing sounds
    Step,       // onto floor, with the step sound
    SilentStep, // onto an empty storage place, without a sound
    Bump,       // into a wall, a box that cannot move, or anything else in the way
    Push,       // the box ahead moves one cell, then the man follows
};

// Cells beyond the grid's storage count as walls, so no move reaches past it.
MoveKind decideMove(const CellGrid& grid, int manX, int manY, int dx, int dy);

} // namespace kelmo
