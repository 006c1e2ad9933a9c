// SPDX-License-Identifier: MIT
#pragma once
// The floor cells of a maze that lie outside its walls: open ground the man can never reach,
// because no path from his cell to them avoids the walls. The board can draw them as background
// rather than as floor a player might think to walk on.

// own
#include "core/cell_grid.h"

// std
#include <bitset>

namespace kelmo {

class OutsideWalls {
public:
    // Nothing is outside.
    OutsideWalls() = default;
    // Looks at columns 0 .. width-1 and rows 0 .. height-1 (within the storage); paths leave
    // through no edge of that area. A maze without a man has nothing outside.
    OutsideWalls(const CellGrid& grid, int width, int height);

    // Whether the cell is bare floor outside the walls.
    bool operator()(int column, int row) const;

private:
    static constexpr int Size = CellGrid::MaxUsedSize;
    std::bitset<Size * Size> outside_;
};

} // namespace kelmo
