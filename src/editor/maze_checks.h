// SPDX-License-Identifier: MIT
#pragma once
// What a maze needs before it is worth saving: exactly one man, at least one box, as many
// storage places as boxes, and every box and storage place where the man can walk to it inside
// the walls. Each fault names the cell it is about, where there is one, so the editor can frame it.

// own
#include "core/cell_grid.h"

// std
#include <optional>
#include <vector>

namespace kelmo {

enum class MazeFault {
    NoMan,             // nobody to push the boxes
    SeveralMen,        // a man besides the first (the cell is the extra one)
    NoBox,             // nothing to store
    PlacesUnlikeBoxes, // storage places and boxes differ in number
    BoxOutOfReach,     // behind walls the man cannot cross (the cell is the box)
    PlaceOutOfReach,   // a storage place the man cannot walk to (the cell is the place)
};

struct CheckCell {
    int column = 0, row = 0;
    friend bool operator==(const CheckCell&, const CheckCell&) = default;
};

struct MazeProblem {
    MazeFault fault;
    std::optional<CheckCell> cell;
    int boxes = 0, places = 0; // the counts, for PlacesUnlikeBoxes
    friend bool operator==(const MazeProblem&, const MazeProblem&) = default;
};

// Every problem of columns 0 .. width-1 × rows 0 .. height-1 (clipped to the storage), in the
// order above and, within a fault, column by column; empty for a maze that may be saved as it is.
// The man walks through floor, storage places and boxes (which he can push), never through walls
// or off the grid; with no man nothing is out of his reach.
std::vector<MazeProblem> checkMaze(const CellGrid& grid, int width, int height);

} // namespace kelmo
